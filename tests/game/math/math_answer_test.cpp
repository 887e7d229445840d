// The addition puzzle and the equation quiz: the equations they deal, the
// tiles, counting the objects, a miss, a right answer and what follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "kit/celebration.h"
#include "kit/instructions.h"
#include "math/Addition_Puzzel.h"
#include "math/Quiz.h"
#include "round_praise.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

// Both games are driven through their common base AnswerScreen, so the helpers below serve the
// puzzle and the quiz alike. Only deal() and dealUntil() need the concrete type.
struct MathAnswer : harness::ScreenTest {
  void SetUp() override {
    // Tiles and box of known sizes; objects of 200 x 200 like the pack's.
    for (int k = 1; k <= 9; ++k) pictures.solid("Adding_Fun_Number_" + std::to_string(k) + ".png", 100, 100, 0xff4080c0u);
    for (int k = 1; k <= 10; ++k) pictures.solid("Alpha_Object_" + std::to_string(k) + ".png", 200, 200, 0xffc08040u);
    pictures.solid("Compar_Ans_box.png", 140, 140, 0xffffffffu);
    launch();
  }

  // A fresh screen of the variant; the engine's random source runs on, so
  // each call deals another equation.
  template <class T>
  T* deal(int levelNo) {
    // Set before the screen is opened, since the variant is chosen by this global: 1 deals
    // additions and 4 subtractions, as the range test checks.
    LevelNo = levelNo;
    return open<T>();
  }
  // The first screen whose equation passes `want`.
  template <class T, class Want>
  T* dealUntil(int levelNo, Want want) {
    // Each try opens a whole new screen, so the one returned is the one now showing. The cap turns
    // a condition that never comes true into a failed test instead of an endless loop.
    for (int i = 0; i < 200; ++i)
      if (T* s = deal<T>(levelNo); want(s->equation())) return s;
    ADD_FAILURE() << "no such equation dealt";
    return nullptr;
  }

  // With `result` true, finds the tile that answers the equation; with false, the first tile that
  // does not. For a result of 5 and tiles 3, 5, 7 that is tile 2 or tile 1.
  Sprite* tileShowing(AnswerScreen* s, bool result) {
    for (int k = 1; k <= 3; ++k)
      if ((s->tile(k)->tag() == s->equation().result) == result) return s->tile(k);
    return nullptr;
  }
  // The tile's position serves directly as the touch point, without conversion, so this relies on
  // a screen that is neither shifted nor scaled.
  void dragTo(const Node* tile, Vec2 to) {
    Vec2 from = tile->position();
    h->drag(from.x, from.y, to.x, to.y, 0.2);
  }
  std::vector<std::string> voices() {
    std::vector<std::string> out;
    for (auto& e : playedStartingWith("Number_")) out.push_back(e);
    return out;
  }
  // The sounds expected when the solved row is read, in the order of its tags. The picked tile's
  // own voice is not among them; tests that compare with voices() put it in front.
  static std::vector<std::string> rowVoices(const kit::Equation& e) {
    std::vector<std::string> out;
    for (int tag : e.tags()) out.push_back(kit::elementSound(tag));
    return out;
  }
};

}  // namespace

TEST_F(MathAnswer, EquationsStayInRangeAndTheResultIsAlwaysATile) {
  struct Row {
    const char* game;
    int levelNo;
    int maxFirst, maxSecond;
  };
  for (Row r : {Row{"Addition_Puzzel", 1, 5, 4}, Row{"Addition_Puzzel", 4, 9, 4}, Row{"Quiz", 1, 5, 4},
                Row{"Quiz", 4, 10, 5}}) {
    SCOPED_TRACE(std::string(r.game) + " LevelNo " + std::to_string(r.levelNo));
    // Upper bounds alone would also pass if large operands were never dealt, so the first operands
    // are collected and the maximum must turn up within the 120 deals.
    std::set<int> firsts;
    for (int i = 0; i < 120; ++i) {
      AnswerScreen* s = std::string(r.game) == "Quiz" ? static_cast<AnswerScreen*>(deal<Quiz>(r.levelNo))
                                                      : deal<Addition_Puzzel>(r.levelNo);
      const kit::Equation& e = s->equation();
      firsts.insert(e.first);
      EXPECT_LE(e.first, r.maxFirst);
      EXPECT_GE(e.second, 1);
      EXPECT_LE(e.second, r.maxSecond);
      EXPECT_EQ(e.result, e.minus ? e.first - e.second : e.first + e.second);
      // With the operand limits this keeps results from 1 (2 - 1) to 9 (5 + 4, or 10 - 1), exactly
      // the numbers that have a stub tile picture.
      EXPECT_GE(e.result, 1);
      EXPECT_EQ(e.minus, r.levelNo == 4);
      // The offset keeps the box's tag apart from the result itself: 3 + 4 gives a result of 7 and
      // a box tagged 107.
      EXPECT_EQ(s->box()->tag(), e.result + 100);
      std::set<int> shown;
      for (int k = 1; k <= 3; ++k) {
        shown.insert(s->tile(k)->tag());
        EXPECT_EQ(s->tile(k)->picture(), "Adding_Fun_Number_" + std::to_string(s->tile(k)->tag()) + ".png");
      }
      // Three different tags, one of them the result, mean that exactly one tile is right.
      EXPECT_EQ(shown.size(), 3u);
      EXPECT_TRUE(shown.count(e.result));
    }
    EXPECT_TRUE(firsts.count(r.maxFirst)) << "the largest first operand never came";
  }
}

TEST_F(MathAnswer, CountingTapsNumberDimAndStartAgainFourSecondsAfterTheLast) {
  // Two objects of the first group are tapped below, so it must hold at least two.
  auto* s = dealUntil<Addition_Puzzel>(1, [](const kit::Equation& e) { return e.first >= 2; });
  h->advance(2.0);
  ASSERT_EQ(s->group(1).size(), size_t(s->equation().first));
  ASSERT_EQ(s->group(2).size(), size_t(s->equation().second));
  Sprite* a = s->group(1)[0];
  Sprite* b = s->group(1)[1];

  h->tapNode(a);
  EXPECT_EQ(voices(), std::vector<std::string>{"Number_1.mp3"});
  auto counts = h->findType<Label>();
  // The equation may show a "1" of its own, so the z-order is checked too, to single out the
  // count's label.
  EXPECT_TRUE(std::any_of(counts.begin(), counts.end(), [](Label* l) { return l->text() == "1" && l->zOrder() == 10; }));
  h->advance(0.7);
  EXPECT_EQ(a->opacity(), mark::kDimmed);
  h->tapNode(a);  // already counted
  EXPECT_EQ(voices().size(), 1u);

  h->advance(3.0);  // 3.7 s after the first tap: the second one restarts the wait
  h->tapNode(b);
  EXPECT_EQ(voices().back(), "Number_2.mp3");
  // By now 7.2 s have passed since the first tap but only 3.5 s since the second. A count of 2
  // shows that the wait runs from the latest tap; another 0.6 s makes 4.1 s and ends it.
  h->advance(3.5);
  EXPECT_EQ(s->count(), 2);
  EXPECT_EQ(a->opacity(), mark::kDimmed);
  h->advance(0.6);
  EXPECT_EQ(s->count(), 0);
  EXPECT_EQ(a->opacity(), mark::kLive);
  h->tapNode(a);
  EXPECT_EQ(voices().back(), "Number_1.mp3");

  // The count runs on into the second group.
  h->tapNode(s->group(2)[0]);
  EXPECT_EQ(voices().back(), "Number_2.mp3");
}

TEST_F(MathAnswer, AnObjectCountedWhilePoppingUpEndsAtItsFullSize) {
  // Quick pop-ups, so the nod outlasts the pop.
  auto* s = dealUntil<Addition_Puzzel>(1, [](const kit::Equation& e) { return e.first <= 2; });
  h->advance(0.15);
  Sprite* a = s->group(1)[0];
  // Guards the premise: the object must be visible but still growing when tapped, or the nod and
  // the pop would not overlap.
  ASSERT_GT(a->scaleX(), 0.0f);
  ASSERT_GT(a->runningActionCount(), 0);
  h->tapNode(a);
  EXPECT_EQ(voices(), std::vector<std::string>{"Number_1.mp3"});
  h->advance(1.0);
  // Full size depends on the group: an object standing alone grows to 0.75, one of a pair to 0.5.
  EXPECT_FLOAT_EQ(a->scaleX(), s->equation().first == 1 ? 0.75f : 0.5f);
}

TEST_F(MathAnswer, AMissGoesHomeAndWobbles) {
  struct Row {
    const char* what;
    bool right;
    Vec2 offset;
  };
  // The two ways to miss: a wrong number dropped exactly on the box, and the right number dropped
  // too far from its centre.
  for (Row r : {Row{"wrong tile on the box", false, {0, 0}}, Row{"right tile 20 away", true, {20, 0}}}) {
    SCOPED_TRACE(r.what);
    auto* s = deal<Addition_Puzzel>(1);
    h->advance(1.5);
    Sprite* t = tileShowing(s, r.right);
    Vec2 home = t->position();
    // Leaves out the sounds of the previous row, so the counts below belong to this one drag.
    h->clearEvents();
    dragTo(t, s->box()->position() + r.offset);
    EXPECT_EQ(played("btn_tap.mp3"), 1);
    EXPECT_EQ(played("tap_button.mp3"), 1);
    EXPECT_EQ(t->zOrder(), 0);
    h->advance(0.5);
    EXPECT_EQ(t->position(), home);
    EXPECT_FLOAT_EQ(t->rotation(), 0);
    EXPECT_FALSE(s->solved());
    EXPECT_EQ(played(kit::kChime), 0);
  }
}

// The rounds' own times, as they are without the spoken praise.
TEST_F(MathAnswer, TheRightAnswerIsReadAloudRefusesTouchesAndDealsTheNextAt4_15) {
  kit::setInstructionsOn(false);
  auto* s = deal<Addition_Puzzel>(4);
  h->advance(2.0);
  h->tapNode(s->group(1)[0]);  // a count pending its reset
  Sprite* counted = s->group(1)[0];
  Sprite* right = tileShowing(s, true);
  h->clearEvents();
  dragTo(right, s->box()->position());

  EXPECT_TRUE(s->solved());
  EXPECT_EQ(played(kit::kChime), 1);
  EXPECT_EQ(s->element(4)->text(), std::to_string(s->equation().result));
  EXPECT_EQ(s->element(4)->tag(), s->equation().result);
  EXPECT_FALSE(h->findType<ParticleSystem>().empty());

  // The last object is tapped because the first is already counted and would stay silent even in
  // an unsolved round.
  h->tapNode(s->group(1).back());
  h->tapNode(tileShowing(s, false));
  EXPECT_EQ(playedStartingWith("Number_").size(), 1u) << "only the picked tile spoke";

  h->advance(3.7);
  EXPECT_EQ(voices(), [&] {
    auto v = rowVoices(s->equation());
    v.insert(v.begin(), kit::elementSound(right->tag()));
    return v;
  }());
  // 4.05 s after the drop, just short of the change at 4.15 s; the next step reaches 4.2 s, just
  // beyond it.
  h->advance(0.35);  // past the count's 4 s, before the next puzzle
  EXPECT_EQ(counted->opacity(), mark::kDimmed) << "the answer cancelled the count's reset";
  EXPECT_EQ(h->screen<Addition_Puzzel>(), s);
  h->advance(0.15);
  EXPECT_NE(h->screen<Addition_Puzzel>(), s);
  EXPECT_EQ(h->sceneName(), "Addition_Puzzel");
  // LevelNo is still 4, so the next puzzle is a subtraction again.
  EXPECT_EQ(h->screen<Addition_Puzzel>()->equation().minus, true);
}

TEST_F(MathAnswer, QuizSlidesTheRowDownReadsItFromTenAndDealsTheNextAt4_35) {
  kit::setInstructionsOn(false);
  // Ten is the quiz's largest first operand and the only two-digit number in its equations, so its
  // voice file is checked by name below.
  auto* s = dealUntil<Quiz>(4, [](const kit::Equation& e) { return e.first == 10; });
  h->advance(1.5);
  Sprite* right = tileShowing(s, true);
  // Noted before the drop, because the right answer sets the row sliding.
  const float rowY = s->element(0)->positionY();
  h->clearEvents();
  dragTo(right, s->box()->position());
  EXPECT_EQ(played(kit::kChime), 1);
  EXPECT_TRUE(h->findType<ParticleSystem>().empty());

  h->advance(1.2);
  EXPECT_FLOAT_EQ(s->element(0)->positionY(), rowY - 100);
  for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(s->tile(k)->scaleX(), 0);
  EXPECT_EQ(voices().size(), 1u) << "the row speaks only once it is down";

  // 4.1 s after the drop: the row has been read and the same screen is still up. The last 0.3 s
  // leads to 4.4 s, past the change at 4.35 s.
  h->advance(2.9);
  auto v = rowVoices(s->equation());
  v.insert(v.begin(), kit::elementSound(right->tag()));
  EXPECT_EQ(voices(), v);
  // Index 0 is the picked tile's voice, so the first operand comes at index 1.
  EXPECT_EQ(v[1], "Number_10.mp3");
  EXPECT_EQ(h->screen<Quiz>(), s);
  h->advance(0.3);
  EXPECT_NE(h->screen<Quiz>(), s);
  EXPECT_EQ(h->sceneName(), "Quiz");
}

// With the praise, the round ends row, praise, next: the praise is of the
// round the child just solved, not said over the next one's opening.
TEST_F(MathAnswer, ThePraiseFollowsTheRowAndTheNextEquationFollowsThePraise) {
  for (bool quiz : {false, true}) {
    SCOPED_TRACE(quiz ? "Quiz" : "Addition_Puzzel");
    AnswerScreen* s = quiz ? static_cast<AnswerScreen*>(deal<Quiz>(1)) : deal<Addition_Puzzel>(1);
    h->advance(1.5);
    // The sounds handed to the shared check then start with this drop, without those of the
    // opening or of the game tested before.
    h->clearEvents();
    dragTo(tileShowing(s, true), s->box()->position());
    mathtest::expectPraiseBetweenTheRowAndTheNextRound(*h);
  }
}

TEST_F(MathAnswer, BackKeyLeadsToTheMathMenu) {
  // The expected name is read from the menu scene itself, so renaming that scene does not break
  // this test.
  const std::string menu = createLevelMenuScene(18)->name();
  for (int game = 0; game < 2; ++game) {
    if (game == 0) deal<Addition_Puzzel>(1);
    else deal<Quiz>(1);
    h->back();
    h->frame();
    EXPECT_EQ(h->sceneName(), menu);
  }
}
