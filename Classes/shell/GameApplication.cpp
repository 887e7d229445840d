/*
 * Starts the game and follows the app in and out of the background. Launch measures the frame,
 * reads the mute setting, starts the music and then opens the title screen. The wide-screen
 * globals and the design size must be set before that scene is made, because its layout reads them
 * while it is built.
 */
#include "shell/GameApplication.h"

#include <algorithm>

#include "engine/all.h"
#include "kit/notices.h"
#include "shell/Globals.h"
#include "shell/Main_Screen.h"
#include "shell/SoundSwitch.h"

GameApplication::~GameApplication() = default;

void GameApplication::initSurfaceAttributes() {
  eng::Engine::current()->setSurfaceAttributes({8, 8, 8, 8, 24, 8, 0});
}

bool GameApplication::onLaunched() {
  eng::Engine& engine = *eng::Engine::current();
  if (!engine.hasView()) engine.createView("Playdesk");
  engine.setShowStats(false);
  engine.setFrameInterval(1.0 / 60.0);

  eng::Size frame = engine.winSize();  // still the frame size here
  float w = frame.width, h = frame.height;
  // Short side over long side: 1024 x 768 gives 0.75 and counts as normal, 1920 x 1080 gives
  // 0.5625 and counts as wide.
  float r = std::min(w, h) / std::max(w, h);
  isIphone5 = static_cast<double>(r) <= 0.7 ? 1 : 0;
  if (isIphone5) isphonePos = 167;
  takeSoundSwitchFromSettings();  // the title screen shows it

  engine.audio().playMusic("bg_dark cartoon.mp3", true);
  engine.audio().setMusicVolume(0.01f);

  engine.setNoticeHandler(kit::showNotice);
  // The longer side becomes 1024 and the shorter 768; a square frame gets 1024 both ways.
  engine.setDesignResolution({w < h ? 768.0f : 1024.0f, w > h ? 768.0f : 1024.0f});
  engine.runScene(Main_Screen::createScene());
  return true;
}

void GameApplication::onEnterBackground() {
  eng::Engine& engine = *eng::Engine::current();
  engine.setAnimating(false);
  engine.audio().pauseMusic();
  engine.audio().pauseAllEffects();
}

void GameApplication::onEnterForeground() {
  eng::Engine& engine = *eng::Engine::current();
  engine.setAnimating(true);
  engine.audio().resumeMusic();
  engine.audio().resumeAllEffects();
}
