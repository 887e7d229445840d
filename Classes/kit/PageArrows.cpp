/*
 * Plays the tap sound, bounces the pressed arrow and moves the thumbnails, then swaps the opacity
 * of the two arrows, which is the only record of the page shown. tap tries next first.
 */
#include "kit/PageArrows.h"

#include "engine/all.h"
#include "kit/marks.h"

using namespace eng;

namespace PageArrows {
namespace {
void slide(Sprite* pressed, Sprite* other, std::span<Sprite* const> thumbs, float dx) {
  Engine::current()->audio().playEffect("btn_tap.mp3");
  pressed->runAction(sequence(scaleTo(0.2, 0.8f), bounceOut(scaleTo(0.2, 1.0f))));
  // The 0.1 wait plus the 0.3 move ends with the arrow's own 0.2 + 0.2 bounce.
  for (Sprite* t : thumbs) t->runAction(sequence(delay(0.1), bounceIn(moveBy(0.3, {dx, 0}))));
  pressed->setOpacity(mark::kDimmed);
  other->setOpacity(mark::kLive);
}

bool ready(const Sprite* arrow, Vec2 p) {
  return arrow->boundingBox().contains(p) && arrow->runningActionCount() == 0 && live(arrow);
}
}  // namespace

bool live(const Sprite* arrow) { return mark::isLive(arrow); }

bool tap(Vec2 p, Sprite* next, Sprite* previous, std::span<Sprite* const> thumbs, float distance) {
  if (ready(next, p)) {
    slide(next, previous, thumbs, -distance);
    return true;
  }
  if (ready(previous, p)) {
    slide(previous, next, thumbs, distance);
    return true;
  }
  return false;
}

}  // namespace PageArrows
