// Shadow matching: pictures dragged onto their silhouettes, the next pair
// coming in near the freed place, the celebration and the mode button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/particle_system.h"
#include "matching/ABC_Shadow.h"
#include "screen_test.h"

using namespace eng;

namespace {

struct Shadow : harness::ScreenTest {
  ABC_Shadow* s = nullptr;

  void SetUp() override { start(); }
  void start(uint32_t seed = 1) {
    launch({1024, 768}, 11, seed);
    LevelNo = 0;  // as the hub sets it
    s = open<ABC_Shadow>();
    ASSERT_NE(s, nullptr);
    h->advance(0.5);  // the first three pairs have grown in
  }
  // The objects on the board that can be picked up.
  std::vector<int> onBoard() const {
    std::vector<int> out;
    for (int k = 1; k <= s->pairs(); ++k)
      if (s->object(k)->scaleX() > 0 && mark::isLive(s->object(k))) out.push_back(k);
    return out;
  }
  // Sends the other pictures on the board out of the way, each to a place
  // of its own, so a touch on k finds k.
  void isolate(int k) {
    for (int other : onBoard()) {
      if (other == k) continue;
      s->object(other)->stopAllActions();
      s->object(other)->setPosition(-1000.0f * other, -5000);
    }
  }
  // Picks object k up where it is and lets go of it at `at`.
  void dragTo(int k, Vec2 at) {
    isolate(k);
    Vec2 from = s->object(k)->position();
    h->down(from.x, from.y);
    h->move(at.x, at.y);
    h->up(at.x, at.y);
  }
  void match(int k) { dragTo(k, s->silhouette(k)->position()); }
};

}  // namespace

TEST_F(Shadow, ThreePairsComeInOnTheirSlotsAndTheOrderCoversEveryPicture) {
  auto order = s->order();
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 26u);
  const Vec2 slots[3] = {{142.61f, 603.14f}, {761.09f, 633.59f}, {799.76f, 274.68f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->silhouette(order[i])->position(), slots[i]);
    EXPECT_FLOAT_EQ(s->silhouette(order[i])->scaleX(), 0.8f);
    EXPECT_EQ(s->silhouette(order[i])->color(), Color3::black());
  }
  EXPECT_EQ(onBoard().size(), 3u);
  start(2);
  EXPECT_NE(s->order(), order) << "the order is drawn afresh";
}

TEST_F(Shadow, ADropCountsUpToThirtyUnitsAndAMissGoesBackToWhereItWasPicked) {
  struct Row { float dx; bool placed; };
  for (Row row : {Row{30.0f, true}, Row{30.01f, false}}) {
    SCOPED_TRACE(row.dx);
    start();
    int k = s->order()[0];
    s->silhouette(k)->setPosition(400, 400);  // whole units: the distance is exact
    s->object(k)->stopAllActions();
    s->object(k)->setPosition(200, 300);
    h->clearEvents();
    dragTo(k, Vec2{400 + row.dx, 400});
    EXPECT_EQ(mark::isDone(s->object(k)), row.placed);
    EXPECT_EQ(played("Alphabet_" + std::to_string(k) + ".mp3"), row.placed ? 1 : 0);
    if (!row.placed) {
      EXPECT_NEAR(s->object(k)->position().distance({200, 300}), 0, 3) << "back, and one frame of wandering on";
      EXPECT_EQ(s->object(k)->zOrder(), 0);
    }
  }
}

TEST_F(Shadow, WhereTwoPicturesOverlapTheOneOnTopIsTaken) {
  auto order = s->order();
  int under = std::min(order[0], order[1]), over = std::max(order[0], order[1]);  // added later: drawn on top
  for (int k : {under, over}) {
    s->object(k)->stopAllActions();
    s->object(k)->setPosition(400, 400);
  }
  s->object(under)->setPositionX(430);
  h->down(415, 400);
  h->move(300, 300);
  EXPECT_EQ(s->object(over)->position(), Vec2(300, 300));
  EXPECT_EQ(s->object(under)->position(), Vec2(430, 400));
  h->up(300, 300);
  // Put back, it lies under the other pictures (z 0): the other one is on top now.
  s->object(over)->stopAllActions();
  s->object(over)->setPosition(400, 400);
  h->down(415, 400);
  h->move(500, 500);
  EXPECT_EQ(s->object(under)->position(), Vec2(500, 500));
  h->up(500, 500);
}

TEST_F(Shadow, AnObjectDroppedOnAnotherSilhouetteIsNotPlaced) {
  int k = s->order()[0], other = s->order()[1];
  dragTo(k, s->silhouette(other)->position());
  EXPECT_TRUE(mark::isLive(s->object(k)));
  EXPECT_EQ(s->placed(), 0);
}

TEST_F(Shadow, TheNextSilhouetteComesInTheRegionOfTheFreedPlace) {
  // The three starting slots lie upper left, upper right and low.
  struct Row { int index; Rect region; };
  const Row rows[] = {{0, {80, 400, 352, 200}}, {1, {512, 400, 388, 200}}, {2, {80, 200, 820, 70}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    start();
    match(s->order()[row.index]);
    int next = s->order()[3];
    EXPECT_TRUE(row.region.contains(s->silhouette(next)->position()));
    h->advance(0.5);
    EXPECT_EQ(onBoard().size(), 3u);
  }
}

TEST_F(Shadow, TheTwentySixthMatchCelebratesOnceAndTheBoardStaysEmpty) {
  for (int n = 0; n < s->pairs(); ++n) {
    auto board = onBoard();
    ASSERT_FALSE(board.empty()) << "after " << n << " matches";
    match(board.front());
    h->advance(0.5);
  }
  EXPECT_EQ(s->placed(), 26);
  EXPECT_TRUE(onBoard().empty());
  EXPECT_EQ(played("cheer_star.mp3"), 1);
  EXPECT_EQ(h->findType<ParticleSystem>().size(), 1u);
  h->tap(512, 400);
  h->advance(1.0);
  EXPECT_EQ(played("cheer_star.mp3"), 1);
}

TEST_F(Shadow, TheModeButtonSwitchesBetweenLettersAndNumbersThroughWhite) {
  EXPECT_EQ(s->modeButton()->picture(), "Number_Thumb.png");
  h->tapNode(s->modeButton());
  EXPECT_EQ(LevelNo, 1);
  h->advance(0.3);
  auto* numbers = h->screen<ABC_Shadow>();
  ASSERT_NE(numbers, nullptr);
  ASSERT_NE(numbers, s);
  EXPECT_EQ(numbers->object(5)->picture(), "Number_5.png");
  EXPECT_EQ(numbers->modeButton()->picture(), "Alphabet_Thumb.png");
  h->clearEvents();
  s = numbers;
  h->advance(0.5);
  int k = s->order()[0];
  match(k);
  EXPECT_EQ(played("Number_" + std::to_string(k) + ".mp3"), 1);
}

TEST_F(Shadow, PicturesWanderInsideTheScreenAndAGrabStopsTheirGrowth) {
  for (int i = 0; i < 60; ++i) {
    h->advance(1.0);
    for (int k : onBoard()) {
      Vec2 p = s->object(k)->position();
      EXPECT_TRUE(p.x >= 150 && p.x <= 950 && p.y >= 180 && p.y <= 600) << k << " at " << p.x << ", " << p.y;
    }
  }
  // A pair half grown: the object taken keeps the size it had reached.
  match(s->order()[0]);
  int next = s->order()[3];
  h->frames(5);
  float grown = s->object(next)->scaleX();
  ASSERT_GT(grown, 0.0f);
  ASSERT_LT(grown, 0.8f);
  Vec2 at = s->object(next)->position();
  h->down(at.x, at.y);
  h->advance(0.5);
  EXPECT_NEAR(s->object(next)->scaleX(), grown, 0.05f);  // one more frame of growth at most
}
