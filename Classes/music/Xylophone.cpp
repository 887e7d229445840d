/*
 * Builds a scene of seven bars and turns touches into notes. A touch is offered to the switch
 * buttons first and then to the bars. A fresh touch and a slide both end in Hold, which records
 * the bar in mCurrentBar, sounds it and gives it the pressed look. The end of the touch releases
 * the recorded bar and sets the field back to 0.
 */
#include "music/Xylophone.h"

#include "kit/focus.h"
#include "engine/scene/particle_system.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "music/Drum.h"
#include "music/Piano.h"
#include "shell/Main_Level.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr float kBarX[Xylophone::kBars] = {95, 238, 382, 525, 665, 808, 948};
}  // namespace

std::shared_ptr<Scene> Xylophone::createScene() { return makeScene<Xylophone>("Xylophone"); }

void Xylophone::beforePanel() { mHelper::showFullScreenAd(); }

void Xylophone::build() {
  // Decoded now, so the first note sounds as quickly as the tenth.
  for (int k = 1; k <= kBars; ++k) audio().preloadEffect(numbered("Xilofon_Key_%d.mp3", k));
  mBg = addBackground("Xylo_Bg.png");
  mStand = addSprite("Xylo_Stand.png", {512, 354});
  stretch(mStand);
  for (int k = 1; k <= kBars; ++k) mBars[k - 1] = addSprite(numbered("Xylo_Btn_%d.png", k), {kBarX[k - 1], 345});
  mSwitch.add(this, {"Drum_Btn.png", Drum::createScene}, {"Piano_Btn.png", Piano::createScene}, {factorX(), factorY()});

  for (int k = 1; k <= kBars; ++k) kit::enterInTurn(bar(k), k);
  kit::instruct(this, "music");
  kit::focus(
      this, [this](kit::Focusables& f) { f.tap({mSwitch.button(0), mSwitch.button(1)}).tap(mBars); },
      kit::numberKeys(mBars));
}

bool Xylophone::onTouchBegan(Vec2 p) {
  if (mSwitch.tap(p)) return true;
  for (int k = 1; k <= kBars; ++k) {
    if (!hit(bar(k), p)) continue;
    Hold(k);  // a tap rings the bar without sparks
    return true;
  }
  return true;
}

void Xylophone::onTouchMoved(Vec2 p, Vec2 from) {
  // The glide needs the bar held so far, so it has to run before Hold overwrites mCurrentBar. A
  // result of 0 means there is nothing new to play.
  int k = kit::glide(mBars, mBars, p, mCurrentBar);
  if (k == 0) return;
  Hold(k);
  // Each burst removes itself when its emission is over, so a long slide
  // does not pile them up.
  auto sparks = ParticleSystem::create("Tap_particle.plist");
  sparks->setPosition(bar(k)->position());
  addChild(sparks, 0);
}

void Xylophone::onTouchEnded(Vec2 p) {
  // 0 stands for no held bar, and bar(0) would index before the start of the array.
  if (mCurrentBar == 0) return;
  Release(mCurrentBar);
  mCurrentBar = 0;
}

void Xylophone::Hold(int k) {
  mCurrentBar = k;
  audio().playEffect(numbered("Xilofon_Key_%d.mp3", k));
  kit::pressLook(bar(k));
}

void Xylophone::Release(int k) { kit::releaseLook(bar(k)); }

std::shared_ptr<Scene> Xylophone::parentScene() { return Main_Level::createScene(); }
