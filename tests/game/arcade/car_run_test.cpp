// The car run on plain pictures of known size: the strips wrap without a gap,
// jumps and the double jump, fruit caught only high up, the three crashes,
// the first items, items leaving off the left edge, and the engine hum.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "arcade/Car_Run.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"
#include "shell/SettingPanel.h"

using namespace eng;

namespace {

constexpr uint32_t kPaint = 0xff50a050u;

struct CarRun : harness::ScreenTest {
  Car_Run* s = nullptr;

  void SetUp() override {
    // Full-width strips and sky, a 400 x 240 car with 110-unit tyres, 110-unit
    // fruit and 120 x 130 obstacles: the sizes the layout is made for.
    for (const char* name : {"CarSky.png", "Car_road.png"}) pictures.solid(name, 1024, 768, kPaint);
    for (int k = 1; k <= 3; ++k)
      for (const char* p : {"Car_Mountain_%d.png", "Car_Garden_1_%d.png", "Car_Garden_2_%d.png"})
        pictures.solid(numbered(p, k), 1024, 768, kPaint);
    pictures.solid("Car_on.png", 400, 240, kPaint);
    pictures.solid("Car_off.png", 400, 240, kPaint);
    pictures.solid("Car_Tyar.png", 110, 110, kPaint);
    for (int k = 1; k <= 10; ++k) pictures.solid(numbered("Car_Fruit_%d.png", k), 110, 110, kPaint);
    for (int k = 1; k <= 3; ++k) pictures.solid(numbered("carObj_%d.png", k), 120, 130, kPaint);
  }

  void start(Size frame = {1024, 768}, uint32_t seed = 1) {
    launch(frame, 16, seed);
    s = open<Car_Run>();
    ASSERT_NE(s, nullptr);
  }

  // The next item the game makes (the first five are fruit).
  Node* nextItem() {
    size_t before = s->items().empty() ? 0 : s->items().back()->tag();
    for (int i = 0; i < 60 * 3; ++i) {
      auto items = s->items();
      if (!items.empty() && size_t(items.back()->tag()) != before) return items.back();
      h->frame();
    }
    ADD_FAILURE() << "no item came";
    return nullptr;
  }

  // Turns the next item into an obstacle of the kind, at x on the road.
  Node* obstacle(uint8_t kind, float x) { return becomeObstacle(nextItem(), kind, x); }
  static Node* becomeObstacle(Node* node, uint8_t kind, float x) {
    auto* item = static_cast<Sprite*>(node);
    item->setPicture(numbered("carObj_%d.png", Car_Run::kObstacleA - kind + 1));
    item->setScale(1);
    item->setPosition(x, 175);
    item->setOpacity(kind);
    return item;
  }

  float windowLeft() const { return s->toNodeSpace({0, 0}).x; }
  float windowRight() const { return s->toNodeSpace({h->engine().winSize().width, 0}).x; }
};

}  // namespace

// Over a long run, with the speed dropping and coming back, each strip's
// copies stay edge to edge and cover the window, and the front garden goes
// round with the back one.
TEST_F(CarRun, StripsWrapWithoutAGap) {
  for (Size frame : {Size{1024, 768}, Size{1920, 1080}}) {
    SCOPED_TRACE(frame.width);
    start(frame);
    const float left = windowLeft(), right = windowRight();
    int wrapped = 0, made = 0;
    for (int f = 0; f < 60 * 40; ++f) {
      auto items = s->items();
      if (!items.empty() && items.back()->tag() > 100 + made) {
        // every other item becomes an obstacle B at the car: a slow-down every few seconds
        if (++made % 2 == 0) becomeObstacle(items.back(), Car_Run::kObstacleB, 500);
      }
      std::array<float, 3> before;
      for (int k = 0; k < 3; ++k) before[k] = s->gardenBack()[k]->positionX();
      h->frame();
      for (int k = 0; k < 3; ++k) wrapped += s->gardenBack()[k]->positionX() > before[k];
      for (auto* strip : {&s->mountains(), &s->gardenBack(), &s->gardenFront()}) {
        std::vector<float> xs;
        for (Sprite* c : *strip) xs.push_back(c->positionX());
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs[1] - xs[0], 1024) << "frame " << f;
        ASSERT_EQ(xs[2] - xs[1], 1024) << "frame " << f;
        // The copies start over the design area; on a wide screen the window's
        // margins fill as they scroll in, within the first half second.
        ASSERT_LE(xs[0] - 512, f < 30 ? 0 : left) << "frame " << f;
        ASSERT_GE(xs[2] + 512, right) << "frame " << f;
      }
      for (int k = 0; k < 3; ++k) ASSERT_EQ(s->gardenFront()[k]->positionX(), s->gardenBack()[k]->positionX());
    }
    EXPECT_GT(wrapped, 10);
    EXPECT_GT(played("Car_Crash.mp3"), 5);  // the slow-downs happened
  }
}

// A tap jumps without a sound; a second tap jumps again on top, higher, with
// "jump2.mp3"; a third is ignored; after landing the car jumps again.
TEST_F(CarRun, JumpDoubleJumpAndThirdTapIgnored) {
  start();
  Sprite* car = s->car();
  const float ground = car->positionY();
  auto peakOver = [&](double seconds) {
    float top = car->positionY();
    for (int i = 0; i < seconds * 60; ++i) {
      h->frame();
      top = std::max(top, car->positionY());
    }
    return top - ground;
  };

  h->tap(600, 400);
  EXPECT_EQ(played("jump2.mp3"), 0);
  EXPECT_LE(peakOver(1.0), 120.5f);
  EXPECT_NEAR(car->positionY(), ground, 0.01);

  h->tap(600, 400);
  h->advance(0.1);
  h->tap(600, 400);
  EXPECT_EQ(played("jump2.mp3"), 1);
  EXPECT_EQ(car->opacity(), 254);
  h->tap(600, 400);  // third tap
  EXPECT_EQ(played("jump2.mp3"), 1);
  EXPECT_EQ(s->jumpTimer()->runningActionCount(), 2);
  EXPECT_GT(peakOver(1.0), 200);
  EXPECT_NEAR(car->positionY(), ground, 0.01);
  EXPECT_EQ(car->opacity(), 255);
  EXPECT_NEAR(s->catchPoint()->positionY(), ground + 70, 0.01);

  h->tap(600, 400);  // landed: a new jump, no sound
  EXPECT_EQ(played("jump2.mp3"), 1);
  EXPECT_GT(peakOver(0.5), 100);
}

// A fruit floating at y = 650 passes the catch point untouched on the road
// and at the top of a single jump; only a double jump reaches it.
TEST_F(CarRun, FruitIsCaughtOnlyAtTheTopOfADoubleJump) {
  const int kArrive = 28;  // frames until the fruit passes the catch point: about the jump's top
  for (int taps : {0, 1, 2}) {
    SCOPED_TRACE(taps);
    start();
    Node* fruit = nextItem();
    ASSERT_EQ(fruit->opacity(), Car_Run::kFruit);
    fruit->setPosition(s->catchPoint()->positionX() + 9 * kArrive, 650);
    for (int t = 0; t < taps; ++t) h->tap(600, 400);
    h->advance(0.7);  // past the catch point, still on screen
    EXPECT_EQ(played("Get_fruit.mp3"), taps == 2 ? 1 : 0);
    EXPECT_EQ(fruit->opacity(), taps == 2 ? Car_Run::kHandled : Car_Run::kFruit);
    if (taps == 2) {
      EXPECT_EQ(fruit->scaleX(), 0);
    }
  }
}

// Each obstacle in front of the car: the crash sound once, its own reaction,
// and the obstacle is handled (never hit again).
TEST_F(CarRun, ObstacleCrashes) {
  struct Case {
    uint8_t kind;
    std::function<void(Car_Run*, Node* item)> during, after;  // 0.05 s and 0.7 s after the crash
  };
  const Case cases[] = {
      {Car_Run::kObstacleA,
       [](Car_Run* s, Node*) { EXPECT_LT(s->car()->rotation(), -15); },
       [](Car_Run* s, Node* item) {
         EXPECT_EQ(s->car()->rotation(), 0);
         EXPECT_EQ(item->rotation(), 45);
       }},
      {Car_Run::kObstacleB,
       [](Car_Run* s, Node*) {
         EXPECT_LT(s->car()->scaleY(), 1);
         EXPECT_EQ(s->speed(), Car_Run::kSlowSpeed);
       },
       [](Car_Run* s, Node*) { EXPECT_EQ(s->car()->scaleY(), 1); }},
      {Car_Run::kObstacleC,
       [](Car_Run* s, Node*) { EXPECT_GT(s->car()->skewY(), 5); },
       [](Car_Run* s, Node* item) {
         EXPECT_EQ(s->car()->skewY(), 0);
         EXPECT_EQ(item->scaleX(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    start();
    Node* item = obstacle(c.kind, s->car()->positionX() + 200);
    h->frame();
    EXPECT_EQ(played("Car_Crash.mp3"), 1);
    EXPECT_EQ(item->opacity(), Car_Run::kHandled);
    h->advance(0.05);
    c.during(s, item);
    h->advance(0.65);
    c.after(s, item);
    EXPECT_EQ(played("Car_Crash.mp3"), 1);
    EXPECT_EQ(s->speed(), c.kind == Car_Run::kObstacleB ? Car_Run::kSlowSpeed : Car_Run::kFullSpeed);
  }
}

// Obstacle B does nothing while the car is slowed; 3 s after the crash the
// speed is back and B counts again.
TEST_F(CarRun, SlowedCarIgnoresObstacleBUntilTheSpeedComesBack) {
  start();
  obstacle(Car_Run::kObstacleB, s->car()->positionX() + 200);
  h->frame();
  ASSERT_EQ(s->speed(), Car_Run::kSlowSpeed);
  int frames = 0;  // since the crash
  auto newest = [this] { return s->items().empty() ? 0 : s->items().back()->tag(); };
  for (int first = newest(); newest() <= first; ++frames) h->frame();  // the next item, within 2.5 s
  Node* second = becomeObstacle(s->items().back(), Car_Run::kObstacleB, s->car()->positionX() + 200);
  h->frame();
  ++frames;
  EXPECT_EQ(played("Car_Crash.mp3"), 1);
  EXPECT_EQ(second->opacity(), Car_Run::kObstacleB);
  EXPECT_EQ(s->speed(), Car_Run::kSlowSpeed);

  for (; frames < 3 * 60 - 1; ++frames) h->frame();
  EXPECT_EQ(s->speed(), Car_Run::kSlowSpeed);
  EXPECT_EQ(played("Car_Crash.mp3"), 1);
  // At 3 s the speed is back, and the obstacle still under the car is hit now.
  h->frames(2);
  EXPECT_EQ(played("Car_Crash.mp3"), 2);
  EXPECT_EQ(second->opacity(), Car_Run::kHandled);
}

// Whatever the random draws, the first five items are fruit; later ones are
// fruit or obstacles.
TEST_F(CarRun, FirstFiveItemsAreFruit) {
  int obstacles = 0;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    start({1024, 768}, seed);
    std::map<int, std::string> seen;  // tag -> picture
    for (int f = 0; f < 60 * 30; ++f) {
      h->frame();
      for (Node* n : s->items()) seen.emplace(n->tag(), static_cast<Sprite*>(n)->picture());
    }
    ASSERT_GE(seen.size(), 12u);
    EXPECT_EQ(seen.begin()->first, 101);
    for (auto& [tag, picture] : seen) {
      if (tag <= 105) {
        EXPECT_EQ(picture.rfind("Car_Fruit_", 0), 0u) << tag << " " << picture;
      }
      if (picture.rfind("carObj_", 0) == 0) ++obstacles;
    }
  }
  EXPECT_GT(obstacles, 4);
}

// An item leaves the scene once it is fully past the window's left edge (on
// a wide screen that is left of the layer's x = 0), so over a long run the
// scene stays the same size.
TEST_F(CarRun, ItemsLeaveOffTheLeftEdgeAndNothingPilesUp) {
  for (Size frame : {Size{1024, 768}, Size{1920, 1080}}) {
    SCOPED_TRACE(frame.width);
    start(frame);
    const float left = windowLeft();
    std::weak_ptr<Node> first = nextItem()->weak_from_this();
    bool seenNearEdge = false;
    const size_t base = s->children().size();
    size_t most = 0, children = base;
    for (int f = 0; f < 60 * 120; ++f) {
      h->frame();
      if (auto n = first.lock(); n && n->parent() && n->boundingBox().maxX() < left + 9) seenNearEdge = true;
      for (Node* n : s->items()) ASSERT_GE(n->boundingBox().maxX(), left) << "frame " << f;
      most = std::max(most, s->items().size());
      children = std::max(children, s->children().size());
    }
    EXPECT_TRUE(seenNearEdge);  // it stayed until its last visible frame
    EXPECT_TRUE(first.expired());
    EXPECT_LE(most, 4u);  // a few on screen; the game makes one every 1.8 to 2.5 s
    EXPECT_LE(children, base + 3);
  }
}

// The engine hum is played again every second.
TEST_F(CarRun, EngineSoundEverySecond) {
  start();
  h->advance(4.5);
  EXPECT_EQ(played("Car_snd.mp3"), 4);
  EXPECT_EQ(h->events("effect_stop").size(), 4u);
}

// Hub entry 16 opens the game with its settings panel; the back key leads to the hub.
TEST_F(CarRun, OpensFromTheHubAndGoesBack) {
  launch({1024, 768}, 16);
  s = open<Car_Run>(createActivityScene(16));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(h->findType<SettingPanel>().size(), 1u);
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");
}
