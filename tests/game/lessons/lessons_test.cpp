// The seven toy-computer lessons: layout from their tables, press and
// release, overlapping buttons, the alphabet's monitor tap, the colour
// screen's quiet variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "lessons/Abc.h"
#include "lessons/Animal_View.h"
#include "lessons/Fruit_view.h"
#include "lessons/Shape_view.h"
#include "lessons/Vehicle_view.h"
#include "lessons/color_view.h"
#include "kit/language.h"
#include "lessons/number_view.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

// Hit areas come from picture sizes, so the tests bring their own plain
// pictures of known sizes: buttons 90 x 50, monitor pictures 300 x 200.
const std::string& stubPictures() {
  // Both statics are made on the first call and then shared by every test in the run. The folder
  // comes first because the code that fills it runs while the path below is being set.
  static const harness::PictureFolder folder;
  static const std::string dir = [] {
    // Each pattern gets 26 pictures, enough for the longest lessons. The shorter ones, with 10 or
    // 12 items, leave the rest unused.
    for (const char* pattern : {"Alpha_Main_%d.png", "Alpha_Press_%d.png", "Number_Main_%d.png", "Number_Press_%d.png",
                                "Shape_Main_Btn_%d.png", "Shape_Press_Btn_%d.png", "Color_Main_Btn_%d.png",
                                "Color_Press_Btn_%d.png", "Vehicle_Main_Btn_%d.png", "Vehicle_Press_Btn_%d.png",
                                "Fruits_Main_Btn_%d.png", "Fruits_Press_Btn_%d.png", "Animal_Main_Btn_%d.png",
                                "Animal_Press_Btn_%d.png"})
      for (int k = 1; k <= 26; ++k) folder.solid(numbered(pattern, k), 90, 50, 0xff8080c0u);
    for (int k = 1; k <= 26; ++k) folder.solid(numbered("Alpha_Object_%d.png", k), 300, 200, 0xff8080c0u);
    return folder.path();
  }();
  return dir;
}

struct Lessons : harness::ScreenTest {
  void SetUp() override { start({1024, 768}); }
  // The extra folder has to be named before the launch that uses it. SetUp starts every test on a
  // 4:3 frame, and a test that needs another shape calls this again.
  void start(Size frame) {
    moreResources = {stubPictures()};
    launch(frame);
  }
  // Hides the base fixture's template of the same name, so that all seven lessons are handled
  // through their common LessonScreen type.
  LessonScreen* open(std::shared_ptr<Scene> scene) { return ScreenTest::open<LessonScreen>(std::move(scene)); }
  // Grows buttons so that neighbours overlap (after the grow-in has ended).
  static void enlarge(LessonScreen* s, std::initializer_list<int> ks) {
    // At three times its size a 90 x 50 button reaches 135 to each side. Neighbours in the
    // alphabet's first row are 115 apart, so the point halfway, 57.5 from each centre, lies on
    // both; at normal size it would lie on neither.
    for (int k : ks) s->button(k)->setScale(3);
  }
};

// Relative moves add up frame by frame, so allow rounding.
bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// One button's expected place. Only a few per lesson are listed, mostly row ends, which is enough
// to show a wrong step or a wrong row break.
struct Sample {
  int item;
  Vec2 pos;
};
// What one lesson must show on opening, before anything is touched. The monitor's place is where
// it rests, so it must also hold after the opening hops.
struct LessonRow {
  int level;  // the hub's entry
  const char* scene;
  int count;
  const char* firstName;  // "" for the colour screen, which shows none
  const char* firstPicture;
  Vec2 monitor;
  std::vector<Sample> grid;
};

// The 26-item grids run in rows of 7, 6, 7 and 6. Items 1, 8, 14 and 21 start the rows, and the
// short rows begin further in, at x 210 instead of 159. The lessons with 12 or 10 items have two
// equal rows.
const LessonRow kRows[] = {
    {1, "Abc", 26, "Apple", "Alpha_Object_1.png", {390.94f, 573.66f},
     {{1, {159, 295}}, {7, {849, 295}}, {8, {210, 238}}, {14, {159, 181}}, {21, {210, 124}}, {26, {785, 124}}}},
    {2, "number_view", 26, "One", "Number_1.png", {495, 610},
     {{13, {785, 238}}, {20, {849, 181}}, {21, {210, 124}}}},
    {3, "Shape_view", 12, "Square", "shape_main_1.png", {495, 610},
     {{1, {167, 260}}, {6, {842, 260}}, {7, {167, 163}}, {12, {842, 163}}}},
    {4, "color_view", 12, "", "Color_Main_1.png", {506.79f, 570.85f}, {{6, {842, 260}}, {12, {842, 163}}}},
    {5, "Vehicle_view", 10, "Helicopter", "Vehicles_Main_1.png", {495, 600},
     {{5, {847, 260}}, {6, {167, 163}}, {10, {847, 163}}}},
    {6, "Fruit_view", 10, "Apple", "Fruite_img_1.png", {495, 610}, {{5, {827, 260}}, {10, {827, 163}}}},
    {7, "Animal_View", 10, "Lion", "Main_Animal_1.png", {425, 560},
     {{1, {184, 295}}, {5, {828, 295}}, {6, {184, 180}}, {10, {828, 180}}}},
};

}  // namespace

TEST_F(Lessons, EachScreenOpensFromTheHubWithItsTable) {
  // Each pass ends back at the hub, and the next lesson is opened from there in the same running
  // game.
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.scene);
    LessonScreen* s = open(createActivityScene(r.level));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(h->sceneName(), r.scene);
    bool quiet = std::string(r.scene) == "color_view";

    ASSERT_EQ(s->table().count, r.count);
    EXPECT_NE(h->findByPicture(numbered(s->table().buttonPicture, r.count)), nullptr);
    // Looks for one button too many. For the shorter lessons a picture with that number does exist
    // in the stub folder, so finding none shows that the screen stops at its own count.
    EXPECT_EQ(h->findByPicture(numbered(s->table().buttonPicture, r.count + 1)), nullptr);
    for (const auto& g : r.grid) EXPECT_EQ(s->button(g.item)->position(), g.pos) << "item " << g.item;
    EXPECT_EQ(s->monitor()->position(), r.monitor);
    EXPECT_EQ(s->monitor()->picture(), r.firstPicture);

    if (quiet) {
      EXPECT_EQ(s->nameLabel(), nullptr);
      // The colour screen's monitor stands at full size from the start, with no action on it.
      EXPECT_EQ(s->monitor()->scaleX(), 1.0f);
      EXPECT_EQ(s->monitor()->runningActionCount(), 0);
    } else {
      ASSERT_NE(s->nameLabel(), nullptr);
      EXPECT_EQ(s->nameLabel()->text(), r.firstName);
      // Checked before any time is advanced, while the pop is still under way; after 0.6 s the
      // scale must be exactly 1.
      EXPECT_LT(s->monitor()->scaleX(), 1.0f);  // popping in
      EXPECT_LT(s->nameLabel()->scaleX(), 1.0f);
    }
    EXPECT_LT(s->button(1)->scaleX(), 1.0f);  // all buttons grow in together
    // Equal scales on the first and last button show that the growth is not staggered along the
    // grid.
    EXPECT_EQ(s->button(1)->scaleX(), s->button(r.count)->scaleX());
    h->advance(0.6);
    EXPECT_EQ(s->monitor()->scaleX(), 1.0f);
    EXPECT_TRUE(near(s->monitor()->position(), r.monitor));  // the hops end where they began
    EXPECT_EQ(s->button(r.count)->scaleX(), 1.0f);

    // Every lesson, the colour screen included, goes back to the hub.
    h->back();
    h->frame();
    EXPECT_EQ(h->sceneName(), "Main_Level");
  }
}

// Children learn to read from these: the names that once were misspelt are
// shown as the voice says them.
TEST_F(Lessons, NamesAreSpeltRight) {
  struct Row { std::function<std::shared_ptr<Scene>()> make; int item; const char* name; };
  const Row rows[] = {{number_view::createScene, 19, "Nineteen"},   {Vehicle_view::createScene, 5, "Scooter"},
                      {Fruit_view::createScene, 2, "Banana"},       {Fruit_view::createScene, 4, "Strawberry"},
                      {Fruit_view::createScene, 9, "Pineapple"}};
  for (const auto& r : rows) {
    LessonScreen* s = open(r.make());
    h->advance(0.6);
    h->tapNode(s->button(r.item));
    EXPECT_EQ(s->nameLabel()->text(), r.name);
  }
}

// Every name of the two lessons that show it beside the drawing, in every
// language, stays clear of the drawing and on the monitor's screen, and
// shrinks only as far as it must.
TEST_F(Lessons, NamesBesideTheDrawingStayClearOfIt) {
  for (const Language& lang : languages()) {
    setLanguage(h->engine(), lang.code, false);
    for (auto make : {Abc::createScene, Animal_View::createScene}) {
      LessonScreen* s = open(make());
      h->advance(0.6);
      for (int k = 1; k <= s->count(); ++k) {
        SCOPED_TRACE(std::string(lang.code) + " item " + std::to_string(k));
        h->tapNode(s->button(k));
        h->advance(0.3);
        // Right to left, the name stands on the drawing's left: the same room in a mirror.
        Rect box = s->nameLabel()->boundingBox();
        float from = box.minX(), to = box.maxX();
        if (lang.rightToLeft) from = 1024 - box.maxX(), to = 1024 - box.minX();
        EXPECT_GE(from, s->table().besideDrawing + 10) << s->nameLabel()->text();
        EXPECT_LE(to, 838.5f) << s->nameLabel()->text();
        EXPECT_GT(s->nameLabel()->scaleX(), 0.6f) << "still big enough to read";
      }
    }
  }
}

TEST_F(Lessons, PressSaysTheItemAndReleasePutsItOnTheMonitor) {
  LessonScreen* s = open(Animal_View::createScene());
  h->advance(0.6);
  // Taken once and kept, so the press, the slide and the lift all work from the same window point.
  Vec2 at = h->windowCentre(s->button(3));

  h->down(at.x, at.y);
  EXPECT_EQ(h->effectsPlayed(), std::vector<std::string>{"Animal_3.mp3"});  // on the press
  EXPECT_EQ(s->button(3)->picture(), "Animal_Press_Btn_3.png");
  // The press only hides the monitor and the name, by scaling them to nothing. The old picture is
  // still set underneath, and the new one arrives with the release.
  EXPECT_EQ(s->monitor()->scaleX(), 0.0f);
  EXPECT_EQ(s->nameLabel()->scaleX(), 0.0f);
  EXPECT_EQ(s->monitor()->picture(), "Main_Animal_1.png");

  // Sliding off the button before lifting still applies it.
  h->move(at.x, at.y + 200);
  h->up(at.x, at.y + 200);
  EXPECT_EQ(s->monitor()->picture(), "Main_Animal_3.png");
  EXPECT_EQ(s->nameLabel()->text(), "Tiger");
  EXPECT_EQ(s->button(3)->picture(), "Animal_Main_Btn_3.png");
  // Zero means that no item is pressed. The release applies the current item and then clears it,
  // so a later release has nothing to apply.
  EXPECT_EQ(s->currentItem(), 0);
  EXPECT_GT(s->monitor()->runningActionCount(), 0);
  EXPECT_LT(s->monitor()->scaleX(), 1.0f);
  h->advance(0.6);
  EXPECT_EQ(s->monitor()->scaleX(), 1.0f);
  EXPECT_EQ(s->nameLabel()->scaleX(), 1.0f);
  EXPECT_TRUE(near(s->monitor()->position(), {425, 560}));

  // A second press does not cut the first sound; a release with nothing
  // pressed changes nothing.
  h->tapNode(s->button(4));
  h->tapNode(s->button(5));
  EXPECT_EQ(played("Animal_4.mp3") + played("Animal_5.mp3"), 2);
  // Both sounds were started and no stop was sent, neither for a single effect nor for all of
  // them.
  EXPECT_TRUE(h->events("effect_stop").empty());
  EXPECT_TRUE(h->events("effects_stop_all").empty());
  h->advance(0.6);
  // The button rows lie at y 295 and 180, so this touch is far above them and presses nothing.
  // Item 5, the last one tapped, has to stay on show.
  h->tap(512, 700);
  EXPECT_EQ(s->nameLabel()->text(), "Deer");
  EXPECT_EQ(s->monitor()->runningActionCount(), 0);
}

TEST_F(Lessons, AlphabetStopsAtTheFirstHitOthersLetTheLastWin) {
  // The winner is the item that is current after a press on both buttons 1 and 2.
  struct Row { std::function<std::shared_ptr<Scene>()> make; const char* sound; int winner; };
  const Row rows[] = {
      {Abc::createScene, "Alpha_sound_%d.mp3", 1},
      {number_view::createScene, "Number_%d.mp3", 2},
      {Shape_view::createScene, "Shape%d.mp3", 2},
  };
  for (const auto& r : rows) {
    LessonScreen* s = open(r.make());
    SCOPED_TRACE(h->sceneName());
    h->advance(0.6);
    enlarge(s, {1, 2});
    // Halfway between the two centres, where only the enlarged buttons overlap.
    float x = (s->button(1)->position().x + s->button(2)->position().x) / 2;
    h->down(x, s->button(1)->position().y);
    EXPECT_EQ(played(numbered(r.sound, 1)), 1);
    // Where the search goes on past the first hit, both items are heard and the later one becomes
    // current. The alphabet ends its search at button 1, so item 2 stays silent.
    EXPECT_EQ(played(numbered(r.sound, 2)), r.winner == 2 ? 1 : 0);
    EXPECT_EQ(s->currentItem(), r.winner);
    h->up(x, s->button(1)->position().y);
    // The release shows the current item alone, even when two sounds were played.
    EXPECT_EQ(s->monitor()->picture(), numbered(s->table().monitorPicture, r.winner));
  }
}

TEST_F(Lessons, AlphabetMonitorTapSaysThePhraseWithAWiggle) {
  LessonScreen* s = open(Abc::createScene());
  h->advance(0.6);
  Sprite* m = s->monitor();

  // The first release re-applies letter 1 and pops it again, silently.
  h->tapNode(m);
  EXPECT_EQ(played("Alphabet_1.mp3"), 0);
  EXPECT_GT(m->runningActionCount(), 0);
  // With the pending letter cleared, the next tap on the monitor can say the phrase instead of
  // applying a letter again.
  EXPECT_EQ(s->currentItem(), 0);
  h->advance(0.6);

  h->tapNode(m);
  EXPECT_EQ(played("Alphabet_1.mp3"), 1);
  // The phrase silences other effects first, unlike a button press, which lets them play on.
  EXPECT_EQ(h->events("effects_stop_all").size(), 1u);
  // The opacity is one step below full while the wiggle lasts and full again once a tap counts, a
  // difference too small to see.
  EXPECT_EQ(m->opacity(), 254);
  h->advance(0.2);
  EXPECT_NE(m->skewX(), 0.0f);
  h->tapNode(m);  // within the 0.4 s wiggle
  EXPECT_EQ(played("Alphabet_1.mp3"), 1);
  // Together with the 0.2 s above this makes 0.5 s, past the end of the wiggle.
  h->advance(0.3);
  EXPECT_EQ(m->opacity(), 255);
  EXPECT_NEAR(m->skewX(), 0.0f, 1e-3f);
  h->tapNode(m);
  EXPECT_EQ(played("Alphabet_1.mp3"), 2);

  // The monitor says the letter it shows.
  h->advance(0.5);
  h->tapNode(s->button(3));
  // The tag follows the picture, and the phrase played below has the same number.
  EXPECT_EQ(m->tag(), 3);
  EXPECT_EQ(m->picture(), "Alpha_Object_3.png");
  EXPECT_EQ(s->nameLabel()->text(), "Car");
  // Lets the pop started by the release finish before the monitor is tapped.
  h->advance(0.6);
  h->tapNode(m);
  EXPECT_EQ(played("Alphabet_3.mp3"), 1);
}

TEST_F(Lessons, ColourScreenIsTheQuietVariant) {
  LessonScreen* s = open(color_view::createScene());
  h->advance(0.6);
  Vec2 at = h->windowCentre(s->button(5));
  h->down(at.x, at.y);
  EXPECT_EQ(h->effectsPlayed(), std::vector<std::string>{"Color_5.mp3"});
  EXPECT_EQ(s->button(5)->picture(), "Color_Press_Btn_5.png");
  EXPECT_EQ(s->monitor()->scaleX(), 1.0f);  // a press leaves the swatch shown
  h->up(at.x, at.y);
  EXPECT_EQ(s->monitor()->picture(), "Color_Main_5.png");
  // Full size straight after the release, with no time advanced: the swatch is swapped in place.
  EXPECT_EQ(s->monitor()->scaleX(), 1.0f);
  EXPECT_EQ(s->monitor()->runningActionCount(), 0);  // no pop
  EXPECT_EQ(s->button(5)->picture(), "Color_Main_Btn_5.png");
  EXPECT_TRUE(h->findType<Label>().empty());
}

TEST_F(Lessons, SqueezedScreenStillHitsItsButtons) {
  // Launches again on a 16:9 frame, in place of the 4:3 one from SetUp.
  start({1920, 1080});
  ASSERT_EQ(isIphone5, 1);
  LessonScreen* s = open(Shape_view::createScene());
  // A 4:3 picture on a 1080 high frame is 1440 wide, and 1440 / 1920 is 0.75.
  EXPECT_EQ(s->scaleX(), 0.75f);
  h->advance(0.6);
  // The last button stands at the far end of its row, well away from the middle, where ignoring
  // the squeeze would put the touch clearly off.
  h->tapNode(s->button(12));
  EXPECT_EQ(h->effectsPlayed(), std::vector<std::string>{"Shape12.mp3"});
  EXPECT_EQ(s->nameLabel()->text(), "Triangle");
}
