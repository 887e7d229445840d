// What frames and screens cost: unchanged frames are not drawn again while
// every kind of change is; nodes that go leave their actions and timers in one
// later pass; decoded pictures stay within a budget.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/line_node.h"
#include "engine/scene/render_target.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;

namespace {

TexturePtr solid(int w, int h, uint32_t argb) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->pixels.assign(size_t(w) * h, argb);
  t->name = "solid";
  return t;
}

struct Stage {
  harness::Harness h{[] {
    harness::Options o;
    o.frame = {64, 48};
    o.draw = true;
    return o;
  }()};
  Scene* scene;
  Sprite* red;
  Sprite* blue;
  Label* label;
  RenderTarget* target;
  LineNode* line;
  Stage() {
    h.engine().setDesignResolution({64, 48});
    auto s = Scene::create("Still");
    scene = s.get();
    auto redTop = solid(10, 10, 0xffff0000u);
    for (int i = 0; i < 30; ++i) redTop->pixels[i] = 0xffffffffu;  // a white top, to see a flip
    red = s->addChild(Sprite::createWithTexture(redTop));
    red->setPosition(20, 20);
    blue = s->addChild(Sprite::createWithTexture(solid(10, 10, 0xff0000ffu)), 1);
    blue->setPosition(25, 20);
    label = s->addChild(Label::create("", "ARLRDBD.TTF", 10));
    label->setPosition(40, 40);
    target = s->addChild(RenderTarget::create(8, 8));
    target->setPosition(50, 10);
    line = s->addChild(LineNode::create());
    h.engine().runScene(s);
    settle();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) h.frame();
  }
  // What a frame drawn from scratch shows now.
  std::vector<uint32_t> fresh() {
    h.engine().drawFrame();
    return h.engine().renderer().frameBuffer().pixels;
  }
  const std::vector<uint32_t>& shown() { return h.engine().renderer().frameBuffer().pixels; }
};

}  // namespace

TEST(IdleFrames, AStillSceneStopsDrawingAndKeepsItsPicture) {
  Stage st;
  auto before = st.shown();
  for (int i = 0; i < 5; ++i) {
    st.h.frame();
    EXPECT_FALSE(st.h.engine().frameChanged()) << "frame " << i;
  }
  EXPECT_EQ(st.shown(), before);
  // Setting what is already there changes nothing.
  st.red->setPosition(20, 20);
  st.red->setOpacity(255);
  st.blue->setZOrder(1);
  st.h.frame();
  EXPECT_FALSE(st.h.engine().frameChanged());
  // Time still runs: a timer fires while nothing is drawn.
  int fired = 0;
  st.red->scheduleOnce("t", [&](float) { ++fired; }, 0.05f);
  st.h.frames(5);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(st.h.engine().frameChanged());
}

TEST(IdleFrames, EveryKindOfChangeDrawsAgainAndShowsTheChange) {
  struct Row {
    const char* what;
    std::function<void(Stage&)> change;
  };
  const Row rows[] = {
      {"position", [](Stage& s) { s.red->setPosition(5, 5); }},
      {"scale", [](Stage& s) { s.red->setScale(2); }},
      {"rotation", [](Stage& s) { s.red->setRotation(90); }},
      {"opacity", [](Stage& s) { s.blue->setOpacity(90); }},
      {"colour", [](Stage& s) { s.red->setColor({0, 255, 0}); }},
      {"visibility", [](Stage& s) { s.blue->setVisible(false); }},
      {"z order", [](Stage& s) { s.blue->setZOrder(-1); }},
      {"picture", [](Stage& s) { s.red->setTexture(solid(6, 6, 0xff00ff00u)); }},
      {"flip", [](Stage& s) { s.red->setFlippedY(true); }},
      {"new child", [](Stage& s) { s.scene->addChild(Sprite::createWithTexture(solid(4, 4, 0xffffffffu)))->setPosition(8, 8); }},
      {"removed child", [](Stage& s) { s.blue->removeFromParent(); }},
      {"label text", [](Stage& s) { s.label->setText("Hi"); }},
      {"render target", [](Stage& s) { s.target->clear({255, 255, 0, 255}); }},
      {"strokes", [](Stage& s) { s.line->drawSegment({2, 2}, {30, 30}, 4, {255, 255, 255, 255}); }},
      {"action", [](Stage& s) { s.red->runAction(moveBy(0.1, {10, 0})); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Stage st;
    auto before = st.shown();
    row.change(st);
    st.h.frame();
    EXPECT_TRUE(st.h.engine().frameChanged());
    auto drawn = st.shown();
    EXPECT_NE(drawn, before);
    EXPECT_EQ(drawn, st.fresh());
    st.h.frames(10);  // an action ends within these
    st.h.frame();
    EXPECT_FALSE(st.h.engine().frameChanged());
    EXPECT_EQ(st.shown(), st.fresh());
  }
}

// A host may hold its frames while nothing waits for time; everything that
// runs on time or waits to be taken in says so, until it is done.
TEST(IdleFrames, AStillSceneWaitsForNothingUntilSomethingRunsOnTime) {
  struct Row {
    const char* what;
    std::function<void(Stage&)> start;
  };
  const Row rows[] = {
      {"action", [](Stage& s) { s.red->runAction(moveBy(0.1, {10, 0})); }},
      {"timer", [](Stage& s) { s.red->scheduleOnce("t", [](float) {}, 0.1f); }},
      {"queued tap",
       [](Stage& s) {
         s.h.engine().input().queueTouch(TouchPhase::Began, {1, 1});
         s.h.engine().input().queueTouch(TouchPhase::Ended, {1, 1});
       }},
      {"a redraw asked for",
       [](Stage& s) {
         s.h.engine().setDrawing(false);
         s.h.engine().setDrawing(true);
       }},
      {"fade", [](Stage& s) { s.h.engine().replaceScene(Scene::create("Next"), 0.1, {0, 0, 0}); }},
      {"effect", [](Stage& s) { s.h.engine().audio().playEffect("btn_tap.mp3"); }},
      {"music that ends", [](Stage& s) { s.h.engine().audio().playMusic("btn_tap.mp3", false); }},
      {"switch scan", [](Stage& s) { s.h.engine().focus().setSwitchAccess(0.5); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Stage st;
    Engine& e = st.h.engine();
    e.audio().playMusic("btn_tap.mp3", true);  // music that loops waits for nothing
    st.settle();
    EXPECT_FALSE(e.waitsForTime());
    row.start(st);
    EXPECT_TRUE(e.waitsForTime());
    int frames = 0;
    while (e.waitsForTime() && frames < 600) {
      st.h.frame();
      ++frames;
    }
    if (std::string(row.what) == "switch scan") {
      EXPECT_EQ(frames, 600) << "the scan steps on time for as long as it is on";
      e.focus().setSwitchAccess(std::nullopt);
    }
    st.h.frame();
    EXPECT_FALSE(e.waitsForTime()) << "after " << frames << " frames";
  }
}

TEST(IdleFrames, AFadeDrawsEveryFrameAndTheNewSceneOnceMore) {
  Stage st;
  auto next = Scene::create("Next");
  next->addChild(Sprite::createWithTexture(solid(10, 10, 0xff00ff00u)))->setPosition(32, 24);
  st.h.engine().replaceScene(next, 0.2, {255, 255, 255});
  int still = 0;
  while (st.h.sceneName() != "Next" || st.h.engine().inTransition()) {
    st.h.frame();
    if (!st.h.engine().frameChanged()) ++still;
  }
  EXPECT_EQ(still, 0);
  // The frame that ended the fade drew the scene without the veil.
  EXPECT_EQ(st.shown(), st.fresh());
  st.h.frame();
  st.h.frame();
  EXPECT_FALSE(st.h.engine().frameChanged());
}

// Nodes that go leave their actions and timers behind them in one later pass;
// a node made in their place (often at the same address) keeps its own.
TEST(Teardown, ANewNodeInTheGoneOnesPlaceKeepsItsActionsAndTimers) {
  harness::Harness h;
  auto s = Scene::create("T");
  Scene* scene = s.get();
  h.engine().runScene(s);
  int oldTicks = 0, newTicks = 0;
  for (int round = 0; round < 20; ++round) {
    Node* gone = scene->addChild(Node::create());
    gone->runAction(moveBy(10, {1, 0}));
    gone->schedule("tick", [&](float) { ++oldTicks; });
    gone->removeFromParent();  // destroyed here
    Node* next = scene->addChild(Node::create());
    next->schedule("tick", [&](float) { ++newTicks; });
    next->runAction(moveBy(0.05, {60, 0}));
    h.frames(5);
    EXPECT_FLOAT_EQ(next->positionX(), 60);
    EXPECT_EQ(next->runningActionCount(), 0);
    next->removeFromParent();
  }
  EXPECT_EQ(oldTicks, 0);
  EXPECT_EQ(newTicks, 20 * 5);
}

TEST(TextureCacheBudget, TheLeastRecentlyUsedPictureNothingHoldsGoesFirst) {
  harness::PictureFolder pictures;
  for (const char* n : {"a.png", "b.png", "c.png", "d.png"}) pictures.solid(n, 64, 64, 0xff336699u);
  harness::Options o;
  o.resourceDirs = {pictures.path()};
  harness::Harness h(o);
  TextureCache& cache = h.engine().textures();
  const size_t one = 64 * 64 * 4;
  cache.setBudget(2 * one);
  TexturePtr held = cache.get("a.png");  // on screen the whole time
  std::weak_ptr<Texture> b = cache.get("b.png"), c = cache.get("c.png");
  // Over budget: a is held, so b, the oldest of the others, went.
  EXPECT_TRUE(b.expired());
  EXPECT_FALSE(c.expired());
  EXPECT_EQ(cache.bytes(), 2 * one);
  // Used again, c is newer than a; d's arrival still drops c, as a is held.
  EXPECT_EQ(cache.get("c.png"), c.lock());
  std::weak_ptr<Texture> d = cache.get("d.png");
  EXPECT_TRUE(c.expired());
  EXPECT_FALSE(d.expired());
  EXPECT_EQ(cache.get("a.png"), held);
  // b comes back decoded again, the same picture.
  TexturePtr again = cache.get("b.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixel(10, 10), 0xff336699u);
  EXPECT_EQ(cache.bytes(), 2 * one);
}
