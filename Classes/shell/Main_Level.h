#pragma once
// The hub: two pages of ten activity thumbnails on a wooden background,
// arrows that slide between the pages and a home button. Where the pack
// arrives while the game runs (the browser), a thumbnail tapped before its
// activity's files are in waits for them (kit/arrival) and then opens: the
// tap is kept.
#include <array>
#include <string>

#include "shell/ScreenLayer.h"

class Main_Level : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Main_Level() : ScreenLayer(false) {}

  // Opens the activity numbered by Currnat_Level (after asking for an ad),
  // or waits on its thumbnail while its files are still arriving.
  void GoToPlay();
  // The part of the pack an activity needs ("activity 7").
  static std::string packPart(int level);

 protected:
  void build() override;
  void afterSqueeze() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:

  eng::Sprite* mBg = nullptr;
  eng::Sprite* mHome = nullptr;
  eng::Sprite* mNext = nullptr;
  eng::Sprite* mPrevious = nullptr;
  std::array<eng::Sprite*, 20> mThumbs{};
  int mWaiting = 0;  // the tapped activity whose files are on their way
};
