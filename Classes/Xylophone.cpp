/*
 * Plays a row of bars that ring under a tap or a sliding finger, with buttons that lead to two
 * other instruments. Touches pass through one piece of state, the number of the bar now held,
 * where 0 means none. Sounding a bar sets it, a slide moves it on to the next bar, and lifting the
 * finger clears it.
 */
#include "Xylophone.h"

#include "Drum.h"
#include "Main_Level.h"
#include "Piano.h"
#include "SoundAction.h"
#include "engine/scene/particle_system.h"
#include "mHelper.h"
#include "kit/names.h"
#include "kit/marks.h"

using namespace eng;

namespace {
constexpr float kBarX[Xylophone::kBars] = {95, 238, 382, 525, 665, 808, 948};
}  // namespace

std::shared_ptr<Scene> Xylophone::createScene() { return makeScene<Xylophone>("Xylophone"); }

void Xylophone::beforePanel() { mHelper::showFullScreenAd(); }

void Xylophone::build() {
  mBg = addBackground("Xylo_Bg.png");
  mStand = addSprite("Xylo_Stand.png", {512, 354});
  stretch(mStand);
  for (int k = 1; k <= kBars; ++k) {
    mBars[k - 1] = addSprite(numbered("Xylo_Btn_%d.png", k), {kBarX[k - 1], 345});
    mBars[k - 1]->setScale(0);
  }
  mDrumBtn = addSprite("Drum_Btn.png", {783.55f, 702.48f});
  stretch(mDrumBtn);
  mPianoBtn = addSprite("Piano_Btn.png", {920.31f, 702.48f});
  stretch(mPianoBtn);

  // The bars pop in from left to right, 0.12 s apart: bar 1 starts at 0.1 s and bar 7 at 0.82 s.
  // Sound and growth are separate actions with the same delay, so they start together.
  for (int k = 1; k <= kBars; ++k) {
    double d = 0.1 + 0.12 * (k - 1);
    bar(k)->runAction(sequence(delay(d), scaleTo(0.12, 1.0f)));
    bar(k)->runAction(sequence(delay(d), SoundAction::create("Entersnd.mp3", 0.24)));
  }
}

bool Xylophone::onTouchBegan(Vec2 p) {
  if (hit(mDrumBtn, p)) {
    // Effects stop before the tap sound starts; the other way round the tap would be cut off too.
    audio().stopAllEffects();
    playTap();
    fadeToScene(Drum::createScene(), 0.3);
    return true;
  }
  if (hit(mPianoBtn, p)) {
    audio().stopAllEffects();
    playTap();
    fadeToScene(Piano::createScene(), 0.3);
    return true;
  }
  for (int k = 1; k <= kBars; ++k) {
    if (!hit(bar(k), p)) continue;
    Hold(k);  // a tap rings the bar without sparks
    return true;
  }
  return true;
}

void Xylophone::onTouchMoved(Vec2 p, Vec2 from) {
  // Looks for the first bar under the finger that is free and not already held, so resting on a
  // bar does not ring it again at each move.
  int k = 1;
  while (k <= kBars && !(hit(bar(k), p) && k != mCurrentBar && isFree(bar(k)))) ++k;
  if (k > kBars) return;
  for (int j = 1; j <= kBars; ++j)
    if (j != k) Release(j);
  Hold(k);
  // Each burst removes itself when its emission is over, so a long slide
  // does not pile them up.
  auto sparks = ParticleSystem::create("Tap_particle.plist");
  sparks->setPosition(bar(k)->position());
  addChild(sparks, 0);
}

void Xylophone::onTouchEnded(Vec2 p) {
  if (mCurrentBar == 0) return;
  Release(mCurrentBar);
  // Release only restores the look, so the number is cleared here; otherwise the next slide could
  // not ring this bar.
  mCurrentBar = 0;
}

void Xylophone::Hold(int k) {
  mCurrentBar = k;
  audio().playEffect(numbered("Xilofon_Key_%d.mp3", k));
  bar(k)->setOpacity(mark::kPressed);
  bar(k)->setColor(Color3::gray());
}

void Xylophone::Release(int k) {
  bar(k)->setOpacity(mark::kLive);
  bar(k)->setColor(Color3::white());
}

std::shared_ptr<Scene> Xylophone::parentScene() { return Main_Level::createScene(); }
