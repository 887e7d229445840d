// Arabic and Hindi on the screens: alphabets longer than A to Z, digits of
// the language's own, and a right-to-left language's screens seen in a
// mirror where the order means something. The languages' words here are a
// small folder of the test's own, so the screens are checked whatever the
// pack holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "kit/alphabet.h"
#include "kit/dialog_box.h"
#include "kit/equation.h"
#include "kit/language.h"
#include "lessons/Abc.h"
#include "lessons/Animal_View.h"
#include "matching/ABC_Shadow.h"
#include "matching/Maching_Pair.h"
#include "math/Quiz.h"
#include "screen_test.h"
#include "shell/Main_Level.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kArabic = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                                          "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
// Thirteen vowels, then thirty-three consonants.
const std::vector<std::string> kHindi = {
    "अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ", "ए", "ऐ", "ओ", "औ", "अं", "अः", "क", "ख", "ग", "घ", "ङ", "च", "छ", "ज", "झ", "ञ",
    "ट", "ठ", "ड", "ढ", "ण", "त", "थ", "द", "ध", "न", "प", "फ", "ब", "भ", "म", "य", "र", "ल", "व", "श", "ष", "स", "ह"};

struct RightToLeft : harness::ScreenTest {
  // The language's own word list in the test's folder: its letters (an
  // empty one leaves its key out) and, when given, its digits.
  void words(const std::string& code, const std::vector<std::string>& letters, const std::string& digits = "") {
    fs::create_directories(fs::path(pictures.path()) / code);
    std::ofstream f(fs::path(pictures.path()) / code / "strings.xml");
    f << "<strings>";
    for (size_t i = 0; i < letters.size(); ++i)
      if (!letters[i].empty()) f << "<string key=\"letter." << i + 1 << "\">" << letters[i] << "</string>";
    if (!digits.empty()) f << "<string key=\"digits\">" << digits << "</string>";
    f << "</strings>";
  }
  void in(const char* code) {
    // The pack draws A to Z; the letters past them are the test's own.
    for (int k = 27; k <= 46; ++k)
      for (const char* name : {"Alpha_Main_%d.png", "Alpha_Press_%d.png", "Alpha_Object_%d.png"})
        pictures.solid(numbered(name, k), 100, 60, 0xff3366cc);
    launch();
    setLanguage(h->engine(), code, false);
  }
  std::vector<Node*> focusOrder() {
    std::vector<Node*> out;
    for (const FocusItem& i : h->engine().focus().items(h->scene())) out.push_back(i.node);
    return out;
  }
  Sprite* thumb(int n) { return h->findByPicture("Level_Main_Thumb_" + std::to_string(n) + ".png"); }
  bool onScreen(const Node* n) {
    Vec2 c = h->windowCentre(n);
    return c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 768;
  }
};

// --- letters and digits ----------------------------------------------------

TEST_F(RightToLeft, TheLettersAreTheLanguagesOwnOrAToZ) {
  words("ar", kArabic);
  words("hi", kHindi);
  struct Row {
    const char* code;
    int count;
    std::string first, last;
  };
  const Row rows[] = {{"en", 26, "A", "Z"}, {"fr", 26, "A", "Z"}, {"ar", 28, "ا", "ي"}, {"hi", 46, "अ", "ह"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    in(r.code);
    EXPECT_EQ(kit::letterCount(), r.count);
    EXPECT_EQ(kit::letter(1), r.first);
    EXPECT_EQ(kit::letter(r.count), r.last);
    EXPECT_EQ(kit::letter(r.count + 1), "");
  }
}

TEST_F(RightToLeft, ABrokenListOfLettersOrDigitsFallsBackWithOneWarning) {
  // Two letters are no alphabet, nine digits are no digits; a gap ends the letters.
  struct Row {
    std::vector<std::string> letters;
    std::string digits;
    int count;
    std::string twelve;
    int warnings;
  };
  const Row rows[] = {
      {{"ا", "ب"}, "٠١٢٣٤٥٦٧٨", 26, "12", 2},
      {{"ا", "ب", "ت", "ث", "", "ج"}, "٠١٢٣٤٥٦٧٨٩", 4, "١٢", 0},
  };
  // French: a language whose pack has neither letters nor digits of its own.
  for (const Row& r : rows) {
    words("fr", r.letters, r.digits);
    in("fr");
    eng::forgetWarnedKeys();
    int before = eng::warningCount();
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(kit::letterCount(), r.count);
      EXPECT_EQ(kit::letter(1), r.count == 26 ? "A" : r.letters[0]);
      EXPECT_EQ(kit::digits(12), r.twelve);
    }
    EXPECT_EQ(eng::warningCount(), before + r.warnings) << "one line each, not one per number";
  }
}

TEST_F(RightToLeft, EquationsAndCountsShowTheLanguagesDigits) {
  words("ar", kArabic, "٠١٢٣٤٥٦٧٨٩");
  words("hi", kHindi, "०१२३४५६७८९");
  const std::pair<const char*, std::string> rows[] = {{"en", "25"}, {"ar", "٢٥"}, {"hi", "२५"}};
  for (auto [code, twentyFive] : rows) {
    SCOPED_TRACE(code);
    in(code);
    EXPECT_EQ(kit::elementText(25), twentyFive);
    EXPECT_EQ(kit::elementText(kit::kPlus), "+");
    // The quiz's row: every number in the language's digits, the signs as they are.
    open<Quiz>();
    h->advance(1.5);
    int numbers = 0;
    for (Label* l : h->findType<Label>())
      if (l->tag() >= 1 && l->tag() <= 20) {
        ++numbers;
        EXPECT_EQ(l->text(), kit::digits(l->tag()));
        EXPECT_EQ(l->text().find_first_of("0123456789") == std::string::npos, std::string(code) != "en") << l->text();
      }
    EXPECT_EQ(numbers, 2);
  }
}

TEST_F(RightToLeft, TheLettersLessonHoldsTwentyEightOnOnePageAndFortySixOnTwo) {
  words("ar", kArabic);
  words("hi", kHindi);
  struct Row {
    const char* code;
    int count, pages;
  };
  for (Row r : {Row{"en", 26, 1}, Row{"ar", 28, 1}, Row{"hi", 46, 2}}) {
    SCOPED_TRACE(r.code);
    in(r.code);
    auto* s = open<Abc>();
    h->advance(1);
    ASSERT_EQ(s->count(), r.count);
    EXPECT_EQ(s->pages(), r.pages);
    const int perPage = r.count / r.pages;
    // The page shown sits on the keyboard, clear of the arrows; the other waits off screen.
    auto onKeyboard = [&](int k) {
      Vec2 c = s->button(k)->position();
      return c.x > 150 && c.x < 874 && c.y > 100 && c.y < 320;
    };
    for (int k = 1; k <= r.count; ++k) EXPECT_EQ(onKeyboard(k), k <= perPage) << k;
    if (r.pages == 1) {
      EXPECT_EQ(s->nextArrow(), nullptr);
      continue;
    }
    h->tapNode(s->nextArrow());
    h->advance(1);
    for (int k = 1; k <= r.count; ++k) EXPECT_EQ(onKeyboard(k), k > perPage) << k;
    EXPECT_FLOAT_EQ(s->nextArrow()->scaleX(), s->previousArrow()->scaleX()) << "a pressed arrow keeps its size";
    // A letter of the second page says itself and goes on the monitor.
    h->clearEvents();
    h->tapNode(s->button(40));
    EXPECT_EQ(played("Alpha_sound_40.mp3"), 1);
    EXPECT_EQ(s->monitor()->picture(), "Alpha_Object_40.png");
    // The pack says the letters past Z too: no missing-file notice.
    h->frames(2);
    EXPECT_EQ(kit::DialogBox::open(), nullptr);
    h->tapNode(s->previousArrow());
    h->advance(1);
    EXPECT_TRUE(onKeyboard(1));
  }
}

TEST_F(RightToLeft, ThePairsAndTheShadowsDealFromTheWholeAlphabet) {
  words("hi", kHindi);
  in("hi");
  // Over a few deals the pairs show letters past the Latin 26, each as its key shows it.
  bool past26 = false;
  for (int deal = 0; deal < 12 && !past26; ++deal) {
    open<Maching_Pair>();
    for (Label* l : h->findType<Label>()) {
      auto* box = dynamic_cast<Sprite*>(l->parent());
      if (!box || box->picture() != "Maching_Box.png") continue;
      int n = box->tag();
      ASSERT_TRUE(n >= 1 && n <= 46) << n;
      EXPECT_EQ(l->text(), kHindi[n - 1]);
      past26 = past26 || n > 26;
    }
  }
  EXPECT_TRUE(past26);

  // An alphabet of three wide letters: each deal shows them all, shrunk inside their boxes' frames.
  words("ar", {"WWW", "MMM", "WMW"});
  in("ar");
  open<Maching_Pair>();
  int shown = 0;
  for (Label* l : h->findType<Label>()) {
    auto* box = dynamic_cast<Sprite*>(l->parent());
    if (!box || box->picture() != "Maching_Box.png") continue;
    ++shown;
    EXPECT_LE(l->boundingBox().size.width, box->contentSize().width - 35) << l->text();
    EXPECT_GT(l->scaleX(), 0.3f);
  }
  EXPECT_EQ(shown, 3);

  in("hi");
  LevelNo = 0;
  auto* shadow = open<ABC_Shadow>();
  EXPECT_EQ(shadow->pairs(), 46);
  EXPECT_EQ(std::set<int>(shadow->order().begin(), shadow->order().end()).size(), 46u);
  LevelNo = 1;  // the numbers stay 1 to 26
  EXPECT_EQ(open<ABC_Shadow>()->pairs(), 26);
}

// --- the mirror ------------------------------------------------------------

TEST_F(RightToLeft, TheHubReadsFromTheRightAndItsNextPageComesFromTheLeft) {
  in("en");
  open<Main_Level>();
  h->advance(1.5);
  std::vector<float> english;
  for (int n = 1; n <= 10; ++n) english.push_back(thumb(n)->positionX());
  const float englishNext = h->findByPicture("Button_Next_y.png")->positionX();

  in("ar");
  open<Main_Level>();
  h->advance(1.5);
  for (int n = 1; n <= 10; ++n) EXPECT_FLOAT_EQ(thumb(n)->positionX(), 1024 - english[n - 1]) << n;
  // Next is the arrow pointing left, on the left.
  Sprite* next = h->findByPicture("Button_Previous_y.png");
  ASSERT_NE(next, nullptr);
  EXPECT_FLOAT_EQ(next->positionX(), 1024 - englishNext);
  std::vector<Node*> thumbs, expected;
  for (Node* n : focusOrder())
    if (std::string(n->typeName()) == "sprite" && static_cast<Sprite*>(n)->picture().starts_with("Level_Main_Thumb_"))
      thumbs.push_back(n);
  for (int n = 1; n <= 10; ++n) expected.push_back(thumb(n));
  EXPECT_EQ(thumbs, expected) << "the highlight reads each row from the right";

  EXPECT_FALSE(onScreen(thumb(11)));
  EXPECT_LT(thumb(11)->positionX(), 0) << "the next page waits on the left";
  h->tapNode(next);
  h->advance(1);
  EXPECT_TRUE(onScreen(thumb(11)));
  EXPECT_FALSE(onScreen(thumb(1)));
  EXPECT_FLOAT_EQ(thumb(11)->positionX(), 1024 - english[0]);
}

TEST_F(RightToLeft, ALessonsNameStandsOnItsPicturesLeftAndTheKeysReadFromTheRight) {
  for (const char* code : {"en", "ar"}) {
    SCOPED_TRACE(code);
    const bool rtl = std::string(code) == "ar";
    in(code);
    for (auto make : {Abc::createScene, Animal_View::createScene}) {
      auto* s = open<LessonScreen>(make());
      h->advance(1);
      const float picture = s->monitor()->positionX(), name = s->nameLabel()->positionX();
      EXPECT_EQ(name < picture, rtl) << "the name follows its picture in reading order";
      EXPECT_FLOAT_EQ(picture, rtl ? 1024 - s->table().monitorPos.x : s->table().monitorPos.x);
      EXPECT_EQ(s->button(1)->positionX() > s->button(2)->positionX(), rtl);
      std::vector<Node*> keys, expected;
      for (int k = 1; k <= s->count(); ++k) expected.push_back(s->button(k));
      for (Node* n : focusOrder())
        if (std::find(expected.begin(), expected.end(), n) != expected.end()) keys.push_back(n);
      EXPECT_EQ(keys, expected) << "the highlight reads the keys in the letters' order";
    }
  }
}

TEST_F(RightToLeft, ABoxsButtonsReadFromTheRight) {
  for (const char* code : {"en", "ar"}) {
    SCOPED_TRACE(code);
    const bool rtl = std::string(code) == "ar";
    in(code);
    h->advance(1.5);
    kit::BoxContent c;
    c.title = "?";
    for (const char* t : {"1", "2", "3", "4"}) c.buttons.push_back({.text = t, .pressed = nullptr});
    c.perRow = 3;
    kit::DialogBox* box = kit::DialogBox::show(c);
    ASSERT_NE(box, nullptr);
    h->frame();
    const auto& b = box->buttons();
    EXPECT_EQ(b[0]->positionX() > b[2]->positionX(), rtl);
    EXPECT_FLOAT_EQ(b[0]->positionX(), -b[2]->positionX()) << "the row stays centred";
    EXPECT_FLOAT_EQ(b[3]->positionX(), 0) << "a lone last button in the middle";
    EXPECT_EQ(b[0]->positionY(), b[2]->positionY());
    std::vector<Node*> order = focusOrder();
    EXPECT_EQ(order, (std::vector<Node*>{b[0], b[1], b[2], b[3]}));
    box->close();
  }
}

}  // namespace
