// The math menu (which thumbnail opens which game, one game per press, home
// and back) and the math puzzle (its equation, drops, the drag lock, the
// celebration and the next puzzle).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/particle_system.h"
#include "math/Math_View.h"
#include "math/Math_puzzle.h"
#include "kit/instructions.h"
#include "round_praise.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;
using Strings = std::vector<std::string>;

namespace {

// Scene names as scenesShown() reports them. They are compared as whole strings, so the spelling
// has to stay exactly as it is.
constexpr const char* kAdditionPuzzle = "Addition_Puzzel";
constexpr const char* kQuiz = "Quiz";

// Opens the menu on a 1024 x 768 frame. Tests that loop over cases call SetUp() again, which gives
// each case a new menu and an empty record of events and host calls.
struct MathMenu : harness::ScreenTest {
  Math_View* m = nullptr;
  void SetUp() override {
    launch({1024, 768}, 18);
    m = open<Math_View>();
    ASSERT_NE(m, nullptr);
  }
  // Counts the ad requests among all host calls since the launch, so a second request during one
  // press shows as 2.
  int ads() const {
    auto calls = h->hostCalls();
    return int(std::count(calls.begin(), calls.end(), "showFullAd"));
  }
};

}  // namespace

TEST_F(MathMenu, EachThumbnailOpensItsGameWithItsLevelNo) {
  // One thumbnail: its number, its centre, and the LevelNo and scene its press must lead to. Each
  // game has two thumbnails, one for level 1 and one for level 4.
  struct Row { int thumb; Vec2 at; int levelNo; const char* game; };
  const Row rows[] = {
      {1, {262, 550}, 1, kAdditionPuzzle}, {2, {512, 550}, 4, kAdditionPuzzle}, {3, {762, 550}, 1, "Math_puzzle"},
      {4, {262, 280}, 4, "Math_puzzle"},   {5, {512, 280}, 1, kQuiz},           {6, {762, 280}, 4, kQuiz},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.thumb);
    // A press leaves the menu, so each row needs a new one. The ad and scene checks below also
    // count from this launch.
    SetUp();
    // LevelNo is a global that outlives the scene. Zero is a value no row expects, so a level left
    // by the row before cannot pass for this one.
    LevelNo = 0;
    EXPECT_EQ(m->thumb(r.thumb)->position(), r.at);
    // Pressed while still unfolding.
    h->advance(0.15);
    h->tap(r.at.x, r.at.y);
    h->advance(1.0);
    EXPECT_EQ(LevelNo, r.levelNo);
    EXPECT_EQ(ads(), 1);
    EXPECT_EQ(h->scenesShown(), Strings{r.game});
  }
}

TEST_F(MathMenu, TheHubAndTheSettingsPanelLeadHere) {
  ASSERT_NE(createActivityScene(18), nullptr);
  EXPECT_EQ(createActivityScene(18)->name(), "Math_View");
  EXPECT_EQ(createLevelMenuScene(18)->name(), "Math_View");
}

TEST_F(MathMenu, ADoubleTapOrASecondThumbnailStartsOneGame) {
  h->advance(0.5);
  // Thumbnail 3. Its harder variant, thumbnail 4, opens the same scene with level 4, so the scene
  // name alone could not tell which press won; LevelNo staying 1 does.
  h->tap(762, 550);
  h->tap(762, 550);
  h->advance(0.1);
  h->tap(262, 280);  // the harder variant, during the first press
  h->tap(70, 702);   // and home
  h->advance(1.5);
  EXPECT_EQ(h->scenesShown(), Strings{"Math_puzzle"});
  EXPECT_EQ(LevelNo, 1);
  EXPECT_EQ(ads(), 1);
  EXPECT_EQ(played("btn_tap.mp3"), 1);
}

TEST_F(MathMenu, HomeKeepsTheMusicAndTheBackKeyStopsIt) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "home" : "back key");
    SetUp();
    h->advance(0.5);
    h->tap(500, 700);  // on nothing
    EXPECT_TRUE(h->effectsPlayed().empty());
    if (home) h->tap(70, 702);
    else h->back();
    h->advance(0.5);
    EXPECT_EQ(h->scenesShown(), Strings{"Main_Level"});
    // One comparison covers both ways out: with home true the list must be empty, with home false
    // it must hold a stop.
    EXPECT_EQ(h->events("music_stop").empty(), home);
    EXPECT_EQ(h->events("effects_stop_all").size(), 1u);
    EXPECT_EQ(played("btn_tap.mp3"), 1);
  }
}

namespace {

struct MathPuzzle : harness::ScreenTest {
  Math_puzzle* s = nullptr;

  void SetUp() override {
    // As tall as the pack's box, which the size-130 digits fit inside.
    pictures.solid("Compar_Ans_box.png", 100, 140, 0xffffffffu);
    start();
  }
  // Relaunches with the given seed, which decides the equation and the tile slots. LevelNo is set
  // before the scene is opened because the puzzle takes its level from that global. The events of
  // the entry are cleared, so tests count from a settled board.
  void start(int levelNo = 1, uint32_t seed = 1) {
    launch({1024, 768}, 18, seed);
    LevelNo = levelNo;
    s = open<Math_puzzle>();
    ASSERT_NE(s, nullptr);
    h->advance(1.8);  // boxes, hints and tiles are in
    h->clearEvents();
  }
  // A puzzle whose equation passes `wanted` (tried over seeds).
  template <class F>
  void startWhere(int levelNo, F wanted) {
    // Every try is a full relaunch, and the loop stops at the first match, so s is then the puzzle
    // that passed. FAIL ends this helper but not the test that called it.
    for (uint32_t seed = 1; seed < 200; ++seed) {
      start(levelNo, seed);
      if (wanted(s->equation())) return;
    }
    FAIL() << "no such equation in 200 seeds";
  }
  // Picks tile k up where it lies, carries it to `to` and lets go there.
  void carry(int k, Vec2 to) { carry(k, to, to); }
  void carry(int k, Vec2 to, Vec2 release) {
    // The tile's position is read before the press, since tiles lie in shuffled slots and move
    // once they are held.
    Vec2 from = s->tile(k)->position();
    h->down(from.x, from.y);
    h->move(to.x, to.y);
    h->up(release.x, release.y);
  }
  void place(int tile, int box) { carry(tile, s->box(box)->position()); }
  // Tile k and box k stand for the same element whatever slot the tile was dealt to, so equal
  // indices always fill the row.
  void placeAll() {
    for (int k = 0; k < Math_puzzle::kElements; ++k) place(k, k);
  }
  // Tags name the sound files: a number's tag is the number itself, while the signs have tags of
  // their own, such as 101 for the equals sign and 103 for minus.
  std::string sound(int tag) const { return "Number_" + std::to_string(tag) + ".mp3"; }
};

}  // namespace

TEST(MathPuzzleEquation, StaysInRangeAndReachesEveryValue) {
  // Each pair holds the lowest and highest value expected. For level 4 the first number is result
  // plus second: 1 + 1 = 2 up to 4 + 5 = 9.
  struct Row { int levelNo; int first[2], second[2], result[2]; int sign; };
  for (Row r : {Row{1, {1, 5}, {1, 4}, {2, 9}, Math_puzzle::kPlus}, Row{4, {2, 9}, {1, 5}, {1, 4}, Math_puzzle::kMinus}}) {
    SCOPED_TRACE(r.levelNo);
    // A fixed seed makes the 1000 draws the same on every run, so reaching both ends of each range
    // is not left to chance.
    Random rnd(7);
    std::set<int> firsts, seconds, results;
    for (int i = 0; i < 1000; ++i) {
      auto e = Math_puzzle::drawEquation(rnd, r.levelNo);
      EXPECT_EQ(e.sign(), r.sign);
      EXPECT_EQ(e.sign() == Math_puzzle::kPlus ? e.first + e.second : e.first - e.second, e.result);
      firsts.insert(e.first);
      seconds.insert(e.second);
      results.insert(e.result);
    }
    // A std::set is sorted, so its first and last entries are the minimum and maximum. It must not
    // be empty.
    auto span = [](const std::set<int>& s) { return std::pair{*s.begin(), *s.rbegin()}; };
    EXPECT_EQ(span(firsts), std::pair(r.first[0], r.first[1]));
    EXPECT_EQ(span(seconds), std::pair(r.second[0], r.second[1]));
    EXPECT_EQ(span(results), std::pair(r.result[0], r.result[1]));
    // The right span with the right count means no gaps: 2 to 9 needs 9 - 2 + 1 = 8 different
    // results.
    EXPECT_EQ(int(results.size()), r.result[1] - r.result[0] + 1);
  }
}

TEST_F(MathPuzzle, BoxesInARowWithFaintElementsAndTheirTilesInShuffledSlots) {
  for (int levelNo : {1, 4}) {
    SCOPED_TRACE(levelNo);
    start(levelNo);
    auto tags = s->equation().tags();
    const char* sign = levelNo == 4 ? "-" : "+";
    const Strings texts = {std::to_string(tags[0]), sign, std::to_string(tags[2]), "=", std::to_string(tags[4])};
    // Collects where the tiles lie without regard to which tile is where, so any shuffle passes,
    // while two tiles in one slot would show as a repeated entry.
    std::multiset<std::pair<float, float>> slots;
    for (int k = 0; k < Math_puzzle::kElements; ++k) {
      SCOPED_TRACE(k);
      // The test box is 100 wide: each next one 110 further.
      EXPECT_EQ(s->box(k)->position(), Vec2(256.0f + 110 * k, 580));
      EXPECT_FLOAT_EQ(s->box(k)->scaleX(), 1);
      EXPECT_EQ(s->label(k)->text(), texts[k]);
      EXPECT_EQ(s->label(k)->tag(), tags[k]);
      EXPECT_EQ(s->label(k)->position(), s->box(k)->position());
      EXPECT_EQ(s->label(k)->opacity(), mark::kGhost);
      EXPECT_EQ(s->tile(k)->tag(), tags[k]);
      EXPECT_FLOAT_EQ(s->tile(k)->scaleX(), 1);
      slots.insert({s->tile(k)->positionX(), s->tile(k)->positionY()});
    }
    EXPECT_EQ(s->tile(1)->picture(), levelNo == 4 ? "Minas_Sign.png" : "Addition_Sign.png");
    EXPECT_EQ(s->tile(3)->picture(), "Equeal_Sign.png");
    EXPECT_EQ(s->tile(0)->picture(), "Adding_Fun_Number_" + std::to_string(tags[0]) + ".png");
    EXPECT_EQ(slots, (std::multiset<std::pair<float, float>>{{275, 250}, {505, 250}, {735, 250}, {312, 450}, {542, 450}}));
  }
}

TEST_F(MathPuzzle, ATileCloserThanFiftyFillsItsBoxAndAnyOtherDropGoesHomeAndWobbles) {
  // dx is how far to the right of the box's centre the tile is dropped. The rows at 49 and 50 pin
  // the limit as strict; the third drops at distance 0 and still misses, because the element does
  // not match.
  struct Row { const char* what; int box; float dx; bool fills; };
  for (Row r : {Row{"own box, 49 away", 0, 49, true}, Row{"own box, 50 away", 0, 50, false},
                Row{"another element's box", 1, 0, false}}) {
    SCOPED_TRACE(r.what);
    start();
    Sprite* tile = s->tile(0);
    Vec2 home = tile->position();
    Vec2 at = s->box(r.box)->position() + Vec2(r.dx, 0);
    carry(0, at);
    // Filling is decided at the release, so it is checked before time advances; the looks are
    // checked after the animations have run.
    EXPECT_EQ(s->filled(r.box), r.fills);
    EXPECT_EQ(s->placed(), r.fills ? 1 : 0);
    EXPECT_EQ(played("2_menu_toggle_click.mp3"), r.fills ? 1 : 0);
    EXPECT_EQ(played("btn_tap.mp3"), r.fills ? 0 : 1);
    EXPECT_EQ(h->findType<ParticleSystem>().size(), r.fills ? 1u : 0u);
    h->advance(0.6);
    if (r.fills) {
      // After a fill the tile and the box are both invisible, and the label, now at full strength,
      // is what remains to be seen in the row.
      EXPECT_EQ(tile->position(), s->box(0)->position());
      EXPECT_EQ(tile->opacity(), 0);
      EXPECT_EQ(s->box(0)->opacity(), 0);
      EXPECT_EQ(s->label(0)->opacity(), mark::kLive);
    } else {
      EXPECT_EQ(tile->position(), home);
      EXPECT_EQ(tile->rotation(), 0);
      EXPECT_EQ(tile->zOrder(), 0);
      EXPECT_EQ(tile->opacity(), mark::kLive);
      EXPECT_EQ(s->label(r.box)->opacity(), mark::kGhost);
    }
    EXPECT_EQ(s->background()->opacity(), mark::kLive);
    // A placed tile never comes back; one sent home can be taken again.
    h->clearEvents();
    // carry() presses wherever the tile is now: in its slot after a miss, on box 0 after a fill.
    // The number's sound, played on picking up, shows whether the press took hold.
    carry(0, {600, 300});
    EXPECT_EQ(played(sound(s->equation().first)), r.fills ? 0 : 1);
  }
}

TEST_F(MathPuzzle, WhereTwoElementsShareATagEachBoxTakesOneTileAndTheRoundEndsWithAllFive) {
  // With equal numbers, as in 2 + 2 = 4, tiles 0 and 2 carry the same tag, so a tag alone does not
  // say which box is meant.
  startWhere(1, [](const Math_puzzle::Equation& e) { return e.first == e.second; });
  place(0, 0);
  // The second tile of that number, on the box already filled: a miss.
  Vec2 home = s->tile(2)->position();
  place(2, 0);
  EXPECT_EQ(s->placed(), 1);
  EXPECT_FALSE(s->filled(2));
  EXPECT_EQ(played("btn_tap.mp3"), 1);
  h->advance(0.5);
  EXPECT_EQ(s->tile(2)->position(), home);
  EXPECT_EQ(s->tile(2)->rotation(), 0);
  // It fits the other box of its number; the first box's tile fits there too.
  place(2, 2);
  for (int k : {1, 3}) place(k, k);
  EXPECT_EQ(s->placed(), 4);
  // Picking tiles up plays Number_ sounds as well. They are cleared here so that the silence
  // checked next concerns the celebration.
  h->clearEvents();
  h->advance(1.2);
  EXPECT_TRUE(playedStartingWith("Number_").empty()) << "no celebration with a box still faint";
  place(4, 4);
  EXPECT_EQ(s->placed(), 5);
  for (int k = 0; k < Math_puzzle::kElements; ++k) EXPECT_TRUE(s->filled(k)) << k;
}

TEST_F(MathPuzzle, WhileATileIsInHandOrOnItsWayHomeNoOtherCanBeTaken) {
  // Pressed and not released, so the tile stays in hand. The dimmed background and the raised z
  // order are the visible signs of the lock.
  h->down(s->tile(0)->position().x, s->tile(0)->position().y);
  EXPECT_EQ(s->background()->opacity(), mark::kDone);
  EXPECT_EQ(s->tile(0)->zOrder(), 7);
  EXPECT_EQ(played(sound(s->tile(0)->tag())), 1);
  // Let go 250 from where the tile was carried: it takes 0.5 s home, and the
  // lock lifts with it.
  h->move(600, 150);
  h->up(850, 150);
  EXPECT_EQ(s->background()->opacity(), mark::kDone);
  h->clearEvents();
  Vec2 other = s->tile(1)->position();
  // The press is dropped, not kept for later: no sound comes now, and the same tile has to be
  // tapped again once the lock has lifted.
  h->tap(other.x, other.y);
  EXPECT_TRUE(h->effectsPlayed().empty());
  h->advance(0.5);
  EXPECT_EQ(s->background()->opacity(), mark::kLive);
  h->tap(other.x, other.y);
  EXPECT_EQ(played(sound(s->tile(1)->tag())), 1);
}

// The round's own times, as they are without the spoken praise.
TEST_F(MathPuzzle, TheRowIsReadAloudInOrderAndTheNextPuzzleComesAfterFiveAndAHalfSeconds) {
  start(4);
  kit::setInstructionsOn(false);
  auto tags = s->equation().tags();
  placeAll();
  // Drops the sounds of the five pick-ups, which would otherwise be counted as part of the
  // reading.
  h->clearEvents();
  h->advance(0.95);
  EXPECT_TRUE(playedStartingWith("Number_").empty());
  h->advance(0.3);  // the row has slid down by 180
  // The row starts at 580, and 580 - 180 = 400.
  for (int k = 0; k < Math_puzzle::kElements; ++k) EXPECT_FLOAT_EQ(s->label(k)->positionY(), 400) << k;
  h->advance(3.2);
  Strings said;
  for (int tag : tags) said.push_back(sound(tag));
  EXPECT_EQ(playedStartingWith("Number_"), said);
  EXPECT_EQ(said[1], "Number_103.mp3");
  EXPECT_EQ(said[3], "Number_101.mp3");
  // The steps so far add up to 0.95 + 0.3 + 3.2 + 0.9 = 5.35 s with no new scene; the next 0.1 s
  // must bring it.
  h->advance(0.9);  // 5.35 s
  EXPECT_TRUE(h->scenesShown().empty());
  h->advance(0.1);
  EXPECT_EQ(h->scenesShown(), Strings{"Math_puzzle"});
  // The next puzzle has the same scene name, so comparing the pointers is what shows that it is a
  // new screen.
  EXPECT_NE(h->screen<Math_puzzle>(), s);
  EXPECT_EQ(LevelNo, 4);
}

TEST_F(MathPuzzle, ThePraiseFollowsTheRowAndTheNextPuzzleFollowsThePraise) {
  // The pick-up sounds need no clearing here: the helper keeps the time of the latest Number_
  // sound before the next scene, which is the row's last word.
  placeAll();
  mathtest::expectPraiseBetweenTheRowAndTheNextRound(*h);
}

TEST_F(MathPuzzle, HomeDuringTheCelebrationGoesToTheMenuAndNoNextPuzzleFollows) {
  placeAll();
  // Just before the next puzzle is due: the menu's fade in is still running
  // when it would come.
  h->advance(5.25);
  h->clearEvents();
  h->tap(70, 702);
  // Runs well past the moment the next puzzle was due, so one that was still pending would show up
  // as a second scene.
  h->advance(4.0);
  EXPECT_EQ(h->scenesShown(), Strings{"Math_View"});
  EXPECT_EQ(h->events("effects_stop_all").size(), 1u);
  EXPECT_TRUE(h->events("music_stop").empty());
}

TEST_F(MathPuzzle, TheBackKeyLeadsToTheMenuAndStopsTheMusic) {
  h->back();
  h->frame();
  EXPECT_EQ(h->scenesShown(), Strings{"Math_View"});
  EXPECT_EQ(h->events("music_stop").size(), 1u);
}
