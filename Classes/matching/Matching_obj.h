#pragma once
// The memory game: face-down cards hide pairs of pictures; two cards are
// turned at a time, equal pictures stay open, unequal ones turn back. A won
// stage pulses its cards and the next, larger one starts by itself (4, 6, 8,
// 12 cards, then 12 again); the size reached lives in Memory_Count.
#include <vector>

#include "shell/ScreenLayer.h"

class Matching_obj : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Matching_obj() : ScreenLayer(true) {}

  int cards() const { return static_cast<int>(mCovers.size()); }
  // Slot i = 1..cards(): the face (tag = its picture number) and the cover
  // above it, both hanging from the same point (hangingPoint) at the slot.
  eng::Sprite* face(int i) const { return mFaces.at(i - 1); }
  eng::Sprite* cover(int i) const { return mCovers.at(i - 1); }
  eng::Sprite* background() const { return mBg; }
  float cardScale() const { return mScale; }
  int pairsFound() const { return mPairs; }

  // The slots for a stage of n cards (4, 6, 8 or 12).
  static std::vector<eng::Vec2> slots(int n);
  // The anchor that centres the grid of cards (of that size, scaled) hanging
  // from the slots in a window of that size.
  static eng::Vec2 hangingPoint(const std::vector<eng::Vec2>& slots, eng::Size card, eng::Size window);

 protected:
  void build() override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void Check(int k);
  // Card i (a face or a cover) scaled so that its point at `fixed` stays put.
  eng::ActionPtr scaleInPlace(int i, const eng::Sprite* card, double seconds, float sx, float sy,
                              eng::Vec2 fixed) const;
  void GoToNext();
  // Leaves the list as it is one time in four, else shuffles it.
  template <class T>
  void maybeShuffle(std::vector<T>& list);

  eng::Sprite* mBg = nullptr;
  std::vector<eng::Sprite*> mFaces;
  std::vector<eng::Sprite*> mCovers;
  std::vector<eng::Vec2> mSlots;  // where card i hangs
  float mScale = 1.0f;
  int mFirst = 0;  // slot of the card turned first in this attempt, 0: none
  int mPairs = 0;
};
