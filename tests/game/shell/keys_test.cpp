// Playing without a pointer: every activity played to a finished round (or
// played, for the endless ones and the instruments) with keys alone, from
// the keyboard and in switch access; the focus order; the highlight itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "arcade/Fruit_Cut.h"
#include "drawing/Drawing_View.h"
#include "kit/celebration.h"
#include "kit/names.h"
#include "lessons/LessonScreen.h"
#include "lessons/body_part.h"
#include "matching/ABC_Shadow.h"
#include "matching/Maching_Pair.h"
#include "matching/Matching_obj.h"
#include "math/AnswerScreen.h"
#include "math/Math_View.h"
#include "math/Math_puzzle.h"
#include "music/Drum.h"
#include "music/Piano.h"
#include "music/Xylophone.h"
#include "puzzles/Pipe_view.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzle_level.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {

// A player with keys only. With one switch the scan steps every half second
// and Space, the switch, selects when the highlight is right; with two,
// Space steps and Enter selects.
enum class Play { Keyboard, OneSwitch, TwoSwitches };

struct Keys : harness::ScreenTest {
  using harness::ScreenTest::h;  // the rows' play steps drive it too
  using harness::ScreenTest::played;
  Play mode = Play::Keyboard;
  bool switching = false;  // the arrows and number keys are not the player's

  void start(int level, Play how, Size frame = {1024, 768}) {
    mode = how;
    switching = how != Play::Keyboard;
    launch(frame, level);
    if (how == Play::OneSwitch) focus().setSwitchAccess(0.5);
    if (how == Play::TwoSwitches) focus().setSwitchAccess(0.0);
    h->advance(0.5);
  }
  // One step of the highlight: Tab, the step switch, or waiting for the scan.
  void step() {
    if (mode == Play::OneSwitch) h->frame();
    else h->stroke(mode == Play::TwoSwitches ? kKeySpace : kKeyTab);
  }
  int patience() const { return mode == Play::OneSwitch ? 4000 : 120; }
  Focus& focus() { return h->engine().focus(); }
  Node* focused() { return focus().focused(h->scene()); }
  std::vector<Node*> focusables() {
    std::vector<Node*> out;
    for (auto& i : focus().items(h->scene())) out.push_back(i.node);
    return out;
  }

  // Brings the highlight to n: Tab presses, or waiting for the scan.
  bool reach(Node* n) {
    if (!focus().inUse()) h->stroke(kKeyTab);  // the first key shows the highlight
    for (int i = 0; i < patience() && focused() != n; ++i) step();
    return focused() == n;
  }
  void select() { h->stroke(mode == Play::OneSwitch ? kKeySpace : kKeyEnter); }
  bool tapByKeys(Node* n) {
    if (!reach(n)) return false;
    select();
    return true;
  }
  // Picks the piece up, takes it to the place, puts it down.
  bool carryByKeys(Node* piece, Node* place) {
    if (!reach(piece)) return false;
    select();
    if (!focus().carrying()) return false;
    for (int i = 0; i < patience() && focus().place() != place; ++i) step();
    if (focus().place() != place) return false;
    select();
    h->frames(15);  // the journey, then the drop
    return !focus().carrying();
  }
  template <class T>
  T* screen() {
    T* s = h->screen<T>();
    EXPECT_NE(s, nullptr) << h->sceneName();
    return s;
  }
  // Select whatever live thing of `things` comes under the highlight, until done.
  void catchMoving(const std::function<std::vector<Node*>()>& things, const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      auto all = things();
      Node* f = focused();
      if (std::find(all.begin(), all.end(), f) != all.end() && mark::isLive(f)) {
        select();
        h->frames(10);
      } else {
        step();
      }
    }
  }
};

void playLesson(Keys& t) {
  auto* s = t.screen<LessonScreen>();
  t.h->advance(1);
  for (int k = 1; k <= s->table().count; ++k) {
    ASSERT_TRUE(t.tapByKeys(s->button(k))) << k;
    t.h->advance(0.6);
    EXPECT_GE(t.played(numbered(s->table().itemSound, k)), 1) << k;
  }
}

void playBalloons(Keys& t) {
  auto* s = t.screen<Ballon_pop>();
  t.catchMoving([s] { return s->balloons(); }, [&t] { return t.played("BalloonPop.mp3") >= 3; });
  EXPECT_GE(t.played("BalloonPop.mp3"), 3);
}

void playPiano(Keys& t) {
  auto* s = t.screen<Piano>();
  t.h->advance(1.5);
  for (int k = 1; k <= Piano::kWhite; ++k) {
    if (t.switching) ASSERT_TRUE(t.tapByKeys(s->whiteKey(k)));
    else t.h->stroke(keyDigit(k));  // the number keys play the white keys in order
    t.h->advance(0.2);
    EXPECT_EQ(t.played(numbered("Piano_Key_%d.mp3", k)), 1) << k;
  }
  ASSERT_TRUE(t.tapByKeys(s->blackKey(3)));
  EXPECT_EQ(t.played("Piano_Key_3.mp3"), 2);
}

void playDrawing(Keys& t) {
  t.h->advance(1.5);
  ASSERT_TRUE(t.tapByKeys(t.h->findByPicture("Color_Thumb_2.png")));
  t.h->advance(1.5);
  auto* s = t.screen<Drawing_View>();
  ASSERT_NE(s, nullptr);
  Node* pencil = t.h->findByTag(107);
  auto all = t.focusables();
  if (std::find(all.begin(), all.end(), pencil) != all.end()) {
    ASSERT_TRUE(t.tapByKeys(pencil));  // revealed in its list, then chosen
    EXPECT_EQ(s->selectedColour(), 7);
  } else {
    // Upright the pencils lie past the window's edge, out of a finger's reach too.
    Size win = t.h->engine().winSize();
    EXPECT_FALSE(worldBox(pencil->parent()->parent()).intersects({0, 0, win.width, win.height}));
  }
  ASSERT_TRUE(t.reach(s->canvas()));
  if (t.switching) {
    // The two sweeps, stopped a second in each, then the dab where they cross.
    for (int i = 0; i < 2; ++i) {
      t.select();
      t.h->advance(1);
    }
    t.select();
    t.h->frames(20);
  } else {
    t.h->keyDown(kKeySpace);
    for (int i = 0; i < 6; ++i) t.h->stroke(kKeyRight);
    for (int i = 0; i < 4; ++i) t.h->stroke(kKeyUp);
    t.h->keyUp(kKeySpace);
  }
  const auto& px = s->canvas()->texture()->pixels;
  EXPECT_GT(std::count_if(px.begin(), px.end(), [](uint32_t p) { return p != 0; }), 100);
}

void playShadows(Keys& t) {
  auto* s = t.screen<ABC_Shadow>();
  t.h->advance(1);
  for (int round = 0; round < 40 && s->placed() < s->pairs(); ++round) {
    for (int k = 1; k <= s->pairs(); ++k) {
      if (!mark::isLive(s->object(k)) || s->silhouette(k)->scaleX() < 0.7f) continue;
      ASSERT_TRUE(t.carryByKeys(s->object(k), s->silhouette(k))) << k;
      t.h->advance(0.5);
      break;
    }
  }
  EXPECT_EQ(s->placed(), s->pairs());
  EXPECT_EQ(t.played("cheer_star.mp3"), 1);
}

void playMemory(Keys& t) {
  auto* s = t.screen<Matching_obj>();
  t.h->advance(0.5);
  std::set<int> done;
  for (int i = 1; i <= s->cards(); ++i) {
    if (done.count(i)) continue;
    for (int j = i + 1; j <= s->cards(); ++j) {
      if (s->face(j)->tag() != s->face(i)->tag()) continue;
      ASSERT_TRUE(t.tapByKeys(s->cover(i)));
      t.h->advance(0.5);
      ASSERT_TRUE(t.tapByKeys(s->cover(j)));
      t.h->advance(0.8);
      done.insert({i, j});
    }
  }
  EXPECT_EQ(s->pairsFound(), s->cards() / 2);
  t.h->advance(1.5);
  EXPECT_EQ(Memory_Count, 6);  // the next set is on
}

void playJigsaw(Keys& t) {
  t.h->advance(1);
  ASSERT_TRUE(t.tapByKeys(t.screen<Puzzle_level>()->thumb(3)));
  t.h->advance(1);
  auto* s = t.screen<Puzzle>();
  ASSERT_NE(s, nullptr);
  for (int round = 0; round < 30 && s->placed() < Puzzle::kParts; ++round) {
    t.h->advance(0.8);  // the next piece grows in
    for (int i = 1; i <= Puzzle::kParts; ++i) {
      Node* p = s->piece(i);
      if (p->scaleX() < 0.69f || p->runningActionCount() > 0) continue;
      ASSERT_TRUE(t.carryByKeys(p, s->ghost(s->order(i)))) << i;
      break;
    }
  }
  EXPECT_EQ(s->placed(), Puzzle::kParts);
  EXPECT_EQ(t.played("dianti2.mp3"), 1);
}

void playBody(Keys& t) {
  auto* s = t.screen<body_part>();
  for (int k = 1; k <= 12; ++k) {
    ASSERT_TRUE(t.tapByKeys(s->part(k))) << k;
    t.h->advance(0.6);
    EXPECT_EQ(t.played(numbered("BodyParts_%d.mp3", k)), 1) << k;
  }
}

void playFruit(Keys& t) {
  auto* s = t.screen<Fruit_Cut>();
  auto cuts = [&t] { return t.played("Fruit_Slice.mp3") + t.played("effect_boom.mp3"); };
  t.catchMoving([s] { return s->objects(); }, [&] { return cuts() >= 3; });
  EXPECT_GE(cuts(), 3);
}

void playCar(Keys& t) {
  auto* s = t.screen<Car_Run>();
  t.h->advance(1);
  for (int jump = 0; jump < 3; ++jump) {
    if (t.switching) ASSERT_TRUE(t.tapByKeys(s->car()));
    else t.h->stroke(kKeySpace);  // Space jumps wherever the highlight is
    EXPECT_GT(s->jumpTimer()->runningActionCount(), 0) << jump;
    t.h->advance(1.2);
  }
}

void playPairs(Keys& t) {
  auto* s = t.screen<Maching_Pair>();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (s->bottom(j)->tag() == s->top(i)->tag()) {
        ASSERT_TRUE(t.carryByKeys(s->top(i), s->bottom(j))) << i;
        t.h->advance(0.5);
      }
  EXPECT_EQ(s->matches(), 3);
  t.h->advance(1.5);
  EXPECT_NE(t.h->screen<Maching_Pair>(), s);  // a fresh set
}

// The answer screens: the right tile into the box.
void solveAnswer(Keys& t) {
  auto* s = t.screen<AnswerScreen>();
  ASSERT_NE(s, nullptr);
  t.h->advance(1.5);
  for (int k = 1; k <= 3; ++k)
    if (s->tile(k)->tag() == s->equation().result) {
      ASSERT_TRUE(t.carryByKeys(s->tile(k), s->box()));
    }
  EXPECT_EQ(s->element(4)->text(), std::to_string(s->equation().result));
}

void solveEquation(Keys& t) {
  auto* s = t.screen<Math_puzzle>();
  ASSERT_NE(s, nullptr);
  t.h->advance(1.5);
  for (int k = 0; k < Math_puzzle::kElements; ++k)
    for (int j = 0; j < Math_puzzle::kElements; ++j)
      if (mark::isLive(s->tile(j)) && s->tile(j)->tag() == s->label(k)->tag() && !s->filled(k)) {
        ASSERT_TRUE(t.carryByKeys(s->tile(j), s->box(k))) << k;
        t.h->advance(0.6);
        break;
      }
  EXPECT_EQ(s->placed(), Math_puzzle::kElements);
}

void playMath(Keys& t) {
  const std::function<void(Keys&)> games[] = {solveAnswer, solveEquation, solveAnswer};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    t.h->advance(1);
    ASSERT_TRUE(t.tapByKeys(t.screen<Math_View>()->thumb(1 + 2 * g)));
    t.h->advance(1.5);
    games[g](t);
    t.h->key(kKeyBack);
    t.h->frames(2);
    ASSERT_EQ(t.h->sceneName(), "Math_View");
  }
}

void playRoads(Keys& t) {
  auto* s = t.screen<Pipe_view>();
  for (int k = 1; k <= s->pieceCount(); ++k)
    for (int turn = 0; turn < 4 && !mark::isLocked(s->piece(k)); ++turn) {
      ASSERT_TRUE(t.tapByKeys(s->piece(k))) << k;
      t.h->advance(0.3);
    }
  t.h->advance(15);  // the car drives the road
  EXPECT_EQ(t.played(kit::kChime), 1);
}

struct Row {
  int level;
  const char* scene;
  void (*play)(Keys&);
};

const Row kRows[] = {
    {1, "Abc", playLesson},          {2, "number_view", playLesson},  {3, "Shape_view", playLesson},
    {4, "color_view", playLesson},   {5, "Vehicle_view", playLesson}, {6, "Fruit_view", playLesson},
    {7, "Animal_View", playLesson},  {8, "Ballon_pop", playBalloons}, {9, "Piano", playPiano},
    {10, "Draw_Level", playDrawing}, {11, "ABC_Shadow", playShadows}, {12, "Matching_obj", playMemory},
    {13, "Puzzle_level", playJigsaw}, {14, "body_part", playBody},    {15, "Fruit_Cut", playFruit},
    {16, "Car_Run", playCar},        {17, "Maching_Pair", playPairs}, {18, "Math_View", playMath},
    {19, "Pipe_view", playRoads},
};

void openActivity(Keys& t, const Row& r, Play how, Size frame = {1024, 768}) {
  t.start(r.level, how, frame);
  t.h->engine().replaceScene(createActivityScene(r.level));
  t.h->frame();
  t.h->clearEvents();
}

}  // namespace

TEST_F(Keys, EveryActivityPlaysFromTheKeyboard) {
  for (Size frame : {Size{1024, 768}, Size{1920, 1080}, Size{1080, 1920}})  // squeezed when wide, and upright
    for (const Row& r : kRows) {
      SCOPED_TRACE(::testing::Message() << r.scene << " at " << frame.width << "x" << frame.height);
      openActivity(*this, r, Play::Keyboard, frame);
      ASSERT_EQ(h->sceneName(), r.scene);
      r.play(*this);
    }
}

TEST_F(Keys, EveryActivityPlaysWithOneOrTwoSwitches) {
  for (Play how : {Play::OneSwitch, Play::TwoSwitches})
    for (const Row& r : kRows) {
      SCOPED_TRACE(::testing::Message() << r.scene << (how == Play::OneSwitch ? " with one switch" : " with two"));
      openActivity(*this, r, how);
      r.play(*this);
    }
}

// Tab visits everything once, in reading order, the same way each time.
TEST_F(Keys, FocusOrderIsReadingOrderAndStable) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.scene);
    std::vector<std::vector<Vec2>> runs;
    for (int run = 0; run < 2; ++run) {
      openActivity(*this, r, Play::Keyboard);
      h->advance(2.5);
      if (r.level == 8 || r.level == 15 || r.level == 16) focus().setSwitchAccess(std::nullopt);
      std::vector<Vec2> order;
      auto all = focusables();
      for (Node* n : all) {
        Rect b = worldBox(n);
        order.push_back({b.minX() + b.size.width / 2, b.minY() + b.size.height / 2});
      }
      h->stroke(kKeyTab);  // shows the highlight where the screen starts it
      size_t start = std::find(all.begin(), all.end(), focused()) - all.begin();
      ASSERT_LT(start, all.size());
      for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(focused(), all[(start + i) % all.size()]) << i;
        h->stroke(kKeyTab);
      }
      EXPECT_EQ(focused(), all[start]) << "Tab goes round";
      runs.push_back(order);
      if (r.level == 8 || r.level == 15 || r.level == 16) break;  // endless screens move on
      for (size_t i = 1; i < order.size(); ++i)
        EXPECT_TRUE(order[i].y < order[i - 1].y || order[i].x > order[i - 1].x) << i;
    }
    if (runs.size() == 2) {
      EXPECT_EQ(runs[0], runs[1]);
    }
  }
}

// The highlight starts on the main thing: Play, the activity just left.
TEST_F(Keys, FromTheTitleToAnActivityAndBack) {
  start(0, Play::Keyboard);
  h->advance(1.5);
  h->stroke(kKeyDown);
  EXPECT_EQ(focused(), h->findByPicture("Button_Play.png"));
  ASSERT_TRUE(tapByKeys(h->findByPicture("Button_Play.png")));
  h->advance(1);
  ASSERT_EQ(h->sceneName(), "Main_Level");
  h->advance(1.5);
  ASSERT_TRUE(tapByKeys(h->findByPicture("Button_Next_y.png")));  // page two
  h->advance(1);
  ASSERT_TRUE(tapByKeys(h->findByPicture("Level_Main_Thumb_14.png")));
  h->advance(1);
  EXPECT_EQ(h->sceneName(), "body_part");
  EXPECT_TRUE(focus().inUse());  // the highlight stays on for the next screen
  h->key(kKeyBack);
  h->frames(2);
  EXPECT_EQ(h->sceneName(), "Main_Level");
  h->advance(1.5);  // the thumbnails grow in
  EXPECT_EQ(focused(), h->findByPicture("Level_Main_Thumb_14.png"));
}

// The arrows go to the nearest place that way; Escape takes the piece home.
TEST_F(Keys, ArrowsCarryAPieceAndEscapePutsItBack) {
  start(17, Play::Keyboard);
  auto* s = open<Maching_Pair>();
  ASSERT_TRUE(reach(s->top(1)));
  Vec2 home = s->top(1)->position();
  select();
  ASSERT_TRUE(focus().carrying());
  h->stroke(kKeyDown);
  Node* below = focus().place();
  ASSERT_NE(below, nullptr);
  // Straight down, or the nearest of the row below.
  float best = 1e9f;
  for (int j = 1; j <= 3; ++j) best = std::min(best, std::fabs(s->bottom(j)->positionX() - home.x));
  EXPECT_FLOAT_EQ(std::fabs(below->position().x - home.x), best);
  h->frames(15);
  EXPECT_GT(s->liveLine()->segmentCount(), 0u);  // the line follows the piece
  h->key(kKeyBack);  // Escape
  h->frames(15);
  EXPECT_FALSE(focus().carrying());
  EXPECT_EQ(s->matches(), 0);
  EXPECT_EQ(h->sceneName(), "Maching_Pair");  // the back key did not leave
  h->key(kKeyBack);
  h->frames(2);
  EXPECT_EQ(h->sceneName(), "Main_Level");
}

// Drawn only while focus is in use: a touch takes it away, a key brings it back.
TEST_F(Keys, TheHighlightShowsOnlyWhileKeysAreUsed) {
  drawing = true;
  struct Shot { int level; const char* picture; };
  for (Shot shot : {Shot{0, "Button_Play.png"}, Shot{14, "bodypart_1.png"}}) {
    SCOPED_TRACE(shot.picture);
    start(shot.level, Play::Keyboard);
    if (shot.level) open<body_part>();
    h->advance(1.5);
    Node* n = h->findByPicture(shot.picture);
    Rect b = worldBox(n);
    // A point in the frame's bright band, just left of the box.
    Vec2 band{b.minX() - 9, b.minY() + b.size.height / 2};
    auto colour = [&] { return h->engine().renderer().readPixel(int(band.x), int(band.y)); };
    Color4 without = colour();
    ASSERT_TRUE(reach(n));
    h->frame();
    Color4 with = colour();
    EXPECT_EQ(with.r, 255);
    EXPECT_EQ(with.g, 200);
    EXPECT_EQ(with.b, 0);
    h->tap(5, 5);  // a touch where nothing is
    h->frame();
    Color4 after = colour();
    EXPECT_EQ(after.r, without.r);
    EXPECT_EQ(after.g, without.g);
    EXPECT_EQ(after.b, without.b);
  }
}

// The instruments answer to the number keys, in order, and to Enter.
TEST_F(Keys, NumberKeysPlayTheDrumsAndTheBars) {
  struct Instrument {
    std::function<std::shared_ptr<Scene>()> make;
    const char* sound;
    int keys;
  };
  const Instrument rows[] = {{Drum::createScene, "Drum_Key_%d.mp3", 9}, {Xylophone::createScene, "Xilofon_Key_%d.mp3", 7}};
  for (const Instrument& r : rows) {
    SCOPED_TRACE(r.sound);
    start(0, Play::Keyboard);
    open<ScreenLayer>(r.make());
    h->advance(2);
    for (int k = 1; k <= r.keys; ++k) {
      h->stroke(keyDigit(k));
      h->advance(0.2);
      EXPECT_EQ(played(numbered(r.sound, k)), 1) << k;
    }
  }
  // Enter on each drum piece: the touch lands on the piece's own pixels.
  auto* drum = open<Drum>();
  h->advance(2);
  for (int k = 1; k <= Drum::kPieces; ++k) {
    ASSERT_TRUE(tapByKeys(drum->piece(k)));
    h->advance(0.2);
    EXPECT_EQ(played(numbered("Drum_Key_%d.mp3", k)), 1) << k;
  }
}

// The pencil, painting, reaches the four corners of the frame's window at
// every shape, and the thin frame of the highlight runs round that window.
TEST_F(Keys, ThePencilPaintsToTheCornersOfTheSheetAndTheFrameRunsRoundIt) {
  drawing = true;
  for (Size frame : {Size{1280, 800}, Size{1024, 768}}) {
    SCOPED_TRACE(::testing::Message() << frame.width << "x" << frame.height);
    start(10, Play::Keyboard, frame);
    auto* s = open<Drawing_View>();
    h->advance(0.5);
    ASSERT_TRUE(reach(s->canvas()));
    // The window of the frame picture (its layout: x 125..890, y 30..740;
    // wide, 24..1000 of its middle 1024), in window space.
    bool wide = isIphone5 == 1;
    Sprite* art = h->findByPicture(wide ? "Draw_Bg_iphone.png" : "Draw_Bg.png");
    ASSERT_NE(art, nullptr);
    float side = (art->contentSize().width - 1024) / 2;
    Rect inPicture = wide ? Rect{24 + side, 30, 976, 710} : Rect{125, 30, 765, 710};
    Rect sheet = art->nodeToWorld().applyRect(inPicture);
    Rect canvasSheet = s->canvas()->nodeToWorld().inverse().applyRect(sheet);
    struct Corner { int h, v; };
    for (Corner c : {Corner{kKeyLeft, kKeyUp}, Corner{kKeyRight, kKeyUp}, Corner{kKeyRight, kKeyDown}, Corner{kKeyLeft, kKeyDown}}) {
      h->keyDown(kKeySpace);
      for (int i = 0; i < 80; ++i) h->stroke(c.h);
      for (int i = 0; i < 60; ++i) h->stroke(c.v);
      h->keyUp(kKeySpace);
      ASSERT_EQ(focused(), s->canvas()) << "the pencil stays on the page while it paints";
      float x = c.h == kKeyLeft ? canvasSheet.minX() + 3 : canvasSheet.maxX() - 3;
      float y = c.v == kKeyDown ? canvasSheet.minY() + 3 : canvasSheet.maxY() - 3;
      const Texture& t = *s->canvas()->texture();
      EXPECT_NE(t.pixel(int(x), t.height - 1 - int(y)) >> 24, 0u) << "corner " << c.h << "," << c.v;
    }
    h->frame();
    // The frame's bright line lies 2..4 outside the window, on each side's middle.
    Vec2 mid{sheet.minX() + sheet.size.width / 2, sheet.minY() + sheet.size.height / 2};
    for (Vec2 p : {Vec2{mid.x, sheet.maxY() + 3}, Vec2{mid.x, sheet.minY() - 3}, Vec2{sheet.minX() - 3, mid.y},
                   Vec2{sheet.maxX() + 3, mid.y}}) {
      Color4 px = h->engine().renderer().readPixel(int(p.x), int(p.y));
      EXPECT_TRUE(px.r == 255 && px.g == 200 && px.b == 0) << p.x << "," << p.y;
    }
  }
}

// One switch aims the pencil in two sweeps, a line across the page and then
// one down it, and dabs where they cross: the far corner of the sheet is in
// reach as it is by keys. The scan waits while the child aims, and holding
// the switch stops the aim without leaving the page.
TEST_F(Keys, OneSwitchAimsThePencilInTwoSweepsAndDabsWhereTheyCross) {
  drawing = true;
  start(10, Play::OneSwitch);
  auto* s = open<Drawing_View>();
  h->advance(0.5);
  ASSERT_TRUE(reach(s->canvas()));
  Sprite* art = h->findByPicture("Draw_Bg.png");
  ASSERT_NE(art, nullptr);
  Rect sheet = s->canvas()->nodeToWorld().inverse().applyRect(art->nodeToWorld().applyRect({125, 30, 765, 710}));
  const Texture& t = *s->canvas()->texture();
  auto paintNear = [&](float x, float y, float r) {
    for (int py = int(y - r); py <= int(y + r); ++py)
      for (int px = int(x - r); px <= int(x + r); ++px)
        if (px >= 0 && py >= 0 && px < t.width && py < t.height && t.pixel(px, t.height - 1 - py) >> 24) return true;
    return false;
  };

  select();  // the line sets off across from the left
  h->advance(2);
  ASSERT_EQ(focused(), s->canvas()) << "the scan waits while the child aims";
  h->keyDown(kKeySpace);
  h->advance(1.6);  // held: the aim stops, the page stays
  h->keyUp(kKeySpace);
  h->frames(2);
  EXPECT_EQ(h->sceneName(), "Drawing_View");
  EXPECT_FALSE(paintNear(sheet.minX() + sheet.size.width / 2, sheet.minY() + sheet.size.height / 2, sheet.size.height / 2)) << "nothing dabbed";

  ASSERT_TRUE(reach(s->canvas()));
  select();
  h->advance(3.9);  // a crossing takes four seconds: nearly at the right
  select();
  h->advance(3.9);  // and the second line nearly at the bottom
  select();
  h->frames(20);
  const float x = sheet.minX() + 0.975f * sheet.size.width, y = sheet.maxY() - 0.975f * sheet.size.height;
  EXPECT_TRUE(paintNear(x, y, 40)) << "the dab is in the far corner";
  EXPECT_FALSE(paintNear(sheet.minX() + sheet.size.width / 2, sheet.minY() + sheet.size.height / 2, 100));
}

// Tab goes down the tools, onto the page, then down the pencils.
TEST_F(Keys, TabOnTheColouringPageVisitsTheToolsThenThePencils) {
  start(10, Play::Keyboard);
  auto* s = open<Drawing_View>();
  h->advance(0.5);
  auto all = focusables();
  auto index = [&](Node* n) { return std::find(all.begin(), all.end(), n) - all.begin(); };
  long lastTool = -1, firstPencil = long(all.size());
  for (int n = 1; n <= 5; ++n) {
    long i = index(h->findByPicture(numbered("Draw_Btn_%d.png", n)));
    EXPECT_GT(i, lastTool) << n;
    lastTool = i;
  }
  for (int k = 1; k <= 20; ++k)
    if (long i = index(h->findByTag(100 + k)); i < long(all.size())) firstPencil = std::min(firstPencil, i);
  long page = index(s->canvas());
  EXPECT_LT(lastTool, page);
  EXPECT_LT(page, firstPencil);
  // The arrow below the list turns it a page, by keys too.
  auto* list = static_cast<ScrollView*>(h->findByTag(1001));
  Node* down = nullptr;
  for (Sprite* a : h->spritesWithPicture("Draw_More.png"))
    if (a->scaleY() > 0) down = a;
  ASSERT_TRUE(tapByKeys(down));
  EXPECT_GT(list->scrolled(), 400);
}

// One switch: the scan passes the logo by, the switch held 1.5 s is back
// (from a lesson to the hub, selecting nothing), a short press still selects.
TEST_F(Keys, OneSwitchHeldIsBackAndTheScanPassesWhatDoesNothing) {
  start(0, Play::OneSwitch);
  h->advance(1.5);
  Node* logo = h->findByPicture("Learning_Title.png");
  std::set<Node*> stops;
  for (int i = 0; i < 10 * 30; ++i) {
    h->frame();
    stops.insert(focused());
  }
  EXPECT_EQ(stops.count(logo), 0u);
  EXPECT_EQ(stops.count(h->findByPicture("Button_Play.png")), 1u);

  openActivity(*this, kRows[0], Play::OneSwitch);  // the letters
  h->advance(1);
  ASSERT_TRUE(reach(screen<LessonScreen>()->button(5)));
  h->keyDown(kKeySpace);
  h->advance(1.4);
  EXPECT_EQ(h->sceneName(), "Abc") << "not yet";
  EXPECT_EQ(played("Alpha_sound_5.mp3"), 0) << "nor selected while held";
  h->advance(0.2);
  h->keyUp(kKeySpace);
  h->frames(2);
  EXPECT_EQ(h->sceneName(), "Main_Level");
  EXPECT_EQ(played("Alpha_sound_5.mp3"), 0);
  EXPECT_EQ(played("btn_tap.mp3"), 1) << "the back key's tap";
}

// After a match the highlight goes on to a piece, not to the mode button,
// even when the match was made next to the button and the pieces lie far off.
TEST_F(Keys, AfterAMatchTheHighlightGoesToTheNextPiece) {
  for (Play how : {Play::Keyboard, Play::OneSwitch}) {
    SCOPED_TRACE(how == Play::Keyboard ? "keys" : "one switch");
    openActivity(*this, kRows[10], how);
    auto* s = screen<ABC_Shadow>();
    h->advance(1.5);
    Vec2 mode = h->windowCentre(s->modeButton());
    int k = 0;
    for (int i = 1; i <= s->pairs(); ++i)
      if (mark::isLive(s->object(i)) && s->silhouette(i)->scaleX() >= 0.7f &&
          (k == 0 || h->windowCentre(s->silhouette(i)).distance(mode) < h->windowCentre(s->silhouette(k)).distance(mode)))
        k = i;
    ASSERT_NE(k, 0);
    for (int i = 1; i <= s->pairs(); ++i)
      if (i != k && mark::isLive(s->object(i))) {
        s->object(i)->stopAllActions();
        s->object(i)->setPosition(160, 190);
      }
    ASSERT_TRUE(carryByKeys(s->object(k), s->silhouette(k)));
    ASSERT_EQ(s->placed(), 1);
    h->frames(30);  // the next pair grows in
    Node* f = focused();
    bool onPiece = false;
    for (int i = 1; i <= s->pairs(); ++i) onPiece = onPiece || f == s->object(i);
    EXPECT_TRUE(onPiece);
  }
}

// The frame of the highlight stays inside the window: round the gear in the
// top left corner, its bright line shows between the gear and the edge.
TEST_F(Keys, TheHighlightIsDrawnInsideTheWindowAtItsEdges) {
  drawing = true;
  start(14, Play::Keyboard, {1280, 800});
  open<body_part>();
  h->advance(1.5);
  Node* gear = h->findByTag(5001);
  ASSERT_TRUE(reach(gear));
  h->frame();
  Rect b = worldBox(gear);
  Size win = h->engine().winSize();
  ASSERT_LT(win.height - b.maxY(), 16) << "the gear is near the top edge";
  int bright = 0;
  for (int y = int(b.maxY()) - 16; y < int(win.height); ++y) {
    Color4 px = h->engine().renderer().readPixel(int(b.minX() + b.size.width / 2), y);
    bright += px.r == 255 && px.g == 200 && px.b == 0;
  }
  EXPECT_GE(bright, 6) << "the frame's top side is on the window";
}
