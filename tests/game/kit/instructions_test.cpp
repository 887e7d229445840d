// Spoken instructions: every screen's, in every language, said after the
// pop-in; a touch first holds it back, a touch's own sound cuts it off, the
// idle repeat and the say-again button; praise never twice the same running.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "arcade/Fruit_Cut.h"
#include "drawing/Draw_Level.h"
#include "drawing/Drawing_View.h"
#include "kit/instructions.h"
#include "lessons/Abc.h"
#include "lessons/Animal_View.h"
#include "lessons/Fruit_view.h"
#include "lessons/Shape_view.h"
#include "lessons/Vehicle_view.h"
#include "lessons/body_part.h"
#include "lessons/color_view.h"
#include "lessons/number_view.h"
#include "matching/ABC_Shadow.h"
#include "matching/Maching_Pair.h"
#include "matching/Matching_obj.h"
#include "math/Addition_Puzzel.h"
#include "math/Math_View.h"
#include "math/Math_puzzle.h"
#include "math/Quiz.h"
#include "music/Piano.h"
#include "puzzles/Pipe_view.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzle_level.h"
#include "screen_test.h"
#include "shell/Main_Level.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The key goes through kit::instructionFile to give the recording's name. The factory is stored
// uncalled, because a scene can be built only once the fixture has launched the engine.
struct Row {
  const char* key;
  std::function<std::shared_ptr<Scene>()> make;
};
const Row kScreens[] = {
    {"hub", Main_Level::createScene},         {"drawings", Draw_Level::createScene},
    {"jigsaws", Puzzle_level::createScene},   {"mathgames", Math_View::createScene},
    {"abc", Abc::createScene},                {"number", number_view::createScene},
    {"shape", Shape_view::createScene},       {"colour", color_view::createScene},
    {"vehicle", Vehicle_view::createScene},   {"fruit", Fruit_view::createScene},
    {"animal", Animal_View::createScene},     {"balloon", Ballon_pop::createScene},
    {"music", Piano::createScene},            {"drawing", Drawing_View::createScene},
    {"shadow", ABC_Shadow::createScene},      {"memory", Matching_obj::createScene},
    {"jigsaw", Puzzle::createScene},          {"body", body_part::createScene},
    {"fruitcut", Fruit_Cut::createScene},     {"car", Car_Run::createScene},
    {"pairs", Maching_Pair::createScene},     {"mathcount", Addition_Puzzel::createScene},
    {"mathbuild", Math_puzzle::createScene},  {"mathquiz", Quiz::createScene},
    {"roads", Pipe_view::createScene},
};
// Folder prefixes joined straight onto the file name, so each carries its own slash; the empty one
// reads the pack's top folder.
const char* kLanguages[] = {"", "fr/", "es/", "de/", "pt/", "it/"};

struct Instructions : harness::ScreenTest {
  void SetUp() override { launch(); }
  // Each call returns a fresh copy of the log. Opening a screen starts the count again, which is
  // why the tests expect one event after every open.
  std::vector<Event> says() const { return h->events("say"); }
  // Gives the first sprite showing that picture, or null, so callers assert on it before tapping.
  Node* sprite(const std::string& picture) {
    for (Sprite* s : h->findType<Sprite>())
      if (s->picture() == picture) return s;
    return nullptr;
  }
  // Null means that no say-again button is on the screen, which the switched-off test relies on.
  Node* button() {
    for (Sprite* s : h->findType<Sprite>())
      if (s->picture() == kit::kSayButton) return s;
    return nullptr;
  }
};

// The pack's top folder is the build's pack (the harness searches it).
fs::path pack() { return fs::path(PLAYDESK_PACK_DIR); }

TEST_F(Instructions, EveryScreenHasItsInstructionInEveryLanguageAndSaysItAfterItsPopIn) {
  for (const Row& r : kScreens) {
    SCOPED_TRACE(r.key);
    const std::string file = kit::instructionFile(r.key);
    for (const char* l : kLanguages) {
      fs::path p = pack() / (std::string(l) + file);
      ASSERT_TRUE(fs::is_regular_file(p)) << p;
      double seconds = h->engine().audio().duration(p.string());
      EXPECT_GT(seconds, 0.8) << p;  // a sentence, not a clipped word
      EXPECT_LT(seconds, 8.0) << p;  // short enough for a small child
    }
    open<Node>(r.make());
    EXPECT_NE(button(), nullptr);
    // Stops a tenth of a second short of the opening delay, so an instruction said too early is
    // caught here; the next advance crosses the delay by 4.4 seconds.
    h->advance(kit::kOpening - 0.1);
    EXPECT_TRUE(says().empty()) << "said during the pop-in";
    h->advance(4.5);
    auto s = says();
    // Has to be an assert: the lines below index the first event, which an empty list does not
    // have.
    ASSERT_FALSE(s.empty());
    // The event names the bare file, without a language folder.
    EXPECT_EQ(s[0].text("file"), file);
    EXPECT_EQ(s[0].text("why"), "open");
    EXPECT_EQ(s.size(), 1u);
  }
}

TEST_F(Instructions, ATouchFirstHoldsItBackAndATouchWithASoundCutsItOff) {
  open<Node>(Abc::createScene());
  ASSERT_NE(sprite("Alpha_Main_1.png"), nullptr);
  h->tapNode(sprite("Alpha_Main_1.png"));  // the A key, before the instruction
  // Four seconds is past the opening delay, so silence here means the tap cancelled the
  // instruction and did not merely come before it.
  h->advance(4);
  EXPECT_TRUE(says().empty());

  open<Node>(Main_Level::createScene());
  h->advance(kit::kOpening + 0.2);
  ASSERT_EQ(says().size(), 1u);
  // The instruction plays as an ordinary effect, so the newest effect event carries the id to ask
  // the audio about.
  unsigned id = unsigned(h->events("effect").back().number("id"));
  EXPECT_LT(h->engine().audio().musicDuck(), 1.0f);
  open<Node>(Animal_View::createScene());  // a fresh screen, then a key's own sound
  h->advance(kit::kOpening + 0.2);
  ASSERT_EQ(says().size(), 1u);
  id = unsigned(h->events("effect").back().number("id"));
  // The voice must still be sounding before the tap; had it already ended, the check that it
  // stopped would pass without any cut.
  ASSERT_TRUE(h->engine().audio().effectPlaying(id));
  ASSERT_NE(sprite("Animal_Main_Btn_1.png"), nullptr);
  h->tapNode(sprite("Animal_Main_Btn_1.png"));
  h->frames(2);
  EXPECT_EQ(played("Animal_1.mp3"), 1);
  EXPECT_FALSE(h->engine().audio().effectPlaying(id));
  // The music is back at full volume as soon as the voice is cut.
  EXPECT_FLOAT_EQ(h->engine().audio().musicDuck(), 1.0f);
}

TEST_F(Instructions, SaidOnceMoreAfterAQuietSpellAndByTheButtonWhichIsInTheFocusOrder) {
  open<Node>(Shape_view::createScene());
  h->advance(4);
  ASSERT_EQ(says().size(), 1u);
  h->advance(kit::kIdle + 1);
  ASSERT_EQ(says().size(), 2u);
  EXPECT_EQ(says()[1].text("why"), "idle");
  // Two more idle spans with no touch: a timer that restarted itself would add a third event here.
  h->advance(2 * kit::kIdle);
  EXPECT_EQ(says().size(), 2u) << "once per quiet spell";

  Node* b = button();
  ASSERT_NE(b, nullptr);
  h->tapNode(b);
  h->frame();
  ASSERT_EQ(says().size(), 3u);
  EXPECT_EQ(says()[2].text("why"), "button");
  // Tab reaches it: the focus lists it with the screen's own pieces.
  bool listed = false;
  // Forty Tab strokes bound the search, so a button missing from the focus order fails the test
  // instead of looping for good.
  for (int i = 0; i < 40 && !listed; ++i) {
    h->stroke(kKeyTab);
    listed = h->engine().focus().focused(h->scene()) == b;
  }
  EXPECT_TRUE(listed);
}

TEST_F(Instructions, PraiseFollowsTheCelebrationSoundAndNeverRepeatsTheLastOne) {
  open<Node>(Main_Level::createScene());
  Node* screen = h->screen<Node>();
  h->advance(4);  // its own instruction said
  // Starts empty, so the first round passes with any file; twelve rounds then compare eleven
  // neighbouring pairs.
  std::string last;
  for (int round = 0; round < 12; ++round) {
    // Drops the events of the round before, so the count of one below covers this praise alone.
    h->clearEvents();
    h->tap(5, 400);  // keeps the idle repeat away
    unsigned chime = h->engine().audio().playEffect("2_menu_toggle_click.mp3");
    // Praise is given the chime's id and holds its words until that effect has ended.
    kit::praise(screen, chime);
    h->frame();
    EXPECT_TRUE(says().empty() || !h->engine().audio().effectPlaying(chime)) << "over the celebration";
    h->advance(3);
    auto s = says();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text("why"), "praise");
    EXPECT_NE(s[0].text("file"), last);
    last = s[0].text("file");
  }
}

TEST_F(Instructions, OffInTheStoreNothingIsSaidAndNoButtonShows) {
  // Set before the screen opens, since the test expects the new screen to come up without its
  // button.
  kit::setInstructionsOn(false);
  open<Node>(Fruit_view::createScene());
  // Long enough for both the opening instruction and the idle repeat to have come due.
  h->advance(kit::kIdle + 5);
  EXPECT_TRUE(says().empty());
  EXPECT_EQ(button(), nullptr);
  // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the test.
  kit::setInstructionsOn(true);
}

}  // namespace
