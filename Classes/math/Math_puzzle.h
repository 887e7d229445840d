#pragma once
// The math puzzle: an equation in faint digits over a row of five boxes and
// five tiles below, one for each element, in shuffled places. Each tile
// dropped on a box of its own element fills it; with all five filled the row
// slides down and is read aloud, and a new equation of the same kind follows
// (LevelNo 4 subtracts, anything else adds).
#include <array>

#include "kit/drag.h"
#include "kit/equation.h"
#include "shell/ScreenLayer.h"

namespace eng {
class Label;
class Random;
}  // namespace eng

class Math_puzzle : public ScreenLayer {
 public:
  // Tags of the signs; a number's tag is its value.
  static constexpr int kEquals = kit::kEquals;
  static constexpr int kPlus = kit::kPlus;
  static constexpr int kMinus = kit::kMinus;
  static constexpr int kElements = 5;

  using Equation = kit::Equation;
  // A new equation: 1..5 + 1..4, or 2..9 - 1..5 with a result of 1..4.
  static Equation drawEquation(eng::Random& random, int levelNo);

  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Math_puzzle>("Math_puzzle"); }
  Math_puzzle() : ScreenLayer(false) {}

  // A fresh puzzle of the same kind, at once.
  void MovetoNext();

  const Equation& equation() const { return mEquation; }
  eng::Label* label(int k) const { return mLabels.at(k); }
  eng::Sprite* box(int k) const { return mBoxes.at(k); }
  eng::Sprite* tile(int k) const { return mTiles.at(k); }
  eng::Sprite* background() const { return mBg; }
  eng::Sprite* homeButton() const { return mHome; }
  int placed() const { return mPlaced; }
  bool filled(int k) const { return mFilled.at(k); }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  int boxIndex(const eng::Node* box) const;
  void fill(int k, eng::Node* tile);
  void sendHome(eng::Node* tile, eng::Vec2 releasedAt);
  void celebrate();

  Equation mEquation;
  eng::Sprite* mBg = nullptr;  // its opacity is the drag lock: kDone while a tile is in hand
  eng::Sprite* mHome = nullptr;
  std::array<eng::Label*, kElements> mLabels{};
  std::array<eng::Sprite*, kElements> mBoxes{};
  std::array<eng::Sprite*, kElements> mTiles{};
  std::array<bool, kElements> mFilled{};
  int mPlaced = 0;
  kit::Drag mDrag;
};
