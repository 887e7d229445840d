#pragma once
// The math menu: six thumbnails, each game in an easier and a harder
// variant, that unfold into view; a press opens the game with its LevelNo.
// The home button leads back to the hub.
#include <array>

#include "shell/ScreenLayer.h"

class Math_View : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Math_View>("Math_View"); }
  Math_View() : ScreenLayer(false) {}

  // The end of a thumbnail's press: opens the selected game.
  void GotoPlay();

  eng::Sprite* thumb(int i) const { return mThumbs.at(i - 1); }
  eng::Sprite* homeButton() const { return mHome; }
  int selection() const { return mSelected; }

 protected:
  void build() override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  eng::Sprite* mHome = nullptr;
  std::array<eng::Sprite*, 6> mThumbs{};
  int mSelected = 0;  // 0 until a thumbnail is pressed; then this menu is done
};
