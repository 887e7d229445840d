#pragma once
// Shadow matching: the pictures of the language's letters (or the numbers 1 to 26) come
// in three at a time beside their black silhouettes and drift from edge to
// edge; a picture dropped on its own silhouette is placed and the next pair
// comes in. The corner button switches between letters and numbers.
#include <vector>

#include "kit/drag.h"
#include "shell/ScreenLayer.h"

class ABC_Shadow : public ScreenLayer {
 public:
  static constexpr int kNumbers = 26;

  static std::shared_ptr<eng::Scene> createScene() { return makeScene<ABC_Shadow>("ABC_Shadow"); }
  ABC_Shadow() : ScreenLayer(true) {}

  // Brings in the next pair of the order.
  void ComeNext();
  // One wandering step of object k; it re-arms itself at its end.
  void idel_Action(int k);

  eng::Sprite* object(int k) const { return mObjects.at(k - 1); }
  eng::Sprite* silhouette(int k) const { return mSilhouettes.at(k - 1); }
  eng::Sprite* modeButton() const { return mMode; }
  const std::vector<int>& order() const { return mOrder; }
  // Pictures to place: the language's letters, or the 26 numbers.
  int pairs() const { return static_cast<int>(mOrder.size()); }
  int placed() const { return mPlaced; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void drop(int k);
  void goHome(int k);
  eng::Vec2 placeAfter(eng::Vec2 freed);

  eng::Sprite* mMode = nullptr;
  std::vector<eng::Sprite*> mObjects;
  std::vector<eng::Sprite*> mSilhouettes;
  std::vector<int> mOrder;
  int mBrought = 0;
  int mPlaced = 0;
  int mNextSlot = 1;
  eng::Vec2 mFreed{0, 0};
  kit::Drag mDrag;
};
