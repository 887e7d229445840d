// The shared pieces of the screens: reach, drag and snap, the spawner of the
// endless games, the celebration, numbered names.
#include <gtest/gtest.h>

#include "engine/scene/particle_system.h"
#include "kit/celebration.h"
#include "kit/drag.h"
#include "kit/names.h"
#include "kit/spawner.h"
#include "screen_test.h"

using namespace eng;

namespace {

// A plain running scene with one layer to put pieces on.
struct Kit : harness::ScreenTest {
  // Owned by its scene, so this pointer holds only while that scene is the engine's.
  Layer* layer = nullptr;

  void SetUp() override {
    launch();
    auto scene = Scene::create("Kit");
    layer = scene->addChild(Layer::create());
    h->engine().replaceScene(scene);
    h->frame();
    h->clearEvents();
  }
  // The middle anchor makes the given point the centre of the 40 x 40 piece. All pieces go in at
  // z-order 0, so of two that overlap the later one is drawn on top.
  Node* piece(Vec2 at, int tag = -1) {
    auto n = Node::create();
    n->setContentSize({40, 40});
    n->setAnchor({0.5f, 0.5f});
    n->setPosition(at);
    return layer->addChild(n, 0, tag);
  }
};

}  // namespace

TEST(KitReach, StrictAndInclusiveAtTheRadius) {
  struct Row { Vec2 b; bool strict, inclusive; };
  // A radius of 5 and a 3-4-5 triangle put (3, 4) exactly on the edge, the one place where the two
  // reaches differ. The others lie just inside (about 4.92) and just outside (about 5.08).
  for (Row r : {Row{{3, 3.9f}, true, true}, Row{{3, 4}, false, true}, Row{{3, 4.1f}, false, false}}) {
    SCOPED_TRACE(r.b.y);
    EXPECT_EQ(kit::within({0, 0}, r.b, 5, kit::Reach::Strict), r.strict);
    EXPECT_EQ(kit::within({0, 0}, r.b, 5, kit::Reach::Inclusive), r.inclusive);
  }
}

TEST_F(Kit, DragPicksTheFreePieceDrawnOnTopAndFollows) {
  Node* busy = piece({100, 100});
  Node* refused = piece({105, 100});
  Node* under = piece({108, 100});
  Node* free = piece({110, 100});
  Node* elsewhere = piece({400, 100});
  // A running action is what marks a piece as busy, so the pick has to pass over it.
  busy->runAction(delay(1));
  // The order of the list does not matter, only what the child sees.
  std::vector<Node*> pieces{elsewhere, free, busy, under, refused};
  kit::Drag d;
  ASSERT_TRUE(d.pick(pieces, {105, 100}, [&](const Node* n) { return n != refused; }));
  // The piece refused by the filter lies exactly at the touch and the one under is 3 away, against
  // 5 for this one: drawing order decides, not distance.
  EXPECT_EQ(d.piece(), free) << "added last, so drawn over the one under it";
  EXPECT_EQ(d.home(), Vec2(110, 100));
  d.follow({300, 200});
  EXPECT_EQ(free->position(), Vec2(300, 200));
  d.release();
  EXPECT_FALSE(d.holding());
  EXPECT_FALSE(d.pick(pieces, {700, 700}));
  // A raised z-order puts a piece on top whatever the order of addition.
  free->setPosition(110, 100);
  under->setZOrder(2);
  ASSERT_TRUE(d.grab(pieces, {105, 100}));
  EXPECT_EQ(d.piece(), under);
}

TEST_F(Kit, TargetSkipsANearTargetThatDoesNotMatch) {
  Node* p = piece({100, 100}, 2);
  Node* nearWrong = piece({102, 100}, 1);
  Node* farRight = piece({120, 100}, 2);
  Node* outOfReach = piece({200, 100}, 2);
  std::vector<Node*> pieces{p}, targets{nearWrong, outOfReach, farRight};
  kit::Drag d;
  ASSERT_TRUE(d.pick(pieces, {100, 100}));
  // The wrong tag is only 2 away, and the match beyond reach comes earlier in the list, yet
  // neither is taken. The right one is exactly 20 away, so the strict reach below finds nothing.
  EXPECT_EQ(d.target(targets, 20, kit::Reach::Inclusive, kit::sameTag), farRight);
  EXPECT_EQ(d.target(targets, 20, kit::Reach::Strict, kit::sameTag), nullptr);
}

TEST_F(Kit, SpawnedItemsComeAtTheIntervalAndLeaveSoTheCountStaysBounded) {
  struct Row { const char* how; bool byLive; };
  for (Row r : {Row{"live", true}, Row{"leave rule", false}}) {
    SCOPED_TRACE(r.how);
    kit::Spawner spawner;
    int made = 0;
    size_t most = 0;
    auto make = [&]() -> Node* {
      ++made;
      Node* n = piece({0, 0});
      if (r.byLive) kit::live(n, moveBy(1.0, {100, 0}));
      else n->runAction(moveBy(1.0, {100, 0}));
      return n;
    };
    kit::Spawner::Rule gone;
    if (!r.byLive) gone = [](const Node* n) { return n->positionX() >= 50; };
    spawner.start(layer, "spawn", 0.25f, make, gone);
    h->advance(0.2);
    EXPECT_EQ(made, 0);  // the first comes after one interval
    // 180 frames at 60 a second are 3 s. With the 0.2 s before, 3.2 / 0.25 gives 12 whole
    // intervals.
    for (int i = 0; i < 180; ++i) {
      h->frame();
      most = std::max(most, spawner.count());
    }
    EXPECT_NEAR(made, 12, 1);
    // A full 1 s life spans four intervals, and the leave rule ends it at x = 50, after 0.5 s or
    // two intervals. One more is allowed for the moment when an item arrives as another leaves.
    EXPECT_LE(most, r.byLive ? 5u : 3u);
    EXPECT_LE(layer->children().size(), most);
    spawner.stop();
    // Leftover items would count against the next row's limit on the layer's children.
    layer->removeAllChildren();
  }
}

TEST_F(Kit, ASpawnerThatGoesFirstTakesItsScheduleWithIt) {
  auto spawner = std::make_unique<kit::Spawner>();
  int made = 0;
  spawner->start(layer, "spawn", 0.1f, [&]() -> Node* { ++made; return piece({0, 0}); });
  h->advance(0.5);
  int before = made;
  // The layer outlives the spawner here, so a schedule left on it would call into a destroyed
  // object.
  spawner.reset();
  h->advance(0.5);  // nothing calls into the gone spawner
  EXPECT_EQ(made, before);
}

TEST_F(Kit, CelebratePlaysBurstsAndCallsNextOnceAfterTheDelay) {
  int next = 0;
  kit::celebrate(layer, {{100, 100}, {300, 100}}, {kit::kChime, 1.0, [&] { ++next; }});
  EXPECT_EQ(played(kit::kChime), 1);
  EXPECT_EQ(h->findType<ParticleSystem>().size(), 2u);
  h->advance(0.9);
  EXPECT_EQ(next, 0);
  h->advance(0.2);
  EXPECT_EQ(next, 1);
  h->advance(2);
  EXPECT_EQ(next, 1);
}

TEST(KitNames, NumberedWithOneAndTwoNumbers) {
  EXPECT_EQ(numbered("X_%d.png", 7), "X_7.png");
  EXPECT_EQ(numbered("PUZZLE_%d_%d.png", {3, 12}), "PUZZLE_3_12.png");
  // With too few numbers, the placeholder left over stays in the name as it is.
  EXPECT_EQ(numbered("PUZZLE_%d_%d.png", {3}), "PUZZLE_3_%d.png");
}
