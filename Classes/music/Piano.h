#pragma once
// The toy piano: eight white and seven black keys that throw music notes into
// the air, four song buttons that play a tune as background music, rhythm
// loops started by ending a touch on a black key, and buttons to the drum kit
// and the xylophone.
#include <array>

#include "kit/instrument.h"
#include "kit/marks.h"
#include "shell/ScreenLayer.h"

class Piano : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Piano() : ScreenLayer(true) {}

  static constexpr int kWhite = 8, kBlack = 7, kSongs = 4;
  eng::Sprite* whiteKey(int k) const { return mWhite[k - 1]; }    // k = 1..8
  eng::Sprite* whiteArea(int k) const { return mWhiteArea[k - 1]; }
  eng::Sprite* blackKey(int k) const { return mBlack[k - 1]; }    // k = 1..7
  eng::Sprite* songButton(int b) const { return mSongs[b - 1]; }  // b = 1..4
  int rhythmKey() const { return mRhythmKey; }
  int activeSong() const { return mActiveSong; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void BeforeLeaving();
  void SongTapped(int b);
  void StartRhythm(int k);
  void Press(eng::Sprite* key, int sound, float noteHeight);
  void NoteBurst(float h);
  static bool isFree(const eng::Sprite* s) { return mark::isLive(s); }

  eng::Sprite* mBg = nullptr;
  kit::InstrumentSwitch mSwitch;  // to the drum kit and the xylophone
  eng::Sprite* mBody = nullptr;
  eng::Sprite* mTop = nullptr;
  std::array<eng::Sprite*, kWhite> mWhite{};
  std::array<eng::Sprite*, kWhite> mWhiteArea{};  // the lower, exposed part of each white key
  std::array<eng::Sprite*, kBlack> mBlack{};
  std::array<eng::Sprite*, kSongs> mSongs{};

  int mPressedWhite = 0;
  int mPressedBlack = 0;
  int mActiveSong = 0;
  int mRhythmKey = 0;
};
