// The focus: reading order, arrows, the touch a key makes, and when the
// highlight shows.
#include <gtest/gtest.h>

#include "harness.h"

using namespace eng;
using harness::Harness;

namespace {

// Two rows of three 40 x 40 nodes that hear touches; the lower row is
// offset a little, as hand-placed layouts are.
struct Grid {
  Harness h;
  Layer* layer;
  std::vector<Node*> nodes;
  std::vector<std::pair<TouchPhase, Vec2>> heard;
  Grid() {
    auto s = Scene::create("Test");
    layer = s->addChild(Layer::create());
    const Vec2 at[6] = {{700, 600}, {100, 610}, {400, 590}, {130, 300}, {430, 310}, {730, 290}};
    for (Vec2 p : at) {
      auto n = Node::create();
      n->setContentSize({40, 40});
      n->setAnchor({0.5f, 0.5f});
      n->setPosition(p);
      nodes.push_back(layer->addChild(n));
    }
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [this](const Touch& t) { return heard.push_back({TouchPhase::Began, t.location}), true; };
    l->onEnded = [this](const Touch& t) { heard.push_back({TouchPhase::Ended, t.location}); };
    l->onMoved = [this](const Touch& t) { heard.push_back({TouchPhase::Moved, t.location}); };
    layer->addTouchListener(l);
    FocusPlan plan;
    plan.items = [this] {
      std::vector<FocusItem> items;
      for (Node* n : nodes) items.push_back({n});
      return items;
    };
    h.engine().focus().declare(layer, plan);
    h.engine().runScene(s);
    h.frame();
  }
  Focus& focus() { return h.engine().focus(); }
  Node* focused() { return focus().focused(h.engine().runningScene()); }
};

}  // namespace

TEST(Focus, TabGoesInReadingOrderAndArrowsGoToTheNearestThatWay) {
  Grid g;
  auto& n = g.nodes;
  EXPECT_FALSE(g.focus().inUse());
  g.h.stroke(kKeyTab);  // the first key only shows the highlight, on the first
  EXPECT_TRUE(g.focus().inUse());
  EXPECT_EQ(g.focused(), n[1]);
  const Node* order[] = {n[2], n[0], n[3], n[4], n[5], n[1]};
  for (const Node* want : order) {
    g.h.stroke(kKeyTab);
    EXPECT_EQ(g.focused(), want);
  }
  g.h.stroke(kKeyBackTab);
  EXPECT_EQ(g.focused(), n[5]);
  struct Step { int key; int to; };
  // Past a row's end the arrows go on in reading order; at the very first, Left stays.
  const Step steps[] = {{kKeyUp, 0},   {kKeyLeft, 2}, {kKeyDown, 4},  {kKeyLeft, 3},  {kKeyLeft, 0},  {kKeyLeft, 2},
                        {kKeyLeft, 1}, {kKeyLeft, 1}, {kKeyRight, 2}, {kKeyRight, 0}, {kKeyRight, 3}, {kKeyUp, 1}};
  for (const Step& s : steps) {
    g.h.stroke(s.key);
    EXPECT_EQ(g.focused(), n[s.to]) << s.key;
  }
  EXPECT_TRUE(g.heard.empty()) << "moving touches nothing";
}

// Right to left: each row from its right end, and Left goes on past a row's end.
TEST(Focus, ARightToLeftLanguageReadsEachRowFromTheRight) {
  Grid g;
  auto& n = g.nodes;
  g.focus().setRightToLeft(true);
  g.h.stroke(kKeyTab);
  EXPECT_EQ(g.focused(), n[0]);
  const Node* order[] = {n[2], n[1], n[5], n[4], n[3], n[0]};
  for (const Node* want : order) {
    g.h.stroke(kKeyTab);
    EXPECT_EQ(g.focused(), want);
  }
  struct Step { int key; int to; };
  const Step steps[] = {{kKeyLeft, 2}, {kKeyLeft, 1}, {kKeyLeft, 5}, {kKeyRight, 1}, {kKeyRight, 2}, {kKeyRight, 0}, {kKeyRight, 0}};
  for (const Step& s : steps) {
    g.h.stroke(s.key);
    EXPECT_EQ(g.focused(), n[s.to]) << s.key;
  }
}

TEST(Focus, EnterTouchesTheCentreThroughTheListenersAndATouchHidesTheHighlight) {
  Grid g;
  g.h.stroke(kKeyTab);
  g.h.keyDown(kKeyEnter);
  ASSERT_EQ(g.heard.size(), 1u);
  EXPECT_EQ(g.heard[0].first, TouchPhase::Began);
  EXPECT_EQ(g.heard[0].second, (Vec2{100, 610}));
  EXPECT_TRUE(g.h.engine().input().touchActive()) << "held down while Enter is";
  g.h.keyUp(kKeyEnter);
  ASSERT_EQ(g.heard.size(), 2u);
  EXPECT_EQ(g.heard[1].first, TouchPhase::Ended);
  g.h.stroke(kKeySpace);
  EXPECT_EQ(g.heard.size(), 4u);
  // A released key alone (an old script's `key 66`) is a whole tap too.
  g.h.key(kKeyEnter);
  EXPECT_EQ(g.heard.size(), 6u);

  g.h.tap(5, 5);
  EXPECT_FALSE(g.focus().inUse());
  size_t before = g.heard.size();
  g.h.stroke(kKeyEnter);  // brings the highlight back, touches nothing
  EXPECT_TRUE(g.focus().inUse());
  EXPECT_EQ(g.heard.size(), before);
}

TEST(Focus, GoneNodesPassTheHighlightToTheNearestAndHiddenOnesAreSkipped) {
  Grid g;
  g.h.stroke(kKeyTab);
  g.h.stroke(kKeyTab);
  ASSERT_EQ(g.focused(), g.nodes[2]);
  g.nodes[2]->setVisible(false);
  g.nodes[4]->setScale(0);
  g.nodes[5]->setPosition(2000, 290);  // off the window
  g.nodes[3]->setOpacity(0);
  EXPECT_EQ(g.focus().items(g.h.engine().runningScene()).size(), 2u);
  EXPECT_EQ(g.focused(), g.nodes[0]) << "the nearer of the two left";
  Node* gone = g.nodes[0];
  g.nodes.erase(g.nodes.begin());  // the screen lists only what lives
  gone->removeFromParent();
  EXPECT_EQ(g.focused(), g.nodes[0]);  // once n1
}

TEST(Focus, SwitchAccessStepsByItselfAndAnyKeySelects) {
  Grid g;
  g.focus().setSwitchAccess(1.0);
  EXPECT_TRUE(g.focus().inUse());
  EXPECT_EQ(g.focused(), g.nodes[1]);
  g.h.advance(1.0);
  EXPECT_EQ(g.focused(), g.nodes[2]);
  g.h.advance(2.0);
  EXPECT_EQ(g.focused(), g.nodes[3]);
  g.h.stroke(keyDigit(4));
  ASSERT_EQ(g.heard.size(), 2u);
  EXPECT_EQ(g.heard[0].second, (Vec2{130, 300}));
  // Two switches: Space steps, Enter selects, nothing steps by itself.
  g.focus().setSwitchAccess(0.0);
  g.h.advance(3);
  EXPECT_EQ(g.focused(), g.nodes[3]);
  g.h.stroke(kKeySpace);
  EXPECT_EQ(g.focused(), g.nodes[4]);
  g.h.stroke(kKeyEnter);
  EXPECT_EQ(g.heard.size(), 4u);
  g.h.tap(5, 5);
  EXPECT_TRUE(g.focus().inUse()) << "a switch user's highlight stays";
}

TEST(Focus, APieceIsCarriedBetweenItsPlacesAndEscapeTakesItHome) {
  Grid g;
  FocusPlan plan;
  plan.items = [&g] {
    return std::vector<FocusItem>{{g.nodes[1], FocusItem::Use::Carry, nullptr, {g.nodes[3], g.nodes[4]}}};
  };
  g.h.engine().focus().declare(g.layer, plan);
  g.h.stroke(kKeyTab);
  g.h.stroke(kKeyEnter);
  EXPECT_TRUE(g.focus().carrying());
  g.h.stroke(kKeyDown);
  EXPECT_EQ(g.focus().place(), g.nodes[3]);
  g.h.stroke(kKeyRight);
  EXPECT_EQ(g.focus().place(), g.nodes[4]);
  g.h.stroke(kKeyEnter);  // put down after the journey
  g.h.frames(30);
  EXPECT_FALSE(g.focus().carrying());
  ASSERT_GE(g.heard.size(), 3u);
  EXPECT_EQ(g.heard.front().second, (Vec2{100, 610}));
  EXPECT_EQ(g.heard.back().first, TouchPhase::Ended);
  EXPECT_EQ(g.heard.back().second, (Vec2{430, 310}));
  EXPECT_EQ(g.heard[g.heard.size() - 2].first, TouchPhase::Moved) << "it travels as if dragged";

  g.heard.clear();
  g.h.stroke(kKeyEnter);
  g.h.stroke(kKeyDown);
  g.h.key(kKeyBack);  // Escape: home, and the back key is not heard
  g.h.frames(40);
  EXPECT_FALSE(g.focus().carrying());
  EXPECT_EQ(g.heard.back().second, (Vec2{100, 610}));
}

TEST(Focus, ATouchEndedDuringATransitionLeavesNoFingerDown) {
  Grid g;
  g.h.down(50, 50);
  g.h.engine().replaceScene(Scene::create("Next"), 1.0, Color3::white());
  g.h.frame();
  g.h.up(50, 50);  // dropped with the transition
  g.h.advance(1.2);
  EXPECT_FALSE(g.h.engine().input().touchActive());
}

TEST(Focus, AKeyPressedDuringATransitionTouchesNothingWhenReleasedAfter) {
  Grid g;
  g.h.stroke(kKeyTab);
  auto next = Scene::create("Next");
  auto* layer = next->addChild(Layer::create());
  int heard = 0;
  auto l = std::make_shared<TouchListener>();
  l->onBegan = [&heard](const Touch&) { return ++heard, true; };
  layer->addTouchListener(l);
  auto node = Node::create();
  node->setContentSize({40, 40});
  node->setPosition(500, 400);
  Node* target = layer->addChild(node);
  FocusPlan plan;
  plan.items = [target] { return std::vector<FocusItem>{{target}}; };
  g.h.engine().focus().declare(layer, plan);
  g.h.engine().replaceScene(next, 0.5, Color3::white());
  g.h.frame();
  g.h.keyDown(kKeyEnter);  // during the fade: dropped
  g.h.advance(0.6);
  g.h.keyUp(kKeyEnter);
  EXPECT_EQ(heard, 0);
  g.h.stroke(kKeyEnter);
  EXPECT_EQ(heard, 1);
}

// A node sticking out of the window is touched on the part a finger can reach.
TEST(Focus, ANodeHalfOffTheWindowIsTouchedOnItsVisiblePart) {
  Grid g;
  for (Node* n : g.nodes) n->setVisible(false);
  auto edge = Node::create();
  edge->setContentSize({40, 40});
  edge->setAnchor({0.5f, 0.5f});
  edge->setPosition(0, 400);  // half of it left of the window
  g.nodes.push_back(g.layer->addChild(edge));
  g.h.stroke(kKeyTab);
  g.h.stroke(kKeyEnter);
  ASSERT_EQ(g.heard.size(), 2u);
  EXPECT_EQ(g.heard[0].second, (Vec2{10, 400}));
}

// A screen change while a piece travels in hand: the new screen gets no
// piece, no rest of the journey and no finger left down.
TEST(Focus, AScreenChangeMidTravelDropsThePieceAndLeavesNoFingerDown) {
  Grid g;
  FocusPlan plan;
  plan.items = [&g] {
    return std::vector<FocusItem>{{g.nodes[1], FocusItem::Use::Carry, nullptr, {g.nodes[3], g.nodes[4]}}};
  };
  g.focus().declare(g.layer, plan);
  g.h.stroke(kKeyTab);
  g.h.stroke(kKeyEnter);
  g.h.stroke(kKeyDown);  // the journey to n3 takes 12 frames
  ASSERT_TRUE(g.focus().carrying());
  ASSERT_TRUE(g.focus().waitsForTime());
  auto next = Scene::create("Next");
  auto* layer = next->addChild(Layer::create());
  std::vector<TouchPhase> heard;
  auto l = std::make_shared<TouchListener>();
  l->onBegan = [&heard](const Touch&) { return heard.push_back(TouchPhase::Began), true; };
  l->onMoved = [&heard](const Touch&) { heard.push_back(TouchPhase::Moved); };
  l->onEnded = [&heard](const Touch&) { heard.push_back(TouchPhase::Ended); };
  layer->addTouchListener(l);
  g.h.engine().runScene(next);
  g.h.frames(20);
  EXPECT_FALSE(g.focus().carrying());
  EXPECT_FALSE(g.focus().waitsForTime());
  EXPECT_FALSE(g.h.engine().input().touchActive());
  EXPECT_TRUE(heard.empty()) << "the old journey goes on on the new screen";
}

// A still screen asks for no frames, with the highlight shown or not; a key
// held, a journey or the timed scan does.
TEST(Focus, AStillScreenWaitsForNothing) {
  Grid g;
  Engine& e = g.h.engine();
  g.h.frame();
  EXPECT_FALSE(e.waitsForTime());
  g.h.stroke(kKeyTab);
  g.h.frame();
  EXPECT_FALSE(e.waitsForTime()) << "the highlight is drawn once";
  g.h.keyDown(kKeyRight);
  EXPECT_TRUE(e.waitsForTime()) << "a held key";
  g.h.keyUp(kKeyRight);
  EXPECT_FALSE(e.waitsForTime());
  g.focus().setSwitchAccess(1.0);
  EXPECT_TRUE(e.waitsForTime()) << "the timed scan";
  g.focus().setSwitchAccess(0.0);
  EXPECT_FALSE(e.waitsForTime()) << "two switches wait for a key";
}
