/*
 * Leads from one instrument to another and animates their pieces and keys. Key state lives in node
 * opacity: pressLook and releaseLook write it, and glide reads it to skip keys already down. glide
 * only releases the other keys, so pressing the one it returns is left to the caller.
 */
#include "kit/instrument.h"

#include "engine/action/ease.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "kit/SoundAction.h"
#include "kit/marks.h"

using namespace eng;

namespace kit {
namespace {
constexpr Vec2 kSwitchAt[2] = {{783.55f, 702.48f}, {920.31f, 702.48f}};
}  // namespace

void InstrumentSwitch::add(Node* screen, SwitchTo left, SwitchTo right, Vec2 scale, float dx) {
  mTo[0] = std::move(left);
  mTo[1] = std::move(right);
  for (int i = 0; i < 2; ++i) {
    mButtons[i] = screen->addChild(Sprite::create(mTo[i].picture));
    mButtons[i]->setPosition(kSwitchAt[i].x + dx, kSwitchAt[i].y);
    mButtons[i]->setScale(scale.x, scale.y);
  }
}

bool InstrumentSwitch::tap(Vec2 p, const std::function<void()>& beforeFade) const {
  for (int i = 0; i < 2; ++i) {
    if (!mButtons[i] || !mButtons[i]->boundingBox().contains(p)) continue;
    Engine& e = *Engine::current();
    e.audio().stopAllEffects();
    e.audio().playEffect("btn_tap.mp3");
    if (beforeFade) beforeFade();
    // A maker that is unset or returns null leaves the scene in place, yet the touch still counts
    // as handled.
    if (auto next = mTo[i].make ? mTo[i].make() : nullptr) e.replaceScene(std::move(next), 0.3, Color3::white());
    return true;
  }
  return false;
}

void enterInTurn(Node* piece, int k, Entry how) {
  // Piece 3 waits 0.1 + 0.12 * 2 = 0.34 s, just as piece 2 reaches full size.
  double d = 0.1 + 0.12 * (k - 1);
  ActionPtr grow = scaleTo(0.12, 1.0f);
  piece->setScale(0);
  piece->runAction(sequence(delay(d), how.overshoot ? backOut(grow) : grow));
  if (how.sound) piece->runAction(sequence(delay(d), SoundAction::create("Entersnd.mp3", 0.24)));
}

void pressLook(Node* key) {
  key->setOpacity(mark::kPressed);
  key->setColor(Color3::gray());
}

void releaseLook(Node* key) {
  key->setOpacity(mark::kLive);
  key->setColor(Color3::white());
}

int glide(std::span<Sprite* const> areas, std::span<Sprite* const> keys, Vec2 p, int held) {
  for (size_t i = 0; i < areas.size() && i < keys.size(); ++i) {
    int k = static_cast<int>(i) + 1;
    if (k == held || !areas[i]->boundingBox().contains(p) || !mark::isLive(keys[i])) continue;
    // Runs only once a key is reached, so a slide between keys keeps the held one pressed.
    for (size_t j = 0; j < keys.size(); ++j)
      if (j != i) releaseLook(keys[j]);
    return k;
  }
  return 0;
}

}  // namespace kit
