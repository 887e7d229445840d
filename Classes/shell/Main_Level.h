#pragma once
// The hub: two pages of ten activity thumbnails on a wooden background,
// arrows that slide between the pages and a home button.
#include <array>

#include "shell/ScreenLayer.h"

class Main_Level : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Main_Level() : ScreenLayer(false) {}

  // Opens the activity numbered by Currnat_Level (after asking for an ad).
  void GoToPlay();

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
};
