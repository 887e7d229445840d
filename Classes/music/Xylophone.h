#pragma once
// The xylophone: seven bars on a stand. A touch plays a bar; sliding across
// the bars plays each newly reached one with a small burst of sparks. Two
// buttons switch to the drum kit and the piano.
#include <array>

#include "kit/instrument.h"
#include "kit/marks.h"
#include "shell/ScreenLayer.h"

class Xylophone : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Xylophone() : ScreenLayer(true) {}

  static constexpr int kBars = 7;
  eng::Sprite* bar(int k) const { return mBars[k - 1]; }  // k = 1..7
  int currentBar() const { return mCurrentBar; }

 protected:
  void beforePanel() override;
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void Hold(int k);
  void Release(int k);

  eng::Sprite* mBg = nullptr;
  eng::Sprite* mStand = nullptr;
  kit::InstrumentSwitch mSwitch;  // to the drum kit and the piano
  std::array<eng::Sprite*, kBars> mBars{};
  // Bar 1 counts as held until the first touch ends.
  int mCurrentBar = 1;
};
