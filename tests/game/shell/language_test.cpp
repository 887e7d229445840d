// The six languages: which one a launch starts in, the title's chooser, and
// every screen in each language finding its files and words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "drawing/Drawing_View.h"
#include "kit/dialog_box.h"
#include "kit/language.h"
#include "kit/notices.h"
#include "lessons/Abc.h"
#include "lessons/number_view.h"
#include "math/Addition_Puzzel.h"
#include "math/Math_puzzle.h"
#include "math/Quiz.h"
#include "music/Drum.h"
#include "music/Xylophone.h"
#include "puzzles/Puzzle.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"
#include "shell/Main_Level.h"
#include "shell/Main_Screen.h"

using namespace eng;

namespace {

// Sets (or, with nullptr, clears) a variable for the scope.
struct Env {
  // Reads the old value before changing anything, so the destructor can put it back. A null value
  // unsets the variable, which differs from setting it to an empty string.
  Env(const char* name, const char* value) : name(name) {
    // The value is copied into a string at once, because the pointer getenv returns may no longer
    // hold after the setenv or unsetenv below.
    if (const char* old = std::getenv(name)) before = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // Runs at the end of the scope, also when a failed ASSERT returns early, so a test's variables
  // do not leak into the next one.
  ~Env() {
    if (before) setenv(name, before->c_str(), 1);
    else unsetenv(name);
  }
  // Borrowed, not copied: the string must outlive the object, as the literals passed in this file
  // do.
  const char* name;
  // Empty when the variable did not exist, so the destructor unsets it rather than leaving an
  // empty value behind.
  std::optional<std::string> before;
};

TEST(LanguageChoice, TheEnvironmentNamesItAsGettextWould) {
  struct Row {
    const char *language, *all, *messages, *lang, *expected;
  };
  // An empty expected code means the environment names no language the game has. In the "xx:es"
  // row the unknown xx is passed over and es still beats the en of LANG.
  const Row rows[] = {
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
      {nullptr, "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "de"},  // LC_ALL before LANG
      {nullptr, nullptr, "pt_BR.UTF-8", "en_US.UTF-8", "pt"},  // LC_MESSAGES before LANG
      {"it:fr", nullptr, nullptr, "fr_FR.UTF-8", "it"},        // LANGUAGE's first choice we have
      {"xx:es", nullptr, nullptr, "en_GB.UTF-8", "es"},
      {"fr", nullptr, nullptr, "C.UTF-8", ""},                 // the C locale does not hear LANGUAGE
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", ""},
      {nullptr, nullptr, nullptr, "de", "de"},
      {nullptr, nullptr, nullptr, "ar_EG.UTF-8", "ar"},
      {nullptr, nullptr, nullptr, "hi_IN.UTF-8", "hi"},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.language ? r.language : "-") + " " + (r.all ? r.all : "-") + " " +
                 (r.messages ? r.messages : "-") + " " + (r.lang ? r.lang : "-"));
    // All four are set or cleared for each row, so the machine's own settings cannot decide a
    // result. They go out of scope with the loop body, and the next row starts from the original
    // environment.
    Env a("LANGUAGE", r.language), b("LC_ALL", r.all), c("LC_MESSAGES", r.messages), d("LANG", r.lang);
    EXPECT_EQ(languageFromEnvironment(), r.expected);
  }
}

struct Languages : harness::ScreenTest {
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (auto* l : h->findType<Label>()) out.push_back(l->text());
    return out;
  }
  // Gives the text of the first label found, or an empty string on a screen without labels, so a
  // comparison fails instead of reading the front of an empty list.
  std::string lessonLabel() {
    auto l = h->findType<Label>();
    return l.empty() ? "" : l.front()->text();
  }
};

TEST_F(Languages, ALaunchTakesLangThenTheKeptChoiceThenTheEnvironment) {
  // The three variables that outrank LANG are cleared, which leaves German as the environment's
  // answer on whatever machine runs the test.
  Env a("LANGUAGE", nullptr), b("LC_ALL", nullptr), c("LC_MESSAGES", nullptr), d("LANG", "de_DE.UTF-8");
  launch();
  Engine& e = h->engine();
  EXPECT_STREQ(currentLanguage().code, "en") << "a new engine starts in English until told";
  startLanguage(e, "");
  EXPECT_STREQ(currentLanguage().code, "de");
  e.store().setString(kLanguageKey, "es");
  startLanguage(e, "");
  EXPECT_STREQ(currentLanguage().code, "es");
  // The argument beats the kept "es", and the store must still hold "es" afterwards.
  startLanguage(e, "it");
  EXPECT_STREQ(currentLanguage().code, "it");
  EXPECT_EQ(e.store().getString(kLanguageKey), "es") << "--lang is for this run only";
  e.store().setString(kLanguageKey, "xx");
  // Counted just before the call, so the check below sees the one warning for "xx" and none from
  // earlier steps.
  int before = eng::warningCount();
  startLanguage(e, "");
  EXPECT_STREQ(currentLanguage().code, "de") << "an unknown kept choice gives way to the environment";
  EXPECT_EQ(eng::warningCount(), before + 1);
}

TEST_F(Languages, TheTitleListsEachLanguageByItsOwnNameAndSwitchesAtOnce) {
  launch();
  h->advance(1.5);
  Sprite* button = h->findByPicture("Button_Language.png");
  ASSERT_NE(button, nullptr);
  h->tapNode(button);
  h->advance(0.5);
  kit::DialogBox* box = kit::DialogBox::open();
  ASSERT_NE(box, nullptr);
  std::vector<std::string> names;
  for (const auto& b : box->content().buttons) names.push_back(b.text);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Français", "Español", "Deutsch", "Português", "Italiano",
                                             "العربية", "हिन्दी"}));
  // Set from the first button's name and then used as the measure for the rest: a name shrunk on
  // its own to fit its button would differ from it.
  std::optional<float> size;
  for (Sprite* b : box->buttons()) {
    Rect r = b->boundingBox();
    // A bounding box is in the parent's coordinates, so both corners go through the parent to be
    // compared with the 1024 by 768 screen.
    Vec2 lo = b->parent()->toWorldSpace({r.minX(), r.minY()}), hi = b->parent()->toWorldSpace({r.maxX(), r.maxY()});
    EXPECT_TRUE(lo.x >= 0 && hi.x <= 1024 && lo.y >= 0 && hi.y <= 768) << "every button on the screen";
    // Each name at the one size ("Português" no smaller), in its own direction.
    auto* name = dynamic_cast<Label*>(b->children().front().get());
    ASSERT_NE(name, nullptr);
    if (!size) size = name->scaleX();
    EXPECT_FLOAT_EQ(name->scaleX(), *size) << name->text();
    EXPECT_LE(name->boundingBox().size.width, b->contentSize().width - 20) << name->text();
    // Checks both ways: the Arabic name must run right to left, and the other names, Hindi
    // included, must not.
    EXPECT_EQ(name->rightToLeft(), name->text() == "العربية") << name->text();
  }

  h->back();
  EXPECT_EQ(kit::DialogBox::open(), nullptr);
  EXPECT_STREQ(currentLanguage().code, "en") << "the back key closes the box and keeps the language";

  // The button found earlier can be tapped again because the back key closed the box and left the
  // title in place.
  h->tapNode(button);
  h->advance(0.5);
  box = kit::DialogBox::open();
  ASSERT_NE(box, nullptr);
  // Buttons stand in the order of the names checked above, so index 1 is Français.
  h->tapNode(box->buttons()[1]);
  h->frames(2);
  EXPECT_STREQ(currentLanguage().code, "fr");
  EXPECT_EQ(h->engine().store().getString(kLanguageKey), "fr");
  EXPECT_EQ(h->sceneName(), "Main_Screen") << "the title comes back in the language";
  EXPECT_NE(h->screen<Main_Screen>(), nullptr);
  EXPECT_NE(h->engine().files().fullPath("Button_Play.png").find("/fr/Button_Play.png"), std::string::npos);

  open<Abc>();
  EXPECT_EQ(lessonLabel(), "Ananas");
  EXPECT_EQ(h->engine().files().fullPath("Alphabet_1.mp3").find("/fr/") != std::string::npos, true);
}

// Without a pointer: Tab to the globe, Enter, Tab to a language, Enter.
TEST_F(Languages, TheChooserIsPlayedWithKeysToo) {
  launch();
  h->advance(1.5);
  Focus& focus = h->engine().focus();
  // Tabs until the node has the highlight, at most 20 times, so an unreachable node fails the test
  // instead of looping forever. A node already highlighted costs no key press.
  auto reach = [&](Node* n) {
    for (int i = 0; i < 20 && focus.focused(h->scene()) != n; ++i) h->stroke(kKeyTab);
    return focus.focused(h->scene()) == n;
  };
  ASSERT_TRUE(reach(h->findByPicture("Button_Language.png")));
  h->stroke(kKeyEnter);
  h->advance(0.5);
  kit::DialogBox* box = kit::DialogBox::open();
  ASSERT_NE(box, nullptr);
  // Index 3 is Deutsch, in the same order as the names on the title's chooser.
  ASSERT_TRUE(reach(box->buttons()[3]));
  h->stroke(kKeyEnter);
  h->frames(2);
  EXPECT_STREQ(currentLanguage().code, "de");
}

// Every screen in each language: its pictures, sounds and the font are
// found, its words exist in the language's list, and the pack holds every
// file it lists for it.
TEST_F(Languages, EveryScreenInEveryLanguageFindsItsFilesAndWords) {
  const std::pair<const char*, const char*> firstLetterWord[] = {
      {"en", "Apple"}, {"fr", "Ananas"}, {"es", "Avión"}, {"de", "Apfel"},
      {"pt", "Avião"}, {"it", "Albero"}, {"ar", "أسد"},   {"hi", "अनार"}};
  // A language added to the game without a row here stops the test, so it cannot go unchecked.
  ASSERT_EQ(languages().size(), std::size(firstLetterWord));
  for (auto [code, word] : firstLetterWord) {
    SCOPED_TRACE(code);
    ASSERT_NE(findLanguage(code), nullptr);
    launch();
    setLanguage(h->engine(), code, false);
    // Holds functions, not finished scenes, so each screen is built after the language is set and
    // once more for each language.
    std::vector<std::function<std::shared_ptr<Scene>()>> screens = {
        Main_Screen::createScene, Main_Level::createScene, Drum::createScene, Xylophone::createScene,
        Drawing_View::createScene, Puzzle::createScene, Math_puzzle::createScene, Addition_Puzzel::createScene,
        Quiz::createScene};
    for (int level = 1; level <= 19; ++level) screens.push_back([level] { return createActivityScene(level); });
    for (auto& make : screens) {
      auto scene = make();
      // A level may yield no scene, and such a level is skipped.
      if (!scene) continue;
      SCOPED_TRACE(scene->name());
      h->engine().replaceScene(scene);
      h->advance(1.2);
      // A tap near the middle, after the screen has had time to settle, makes it respond, so that
      // pictures and sounds used after a touch are checked too.
      h->tap(512, 300);
      h->advance(0.4);
      for (auto* n : h->findAll([](Node* n) { return dynamic_cast<Sprite*>(n) != nullptr; })) {
        auto* s = static_cast<Sprite*>(n);
        if (!s->picture().empty()) {
          EXPECT_TRUE(s->texture()) << "missing picture " << s->picture();
        }
      }
      for (auto* label : h->findType<Label>())
        if (!label->text().empty()) {
          EXPECT_TRUE(label->texture()) << "label without its font: " << label->text();
        }
    }
    // Every box's words are asked for once.
    for (const char* kind : {kit::kNoticeLeave, kit::kNoticeSaved, kit::kNoticeNotSaved, kit::kNoticeAbout,
                             kit::kNoticeDamaged}) {
      kit::showNotice({kind, "", nullptr});
      kit::showNotice({kind, "/somewhere", nullptr});
    }
    for (auto& e : h->events("effect"))
      EXPECT_NE(h->engine().files().fullPath(e.text("file")), "") << "missing sound " << e.text("file");

    Missing missing = missingIn(h->engine(), code);
    // The message reads front() of a list that is empty on success. That works because the
    // streamed part is evaluated only when the expectation fails.
    EXPECT_TRUE(missing.files.empty()) << missing.files.front();
    EXPECT_TRUE(missing.words.empty()) << missing.words.front();

    open<Abc>();
    EXPECT_EQ(lessonLabel(), word);
  }
}

// A word from an override folder's list wins over the pack's; one too long
// for the monitor shrinks to fit it.
TEST_F(Languages, ALongNameShrinksOntoTheMonitor) {
  std::filesystem::create_directories(std::filesystem::path(pictures.path()) / "de");
  // The stream is a temporary, closed at the end of this statement, so the whole list is on disk
  // before the launch and the language change that follow.
  std::ofstream(std::filesystem::path(pictures.path()) / "de" / "strings.xml")
      << "<strings><string key=\"lesson.number.1\">Einsundzwanzigtausendneunhundertneunundneunzig</string></strings>";
  launch();
  setLanguage(h->engine(), "de", false);
  int before = eng::warningCount();
  auto* screen = open<number_view>();
  h->advance(1);
  Label* label = screen->nameLabel();
  EXPECT_EQ(label->text(), "Einsundzwanzigtausendneunhundertneunundneunzig");
  Rect box = label->boundingBox();
  // The limits lie evenly about the screen's middle: 512 - 336 = 176 and 512 + 336 = 848, so the
  // name may be at most 672 wide.
  EXPECT_GE(box.minX(), 176);
  EXPECT_LE(box.maxX(), 848);
  EXPECT_LT(label->scaleX(), 1.0f);

  // The override names just number 1, so number 3 must come from the pack. The same label is
  // reused, which also shows that the shrinking is undone for a short name.
  h->tapNode(screen->button(3));
  h->advance(1);
  EXPECT_EQ(label->text(), "Drei") << "the pack's German list still counts";
  EXPECT_FLOAT_EQ(label->scaleX(), 1.0f) << "a name that fits keeps its size";
  EXPECT_EQ(eng::warningCount(), before);
}

}  // namespace
