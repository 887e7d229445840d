// The engine's contract: actions, transforms, input, scenes, store, audio.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <vector>

#include "engine/audio/silent_backend.h"
#include "engine/base/random.h"

#include "harness.h"

using namespace eng;
using harness::Harness;

namespace {

// A running scene with a layer, for tests that need nodes in the loop.
struct Stage {
  // The harness owns the engine. It is declared first, so it is built before the constructor body
  // uses it.
  Harness h;
  // Plain pointers: the constructor's own handle on the scene ends with it, so both stay good only
  // as long as the engine keeps this scene. A test that replaces the scene must not use them
  // afterwards.
  Scene* scene;
  Layer* layer;
  Stage() {
    auto s = Scene::create("Test");
    scene = s.get();
    layer = s->addChild(Layer::create());
    h.engine().runScene(s);
  }
  // Hands back the pointer addChild gives. Nodes added with the same z are drawn in the order of
  // the calls, and the input and drawing-order tests rely on that.
  Node* add(Vec2 pos = {}, Size size = {10, 10}) {
    auto n = Node::create();
    n->setContentSize(size);
    n->setPosition(pos);
    return layer->addChild(n);
  }
};

// Counts its stop hook runs.
class Probe : public IntervalAction {
 public:
  Probe(double d, int* stops) : IntervalAction(d), stops_(stops) {}
  void stop() override { ++*stops_; }
 private:
  // Belongs to the test; the counter has to outlive the action.
  int* stops_;
};

}  // namespace

TEST(Eases, CurvesAtStartMiddleAndEnd) {
  // Each curve must start at 0 and end at 1; `mid` is its value at half time. Bounce in and out
  // mirror each other: 0.234375 is 1 - 0.765625. A middle above 1, as for backOut, is the
  // overshoot.
  struct Row { const char* name; float (*f)(float); float mid; };
  const Row rows[] = {
      {"bounceIn", curve::bounceIn, 0.234375f},       {"bounceOut", curve::bounceOut, 0.765625f},
      {"backOut", curve::backOut, 1.0876975f},        {"backInOut", curve::backInOut, 0.5f},
      {"elasticOut", curve::elasticOut, 1.015625f},   {"exponentialOut", curve::exponentialOut, 0.96875f},
      {"exponentialInOut", curve::exponentialInOut, 0.5f}, {"sineIn", curve::sineIn, 0.29289322f},
      {"sineOut", curve::sineOut, 0.70710677f},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(r.f(0), 0, 1e-5);
    EXPECT_NEAR(r.f(0.5f), r.mid, 1e-4);
    EXPECT_NEAR(r.f(1), 1, 1e-5);
  }
}

// Eased actions follow their curve past the target and back (a pop-in grows
// a little too big and settles), keep colour channels within 0..255 on the
// way, and still end on the exact value.
TEST(Eases, EasedActionsOvershootMidWayAndEndExact) {
  struct Row {
    const char* name;
    std::function<void(Node*)> run;
    std::function<float(Node*)> value;
    int frame;       // the 1/60 s frame sampled
    float expected;  // at that frame
    float end;
  };
  // 12 frames are 0.2 s, so a 0.3 s action is two thirds done and a 1 s action one fifth.
  const float pop = 12 / 60.0f / 0.3f, second = 12 / 60.0f;  // progress after 12 frames
  const Row rows[] = {
      {"back-out scale from 0", [](Node* n) { n->setScale(0); n->runAction(backOut(scaleTo(0.3, 1.0f))); },
       [](Node* n) { return n->scaleX(); }, 12, curve::backOut(pop), 1},
      {"elastic-out move", [](Node* n) { n->runAction(elasticOut(moveTo(1.0, {100, 0}))); },
       [](Node* n) { return n->positionX(); }, 12, 100 * curve::elasticOut(second), 100},
      {"back-out fade to full: clamped, not wrapped",
       [](Node* n) { n->setOpacity(0); n->runAction(backOut(fadeTo(0.3, 255))); },
       [](Node* n) { return float(n->opacity()); }, 12, 255, 255},
      {"back-in-out fade out dips below its start first: clamped",
       [](Node* n) { n->runAction(backInOut(fadeTo(1.0, 0))); }, [](Node* n) { return float(n->opacity()); }, 6,
       255, 0},
      {"back-out tint past white: clamped",
       [](Node* n) { n->setColor(Color3::gray()); n->runAction(backOut(tintTo(0.3, Color3::white()))); },
       [](Node* n) { return float(n->color().g); }, 12, 255, 255},
      {"back-in-out frames before the first: the first",
       [](Node* n) {
         // Twelve pictures of 1/12 s make a 1 s action. At frame 12 it is 0.2 done, where plain
         // timing would show frame2; the eased progress is below 0 there, so the index has to be
         // held at the first picture. The end value 0 says that frame0 is no longer showing.
         std::vector<std::string> frames;
         for (int i = 0; i < 12; ++i) frames.push_back("frame" + std::to_string(i) + ".png");
         n->runAction(backInOut(animate(frames, 1 / 12.0)));
       },
       [](Node* n) { return float(static_cast<Sprite*>(n)->picture() == "frame0.png"); }, 12, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Stage s;
    // A sprite for all the rows, since the picture row casts its node to Sprite.
    Node* n = s.layer->addChild(Sprite::create("frame0.png"));
    r.run(n);
    s.h.frames(r.frame);
    EXPECT_NEAR(r.value(n), r.expected, 0.02f);
    // Longer than the longest action in the table, 1 s, so what is read next is the resting value.
    // It is compared exactly, while the mid-way sample has a tolerance.
    s.h.advance(1.5);
    EXPECT_EQ(r.value(n), r.end);
  }
  // The overshoot is there to see: a back-out pop-in passes its target.
  EXPECT_GT(curve::backOut(pop), 1.05f);
  EXPECT_GT(curve::elasticOut(second), 1.1f);
}

TEST(Actions, RateEaseOutIsRootOfProgress) {
  Stage s;
  Node* n = s.add();
  // The rate works as a root: 0.25 to the power 1/2 is 0.5, so x is 50. A quadratic ease-out, 1 -
  // 0.75 * 0.75, would give 43.75.
  n->runAction(easeOut(moveTo(1.0, {100, 0}), 2.0f));
  s.h.advance(0.25);
  EXPECT_NEAR(n->positionX(), 50, 0.5);  // sqrt(0.25)
}

TEST(Actions, LeftoverTimeFlowsThroughASequence) {
  Stage s;
  Node* n = s.add();
  // 1/60 s frames: the 0.01 s step ends inside the first frame and the rest
  // of that frame already moves the node.
  n->runAction(sequence(delay(0.01), moveBy(1.0, {600, 0})));
  s.h.frame();
  // A whole frame at 600 units a second is 10 units; the delay takes 6 of them, leaving 4. If the
  // sequence dropped the leftover time, the node would still be at 0.
  EXPECT_NEAR(n->positionX(), 600 * (1.0 / 60 - 0.01), 0.01);
}

TEST(Actions, ConcurrentJumpsAddUp) {
  Stage s;
  Node* n = s.add();
  // Both jumps move the same node at once, so each has to add its own change to the position. If
  // either wrote an absolute position, it would wipe out the other's part.
  n->runAction(jumpBy(0.5, {100, 0}, 20, 1));
  n->runAction(jumpBy(0.5, {0, 50}, 10, 2));
  s.h.advance(0.25);
  EXPECT_NEAR(n->positionX(), 50, 0.5);
  EXPECT_NEAR(n->positionY(), 25 + 20 + 0, 0.5);  // halfway up, first jump at its top, second landed
  s.h.advance(0.3);
  EXPECT_FLOAT_EQ(n->positionX(), 100);
  EXPECT_FLOAT_EQ(n->positionY(), 50);
}

TEST(Actions, EndValuesAreExactAndZeroDurationFinishesNextUpdate) {
  Stage s;
  Node* n = s.add();
  // 270 + 90 must read 360 at the end: the angle is not wrapped round to 0.
  n->setRotation(270);
  n->runAction(rotateBy(0.3, 90));
  n->runAction(scaleTo(0.7, 0.8f));
  Node* m = s.add();
  // A zero duration does not act inside runAction: the opacity is still 255 and the action counts
  // as running until the next frame applies it and drops it.
  m->runAction(fadeTo(0, 100));
  EXPECT_EQ(m->opacity(), 255);
  EXPECT_EQ(m->runningActionCount(), 1);
  s.h.frame();
  EXPECT_EQ(m->opacity(), 100);
  EXPECT_EQ(m->runningActionCount(), 0);
  s.h.advance(1);
  EXPECT_EQ(n->rotation(), 360.0f);
  EXPECT_EQ(n->scaleX(), 0.8f);
}

// Each property's To and By from where the node is when the action starts:
// half way at half time, exact at the end.
TEST(Actions, ToAndByStartFromTheNodeAndMeetTheirEnd) {
  struct Row {
    const char* what;
    std::function<ActionPtr()> make;
    std::function<float(Node*)> read;
    float half, end;
  };
  // To rows end on the number given, By rows on the start combined with it. scaleBy multiplies, 2
  // * 3 = 6, and passes 4 half way; rotateBy adds, 10 + 50 = 60, and passes 35.
  const Row rows[] = {
      {"moveTo", [] { return moveTo(1, {30, 0}); }, [](Node* n) { return n->position().x; }, 20, 30},
      {"scaleTo y", [] { return scaleTo(1, 1, 4); }, [](Node* n) { return n->scaleY(); }, 3, 4},
      {"scaleBy", [] { return scaleBy(1, 3); }, [](Node* n) { return n->scaleX(); }, 4, 6},
      {"rotateTo", [] { return rotateTo(1, 50); }, [](Node* n) { return n->rotation(); }, 30, 50},
      {"rotateBy", [] { return rotateBy(1, 50); }, [](Node* n) { return n->rotation(); }, 35, 60},
      {"skewTo y", [] { return skewTo(1, 0, 30); }, [](Node* n) { return n->skewY(); }, 20, 30},
      {"skewBy x", [] { return skewBy(1, 10, 0); }, [](Node* n) { return n->skewX(); }, 15, 20},
      {"fadeTo", [] { return fadeTo(1, 201); }, [](Node* n) { return float(n->opacity()); }, 151, 201},
      {"tintTo", [] { return tintTo(1, {0, 0, 0}); }, [](Node* n) { return float(n->color().g); }, 50, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Stage s;
    Node* n = s.add();
    // Every start differs from the default, so a tween that ignores it shows.
    n->setPosition(10, 0);
    n->setScale(2, 2);
    n->setRotation(10);
    n->setSkew(10, 10);
    n->setOpacity(101);
    n->setColor({100, 100, 100});
    n->runAction(row.make());
    s.h.advance(0.5);
    EXPECT_NEAR(row.read(n), row.half, 0.5f);
    // Well past the 1 s duration, so the end value is compared exactly.
    s.h.advance(1);
    EXPECT_EQ(row.read(n), row.end);
  }
}

TEST(Actions, StopHooksRunOnFinishAndWhenPassedButNotWhenStoppedEarly) {
  Stage s;
  int stops = 0;
  Node* a = s.add();
  // The delay after the probe keeps the sequence running at 0.2 s, so the count shows the hook
  // running as the sequence moves on, not when the whole of it ends.
  a->runAction(sequence(std::make_shared<Probe>(0.1, &stops), delay(1)));
  s.h.advance(0.2);
  EXPECT_EQ(stops, 1);  // the sequence passed it
  Node* b = s.add();
  b->runAction(std::make_shared<Probe>(0.5, &stops));
  s.h.advance(0.1);
  // 0.1 s into a 0.5 s action: it is dropped without its hook, and the count stays at 1 even after
  // the time it would have ended.
  b->stopAllActions();
  s.h.advance(1);
  EXPECT_EQ(stops, 1);
  // A node whose actions were stopped can run new ones, and their hooks work as before.
  b->runAction(std::make_shared<Probe>(0.1, &stops));
  s.h.advance(0.2);
  EXPECT_EQ(stops, 2);
}

TEST(Actions, RunningCountsAndRepeats) {
  Stage s;
  Node* n = s.add();
  n->runAction(delay(0.4));
  n->runAction(repeatForever(sequence(moveBy(0.1, {1, 0}), moveBy(0.1, {-1, 0}))));
  n->runAction(repeat(moveBy(0.1, {0, 1}), 3));
  EXPECT_EQ(n->runningActionCount(), 3);  // counted from the moment they run
  // The three repeats take 0.3 s and are over; the 0.4 s delay and the endless repeat are left.
  // Another 0.1 s ends the delay too.
  s.h.advance(0.35);
  EXPECT_EQ(n->runningActionCount(), 2);
  EXPECT_FLOAT_EQ(n->positionY(), 3);
  s.h.advance(0.1);
  EXPECT_EQ(n->runningActionCount(), 1);
  n->stopAllActions();
  EXPECT_EQ(n->runningActionCount(), 0);
}

TEST(Actions, NodeRemovesItselfAndCallbacksReplaceTheScene) {
  Stage s;
  Node* n = s.add();
  // Weak, so that the test itself does not keep the node alive and can see when it is gone.
  std::weak_ptr<Node> gone = n->shared_from_this();
  // The callback uses the node after the step that removed it, and stops the actions from inside
  // one of them. The node must therefore last until the sequence has finished with it, and be
  // freed afterwards.
  n->runAction(sequence(delay(0.1), removeSelf(), call([&] { n->stopAllActions(); })));
  s.h.advance(0.2);
  EXPECT_TRUE(gone.expired());

  bool replaced = false;
  // The running action belongs to a layer of the scene being replaced, and still has a delay to
  // go. The checks below ask the engine, not the old layer.
  s.layer->runAction(sequence(delay(0.1), call([&] {
                                s.h.engine().replaceScene(Scene::create("Next"));
                                replaced = true;
                              }),
                              delay(1)));
  s.h.advance(0.2);
  EXPECT_TRUE(replaced);
  EXPECT_EQ(s.h.sceneName(), "Next");
}

TEST(Scheduler, RunsInOrderOnlyWhileInTheScene) {
  Stage s;
  Node* n = s.add();
  std::vector<int> calls;
  // Scheduled first but due at 0.1 s and again at 0.2 s; the one-off is due at 0.05 s, so the
  // order of the calls is 2, 1, 1.
  n->schedule("a", [&](float) { calls.push_back(1); }, 0.1f);
  n->scheduleOnce("b", [&](float) { calls.push_back(2); }, 0.05f);
  s.h.advance(0.2);
  EXPECT_EQ(calls, (std::vector<int>{2, 1, 1}));
  // Keeps the node alive outside the scene. Without it the silence that follows could come from
  // the node's destruction and would prove nothing about leaving the scene.
  auto keep = n->shared_from_this();
  n->removeFromParent();
  s.h.advance(0.3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST(Transforms, BoundingBoxes) {
  Stage s;
  struct Row { Vec2 anchor; float sx, sy, rot; Rect want; };
  // The node is 10 x 10 at (100, 200) before each row's change. With a centre anchor the box
  // starts at 95, 195; with anchor (0, 0) and scale 2, 3 it starts at the position and is 20 x 30.
  // A zero scale gives a box of no width, still in its place.
  const Row rows[] = {
      {{0.5f, 0.5f}, 1, 1, 0, {95, 195, 10, 10}},
      {{0, 0}, 2, 3, 0, {100, 200, 20, 30}},
      {{0.5f, 0.5f}, 1, 1, 90, {95, 195, 10, 10}},
      {{0, 0}, 1, 1, 90, {100, 190, 10, 10}},  // clockwise: the x axis points down
      {{0.5f, 0}, 0, 1, 0, {100, 200, 0, 10}},
  };
  for (auto& r : rows) {
    Node* n = s.add({100, 200});
    n->setAnchor(r.anchor);
    n->setScale(r.sx, r.sy);
    n->setRotation(r.rot);
    Rect b = n->boundingBox();
    EXPECT_NEAR(b.minX(), r.want.minX(), 1e-3);
    EXPECT_NEAR(b.minY(), r.want.minY(), 1e-3);
    EXPECT_NEAR(b.size.width, r.want.size.width, 1e-3);
    EXPECT_NEAR(b.size.height, r.want.size.height, 1e-3);
  }
  // A box without width contains nothing, not even a point on its line, while the far corner of an
  // ordinary box counts as inside.
  EXPECT_FALSE(Rect(100, 200, 0, 10).contains({100, 205}));
  EXPECT_TRUE(Rect(100, 200, 10, 10).contains({110, 210}));
}

TEST(Transforms, DrawnOverFollowsTheDrawingOrder) {
  Stage s;
  Node* first = s.add();
  Node* second = s.add();
  Node* child = first->addChild(Node::create());
  Node* behind = first->addChild(Node::create(), -1);
  struct Row { const char* what; Node* a; Node* b; bool over; };
  const Row rows[] = {
      {"added later", second, first, true},
      {"added earlier", first, second, false},
      {"a child over its parent", child, first, true},
      {"a negative child under its parent", behind, first, false},
      {"a parent over its negative child", first, behind, true},
      {"the subtree of the earlier sibling", child, second, false},
      {"itself", first, first, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.a->drawnOver(r.b), r.over);
  }
  // Until now the child was under `second`, as the table checks; the parent's z alone decides
  // between the two subtrees.
  first->setZOrder(1);
  EXPECT_TRUE(child->drawnOver(second)) << "a higher z lifts the whole subtree";
  // A node outside the scene has no place in the drawing order, so the answer is false both ways
  // round.
  auto stray = Node::create();
  EXPECT_FALSE(stray->drawnOver(first));
  EXPECT_FALSE(first->drawnOver(stray.get()));
}

TEST(Transforms, SqueezedLayerMapsAboutItsCentre) {
  Stage s;
  // The layer is 1024 wide and scales about x = 512: the left edge goes to 512 - 512 * 0.75 = 128,
  // the right to 896. Going back, x = 0 is (0 - 128) / 0.75 = -170.67. The height is not scaled,
  // so y stays 300.
  s.layer->setScaleX(0.75f);
  EXPECT_NEAR(s.layer->toWorldSpace({0, 0}).x, 128, 1e-3);
  EXPECT_NEAR(s.layer->toWorldSpace({1024, 0}).x, 896, 1e-3);
  EXPECT_NEAR(s.layer->toNodeSpace({0, 300}).x, -170.67f, 0.01);
  EXPECT_NEAR(s.layer->toNodeSpace({0, 300}).y, 300, 1e-3);
}

TEST(Input, PrioritySwallowingAndDisabledListeners) {
  Stage s;
  std::vector<std::string> log;
  // `claim` is what onBegan answers: a listener that answers false hears no end of that touch.
  // `swallow` keeps a claimed touch from the listeners below. The listener is returned so the test
  // can switch it off later.
  auto listen = [&](Node* n, const std::string& name, bool swallow, bool claim) {
    auto l = std::make_shared<TouchListener>();
    l->swallow = swallow;
    l->onBegan = [&log, name, claim](const Touch&) { log.push_back(name + ":began"); return claim; };
    l->onEnded = [&log, name](const Touch&) { log.push_back(name + ":ended"); };
    n->addTouchListener(l);
    return l;
  };
  Node* below = s.add();
  Node* above = s.add();  // added later: drawn on top, asked first
  Node* top = s.add();
  top->setZOrder(5);
  listen(below, "below", false, true);
  listen(above, "above", true, true);
  auto topL = listen(top, "top", false, false);
  s.h.tap(1, 1);
  // `top` is asked first for its z and declines, so it has no "ended". `above` claims and
  // swallows, so `below` is not asked at all.
  EXPECT_EQ(log, (std::vector<std::string>{"top:began", "above:began", "above:ended"}));
  log.clear();
  // Two ways out of the queue, a disabled listener and a node that has left the scene; the same
  // tap then reaches `below`.
  topL->enabled = false;
  above->removeFromParent();
  s.h.tap(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
}

TEST(Input, AskedInReverseDrawingOrderAndInOrderOfAdditionOnOneNode) {
  Stage s;
  std::vector<std::string> log;
  auto listen = [&](Node* n, const std::string& name) {
    auto l = std::make_shared<TouchListener>();
    // Answers false, so the touch goes on to the next listener and the log shows the full order.
    l->onBegan = [&log, name](const Touch&) { log.push_back(name); return false; };
    n->addTouchListener(l);
    auto k = std::make_shared<KeyListener>();
    k->onReleased = [&log, name](int) { log.push_back(name); };
    n->addKeyListener(k);
  };
  Node* parent = s.add();
  Node* over = parent->addChild(Node::create(), 1);
  Node* under = parent->addChild(Node::create(), -1);
  // Added from the bottom up, so an order that merely followed or reversed the adding would fail:
  // the nodes go by drawing order, the two listeners of one node by order of adding.
  listen(under, "under");
  listen(parent, "parent:first");
  listen(parent, "parent:second");
  listen(over, "over");
  const std::vector<std::string> want{"over", "parent:first", "parent:second", "under"};
  s.h.tap(1, 1);
  EXPECT_EQ(log, want);
  log.clear();
  s.h.key(kKeyBack);
  EXPECT_EQ(log, want);
}

TEST(Input, NothingDuringATransitionAndReplacingFromATouch) {
  Stage s;
  int touches = 0;
  auto l = std::make_shared<TouchListener>();
  l->onBegan = [&](const Touch&) {
    ++touches;
    // Asked for from inside a listener of the scene being replaced, during the touch itself. One
    // frame later the new scene is already the current one, with the fade still running.
    s.h.engine().replaceScene(Scene::create("Faded"), 1.0, Color3::white());
    return true;
  };
  s.layer->addTouchListener(l);
  s.h.tap(5, 5);
  EXPECT_EQ(touches, 1);
  s.h.frame();
  EXPECT_TRUE(s.h.engine().inTransition());
  EXPECT_EQ(s.h.sceneName(), "Faded");
  s.h.advance(1.1);
  EXPECT_FALSE(s.h.engine().inTransition());
}

TEST(Store, RoundTripAtomicFlushAndCorruptFile) {
  Harness h;
  Store& st = h.engine().store();
  st.setBool("AdScale", true);
  st.setDouble("AdScaleRatio", 0.85 - 0.1);
  // A tab inside a value has to survive the trip through the file.
  st.setString("name", "tab\there");
  ASSERT_TRUE(st.flush());
  EXPECT_FALSE(std::filesystem::exists(st.path() + ".tmp"));
  EventLog log;
  // A second store on the same path, so the values come from the file and not from the first
  // store's memory.
  Store again(st.path(), log);
  EXPECT_TRUE(again.getBool("AdScale"));
  EXPECT_DOUBLE_EQ(again.getDouble("AdScaleRatio"), 0.85 - 0.1);
  EXPECT_EQ(again.getString("name"), "tab\there");

  std::ofstream(st.path(), std::ios::trunc) << "garbage\x01\n";
  // Other code may have warned before, so the difference is what counts: a file that cannot be
  // read costs one warning and leaves the default values.
  int before = warningCount();
  Store corrupt(st.path(), log);
  EXPECT_FALSE(corrupt.getBool("AdScale"));
  EXPECT_EQ(warningCount(), before + 1);
}

// What a game does as it ends: the file is written only when it owes something.
TEST(Store, FlushChangesWritesOnlyWhatIsOwed) {
  Harness h;
  Store& st = h.engine().store();
  // Counts the recorded flush events. It relies on recording being switched on, which is done
  // before the first flush.
  auto flushes = [&] { return h.engine().events().recorded("store_flush").size(); };
  h.engine().events().setRecording(true);
  // Having nothing to write counts as success, and no file is created.
  ASSERT_TRUE(st.flushChanges());
  EXPECT_EQ(flushes(), 0u) << "nothing set";
  EXPECT_FALSE(std::filesystem::exists(st.path()));
  st.setDouble("SwitchAccess", 2);
  ASSERT_TRUE(st.flushChanges());
  EXPECT_EQ(flushes(), 1u);
  ASSERT_TRUE(st.flushChanges());
  EXPECT_EQ(flushes(), 1u) << "written already";
  EventLog log;
  {
    Store again(st.path(), log);
    EXPECT_DOUBLE_EQ(again.getDouble("SwitchAccess"), 2.0);
  }
  // A damaged file is set aside: the good lines it had go back under its name.
  std::ofstream(st.path(), std::ios::app) << "garbage\x01\n";
  {
    // Loading moves the damaged file away at once, so nothing stands under the name until the
    // flush. The flush writes although nothing was set here: the lines rescued from the damaged
    // file are owed.
    Store damaged(st.path(), log);
    EXPECT_FALSE(std::filesystem::exists(st.path()));
    ASSERT_TRUE(damaged.flushChanges());
  }
  Store mended(st.path(), log);
  EXPECT_DOUBLE_EQ(mended.getDouble("SwitchAccess"), 2.0);
}

TEST(Audio, IdsAreNeverReusedAndStopAfterTheEndDoesNothing) {
  Harness h;
  Audio& a = h.engine().audio();
  a.setEffectsVolume(0);
  unsigned first = a.playEffect("btn_tap.mp3");
  // A sound that cannot be found still uses up an id, so no later sound can be mistaken for it.
  unsigned missing = a.playEffect("no-such-sound.mp3");
  EXPECT_NE(first, missing);
  // Long enough for the tap sound to end by itself. Stopping its id afterwards must neither touch
  // another sound nor leave a stop event.
  h.advance(5);
  EXPECT_FALSE(a.effectPlaying(first));
  a.stopEffect(first);
  unsigned next = a.playEffect("btn_tap.mp3");
  EXPECT_GT(next, missing);
  EXPECT_TRUE(h.events("effect_stop").empty());
}

// The music channel plays at the music's volume, or at the effects' while a
// piece asked for at that level is on; the device hears the same.
TEST(Audio, MusicAtTheEffectsLevelFollowsTheEffectsVolume) {
  // Silent, but it keeps the music volume it was last given.
  struct Device : SilentBackend {
    // Starts at a value that is no volume, so a level that was not passed on would show.
    float music = -1;
    void setMusicVolume(float v) override { music = v; }
  };
  EventLog events;
  Files files({}, std::filesystem::temp_directory_path().string(), events);
  auto device = std::make_unique<Device>();
  // Taken before the device is moved into `a`, which owns it from then on; the pointer is good as
  // long as `a` lives.
  Device* heard = device.get();
  Audio a(std::move(device), files, events);
  a.setMusicVolume(0.01f);
  a.setEffectsVolume(1);
  struct Row { const char* step; std::function<void()> act; float channel; };
  // The rows are steps on one Audio, each starting from what the last one left, so their order
  // matters. The channel is the level in charge times the duck: 0.01 * 0.5 = 0.005, then 0.02 *
  // 0.5 = 0.01, and 0.02 once let up. A duck of 7 counts as 1.
  const Row rows[] = {
      {"background music", [&] { a.playMusic("BG.mp3"); }, 0.01f},
      {"a tune at the effects' level", [&] { a.playMusic("tune.mp3", false, MusicLevel::Effects); }, 1},
      {"muted", [&] { a.setEffectsVolume(0); }, 0},
      {"sound back on", [&] { a.setEffectsVolume(0.5f); }, 0.5f},
      {"the music's volume set meanwhile", [&] { a.setMusicVolume(0.01f); }, 0.5f},
      {"background music again", [&] { a.playMusic("BG.mp3"); }, 0.01f},
      {"ducked under a voice", [&] { a.duckMusic(0.5f); }, 0.005f},
      {"the music's volume set while ducked", [&] { a.setMusicVolume(0.02f); }, 0.01f},
      {"let up again", [&] { a.duckMusic(1); }, 0.02f},
      {"a duck outside 0..1 is clamped", [&] { a.duckMusic(7); }, 0.02f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    r.act();
    EXPECT_FLOAT_EQ(a.musicChannelVolume(), r.channel);
    EXPECT_FLOAT_EQ(heard->music, r.channel);
  }
  EXPECT_FLOAT_EQ(a.musicVolume(), 0.02f) << "the background music's own level is only what was set";
  // Ids only grow: whether any sound started since a caller looked.
  unsigned seen = a.lastEffectId();
  // The id is taken even though the sound is missing, and lastEffectId reports it.
  unsigned id = a.playEffect("missing.mp3");
  EXPECT_EQ(a.lastEffectId(), id);
  EXPECT_GT(id, seen);
}

TEST(EngineLife, ASecondEngineDoesNotDisturbTheFirstOnesTeardown) {
  auto first = std::make_unique<Stage>();
  // Both stages have an action running, so the first is torn down with work still pending.
  first->add()->runAction(delay(5));
  auto second = std::make_unique<Stage>();
  second->add()->runAction(delay(5));
  first.reset();
  // The newest engine is the current one. The end of an older engine must leave that as it is;
  // only the current engine's own end clears it.
  EXPECT_EQ(Engine::current(), &second->h.engine());
  second->h.frame();
  second.reset();
  EXPECT_EQ(Engine::current(), nullptr);
}

// A seed plays the same game with any C++ library (the browser build uses
// another one): ranges are the engine's own numbers, pinned here, and they
// are those of GCC's uniform_int_distribution.
TEST(RandomSource, RangesAreTheSameWithEveryLibrary) {
  eng::Random a(1);
  std::vector<int> got;
  for (int i = 0; i < 8; ++i) got.push_back(a.range(0, 99));
  EXPECT_EQ(got, (std::vector<int>{41, 99, 72, 93, 0, 12, 30, 99}));
  // A range that starts below zero, with both its ends among the numbers drawn.
  eng::Random b(7);
  got.clear();
  for (int i = 0; i < 6; ++i) got.push_back(b.range(-3, 3));
  EXPECT_EQ(got, (std::vector<int>{-3, -2, 2, -1, 0, 3}));
#if defined(__GLIBCXX__)
  // Edge cases of the width: a single value, spans too wide for an int such as -2000000000 to
  // 2000000000, and all 2^32 values, where the count of values itself does not fit in 32 bits.
  const int ranges[][2] = {{0, 0}, {0, 1}, {1, 6}, {-5, 5}, {0, 1000000}, {-2000000000, 2000000000},
                           {INT32_MIN, INT32_MAX}, {0, INT32_MAX}};
  for (auto& r : ranges) {
    SCOPED_TRACE(std::to_string(r[0]) + ".." + std::to_string(r[1]));
    // Fresh generators with the same seed for each range. Over 1000 draws the two stay in step
    // only if both also use up the same amount of the generator's output, rejected numbers
    // included.
    eng::Random mine(42);
    std::mt19937 theirs(42);
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(mine.range(r[0], r[1]), std::uniform_int_distribution<int>(r[0], r[1])(theirs));
  }
#endif
}
