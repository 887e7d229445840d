#pragma once
// The drum kit: ten overlapping pieces with irregular outlines. A touch plays
// the first piece whose picture is drawn under it, which bounces and stays
// silent until the bounce ends. Two buttons switch to the piano and the
// xylophone.
#include <array>

#include "kit/instrument.h"
#include "shell/ScreenLayer.h"

class Drum : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Drum() : ScreenLayer(true) {}

  static constexpr int kPieces = 10;
  eng::Sprite* piece(int k) const { return mPieces[k - 1]; }  // k = 1..10

 protected:
  void beforePanel() override;
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  // The first piece (lowest number) drawn under the window point; 0 = none.
  int pieceAt(eng::Vec2 windowPoint) const;
  void Play(int k);

  eng::Sprite* mBg = nullptr;
  kit::InstrumentSwitch mSwitch;  // to the piano and the xylophone
  std::array<eng::Sprite*, kPieces> mPieces{};
};
