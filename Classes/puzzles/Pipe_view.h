#pragma once
// The road puzzle: five to nine road pieces on a grid of four columns and
// three rows, each dealt turned away from where it fits. A tap turns a piece
// a quarter turn clockwise; a piece that fits locks. When every piece is
// locked the car drives the finished road from the left edge to the right,
// a celebration plays and a fresh board is dealt.
#include <array>
#include <span>
#include <vector>

#include "shell/ScreenLayer.h"

class Pipe_view : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Pipe_view() : ScreenLayer(true) {}

  // The boards, as fixed tables: each piece's kind (1..6, the number of its
  // picture "Road_Object_%d.png") and its place on the grid.
  static constexpr int kBoards = 7;
  struct Piece {
    int kind;
    eng::Vec2 at;
  };
  // One step of the car's drive: a 1.0 s move to `to`, or (turn != 0) a
  // 0.3 s turn by that many degrees, positive clockwise.
  struct Step {
    eng::Vec2 to;
    float turn = 0;
  };
  static constexpr eng::Vec2 kCarStart{87.7f, 576.68f};
  static std::span<const Piece> pieces(int board);  // board 1..7
  static std::span<const Step> route(int board);

  int board() const { return mBoard; }
  int pieceCount() const { return static_cast<int>(mPieces.size()); }
  eng::Sprite* piece(int k) const { return mPieces.at(k - 1); }  // k = 1..n
  int kind(int k) const { return mKinds.at(k - 1); }
  eng::Sprite* car() const { return mCar; }

 protected:
  void build() override;
  bool squeezeLast() const override { return true; }
  bool onTouchBegan(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void Check_Pipe();
  void Pipe_check();
  void GotoNext();

  int mBoard = 1;
  std::vector<int> mKinds;
  std::vector<eng::Sprite*> mPieces;
  eng::Sprite* mCar = nullptr;
};
