#pragma once
// The title screen: title art with two characters, Play (to the hub), More
// (the host's other apps), the sound switch and the language chooser. Back
// asks for the exit pop-up.
#include "shell/ScreenLayer.h"

class Main_Screen : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Main_Screen() : ScreenLayer(false) {}

 protected:
  void build() override;
  void onTouchEnded(eng::Vec2 p) override;
  void onKeyReleased(int code) override;

 private:
  void GotoPlay();
  void GotoMore();
  void flipSound();
  void chooseLanguage();
  static eng::ActionPtr pressPulse();

  eng::Sprite* mBg = nullptr;
  eng::Sprite* mTitle = nullptr;
  eng::Sprite* mPlay = nullptr;
  eng::Sprite* mMore = nullptr;
  eng::Sprite* mSound = nullptr;
  eng::Sprite* mLanguage = nullptr;
  eng::Sprite* mCharacter1 = nullptr;
  eng::Sprite* mCharacter2 = nullptr;
};
