/*
 * Carries out the set-up shared by the screens and routes input to their virtual callbacks.
 * Touches are converted from screen to layer space on the way, so layouts need not know about the
 * squeeze.
 */
#include "shell/ScreenLayer.h"

#include "shell/SettingPanel.h"

void ScreenLayer::setUp() {
  beforePanel();
  // Order 30 puts the panel above content added at the default 0.
  if (mWithPanel) mSettingPanel = addChild(SettingPanel::create(), 30);
  build();
  // The squeeze runs once, either here or after the listeners, depending on squeezeLast.
  if (!squeezeLast()) squeezeIfWide();
  afterSqueeze();
  addListeners();
  if (squeezeLast()) squeezeIfWide();
}

void ScreenLayer::squeezeIfWide() {
  if (isIphone5) setScaleX(0.75f);
}

void ScreenLayer::addListeners() {
  mTouchListener = std::make_shared<eng::TouchListener>();
  mTouchListener->swallow = true;
  mTouchListener->onBegan = [this](const eng::Touch& t) { return onTouchBegan(toNodeSpace(t.location)); };
  mTouchListener->onMoved = [this](const eng::Touch& t) {
    onTouchMoved(toNodeSpace(t.location), toNodeSpace(t.previousLocation));
  };
  mTouchListener->onEnded = [this](const eng::Touch& t) { onTouchEnded(toNodeSpace(t.location)); };
  addTouchListener(mTouchListener);

  auto keys = std::make_shared<eng::KeyListener>();
  keys->onReleased = [this](int code) { onKeyReleased(code); };
  addKeyListener(keys);
}

void ScreenLayer::setTouchOn() {
  // The listener is null until addListeners has run, so an earlier call has no effect.
  if (mTouchListener) mTouchListener->enabled = true;
}

void ScreenLayer::setTouchOff() {
  if (mTouchListener) mTouchListener->enabled = false;
}

// With the default null parentScene the sound still stops, but replaceNow keeps the current
// screen.
void ScreenLayer::onKeyReleased(int code) {
  if (code != eng::kKeyBack) return;
  audio().stopAllEffects();
  audio().stopMusic();
  playTap();
  // Made only now: the parent's set-up may start sounds of its own.
  replaceNow(parentScene());
}

eng::Sprite* ScreenLayer::addSprite(const std::string& picture, eng::Vec2 pos, int z) {
  auto* s = addChild(eng::Sprite::create(picture), z);
  s->setPosition(pos);
  return s;
}

eng::Sprite* ScreenLayer::addBackground(const std::string& picture, int z) {
  auto* s = addSprite(picture, {W() / 2, H() / 2}, z);
  stretch(s);
  return s;
}
