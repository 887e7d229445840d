#include "body_part.h"

#include "Main_Level.h"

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
    Sprite* p = addBackground("bodypart_" + std::to_string(k) + ".png");
    p->setPosition(kPartPos[k - 1]);
    mParts[k - 1] = p;
  }
}

// Every part under the finger reacts, unless it is still wobbling.
bool body_part::onTouchBegan(const Touch&) {
  for (int k = 1; k <= 12; ++k) {
    Sprite* p = part(k);
    if (!hit(p, mLastTouch) || busy(p)) continue;
    audio().playEffect("BodyParts_" + std::to_string(k) + ".mp3");
    wobble(p);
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
