// Text kept inside its frame by its ink: the fitting rule itself, then every
// language's names, equations and letters on the screens that frame them,
// with the pack's own fonts (Arabic's has deep descenders, Devanagari hangs
// from a headline). Where a Latin face's text already fits, nothing moves.
#include <gtest/gtest.h>

#include <optional>

#include "kit/ink.h"
#include "kit/language.h"
#include "lessons/Fruit_view.h"
#include "lessons/Shape_view.h"
#include "lessons/Vehicle_view.h"
#include "lessons/number_view.h"
#include "matching/Maching_Pair.h"
#include "math/Addition_Puzzel.h"
#include "math/Math_puzzle.h"
#include "math/Quiz.h"
#include "screen_test.h"

using namespace eng;

namespace {

TEST(FitVertically, MovesTheLeastWayInAndShrinksOnlyWhatIsTooTall) {
  struct Case {
    const char* what;
    float y, scale, bottom, top;  // the ink at (y, scale)
    float wantY, wantScale;
  };
  const Case cases[] = {
      {"fits: unchanged", 100, 1, 60, 140, 100, 1},
      {"touching both edges still fits", 100, 1, 50, 150, 100, 1},
      {"low: up by what crosses", 100, 1, 30, 110, 120, 1},
      {"high: down by what crosses", 100, 0.5f, 90, 170, 80, 0.5f},
      // 200 tall in a room of 100: half the size, its middle (110) on the room's (100).
      {"too tall: shrunk and centred", 100, 1, 10, 210, 95, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const kit::VerticalFit f = kit::fitVertically(c.y, c.scale, {c.bottom, c.top}, 50, 150);
    EXPECT_FLOAT_EQ(f.y, c.wantY);
    EXPECT_FLOAT_EQ(f.scale, c.wantScale);
  }
}

struct Ink : harness::ScreenTest {
  void SetUp() override { launch(); }
  // The label's ink in design units (the scene's space).
  static std::optional<Rect> inkOnScreen(const Label* l) {
    std::optional<Rect> ink = l->inkBox();
    if (!ink) return std::nullopt;
    const Vec2 a = l->toWorldSpace(ink->origin), b = l->toWorldSpace({ink->maxX(), ink->maxY()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  static void expectInside(const Label* l, Rect frame, const std::string& where) {
    SCOPED_TRACE(where + " \"" + l->text() + "\"");
    std::optional<Rect> ink = inkOnScreen(l);
    ASSERT_TRUE(ink) << "the text has ink";
    EXPECT_GE(ink->minX(), frame.minX());
    EXPECT_LE(ink->maxX(), frame.maxX());
    EXPECT_GE(ink->minY(), frame.minY());
    EXPECT_LE(ink->maxY(), frame.maxY());
  }
  static bool latin(const Language& l) { return std::string(l.script) == "Latn"; }
  static void expectRowOnBoard(AnswerScreen* s, Rect board, float rowY, const Language& lang, const std::string& where) {
    for (int k = 0; k < 4; ++k) expectInside(s->element(k), board, where);
    expectInside(s->element(4), s->box()->boundingBox(), where + " in its box");
    if (latin(lang)) {
      EXPECT_EQ(s->element(0)->positionY(), rowY) << where;
    }
    EXPECT_FLOAT_EQ(s->element(2)->positionY() - rowY, s->element(0)->positionY() - rowY) << "one move for the row";
  }
};

Rect between(float x0, float x1, float y0, float y1) { return Rect(x0, y0, x1 - x0, y1 - y0); }

// Under its picture, every name's letters stay on the monitor's screen (its
// rim included); a Latin name stays at the lesson's place.
TEST_F(Ink, LessonNamesStayOnTheMonitorsScreen) {
  const Rect screen = between(170, 854, 414, 732);
  for (const Language& lang : languages()) {
    setLanguage(h->engine(), lang.code, false);
    struct Lesson {
      const char* name;
      std::shared_ptr<Scene> (*make)();
    };
    for (Lesson lesson : {Lesson{"numbers", number_view::createScene}, Lesson{"shapes", Shape_view::createScene},
                          Lesson{"vehicles", Vehicle_view::createScene}, Lesson{"fruit", Fruit_view::createScene}}) {
      LessonScreen* s = open<LessonScreen>(lesson.make());
      h->advance(0.6);
      for (int k = 1; k <= s->count(); ++k) {
        h->tapNode(s->button(k));
        h->advance(0.3);
        const std::string where = std::string(lang.code) + " " + lesson.name + " item " + std::to_string(k);
        expectInside(s->nameLabel(), screen, where);
        if (latin(lang)) {
          EXPECT_EQ(s->nameLabel()->positionY(), s->table().labelPos.y) << where;
        }
      }
    }
  }
}

// The equations' letters on their boards and the "?" inside its box, the row
// moving as one; a Latin row where the screen puts it.
TEST_F(Ink, EquationsStayOnTheirBoards) {
  for (const Language& lang : languages()) {
    setLanguage(h->engine(), lang.code, false);
    for (int deal = 0; deal < 6; ++deal) {
      const std::string where = std::string(lang.code) + " deal " + std::to_string(deal);
      // One screen open at a time: opening the next ends the one before.
      expectRowOnBoard(open<Addition_Puzzel>(), between(80, 720, 495, 655), 580, lang, where + " Addition_Puzzel");
      expectRowOnBoard(open<Quiz>(), between(158, 866, 230, 740), 560, lang, where + " Quiz");
      Math_puzzle* m = open<Math_puzzle>();
      for (int k = 0; k < Math_puzzle::kElements; ++k) {
        // Its box is still growing in: its size at rest, around its place.
        const Vec2 at = m->box(k)->position();
        const Size size = m->box(k)->contentSize();
        expectInside(m->label(k), between(at.x - size.width / 2, at.x + size.width / 2, at.y - size.height / 2,
                                          at.y + size.height / 2),
                     where + " Math_puzzle");
        if (latin(lang)) {
          EXPECT_EQ(m->label(k)->positionY(), at.y) << where;
        }
      }
    }
  }
}

// A letter of the pairs inside its box's white, whatever its script.
TEST_F(Ink, LetterPairsKeepTheirLettersInTheirBoxes) {
  for (const Language& lang : languages()) {
    setLanguage(h->engine(), lang.code, false);
    for (int deal = 0; deal < 12; ++deal) {
      Maching_Pair* s = open<Maching_Pair>();
      for (int i = 1; i <= 3; ++i) {
        Sprite* box = s->bottom(i);
        Label* letter = nullptr;
        for (const auto& c : box->children())
          if (auto* l = dynamic_cast<Label*>(c.get())) letter = l;
        ASSERT_NE(letter, nullptr);
        const Vec2 at = box->position();
        // The box's white spans 14..126 of its 140.
        expectInside(letter, between(at.x - 56, at.x + 56, at.y - 56, at.y + 56), lang.code);
        if (latin(lang)) {
          EXPECT_EQ(letter->positionY(), box->contentSize().height / 2) << lang.code;
        }
      }
    }
  }
}

}  // namespace
