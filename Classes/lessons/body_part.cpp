#include "lessons/body_part.h"

#include "kit/focus.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
// Two columns either side of the body; parts 1..12.
constexpr Vec2 kPartPos[12] = {
    {229, 684}, {794, 684}, {87, 581}, {229, 271}, {937, 374}, {794, 483},
    {937, 581}, {229, 478}, {87, 374}, {794, 271}, {87, 168},  {937, 168},
};
}  // namespace

void body_part::build() {
  addBackground("Bg.png");
  addBackground("Body.png");
  mEyes = addBackground("Body_eye_Off.png");
  mEyes->runAction(repeatForever(animate({"Body_eye_On.png", "Body_eye_Off.png"}, 0.35)));

  for (int k = 1; k <= 12; ++k) {
    Sprite* p = addBackground(numbered("bodypart_%d.png", k));
    p->setPosition(kPartPos[k - 1]);
    mParts[k - 1] = p;
  }
  kit::instruct(this, "body");
  kit::focus(this, [this](kit::Focusables& f) { f.tap(mParts); });
}

// Every part under the finger reacts, unless it is still wobbling.
bool body_part::onTouchBegan(Vec2 p) {
  for (int k = 1; k <= 12; ++k) {
    Sprite* s = part(k);
    if (!hit(s, p) || busy(s)) continue;
    audio().playEffect(numbered("BodyParts_%d.mp3", k));
    wobble(s);
  }
  return true;
}

// The last step brings the part home, so taps never walk it up the screen.
void body_part::wobble(Sprite* part) {
  Vec2 at = part->position();
  part->runAction(sequence(moveTo(0.1, {at.x - 5, at.y}), moveTo(0.1, {at.x + 5, at.y}),
                           moveTo(0.1, {at.x, at.y - 5}), moveTo(0.1, {at.x, at.y + 5}), moveTo(0.1, at)));
}

std::shared_ptr<Scene> body_part::parentScene() { return Main_Level::createScene(); }
