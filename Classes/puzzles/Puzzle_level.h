#pragma once
// The jigsaw picker: ten thumbnails flowing in rows and a back button.
// Choosing a thumbnail stores its number in Jig_No and opens the board.
#include <array>

#include "shell/ScreenLayer.h"

class Puzzle_level : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Puzzle_level() : ScreenLayer(false) {}

  static constexpr int kThumbs = 10;
  eng::Sprite* thumb(int k) const { return mThumbs.at(k - 1); }  // k = 1..10
  eng::Sprite* backButton() const { return mBack; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void press(eng::Sprite* s);

  // Busy (a choice is under way) while it runs an action.
  eng::Sprite* mBg = nullptr;
  eng::Sprite* mBack = nullptr;
  std::array<eng::Sprite*, kThumbs> mThumbs{};
};
