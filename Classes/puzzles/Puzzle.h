#pragma once
// The jigsaw board: twelve parts of a picture to rebuild on a 4 x 3 board.
// Every part shows as a faint ghost in its place under the wireframe; three
// loose pieces wait in the tray on the right, in a shuffled order. A piece
// dropped close to its own ghost stays; the next piece takes its tray slot.
// Twelve placed: the full picture, a celebration, and the next picture.
#include <array>

#include "kit/drag.h"
#include "shell/ScreenLayer.h"

class Puzzle : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Puzzle() : ScreenLayer(true) {}

  static constexpr int kParts = 12;
  static constexpr float kReach = 20;  // how close a drop must come to its ghost
  static eng::Vec2 slot(int j);        // ghost j's place, j = 1..12
  static eng::Vec2 traySlot(int n);    // n = 1..3, from the top

  // The next picture (10 is followed by 1) on a new board.
  void GotoNext();
  // A piece back in the tray goes below a piece in hand again.
  void SetOrder(int index);
  // The next piece of the order grows into the tray at `position`.
  void Set_Puzzel(eng::Vec2 position);

  eng::Node* piece(int i) const { return mPieces.at(i - 1); }  // i = 1..12, in offer order
  eng::Node* ghost(int j) const { return mGhosts.at(j - 1); }  // j = part number
  int order(int i) const { return mOrder.at(i - 1); }          // the part piece i shows
  int placed() const { return mPlaced; }
  int offered() const { return mOffered; }
  eng::Node* wireframe() const { return mWireframe; }
  eng::Node* fullPicture() const { return mFull; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void shuffle();
  void complete();

  eng::Sprite* mWireframe = nullptr;
  eng::Sprite* mFull = nullptr;
  std::array<int, kParts> mOrder{};
  std::array<eng::Node*, kParts> mPieces{};
  std::array<eng::Node*, kParts> mGhosts{};
  int mOffered = 0;
  int mPlaced = 0;
  int mSelected = 0;  // the piece in hand, 0 for none
  kit::Drag mDrag;
};
