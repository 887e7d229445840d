/*
 * Builds the gear menu that lies over an activity and handles its presses. The level, sound and
 * share buttons start hidden at the gear's own position; unfold() slides them out in a row while
 * the tray grows beneath them, and fold() reverses it. All presses arrive in menuItemFunction(),
 * which tells the buttons apart by tag and ignores them while the gear is still pulsing. mOpen
 * records the state and also decides which buttons the focus list offers.
 */
#include "shell/SettingPanel.h"

#include "kit/focus.h"
#include "engine/scene/menu.h"
#include "kit/snapshot.h"
#include "shell/ActivityTable.h"
#include "shell/Globals.h"
#include "shell/SoundSwitch.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr int kGear = 5001, kLevel = 5002, kSound = 5003, kShare = 5005;
// "Setting_Tray.png": 392 across, the gear's centre 51 from its left end;
// folded it is just the gear's width.
constexpr float kTrayWidth = 392, kTrayGearX = 51, kTrayFolded = 102 / kTrayWidth;
}  // namespace

std::shared_ptr<SettingPanel> SettingPanel::create() {
  auto panel = std::make_shared<SettingPanel>();
  panel->setUp();
  return panel;
}

void SettingPanel::setUp() {
  Engine& engine = *Engine::current();
  Size win = engine.winSize();
  float fx = win.width / (win.width < win.height ? 768.0f : 1024.0f);
  float fy = win.height / (win.width > win.height ? 768.0f : 1024.0f);
  mScale = (fx + fy) / 2;
  mScaleX = fx;
  mScaleY = fy;

  auto press = [this](Node* sender) { menuItemFunction(sender); };
  auto item = [&](const char* picture, int tag) {
    auto i = MenuItemImage::create(picture, picture, press);
    i->setTag(tag);
    i->setScale(fx, fy);
    return i;
  };
  auto menu = Menu::create();
  mLevel = menu->addChild(item("level.png", kLevel));
  mSound = menu->addChild(item("sound_on.png", kSound));
  mShare = menu->addChild(item("share.png", kShare));
  mGear = menu->addChild(item("setting.png", kGear));

  Vec2 gear = win.height <= win.width ? Vec2{-475 * fx + 20, 343 * fy - 20} : Vec2{-315 * fx, 440 * fy};
  // Replaces the position above on wide screens: with both factors 1 and isphonePos 167 the gear
  // goes to (-622, 330) instead of (-455, 323).
  if (isIphone5) gear = {-315 * fx - 140 - isphonePos, 440 * fy + 30 - 140};
  for (MenuItemImage* i : {mLevel, mSound, mShare, mGear}) i->setPosition(gear);
  // The shelf grows out from under the gear with the row; the menu ignores
  // it for touches, and it goes with the menu out of a shared picture.
  mTray = menu->addChild(Sprite::create("Setting_Tray.png"), -1);
  mTray->setAnchor({kTrayGearX / kTrayWidth, 0.5f});
  mTray->setPosition(gear);
  mTray->setScale(kTrayFolded * fx, fy);
  mTray->setVisible(false);
  mMenu = addChild(menu);

  for (MenuItemImage* i : {mLevel, mSound, mShare}) {
    i->setEnabled(false);
    i->setVisible(false);
  }

  // The switch may have been flipped on another screen, so each new panel takes its picture and
  // the effects volume from the shared flag.
  if (isSoundOnOff == 1) {
    mSound->setPictures("sound_off.png", "sound_off.png");
    engine.audio().setEffectsVolume(0);
  } else {
    mSound->setPictures("sound_on.png", "sound_on.png");
    engine.audio().setEffectsVolume(1);
  }
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mGear);
    if (mOpen) f.tap({mLevel, mSound, mShare});
  });
}

// Shrinks to 90 % and returns to the mean scale in 0.4 s. On the gear this action is also the lock
// that menuItemFunction() tests.
void SettingPanel::pulse(Node* item) {
  item->runAction(sequence(scaleTo(0.2, 0.9f * mScale), scaleTo(0.2, mScale)));
}

void SettingPanel::menuItemFunction(Node* sender) {
  Audio& audio = Engine::current()->audio();
  audio.playEffect("btn_tap.mp3");
  // The tap sound has already played, so a press made during the gear's pulse is heard but does
  // nothing.
  if (mGear->runningActionCount() > 0) return;
  switch (sender->tag()) {
    case kGear:
      pulse(mGear);
      if (mOpen == 0) unfold();
      else fold();
      break;
    case kLevel:
      audio.stopAllEffects();
      // stopAllEffects() has just cut off the tap sound started above, so it is played again.
      audio.playEffect("btn_tap.mp3");
      pulse(mLevel);
      Engine::current()->replaceScene(createLevelMenuScene(Currnat_Level));
      break;
    case kSound:
      pulse(mSound);
      flipSound();
      break;
    case kShare:
      pulse(mShare);
      share();
      break;
    default:
      break;
  }
}

// The buttons end 95, 190 and 285 units to the right of the gear, in the order level, sound,
// share.
void SettingPanel::unfold() {
  Vec2 gear = mGear->position();
  float dx = 95;
  for (MenuItemImage* i : {mLevel, mSound, mShare}) {
    i->setVisible(true);
    i->runAction(moveTo(0.5, gear + Vec2{dx, 0}));
    i->setEnabled(true);
    dx += 95;
  }
  mTray->setVisible(true);
  // A fold takes 0.5 s but the gear accepts a press after 0.4 s. Without this stop, the tray's
  // pending hide() would make the reopened shelf vanish.
  mTray->stopAllActions();
  mTray->runAction(scaleTo(0.5, mScaleX, mScaleY));
  mOpen = 1;
}

void SettingPanel::fold() {
  Vec2 gear = mGear->position();
  for (MenuItemImage* i : {mLevel, mSound, mShare}) {
    i->runAction(sequence(moveTo(0.5, gear), hide()));
    // Disabled at once, so a button sliding home takes no presses; hide() follows only when it has
    // arrived.
    i->setEnabled(false);
  }
  mTray->stopAllActions();
  mTray->runAction(sequence(scaleTo(0.5, kTrayFolded * mScaleX, mScaleY), hide()));
  mOpen = 0;
}

// Muting here stops the music altogether, so switching the sound on has to start the track again,
// not just raise the volume.
void SettingPanel::flipSound() {
  Audio& audio = Engine::current()->audio();
  if (isSoundOnOff == 1) {
    setSoundSwitch(false);
    mSound->setPictures("sound_on.png", "sound_on.png");
    audio.setEffectsVolume(1);
    audio.playMusic("bg_dark cartoon.mp3", true);
    audio.setMusicVolume(0.01f);
  } else {
    setSoundSwitch(true);
    mSound->setPictures("sound_off.png", "sound_off.png");
    audio.stopMusic();
    audio.setEffectsVolume(0);
  }
}

// The picture is taken of the parent, so that it holds the activity's content, and before the host
// is asked to share.
void SettingPanel::share() {
  // The whole page without the panel's buttons.
  kit::savePagePicture(parent(), {mMenu});
  mHelper::shareImage();
}
