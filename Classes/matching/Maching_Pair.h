#pragma once
// Letter pairs: three pictures in a row at the top, their three letters in
// another order at the bottom. The child draws a thick red line from a
// picture to its letter (or back); a right pair keeps its line, and after
// three pairs a new set of letters is dealt.
#include <array>

#include "shell/ScreenLayer.h"

class Maching_Pair : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Maching_Pair() : ScreenLayer(true) {}

  // Replaces the scene with a fresh set of three letters.
  void Gonext();

  // Box i = 1..3 in dealing order; its tag is its letter (1 = A .. 26 = Z).
  eng::Sprite* top(int i) const { return mTop.at(i - 1); }
  eng::Sprite* bottom(int i) const { return mBottom.at(i - 1); }
  eng::LineNode* liveLine() const { return mLive; }
  int matches() const { return mMatches; }

  static constexpr float kReach = 30;  // a drop counts this close to a box's centre

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  enum Mode { kNone = 0, kFromTop = 1, kFromBottom = 2 };

  void start(Mode mode, int i, eng::Sprite* box, const char* sound);
  // Pairs the start box with the first of `partners` that holds the same
  // letter and lies within reach of the end point; false when none does.
  bool pair(eng::Sprite* from, const std::array<eng::Sprite*, 3>& partners, const char* sound);
  static void pulse(eng::Sprite* box);

  eng::LineNode* mLive = nullptr;
  std::array<eng::Sprite*, 3> mTop{};
  std::array<eng::Sprite*, 3> mBottom{};
  Mode mMode = kNone;
  int mStart = 0;
  eng::Vec2 mStartPoint;
  eng::Vec2 mEndPoint;
  int mMatches = 0;
};
