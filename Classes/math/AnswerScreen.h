#pragma once
// The answer game of the math menu: an equation whose result is a "?" in a
// box, and three number tiles, one of them the result. The child drags the
// right tile into the box; the box fills, the row is read aloud and a fresh
// equation follows. The addition puzzle and the equation quiz are this one
// machine, each with its own table; the puzzle adds its counting objects
// through the hooks.
#include <array>
#include <memory>

#include "kit/drag.h"
#include "kit/equation.h"
#include "kit/focus.h"
#include "shell/ScreenLayer.h"

struct AnswerTable {
  const char* background;
  float backgroundRaise;        // the background's centre above the window's
  bool subtrahendUpToFive;      // subtraction's second number: 1..5, else 1..4
  eng::Vec2 firstAt;            // the first operand; the row goes on 100 apart
  float equalsY;
  float boxY;                   // the box sits 130 right of "="
  float boardBottom, boardTop;  // what the row is written on: its letters stay between
  bool fadeInSound;             // each element comes with "tapbutton.mp3"
  eng::Vec2 firstTile;
  eng::Vec2 tileStep;           // (0, 1) or (1, 0): tiles stack by picture height
  float tileGap;
  double popTime;               // tiles pop to popScale, then settle to 1
  float popScale;
  double settleTime;
  const char* pickSound;
  bool burstAtBox;              // the celebration particles over the box
  bool shrinkTilesWhenSolved;
  float rowDrop;                // the solved row slides down this far first
  double nextAfter;             // seconds from the answer to the next equation
  const char* instruction = "";  // what the screen says to do (kit/instructions)
};

class AnswerScreen : public ScreenLayer {
 public:
  explicit AnswerScreen(const AnswerTable& table) : ScreenLayer(true), mTable(table) {}

  const kit::Equation& equation() const { return mEq; }
  eng::Label* element(int k) const { return mRow.at(k); }  // 0..4, 4 is the answer
  eng::Sprite* box() const { return mBox; }
  eng::Sprite* tile(int k) const { return mTiles.at(k - 1); }  // 1..3
  eng::Sprite* background() const { return mBackground; }

  void MovetoNext();

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

  // Hooks for the screens built on the machine.
  virtual std::shared_ptr<eng::Scene> freshScene() = 0;
  virtual void buildMore() {}                       // after the tiles
  virtual bool refusesTouches() const { return false; }
  virtual void onTap(eng::Vec2 p) {}                // a touch ended without a tile
  virtual void onSolved() {}                        // before the celebration
  virtual void focusMore(kit::Focusables& f) {}     // what else a key may touch

 private:
  void drawNumbers();
  void buildRow();
  void keepRowOnBoard();
  void dealTiles();
  void solve();
  void readRowAloud();
  double readingLead() const;
  double lastWordAt() const;

  const AnswerTable& mTable;
  kit::Equation mEq;
  std::array<eng::Label*, 5> mRow{};
  eng::Sprite* mBox = nullptr;
  std::array<eng::Sprite*, 3> mTiles{};
  eng::Sprite* mBackground = nullptr;
  kit::Drag mDrag;
};
