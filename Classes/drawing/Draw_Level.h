#pragma once
// The colouring page picker: twenty-two thumbnails on two pages of eleven,
// arrows that slide between the pages and a button back to the hub.
#include <array>

#include "shell/ScreenLayer.h"

class Draw_Level : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Draw_Level() : ScreenLayer(false) {}

  // Opens the canvas on the page in PageNo.
  void GoToPlay();

 protected:
  void build() override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  // A page arrow works at full opacity; 150 dims it.

  eng::Sprite* mHub = nullptr;
  eng::Sprite* mNext = nullptr;
  eng::Sprite* mPrevious = nullptr;
  std::array<eng::Sprite*, 22> mThumbs{};
};
