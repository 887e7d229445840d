// The road puzzle: the board tables against the car's routes, turning and
// locking, and a solved board that sends the car off once into a new board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "kit/celebration.h"
#include "puzzles/Pipe_view.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

// The road's openings of each kind at rotation 0, as the pictures draw them.
enum Side { Left, Top, Right, Bottom };
const std::pair<Side, Side> kOpenings[] = {
    {Left, Right}, {Top, Bottom}, {Top, Right}, {Left, Top}, {Left, Bottom}, {Right, Bottom}};
const int kPieceCount[] = {9, 9, 7, 5, 7, 9, 9};

Side opposite(Side s) { return Side((s + 2) % 4); }

struct Cell {
  int col, row;  // row 0 is the top row
  auto operator<=>(const Cell&) const = default;
  friend void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.col << ", " << c.row << ")"; }
};
Cell cellAt(Vec2 p) {
  return {static_cast<int>(std::lround((p.x - 243.5f) / 169)), static_cast<int>(std::lround((576.5f - p.y) / 169))};
}
Vec2 centreOf(Cell c) { return {243.5f + 169.0f * c.col, 576.5f - 169.0f * c.row}; }
Cell next(Cell c, Side s) {
  switch (s) {
    case Left: return {c.col - 1, c.row};
    case Right: return {c.col + 1, c.row};
    case Top: return {c.col, c.row - 1};
    default: return {c.col, c.row + 1};
  }
}

// The cells in the order the road runs through them, following the openings
// from the left of the top row; empty when the road breaks off or leaves the
// grid anywhere but the right of the middle row.
std::vector<Cell> roadCells(int board) {
  std::vector<Cell> out;
  Cell c{0, 0};
  Side in = Left;
  for (size_t steps = 0; steps <= Pipe_view::pieces(board).size(); ++steps) {
    const Pipe_view::Piece* here = nullptr;
    for (auto& p : Pipe_view::pieces(board))
      if (cellAt(p.at) == c) here = &p;
    if (!here) return {};
    auto [a, b] = kOpenings[here->kind - 1];
    if (a != in && b != in) return {};
    out.push_back(c);
    Side outSide = a == in ? b : a;
    if (c == Cell{3, 1} && outSide == Right) return out;
    c = next(c, outSide);
    in = opposite(outSide);
  }
  return {};
}

// The cells whose centres the car passes, in order, checking on the way that
// it always drives straight ahead (its nose leads: turns are right or left
// as the route says).
std::vector<Cell> carCells(int board) {
  std::vector<Cell> out;
  Vec2 at = Pipe_view::kCarStart;
  Vec2 heading{1, 0};
  for (auto& st : Pipe_view::route(board)) {
    if (st.turn != 0) {
      EXPECT_EQ(std::abs(st.turn), 90);
      heading = st.turn > 0 ? Vec2{heading.y, -heading.x} : Vec2{-heading.y, heading.x};
      continue;
    }
    Vec2 d{st.to.x - at.x, st.to.y - at.y};
    float along = d.x * heading.x + d.y * heading.y;
    float across = std::abs(d.x * heading.y - d.y * heading.x);
    EXPECT_GT(along, 100) << "a move against the car's heading to " << st.to.x << ", " << st.to.y;
    EXPECT_LT(across, 6) << "a move sideways to " << st.to.x << ", " << st.to.y;
    std::vector<std::pair<float, Cell>> passed;
    for (int col = 0; col < 4; ++col)
      for (int row = 0; row < 3; ++row) {
        Vec2 c = centreOf({col, row});
        float t = ((c.x - at.x) * d.x + (c.y - at.y) * d.y) / (d.x * d.x + d.y * d.y);
        float off = std::abs((c.x - at.x) * d.y - (c.y - at.y) * d.x) / std::hypot(d.x, d.y);
        if (t >= -0.05f && t <= 1.05f && off < 10) passed.push_back({t, {col, row}});
      }
    std::sort(passed.begin(), passed.end());
    // A turn in a cell ends one move there and starts the next: it counts once.
    for (auto& [t, cell] : passed)
      if (out.empty() || !(out.back() == cell)) out.push_back(cell);
    at = st.to;
  }
  EXPECT_EQ(at.x, 910) << "the car leaves at the right edge";
  return out;
}

}  // namespace

TEST(PipeBoards, EachRoadRunsAcrossTheBoardAndTheCarDrivesExactlyThatRoad) {
  for (int b = 1; b <= Pipe_view::kBoards; ++b) {
    SCOPED_TRACE("board " + std::to_string(b));
    auto pieces = Pipe_view::pieces(b);
    ASSERT_EQ(pieces.size(), size_t(kPieceCount[b - 1]));
    for (auto& p : pieces) {
      Vec2 c = centreOf(cellAt(p.at));
      EXPECT_LE(std::abs(p.at.x - c.x) + std::abs(p.at.y - c.y), 1.0f) << "off the grid: " << p.at.x << ", " << p.at.y;
    }
    std::vector<Cell> road = roadCells(b);
    EXPECT_EQ(road.size(), pieces.size()) << "the road breaks off, or leaves pieces aside";
    EXPECT_EQ(carCells(b), road);
  }
}

namespace {

struct PipeView : harness::ScreenTest {
  Pipe_view* s = nullptr;

  void start(Size frame = {1024, 768}, uint32_t seed = 1) {
    launch(frame, 19, seed);
    s = open<Pipe_view>(createActivityScene(19));
    ASSERT_NE(s, nullptr);
  }
  bool locked(int k) const { return s->piece(k)->tag() == mark::kLocked; }
  // Taps left to lock piece k.
  int tapsLeft(int k) const {
    if (locked(k)) return 0;
    int r = static_cast<int>(s->piece(k)->rotation());
    return s->kind(k) < 3 ? 1 : (360 - r) / 90;
  }
  void turn(int k) {
    h->tapNode(s->piece(k));
    h->advance(0.25);
  }
  int firstFree() const {
    for (int k = 1; k <= s->pieceCount(); ++k)
      if (!locked(k)) return k;
    return 0;
  }
};

}  // namespace

TEST_F(PipeView, ATapTurnsAPieceAQuarterClockwiseWithItsClick) {
  start();
  EXPECT_EQ(h->sceneName(), "Pipe_view");
  int k = firstFree();
  ASSERT_GT(k, 0);
  Sprite* p = s->piece(k);
  p->setRotation(90);
  h->tapNode(p);
  EXPECT_EQ(played("Pipe.mp3"), 1);
  h->tapNode(p);  // still turning: nothing happens
  h->advance(0.25);
  EXPECT_EQ(played("Pipe.mp3"), 1);
  EXPECT_EQ(p->rotation(), 180);
  EXPECT_EQ(p->runningActionCount(), 0);

  h->tap(200, 60);  // beside the board (the corner holds the say-again button)
  EXPECT_TRUE(h->effectsPlayed().size() == 1);
}

TEST_F(PipeView, APieceTurnedFrom270IsResetAndLockedForGood) {
  start();
  int k = firstFree();
  ASSERT_GT(k, 0);
  Sprite* p = s->piece(k);
  p->setRotation(270);
  turn(k);
  EXPECT_EQ(p->rotation(), 0);
  EXPECT_TRUE(locked(k));

  h->clearEvents();
  h->tapNode(p);  // locked: no turn, no click
  EXPECT_EQ(p->runningActionCount(), 0);
  EXPECT_TRUE(h->effectsPlayed().empty());
}

// Over many deals: every piece starts a quarter, half or three quarters
// away, and only a straight piece dealt at a half turn is locked at once.
TEST_F(PipeView, OnlyAStraightPieceDealtAtAHalfTurnStartsLocked) {
  start();
  bool sawLockedStraight = false;
  std::set<int> boards;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    h->engine().random().seed(seed);
    s = open<Pipe_view>();
    boards.insert(s->board());
    for (int k = 1; k <= s->pieceCount(); ++k) {
      float r = s->piece(k)->rotation();
      EXPECT_TRUE(r == 90 || r == 180 || r == 270) << r;
      bool straightAtHalf = s->kind(k) < 3 && r == 180;
      EXPECT_EQ(locked(k), straightAtHalf) << "seed " << seed << " piece " << k;
      if (straightAtHalf && !sawLockedStraight) {
        sawLockedStraight = true;
        h->tapNode(s->piece(k));
        EXPECT_EQ(s->piece(k)->runningActionCount(), 0);
        EXPECT_EQ(played("Pipe.mp3"), 0);
      }
    }
    EXPECT_FALSE(s->car()->runningActionCount() > 0) << "no board is solved when dealt";
  }
  EXPECT_TRUE(sawLockedStraight);
  EXPECT_EQ(boards.size(), size_t(Pipe_view::kBoards));
}

// The last two pieces end their turns in the same frame: both find the board
// solved, and still the car drives once and one new board follows.
TEST_F(PipeView, SolvingSendsTheCarOffOnceAndDealsANewBoard) {
  start();
  std::vector<int> free;
  for (int k = 1; k <= s->pieceCount(); ++k)
    if (!locked(k)) free.push_back(k);
  ASSERT_GE(free.size(), 2u);
  int a = free[free.size() - 2], b = free.back();
  for (int k : free)
    while (tapsLeft(k) > (k == a || k == b ? 1 : 0)) turn(k);
  for (int k = 1; k <= s->pieceCount(); ++k)
    if (k != a && k != b) {
      ASSERT_TRUE(locked(k));
    }
  ASSERT_EQ(s->car()->runningActionCount(), 0);

  auto& input = h->engine().input();
  for (int k : {a, b}) {
    Vec2 c = h->windowCentre(s->piece(k));
    input.queueTouch(TouchPhase::Began, c);
    input.queueTouch(TouchPhase::Ended, c);
  }
  h->frame();
  EXPECT_GT(s->piece(a)->runningActionCount(), 0);
  EXPECT_GT(s->piece(b)->runningActionCount(), 0);
  h->advance(0.25);
  EXPECT_TRUE(locked(a) && locked(b));
  EXPECT_EQ(s->car()->runningActionCount(), 1);

  double drive = 0;
  for (auto& st : Pipe_view::route(s->board())) drive += st.turn != 0 ? 0.3 : 1.0;
  Vec2 end = Pipe_view::route(s->board()).back().to;
  h->clearEvents();
  h->advance(drive - 0.3);
  EXPECT_GT(s->car()->runningActionCount(), 0);
  EXPECT_EQ(played(kit::kChime), 0);
  h->tapNode(s->piece(1));  // every piece is locked: taps do nothing
  EXPECT_EQ(played("Pipe.mp3"), 0);

  h->advance(0.3);
  EXPECT_EQ(played(kit::kChime), 1);
  EXPECT_EQ(s->car()->position(), end);
  std::vector<Node*> bursts;  // on the old board, fading out
  for (auto& c : s->children())
    if (dynamic_cast<ParticleSystem*>(c.get())) bursts.push_back(c.get());
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->position(), Vec2(512, 768));
  EXPECT_EQ(bursts[0]->zOrder(), 100);

  h->advance(1.4);
  EXPECT_EQ(h->scenesShown(), std::vector<std::string>{"Pipe_view"});
  EXPECT_NE(h->screen<Pipe_view>(), s);
  EXPECT_EQ(played(kit::kChime), 1);
}

TEST_F(PipeView, OnAWideScreenTheBoardIsSqueezedAndStillAnswers) {
  start({1920, 1080});
  EXPECT_EQ(s->scaleX(), 0.75f);
  int k = firstFree();
  ASSERT_GT(k, 0);
  h->tapNode(s->piece(k));
  EXPECT_GT(s->piece(k)->runningActionCount(), 0);
}

TEST_F(PipeView, BackKeyLeadsToTheHub) {
  start();
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");
}
