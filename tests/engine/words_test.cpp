// A language folder in the search paths and the word lists: the language's
// files come first in every folder, then the default's; a word the language
// lacks is the default's, then the caller's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/base/events.h"
#include "engine/base/log.h"
#include "engine/all.h"
#include "engine/platform/files.h"
#include "engine/platform/words.h"
#include "engine/scene/label.h"

namespace fs = std::filesystem;

namespace {

struct Folders : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() / ("playdesk-words-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* d : {"override/fr", "pack/fr", "data"}) fs::create_directories(root / d);
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
  static std::string list(std::initializer_list<std::pair<const char*, const char*>> words) {
    std::string s = "<strings>";
    for (auto [k, v] : words) s += std::string("<string key=\"") + k + "\">" + v + "</string>";
    return s + "</strings>";
  }
  fs::path root;
  eng::EventLog events;
};

TEST_F(Folders, TheLanguageFolderComesFirstInEveryFolderThenTheDefault) {
  for (const char* f : {"pack/a.png", "pack/fr/a.png", "override/a.png", "pack/b.png", "override/fr/c.png"})
    write(f, "x");
  eng::Files files({(root / "override").string(), (root / "pack").string()}, (root / "data").string(), events);
  struct Row {
    const char* name;
    std::vector<std::string> english, french;
  };
  const Row rows[] = {
      // The pack's French beats an override of the English: the words stay French.
      {"a.png", {"override/a.png", "pack/a.png"}, {"pack/fr/a.png", "override/a.png", "pack/a.png"}},
      {"b.png", {"pack/b.png"}, {"pack/b.png"}},
      {"c.png", {}, {"override/fr/c.png"}},
      {"fr/../b.png", {}, {}},
  };
  auto relative = [&](std::vector<std::string> paths) {
    for (auto& p : paths) p = fs::relative(p, root).string();
    return paths;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    files.setLanguage("");
    EXPECT_EQ(relative(files.fullPaths(r.name)), r.english);
    files.setLanguage("fr");
    EXPECT_EQ(relative(files.fullPaths(r.name)), r.french);
  }
  int before = eng::warningCount();
  files.setLanguage("../etc");
  EXPECT_EQ(files.language(), "fr") << "a folder name that leaves the search folders is refused";
  EXPECT_EQ(eng::warningCount(), before + 1);
}

TEST_F(Folders, AWordComesFromTheLanguageThenTheDefaultThenTheCaller) {
  write("pack/strings.xml", list({{"hello", "Hello"}, {"bye", "Bye"}, {"ok", "OK"}}));
  write("pack/fr/strings.xml", list({{"hello", "Bonjour"}, {"bye", "Au revoir"}}));
  write("override/fr/strings.xml", list({{"bye", "Salut"}}));
  eng::Files files({(root / "override").string(), (root / "pack").string()}, (root / "data").string(), events);
  eng::Words words(files);
  words.reload();
  EXPECT_EQ(words.text("hello", "?"), "Hello");
  files.setLanguage("fr");
  words.reload();
  EXPECT_EQ(words.text("hello", "?"), "Bonjour");
  EXPECT_EQ(words.text("bye", "?"), "Salut") << "the override folder's language file wins";
  EXPECT_EQ(words.text("ok", "?"), "OK") << "a word French lacks is English's";
  EXPECT_EQ(words.text("new", "Fresh"), "Fresh") << "a word no list has is the caller's";
  EXPECT_EQ(words.missed().count("new"), 1u);
  EXPECT_EQ(words.missed().count("ok"), 0u);

  // A damaged list: one warning, the other lists still count.
  write("pack/fr/strings.xml", "<strings><string key=");
  int before = eng::warningCount();
  words.reload();
  EXPECT_EQ(eng::warningCount(), before + 1);
  EXPECT_EQ(words.text("hello", "?"), "Hello");
  EXPECT_EQ(words.text("bye", "?"), "Salut");
}

// A list past its size is refused unread (a sparse file costs nothing to
// make and would be read whole), and a word past its length is cut, at a
// character's boundary, with one warning for the file.
TEST_F(Folders, AWordListPastItsSizeIsRefusedAndALongWordIsCut) {
  write("pack/strings.xml", list({{"hello", "Hello"}, {"bye", "Bye"}}));
  eng::Files files({(root / "override").string(), (root / "pack").string()}, (root / "data").string(), events);
  eng::Words words(files);
  struct Row {
    const char* what;
    std::function<void()> make;
    std::string hello;   // the word the game shows
    const char* warns;   // in the one warning
  };
  const std::string longWord = std::string(99999, 'a') + "\xc3\xa9";  // a two-byte letter at the end
  std::string accented;
  for (size_t i = 0; i <= eng::kMaxWordCharacters; ++i) accented += "\xc3\xa9";
  const Row rows[] = {
      {"a sparse file of 5 GB",
       [&] {
         write("override/strings.xml", list({{"hello", "Huge"}}));
         fs::resize_file(root / "override/strings.xml", uint64_t(5) << 30);
       },
       "Hello", "larger than 1 MB"},
      {"just past the limit",
       [&] {
         write("override/strings.xml", list({{"hello", "Big"}}) + std::string(eng::kMaxWordsFileBytes, ' '));
       },
       "Hello", "larger than 1 MB"},
      {"a word of 100,000 characters", [&] { write("override/strings.xml", list({{"hello", longWord.c_str()}})); },
       std::string(eng::kMaxWordCharacters, 'a'), "longer than 500 characters"},
      {"two-byte letters cut between letters",
       [&] { write("override/strings.xml", list({{"hello", accented.c_str()}, {"bye", accented.c_str()}})); },
       accented.substr(0, 2 * eng::kMaxWordCharacters), "2 words longer than 500"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng::forgetWarnedKeys();
    fs::remove(root / "override/strings.xml");
    row.make();
    int before = eng::warningCount();
    testing::internal::CaptureStderr();
    words.reload();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(eng::warningCount(), before + 1) << err;
    EXPECT_NE(err.find(row.warns), std::string::npos) << err;
    EXPECT_EQ(words.text("hello", "?"), row.hello);
  }
}

}  // namespace

namespace {

// The language's direction reaches the labels as their paragraph's, and a
// Latin word keeps its own order inside it: "AV" reads "AV" in both.
TEST_F(Folders, LabelsAreShapedInTheLanguagesDirection) {
  eng::EngineConfig config;
  config.resourceDirs = {PLAYDESK_PACK_DIR};
  config.writableDir = (root / "data").string();
  eng::Engine engine(std::move(config));
  auto rendered = [](bool rightToLeft) {
    auto label = eng::Label::create("AV", "ARLRDBD.TTF", 60);
    EXPECT_EQ(label->rightToLeft(), rightToLeft);
    return label->texture();
  };
  auto ltr = rendered(false);
  engine.setLanguage("", "Hebr", true);
  auto rtl = rendered(true);
  engine.setLanguage("", "Latn", false);
  auto again = rendered(false);
  ASSERT_TRUE(ltr && rtl && again);
  EXPECT_EQ(ltr->pixels, rtl->pixels) << "not set backwards";
  EXPECT_EQ(ltr->pixels, again->pixels);
}

}  // namespace
