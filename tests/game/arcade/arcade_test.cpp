// The endless games: balloons rise, sway and pop; fruits fly and are cut.
// Neither ever ends, so nothing may pile up in the scene.
#include <gtest/gtest.h>

#include "arcade/Ballon_pop.h"
#include "arcade/Fruit_Cut.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

size_t nodeCount(const harness::Harness& h) {
  return h.findAll([](Node*) { return true; }).size();
}

// Stops a flying item where the test wants it.
void freeze(Node* n, Vec2 at) {
  n->stopAllActions();
  n->setRotation(0);
  n->setPosition(at);
}

class BalloonPop : public harness::ScreenTest {
 protected:
  void SetUp() override {
    launch({1024, 768}, 8);
    s = open<Ballon_pop>(createActivityScene(8));
    ASSERT_NE(s, nullptr);
  }
  // Waits for the spawner until there are n balloons.
  void waitFor(size_t n) {
    for (int i = 0; i < 600 && s->balloons().size() < n; ++i) h->frame();
    ASSERT_GE(s->balloons().size(), n);
  }
  Ballon_pop* s = nullptr;
};

class FruitCut : public harness::ScreenTest {
 protected:
  void start(Size frame = {1024, 768}) {
    launch(frame, 15);
    s = open<Fruit_Cut>(createActivityScene(15));
    ASSERT_NE(s, nullptr);
  }
  // The next thrown object, frozen at `at` and made of kind k.
  Node* object(Vec2 at, int k = 3) {
    size_t before = s->objects().size();
    for (int i = 0; i < 600 && s->objects().size() <= before; ++i) h->frame();
    Node* o = s->objects().back();
    freeze(o, at);
    o->children().front()->setTag(k);
    return o;
  }
  bool inScene(const Node* o) const {
    auto all = s->objects();
    return std::find(all.begin(), all.end(), o) != all.end();
  }
  // A touch in the layer's space (the layer may be squeezed or shaking).
  Vec2 win(Vec2 p) const { return s->toWorldSpace(p); }
  void down(Vec2 p) { h->down(win(p).x, win(p).y); }
  void move(Vec2 p) { h->move(win(p).x, win(p).y); }
  void up(Vec2 p) { h->up(win(p).x, win(p).y); }
  void swipe(Vec2 from, Vec2 to) {
    down(from);
    move(to);
    up(to);
  }
  Fruit_Cut* s = nullptr;
};

}  // namespace

TEST_F(BalloonPop, ABalloonEverySevenTenthsRisingFromBelow) {
  h->advance(0.7 - 2.0 / 60);
  EXPECT_TRUE(s->balloons().empty());
  h->advance(2.0 / 60);
  ASSERT_EQ(s->balloons().size(), 1u);
  Node* b = s->balloons().front();
  EXPECT_EQ(b->tag(), 501);
  EXPECT_EQ(b->zOrder(), 4);
  EXPECT_EQ(b->anchor(), Vec2(0.5f, 0));
  EXPECT_GE(b->positionX(), 104);
  EXPECT_LE(b->positionX(), 944);
  EXPECT_LT(b->positionY(), -90);
  ASSERT_EQ(b->children().size(), 1u);
  const Node* colour = b->children().front().get();
  EXPECT_FALSE(colour->visible());
  EXPECT_GE(colour->tag(), 1);
  EXPECT_LE(colour->tag(), 8);
  EXPECT_EQ(static_cast<const Sprite*>(b)->picture(), "Balloon_Main_" + std::to_string(colour->tag()) + ".png");

  h->advance(0.7);
  EXPECT_EQ(s->balloons().size(), 2u);
  EXPECT_EQ(s->balloons().back()->tag(), 502);
  EXPECT_EQ(s->counter(), 503);
}

TEST_F(BalloonPop, BalloonsLeaveAtTheTopSoNothingPilesUp) {
  waitFor(1);
  Node* first = s->balloons().front();
  float x = first->positionX();
  auto held = first->shared_from_this();  // to look at it after it left
  h->advance(3.0 - 2.0 / 60);
  EXPECT_NEAR(first->positionY(), Ballon_pop::kTop, 30);
  EXPECT_EQ(first->positionX(), x);
  EXPECT_NE(first->rotation(), 0);  // swaying
  h->advance(3.0 / 60);
  EXPECT_EQ(first->parent(), nullptr);

  size_t most = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    h->frame();
    most = std::max(most, nodeCount(*h));
  }
  EXPECT_LE(s->balloons().size(), 5u);  // 3 s of rise, one every 0.7 s
  EXPECT_LT(most, 30u);
  EXPECT_GT(s->counter(), 501 + 80);
}

TEST_F(BalloonPop, PopsEveryLiveBalloonUnderTheFingerOnce) {
  waitFor(3);
  auto all = s->balloons();
  freeze(all[0], {400, 300});
  freeze(all[1], {420, 320});  // overlapping the first
  freeze(all[2], {800, 300});  // away from the finger
  int colour0 = all[0]->children().front()->tag();
  auto held = all[0]->shared_from_this();

  h->tap(410, 400);
  EXPECT_EQ(played("BalloonPop.mp3"), 2);
  EXPECT_EQ(all[0]->opacity(), mark::kDone);
  EXPECT_EQ(all[1]->opacity(), mark::kDone);
  EXPECT_EQ(all[2]->opacity(), mark::kLive);
  auto pieces = h->findAll([](Node* n) {
    auto* sp = dynamic_cast<Sprite*>(n);
    return sp && sp->picture().rfind("Balloon_Pieces_", 0) == 0;
  });
  ASSERT_EQ(pieces.size(), 2u);
  bool found = false;
  for (Node* p : pieces)
    if (p->position() == Vec2(400, 350) && p->zOrder() == 6 &&
        static_cast<Sprite*>(p)->picture() == "Balloon_Pieces_" + std::to_string(colour0) + "_1.png")
      found = true;
  EXPECT_TRUE(found) << "the first balloon's pieces, 50 above it";

  h->tap(410, 400);  // shrinking now: no second pop
  EXPECT_EQ(played("BalloonPop.mp3"), 2);
  EXPECT_LT(all[0]->scaleX(), 1);

  h->advance(0.2);
  EXPECT_EQ(held->parent(), nullptr);
  const std::string& frame = static_cast<Sprite*>(pieces[0])->picture();
  EXPECT_EQ(frame.substr(frame.size() - 6), "_2.png");  // 0.15 s a frame
  h->advance(0.3);
  EXPECT_TRUE(h->findAll([](Node* n) {
                 auto* sp = dynamic_cast<Sprite*>(n);
                 return sp && sp->picture().rfind("Balloon_Pieces_", 0) == 0;
               }).empty());
}

TEST_F(FruitCut, ACutNeedsASwipeLongerThan120Units) {
  start();
  struct Case {
    float from;  // x where the swipe starts; it ends on the fruit at x 500
    bool cut;
  } cases[] = {{400, false}, {380, false}, {379, true}};
  for (auto c : cases) {
    SCOPED_TRACE(c.from);
    Node* o = object({500, 400});
    swipe({c.from, 400}, {500, 400});
    EXPECT_EQ(inScene(o), !c.cut);
    if (!c.cut) o->removeFromParent();
  }
}

TEST_F(FruitCut, OneCutPerMoveAndTheCutFruitLeavesAtOnce) {
  start();
  Node* older = object({500, 400}, 4);
  Node* newer = object({500, 400}, 7);
  int newerTag = newer->tag();
  down({300, 400});
  move({500, 400});
  EXPECT_TRUE(inScene(older));
  EXPECT_FALSE(inScene(newer));
  EXPECT_EQ(h->findByTag(newerTag), nullptr);
  move({505, 400});  // the cut moved the start point here
  EXPECT_TRUE(inScene(older));
  up({505, 400});

  // What is left of the newer one: two halves beside it and a splash.
  Sprite* left = h->findByPicture("Fruit_7_2.png");
  Sprite* right = h->findByPicture("Fruit_7_3.png");
  Sprite* splash = h->findByPicture("Fruit_Blast_7.png");
  ASSERT_TRUE(left && right && splash);
  EXPECT_LT(left->positionX(), 500);
  EXPECT_GT(right->positionX(), 500);
  EXPECT_EQ(splash->position(), Vec2(500, 400));
  EXPECT_EQ(played("Fruit_Slice.mp3"), 1);
  h->advance(1.6);  // halves fall away, the splash fades
  EXPECT_EQ(h->findByPicture("Fruit_7_2.png"), nullptr);
  EXPECT_EQ(h->findByPicture("Fruit_7_3.png"), nullptr);
  EXPECT_EQ(h->findByPicture("Fruit_Blast_7.png"), nullptr);

  // A long swipe cuts two fruits on two move events.
  freeze(older, {400, 400});
  Node* other = object({650, 400}, 2);
  h->drag(200, 400, 850, 400, 0.4);
  EXPECT_FALSE(inScene(older));
  EXPECT_FALSE(inScene(other));
}

TEST_F(FruitCut, OneSliceSoundPerHalfSecond) {
  start();
  Node* a = object({300, 400});
  Node* b = object({600, 400});
  swipe({100, 400}, {300, 400});
  swipe({400, 400}, {600, 400});
  EXPECT_FALSE(inScene(a));
  EXPECT_FALSE(inScene(b));
  EXPECT_EQ(played("Fruit_Slice.mp3"), 1);
  h->advance(0.5);
  object({300, 400});
  swipe({100, 400}, {300, 400});
  EXPECT_EQ(played("Fruit_Slice.mp3"), 2);
}

TEST_F(FruitCut, BombShakesOnceAtATimeAndTheBlastLeaves) {
  struct Case {
    Size frame;
    float restX;
  } cases[] = {{{1024, 768}, 1.0f}, {{1920, 1080}, 0.75f}};
  for (auto c : cases) {
    SCOPED_TRACE(c.frame.width);
    start(c.frame);
    EXPECT_EQ(s->scaleX(), c.restX);
    object({500, 400}, Fruit_Cut::kBomb);
    object({700, 400}, Fruit_Cut::kBomb);
    swipe({300, 400}, {500, 400});
    EXPECT_EQ(played("effect_boom.mp3"), 1);
    EXPECT_EQ(s->runningActionCount(), 2);  // the shake and the pulse
    EXPECT_NE(s->rotation(), 0);
    ASSERT_EQ(h->findType<ParticleSystem>().size(), 1u);
    EXPECT_EQ(h->findType<ParticleSystem>().front()->position(), Vec2(500, 400));

    swipe({500, 400}, {700, 400});  // during the shake: sound and blast only
    EXPECT_EQ(played("effect_boom.mp3"), 2);
    EXPECT_EQ(h->findType<ParticleSystem>().size(), 2u);
    EXPECT_EQ(s->runningActionCount(), 2);
    EXPECT_EQ(played("Fruit_Slice.mp3"), 0);

    h->advance(0.4);
    EXPECT_EQ(s->runningActionCount(), 0);
    EXPECT_EQ(s->rotation(), 0);
    EXPECT_EQ(s->scaleX(), c.restX);
    EXPECT_EQ(s->scaleY(), 1.0f);
    h->advance(3);
    EXPECT_TRUE(h->findType<ParticleSystem>().empty());
  }
}

TEST_F(FruitCut, NothingPilesUpInALongGame) {
  start();
  size_t most = 0;
  for (int second = 0; second < 90; ++second) {
    // A swipe now and then, back and forth across the middle.
    float y = second % 2 ? 300.0f : 550.0f;
    h->drag(50, y, 970, 768 - y, 0.3);
    h->advance(0.7);
    most = std::max(most, nodeCount(*h));
  }
  EXPECT_GT(played("Fruit_Slice.mp3") + played("effect_boom.mp3"), 5);
  EXPECT_LE(s->objects().size(), 6u);  // at most 3.5 s of flight, one every 0.7 s
  EXPECT_LT(most, 80u);
}

TEST_F(FruitCut, TheTrailFollowsTheFinger) {
  start();
  h->drag(200, 200, 800, 500, 0.3);
  EXPECT_EQ(s->trail()->position(), Vec2(800, 500));
  EXPECT_GT(s->trail()->pointCount(), 5u);
}
