/*
 * Turns a two-page screen from a touch point. tap tries next, then previous, and the first arrow
 * that is ready has slide move the thumbs and swap the arrows' opacities. Those opacities are the
 * only record here of which way the pages can still turn.
 */
#include "kit/PageArrows.h"

#include "engine/all.h"
#include "kit/direction.h"
#include "kit/marks.h"

using namespace eng;

namespace PageArrows {
namespace {
void slide(Sprite* pressed, Sprite* other, std::span<Sprite* const> thumbs, float dx) {
  Engine::current()->audio().playEffect("btn_tap.mp3");
  // About the arrow's own size: a small arrow stays small.
  const float size = pressed->scaleX();
  pressed->runAction(sequence(scaleTo(0.2, 0.8f * size), bounceOut(scaleTo(0.2, size))));
  for (Sprite* t : thumbs) t->runAction(sequence(delay(0.1), bounceIn(moveBy(0.3, {dx, 0}))));
  pressed->setOpacity(mark::kDimmed);
  other->setOpacity(mark::kLive);
}

bool ready(const Sprite* arrow, Vec2 p) {
  // The arrow must be at rest because slide takes its current scale as the size to return to; read
  // mid-bounce, a smaller one would stick.
  return arrow->boundingBox().contains(p) && arrow->runningActionCount() == 0 && live(arrow);
}
}  // namespace

// The two pictures are each other's mirror image.
std::string nextPicture() { return kit::rightToLeft() ? "Button_Previous_y.png" : "Button_Next_y.png"; }
std::string previousPicture() { return kit::rightToLeft() ? "Button_Next_y.png" : "Button_Previous_y.png"; }

bool live(const Sprite* arrow) { return mark::isLive(arrow); }

bool tap(Vec2 p, Sprite* next, Sprite* previous, std::span<Sprite* const> thumbs, float distance) {
  distance *= kit::onwards();
  if (ready(next, p)) {
    // With a signed distance of 800, next moves the thumbs by -800 and previous by 800, so one
    // undoes the other.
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
