// Menus, push buttons and scroll views (touch rules), line nodes, motion
// streaks and particle systems.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/button.h"
#include "engine/scene/line_node.h"
#include "engine/scene/menu.h"
#include "engine/scene/motion_streak.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scroll_view.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;
using harness::Harness;

namespace {

// A folder of synthetic resources and a drawn, running scene over it.
struct Stage {
  harness::PictureFolder pictures;  // declared first: it outlives the harness
  // Built in the constructor body rather than at declaration, because the options need the picture
  // folder's path and the pictures are written first.
  std::unique_ptr<Harness> h;
  Layer* layer = nullptr;
  int under = 0;  // touches that reached the listener beneath everything
  std::shared_ptr<TouchListener> underListener;

  Stage() {
    pictures.solid("item.png", 80, 40, 0xff2050a0);
    pictures.solid("item_down.png", 80, 40, 0xffa05020);
    pictures.solid("pencil.png", 60, 40, 0xff20a050);
    pictures.solid("dot.png", 8, 8, 0xffffffff);
    harness::Options o;
    o.draw = true;
    o.resourceDirs = {pictures.path()};
    h = std::make_unique<Harness>(o);
    auto s = Scene::create("Test");
    layer = s->addChild(Layer::create());
    // Beneath everything: a node as large as the window that claims every touch.
    auto floor = Node::create();
    floor->setContentSize({1024, 768});
    Node* f = layer->addChild(floor, -10);
    h->engine().runScene(s);
    underListener = std::make_shared<TouchListener>();
    // The lambda holds this, so a Stage must stay at the address where it was built. Returning
    // true claims the touch, and the count goes up once per touch, however far it then moves.
    underListener->onBegan = [this](const Touch&) { ++under; return true; };
    f->addTouchListener(underListener);
  }
  // The temporary stream closes at the end of the statement, so the whole file is on disk before a
  // test loads it.
  void text(const std::string& name, const std::string& body) { std::ofstream(pictures.path() + "/" + name) << body; }
  // Reads from the last drawn frame, so a test calls frame() or advance() after a change.
  // Coordinates are those of the scene, y growing upward.
  Color4 pixel(int x, int y) { return h->engine().renderer().readPixel(x, y); }
};

}  // namespace

// Every row gets a fresh stage, presses at one point and releases at another. The picture is
// checked between the two, so the claim made on press is tested apart from the callback made on
// release.
TEST(Menu, ClaimsOnlyEnabledVisibleItemsAndCallsBackOverTheSameItem) {
  enum Change { None, Disabled, Hidden, ParentHidden };
  struct Row {
    const char* name;
    Change change;
    Vec2 down, up;
    bool claims;
    int presses;
  };
  // The item sits 100 units right of the window centre: its box is 572..652 x 364..404.
  const Row rows[] = {
      {"tap on the item", None, {612, 384}, {612, 384}, true, 1},
      {"edge counts as inside", None, {652, 404}, {652, 404}, true, 1},
      {"tap beside it", None, {660, 384}, {660, 384}, false, 0},
      {"disabled item", Disabled, {612, 384}, {612, 384}, false, 0},
      {"hidden item", Hidden, {612, 384}, {612, 384}, false, 0},
      {"hidden parent", ParentHidden, {612, 384}, {612, 384}, false, 0},
      {"released elsewhere", None, {612, 384}, {300, 300}, true, 0},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    Stage st;
    int presses = 0;
    Node* sender = nullptr;
    Node* holder = st.layer->addChild(Node::create());
    Menu* menu = holder->addChild(Menu::create());
    auto* item = menu->addChild(MenuItemImage::create("item.png", "item_down.png", [&](Node* s) {
      ++presses;
      sender = s;
    }));
    item->setPosition(100, 0);
    item->setTag(7);
    if (row.change == Disabled) item->setEnabled(false);
    if (row.change == Hidden) item->setVisible(false);
    // The item's own visible flag stays true here; only its grandparent is hidden, so the menu has
    // to take the ancestors into account.
    if (row.change == ParentHidden) holder->setVisible(false);
    st.h->down(row.down.x, row.down.y);
    EXPECT_EQ(item->picture(), row.claims ? "item_down.png" : "item.png") << "while held";
    st.h->up(row.up.x, row.up.y);
    // Holds for each row, including the one released at (300, 300): letting go outside restores
    // the normal picture without calling back.
    EXPECT_EQ(item->picture(), "item.png");
    EXPECT_EQ(presses, row.presses);
    // The floor fills the window, so a touch the menu leaves alone is counted there exactly once.
    EXPECT_EQ(st.under, row.claims ? 0 : 1) << "a claimed touch is swallowed";
    if (presses) {
      EXPECT_EQ(sender, item);
    }
  }
}

namespace {

// A pencil list: a 150 x 550 view at (800, 100) over 130 x 1440 of content;
// one button near the top of the content, one straddling the view's top edge.
struct List {
  ScrollView* view;
  Button* pencil;
  Button* edge;
  // Both buttons append here, in order of arrival; a row tells them apart only by where it
  // touches.
  std::vector<ButtonEvent> events;
  explicit List(Stage& st, bool swallow) {
    auto v = ScrollView::create({150, 550});
    v->setInnerSize({130, 1440});
    v->setPosition(800, 100);
    v->setSwallowTouches(swallow);
    view = st.layer->addChild(v);
    auto b = Button::create("pencil.png", "pencil.png");
    b->setPressZoom(false);
    // The content's y offset is 550 - 1440 = -890, so the button's centre is at 100 - 890 + 1400 =
    // 610, and x is 800 + 85 = 885.
    b->setPosition(85, 1400);  // window (885, 610): inner y starts at 550 - 1440
    // The callback keeps this, so a List must not be copied or moved once built.
    b->setCallback([this](Node*, ButtonEvent e) { events.push_back(e); });
    pencil = view->addContent(b);
    edge = view->addContent(Button::create("pencil.png"));
    // The same sum gives a centre of 100 - 890 + 1435 = 645; half the picture's 40 each way makes
    // 625..665.
    edge->setPosition(40, 1435);  // window y 625..665, the view ends at 650
    edge->setCallback([this](Node*, ButtonEvent e) { events.push_back(e); });
  }
};

}  // namespace

TEST(ScrollView, DragsScrollWithinLimitsAndButtonsStillTap) {
  using E = ButtonEvent;
  struct Row {
    const char* name;
    bool swallow;
    Vec2 from, to;
    // How far the content has moved up from its top position. It runs from 0 to 1440 - 550 = 890,
    // which is why the drag of 1880 units stops at 890.
    float scrolled;
    std::vector<E> events;
    int under;
  };
  // The press rows bracket the distance at which a press turns into a scroll: 3 units keep it,
  // though the content still follows by 3, and 36 cancel it. In the hidden part row, y 660 is
  // inside the button's box but above the view's end at 650, so the touch falls through to the
  // floor.
  const Row rows[] = {
      {"tap a pencil", true, {885, 610}, {885, 610}, 0, {E::Began, E::Ended}, 0},
      {"drag up from a pencil scrolls and cancels its press", true, {885, 610}, {885, 646}, 36,
       {E::Began, E::Cancelled}, 0},
      {"a small wobble keeps the press", true, {885, 610}, {885, 613}, 3, {E::Began, E::Moved, E::Moved, E::Moved,
       E::Moved, E::Moved, E::Moved, E::Ended}, 0},
      {"drag down at the top stays", true, {850, 400}, {850, 200}, 0, {}, 0},
      {"drag far up stops at the bottom of the content", true, {850, 120}, {850, 2000}, 890, {}, 0},
      {"a drag outside the view does not scroll it", true, {700, 300}, {700, 500}, 0, {}, 1},
      {"not swallowing: the drag also reaches beneath", false, {850, 300}, {850, 400}, 100, {}, 1},
      {"not swallowing, from a pencil", false, {885, 610}, {885, 646}, 36, {E::Began, E::Cancelled}, 1},
      {"a button part outside the view: not on its hidden part", true, {840, 660}, {840, 660}, 0, {}, 1},
      {"a button part outside the view: on its shown part", true, {840, 640}, {840, 640}, 0, {E::Began, E::Ended}, 0},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    Stage st;
    List list(st, row.swallow);
    if (row.from == row.to) st.h->tap(row.from.x, row.from.y);
    else st.h->drag(row.from.x, row.from.y, row.to.x, row.to.y, 0.1);
    EXPECT_NEAR(list.view->scrolled(), row.scrolled, 0.01);
    EXPECT_EQ(list.events, row.events);
    EXPECT_EQ(st.under, row.under);
  }
}

TEST(ScrollView, ClipsItsContentToTheVisibleRect) {
  Stage st;
  List list(st, true);
  st.h->frame();
  // Green is compared because pencil.png is filled with 0xff20a050, whose green byte is a0.
  EXPECT_EQ(st.pixel(840, 640).g, 0xa0) << "the shown part of the straddling button";
  EXPECT_EQ(st.pixel(840, 655), (Color4{0, 0, 0, 255})) << "clipped above the view";
  list.view->setClipping(false);
  st.h->frame();
  EXPECT_EQ(st.pixel(840, 655).g, 0xa0);
}

TEST(LineNode, DrawsRoundEndedStrokesUntilCleared) {
  Stage st;
  LineNode* line = st.layer->addChild(LineNode::create());
  // A width of 70 reaches 35 to each side of the line, so y 130 is covered and y 140 is not.
  line->drawSegment({100, 100}, {300, 100}, 70, {255, 0, 0, 255});
  st.h->frame();
  EXPECT_EQ(st.pixel(200, 130), (Color4{255, 0, 0, 255})) << "inside the 70-wide body";
  EXPECT_EQ(st.pixel(200, 140), (Color4{0, 0, 0, 255})) << "beyond half the width";
  EXPECT_EQ(st.pixel(70, 100), (Color4{255, 0, 0, 255})) << "the round end";
  // This point is 28 left of the end and 32 above it, about 42.5 away and so outside a radius of
  // 35. A square end would reach x 65 and y 135 and cover it.
  EXPECT_EQ(st.pixel(72, 132), (Color4{0, 0, 0, 255})) << "not a square end";
  line->clear();
  st.h->frame();
  EXPECT_EQ(st.pixel(200, 100), (Color4{0, 0, 0, 255}));
}

TEST(MotionStreak, LaysPointsAsItMovesAndFadesThem) {
  Stage st;
  MotionStreak* trail = st.layer->addChild(MotionStreak::create(0.5f, 10, 40, Color3::white(), "dot.png"));
  // Marks the next position as the start of a stroke, so no strip is drawn from where the node
  // stood before.
  trail->setStartingPositionInitialized(false);
  trail->setPosition(100, 300);
  st.h->frame();
  for (int i = 1; i <= 10; ++i) {
    trail->setPosition(100 + 15.0f * i, 300);
    st.h->frame();
  }
  // One point from the first frame and one from each of the ten moves; a step of 15 is longer than
  // the 10 passed to create().
  EXPECT_EQ(trail->pointCount(), 11u);
  EXPECT_GT(st.pixel(220, 300).r, 100) << "the fresh end of the trail";
  // A new stroke elsewhere is not joined to the old one.
  trail->setStartingPositionInitialized(false);
  // Straight above the old stroke's end at (250, 300), so a strip joining the two would cross the
  // pixel read at (250, 400).
  trail->setPosition(250, 500);
  st.h->frame();
  EXPECT_EQ(st.pixel(250, 400), (Color4{0, 0, 0, 255}));
  EXPECT_GT(st.pixel(220, 300).r, 50) << "the old one fades on";
  // Twice the 0.5 passed to create(), long enough for the whole old stroke to fade.
  st.h->advance(1.0);
  EXPECT_EQ(trail->pointCount(), 1u) << "only the point it rests on";
  EXPECT_EQ(st.pixel(220, 300), (Color4{0, 0, 0, 255}));
}

namespace {
// The body goes in unescaped, so callers pass finished key and value elements.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
// Whole numbers are written as reals too: 60 becomes 60.000000.
std::string entry(const std::string& key, double v) {
  return "<key>" + key + "</key><real>" + std::to_string(v) + "</real>";
}
}  // namespace

TEST(ParticleSystem, FiniteEmissionEndsAndTheSystemRemovesItself) {
  Stage st;
  st.text("burst.plist", plist(entry("maxParticles", 60) + entry("duration", 0.5) + entry("particleLifespan", 1) +
                               entry("speed", 100) + entry("angle", 90) + entry("startParticleSize", 8) +
                               entry("finishParticleSize", 8) + entry("startColorAlpha", 1) +
                               entry("finishColorAlpha", 1) + "<key>textureFileName</key><string>dot.png</string>"));
  st.text("endless.plist", plist(entry("maxParticles", 10) + entry("duration", -1) + entry("particleLifespan", 0.5)));
  auto burst = ParticleSystem::create("burst.plist");
  std::weak_ptr<Node> watch = burst;
  ParticleSystem* p = st.layer->addChild(burst);
  p->setPosition(500, 300);
  // From here the layer's reference is what keeps the burst alive, so the weak pointer expires
  // when the system leaves the layer. The raw pointer p must not be used after that.
  burst.reset();
  ParticleSystem* endless = st.layer->addChild(ParticleSystem::create("endless.plist"));
  st.h->advance(0.5);
  // 60 particles over a 1 s life: 60 a second.
  EXPECT_NEAR(double(p->particleCount()), 30, 2);
  // At 100 units a second, particles here are 0.3 s old. Sixty a second leaves them about 1.7
  // units apart, and at 8 units wide they overlap, so the pixel is not in a gap.
  EXPECT_GT(st.pixel(500, 330).a, 0);
  EXPECT_GT(st.pixel(500, 330).r, 100) << "particles are drawn above the emitter, rising";
  // Now 1.1 s in: emission stopped at 0.5 s, but particles born after 0.1 s are still within their
  // 1 s life. The last die at about 1.5 s, before the next check at 2.1 s.
  st.h->advance(0.6);
  EXPECT_FALSE(p->isActive());
  ASSERT_FALSE(watch.expired()) << "still has live particles";
  st.h->advance(1.0);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(endless->parent(), st.layer);
}

TEST(ParticleSystem, MissingOrMalformedDescriptionGivesAnEmptySystemAndOneWarning) {
  // A null body means no file is written. The second is cut off inside an element; the third is
  // well formed but has no dict.
  const char* rows[][2] = {
      {"missing.plist", nullptr},
      {"broken.plist", "<plist><dict><key>maxParticles</key><real>5"},
      {"nodict.plist", "<plist><array/></plist>"},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row[0]);
    Stage st;
    if (row[1]) st.text(row[0], row[1]);
    // The counter carries on from row to row, so only the difference from this value counts.
    int before = warningCount();
    auto sys = ParticleSystem::create(row[0]);
    EXPECT_EQ(warningCount(), before + 1);
    std::weak_ptr<Node> watch = sys;
    st.layer->addChild(sys);
    EXPECT_EQ(sys->particleCount(), 0u);
    EXPECT_FALSE(sys->isActive());
    // Drops the test's own reference, so the frame that follows shows whether the empty system
    // takes itself off the layer.
    sys.reset();
    st.h->frame();
    EXPECT_TRUE(watch.expired());
    ParticleSystem::create(row[0]);
    EXPECT_EQ(warningCount(), before + 1) << "one warning per name";
  }
}
