/*
 * Deals one of seven fixed road boards with its pieces turned, and drives a car along the road
 * once they all fit. A tap adds a quarter turn, and when that turn is over Check_Pipe tests every
 * piece and locks those that fit. With all of them locked, Pipe_check runs the route stored for
 * the same board, and its last action, GotoNext, fades to a new scene that draws a board of its
 * own. Boards and routes are looked up by the same number, so a changed board needs its route
 * changed too.
 */
#include "puzzles/Pipe_view.h"

#include "kit/focus.h"
#include "kit/SoundAction.h"
#include "kit/celebration.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {

using Piece = Pipe_view::Piece;
using Step = Pipe_view::Step;

// Road shapes at rotation 0: 1 left-right, 2 top-bottom, 3 top-right,
// 4 left-top, 5 left-bottom, 6 right-bottom.
constexpr int kStraightBelow = 3;  // kinds 1 and 2 look the same after a half turn

// The tables describe the solved road, with each piece at rotation 0. Here kind 1 leads in from
// the left, kind 5 bends the road down, kind 4 left, kind 6 down again and kind 3 to the right.
constexpr Piece kBoard1[] = {{1, {242.5f, 576.5f}}, {5, {412.5f, 576.5f}}, {4, {412.5f, 407.5f}},
                             {6, {243.5f, 407.5f}}, {3, {243.5f, 238.5f}}, {1, {412.5f, 238.5f}},
                             {4, {581.5f, 238.5f}}, {6, {581.5f, 407.5f}}, {1, {750.5f, 407.5f}}};
constexpr Piece kBoard2[] = {{5, {243.5f, 576.5f}}, {2, {243.5f, 407.5f}}, {3, {243.5f, 238.5f}},
                             {4, {412.5f, 238.5f}}, {2, {412.5f, 407.5f}}, {6, {412.5f, 576.5f}},
                             {5, {581.5f, 576.5f}}, {3, {581.5f, 407.5f}}, {1, {750.5f, 407.5f}}};
constexpr Piece kBoard3[] = {{5, {243.5f, 576.5f}}, {2, {243.5f, 407.5f}}, {3, {243.5f, 238.5f}},
                             {1, {412.5f, 238.5f}}, {4, {581.5f, 238.5f}}, {6, {581.5f, 407.5f}},
                             {1, {750.5f, 407.5f}}};
constexpr Piece kBoard4[] = {{1, {242.5f, 576.5f}}, {1, {412.0f, 576.5f}}, {5, {581.5f, 576.5f}},
                             {3, {581.5f, 407.5f}}, {1, {749.5f, 407.5f}}};
constexpr Piece kBoard5[] = {{1, {244.5f, 576.5f}}, {5, {412.5f, 576.5f}}, {2, {412.5f, 407.5f}},
                             {3, {412.5f, 238.5f}}, {4, {581.5f, 238.5f}}, {6, {581.5f, 407.5f}},
                             {1, {750.5f, 407.5f}}};
constexpr Piece kBoard6[] = {{1, {243.5f, 576.5f}}, {5, {412.5f, 576.5f}}, {2, {412.5f, 407.5f}},
                             {3, {412.5f, 238.5f}}, {4, {581.5f, 238.5f}}, {2, {581.5f, 407.5f}},
                             {6, {581.5f, 576.5f}}, {5, {750.5f, 576.5f}}, {3, {750.5f, 407.5f}}};
// The third column is listed from the bottom up, against the direction of the drive. The car does
// not depend on this order, as it follows kRoute7.
constexpr Piece kBoard7[] = {{5, {243.5f, 576.5f}}, {3, {243.5f, 407.5f}}, {4, {412.5f, 407.5f}},
                             {6, {412.5f, 576.5f}}, {3, {581.5f, 238.5f}}, {2, {581.5f, 407.5f}},
                             {5, {581.5f, 576.5f}}, {4, {750.5f, 238.5f}}, {6, {750.5f, 407.5f}}};

constexpr std::span<const Piece> kBoardTable[Pipe_view::kBoards] = {kBoard1, kBoard2, kBoard3, kBoard4,
                                                                kBoard5, kBoard6, kBoard7};

// A move keeps turn at 0, which is how Pipe_check tells it from a turn.
constexpr Step M(float x, float y) { return {{x, y}, 0}; }
constexpr Step R{{}, 90};   // a right turn (clockwise)
constexpr Step L{{}, -90};  // a left turn

// A route has one turn for each curved piece, while straight pieces need no step of their own:
// board 1 has six curves, hence six turns between seven moves. Left and right turns cancel out, so
// the car ends at the angle it began with, and the last move runs past the last column to x = 910.
constexpr Step kRoute1[] = {M(415.16f, 579.68f), R, M(415.16f, 403.96f), R, M(243.43f, 403.97f), L,
                            M(243.43f, 238.24f), L, M(584.88f, 238.24f), L, M(584.88f, 407.96f), R,
                            M(910, 407.96f)};
constexpr Step kRoute2[] = {M(248.43f, 577.68f), R, M(248.43f, 240.24f), L, M(413.15f, 240.24f), L,
                            M(413.15f, 577.68f), R, M(580.89f, 577.68f), R, M(580.89f, 408.96f), L,
                            M(910, 408.96f)};
constexpr Step kRoute3[] = {M(245.43f, 577.68f), R, M(245.43f, 238.24f), L, M(586.86f, 238.24f), L,
                            M(586.86f, 408.96f), R, M(910, 408.96f)};
constexpr Step kRoute4[] = {M(581, 572.69f), R, M(581, 404), L, M(910, 404)};
constexpr Step kRoute5[] = {M(413.16f, 577.68f), R, M(413.15f, 242.23f), L, M(585.87f, 242.24f), L,
                            M(585.87f, 409.97f), R, M(910, 409.96f)};
constexpr Step kRoute6[] = {M(410.17f, 578.68f), R, M(410.17f, 237.24f), L, M(584.88f, 237.24f), L,
                            M(584.88f, 578.68f), R, M(751.6f, 578.68f), R, M(751.6f, 408.96f), L,
                            M(910, 408.96f)};
constexpr Step kRoute7[] = {M(248.48f, 575.69f), R, M(248.48f, 411.95f), L, M(415, 411.95f), L,
                            M(415, 574.69f), R, M(582.92f, 574.69f), R, M(582.92f, 239.24f), L,
                            M(755.57f, 239.24f), L, M(755.57f, 408.96f), R, M(910, 408.96f)};

constexpr std::span<const Step> kRouteTable[Pipe_view::kBoards] = {kRoute1, kRoute2, kRoute3, kRoute4,
                                                               kRoute5, kRoute6, kRoute7};

// Start angles: a quarter, three quarters or a half turn away, never 0.
constexpr float kStartAngle[] = {90, 270, 180};

}  // namespace

std::span<const Piece> Pipe_view::pieces(int board) { return kBoardTable[board - 1]; }
std::span<const Step> Pipe_view::route(int board) { return kRouteTable[board - 1]; }

std::shared_ptr<Scene> Pipe_view::createScene() { return makeScene<Pipe_view>("Pipe_view"); }

void Pipe_view::build() {
  mBoard = engine().random().range(1, kBoards);
  addBackground("pipe_bg.png")->setOpacity(mark::kDimmed);

  for (const Piece& p : pieces(mBoard)) {
    auto* s = addSprite(numbered("Road_Object_%d.png", p.kind), p.at);
    stretch(s);
    mKinds.push_back(p.kind);
    mPieces.push_back(s);
  }
  // A curve dealt at 270 needs one tap, at 180 two and at 90 three. A straight piece at 90 or 270
  // needs one.
  for (Sprite* s : mPieces) s->setRotation(kStartAngle[engine().random().range(1, 3) - 1]);

  mCar = addSprite("Car.png", kCarStart);  // after the pieces: drawn over them
  stretch(mCar);

  // Every board holds curves, and no start angle fits a curve, so this call can lock pieces but
  // cannot start the car.
  Check_Pipe();  // a straight piece dealt at a half turn already fits
  kit::instruct(this, "roads");
  kit::focus(this, [this](kit::Focusables& f) {
    for (Sprite* s : mPieces)
      if (!mark::isLocked(s)) f.tap(s);
  });
}

bool Pipe_view::onTouchBegan(Vec2 p) {
  for (Sprite* s : mPieces) {
    // A piece that is still turning ignores taps, so each turn starts from a whole quarter and
    // ends on one.
    if (!hit(s, p) || busy(s) || mark::isLocked(s)) continue;
    s->runAction(sequence(rotateBy(0.2, 90), call([this] { Check_Pipe(); })));
    s->runAction(SoundAction::create("Pipe.mp3", 0.2));
    break;  // one piece per touch
  }
  return true;
}

void Pipe_view::Check_Pipe() {
  int locked = 0;
  for (int k = 1; k <= pieceCount(); ++k) {
    Sprite* s = piece(k);
    // Turns add up, so 270 plus 90 arrives as 360 and is set back to 0 for the exact comparison
    // below. A piece caught in mid-turn does not fit yet; the end of its own turn tests the board
    // again.
    if (s->rotation() == 360) s->setRotation(0);
    float r = s->rotation();
    if (r == 0 || (r == 180 && kind(k) < kStraightBelow)) {
      s->setTag(mark::kLocked);
      ++locked;
    }
  }
  if (locked == pieceCount()) Pipe_check();
}

void Pipe_view::Pipe_check() {
  // Every finished turn runs its own test; should two of them find the
  // board solved, the car still sets off only once.
  if (busy(mCar)) return;
  std::vector<ActionPtr> drive;
  // A move takes 1.0 s whatever its length: route 4, with three moves and two turns, lasts 3.6 s.
  for (const Step& st : route(mBoard))
    drive.push_back(st.turn != 0 ? rotateBy(0.3, st.turn) : moveTo(1.0, st.to));
  drive.push_back(call([this] { GotoNext(); }));
  mCar->runAction(sequence(std::move(drive)));
}

void Pipe_view::GotoNext() {
  audio().playEffect(kit::kChime);
  kit::burst(this, {W() * 0.5f, H()}, 100, "FullScreen.plist");
  fadeToScene(createScene(), 1.3);
}

std::shared_ptr<Scene> Pipe_view::parentScene() { return Main_Level::createScene(); }
