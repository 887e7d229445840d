// The generator's words: a right-to-left sample laid out in runs for a
// picture, sums kept left to right, the voices' spellings on whole UTF-8
// words, and the generator's own command line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "paint.h"
#include "spelling.h"

namespace fs = std::filesystem;

namespace {

// Holds Hebrew right-to-left shaping for one test's scope. The setting outlives the call that
// makes it, so the destructor puts the old one back, even when a failed ASSERT returns early.
struct InHebrew {
  // The old setting is read before the body replaces it; the other way round, the destructor would
  // restore Hebrew.
  InHebrew() : before(pg::text_shaping()) { pg::set_text_shaping({"he", "Hebr", true}); }
  ~InHebrew() { pg::set_text_shaping(before); }
  pg::TextShaping before;
};

TEST(PictureText, ARightToLeftSampleStandsInRunsLeftToRight) {
  InHebrew hebrew;
  std::vector<pg::PlacedRun> runs = pg::text_runs("שלום Version 1.0.0 עולם", 40);
  ASSERT_EQ(runs.size(), 3u);
  // Runs are listed as they stand on the picture, so the sample's last word comes first. Each
  // space beside the Latin text belongs to the Hebrew run, and text within a run stays in reading
  // order.
  EXPECT_EQ(runs[0].text, " עולם");
  EXPECT_EQ(runs[1].text, "Version 1.0.0");
  EXPECT_EQ(runs[2].text, "שלום ");
  EXPECT_TRUE(runs[0].right_to_left && !runs[1].right_to_left && runs[2].right_to_left);
  EXPECT_EQ(runs[1].script, "Latn");
  EXPECT_EQ(runs[2].script, "Hebr");
  EXPECT_LT(runs[0].x, runs[1].x);
  EXPECT_LT(runs[1].x, runs[2].x);
}

TEST(PictureText, SumsKeepTheirOrderInEveryLanguage) {
  InHebrew hebrew;
  std::vector<pg::PlacedRun> turned = pg::text_runs("1 + 2 = 3", 40);
  EXPECT_EQ(turned.front().text, "3") << "the plain algorithm turns a sum round";
  // The third argument keeps the written order: the same string, still under Hebrew shaping, now
  // gives a single run.
  std::vector<pg::PlacedRun> sum = pg::text_runs("1 + 2 = 3", 40, true);
  ASSERT_EQ(sum.size(), 1u);
  EXPECT_EQ(sum[0].text, "1 + 2 = 3");
  EXPECT_FALSE(sum[0].right_to_left);
  // Arabic-Indic numbers with the signs between them, and an Arabic
  // question mark, stand as written too.
  std::vector<pg::PlacedRun> arabic = pg::text_runs("٥ - ٢ = ؟", 40, true);
  // The number of runs is left open here; only their joined text and direction must match the
  // input.
  std::string shown;
  for (const pg::PlacedRun& r : arabic) {
    EXPECT_FALSE(r.right_to_left) << r.text;
    shown += r.text;
  }
  EXPECT_EQ(shown, "٥ - ٢ = ؟");
}

TEST(Spelling, RespellingsMatchWholeWordsOfAnyScript) {
  pg::Voice v;
  v.respell = {{"Scooter", "Scùter"}, {"Iglù", "Iglu"}, {"J", "i lunga"}, {"שלום", "shalom"}};
  struct Row {
    const char *in, *out;
  };
  // A hex escape swallows every hex digit after it, so the broken byte and the "e" are separate
  // literals.
  const Row rows[] = {
      {"Le Scooter!", "Le Scùter!"},
      {"Scooters", "Scooters"},          // a whole word only
      {"Iglù, Iglùs", "Iglu, Iglùs"},    // an accented letter is part of its word
      {"J, come Jet", "i lunga, come Jet"},
      {"<say-as>J</say-as>", "<say-as>i lunga</say-as>"},
      {"שלום 2", "shalom 2"},
      {"Ein\xff" "e", "Ein\xef\xbf\xbd" "e"},  // a broken byte is a replacement character, never half a letter
  };
  for (const Row& r : rows) EXPECT_EQ(pg::respelt(r.in, v), r.out) << r.in;
}

TEST(Spelling, FestivalGetsItsEncodingAndHearsWhatItCannotSay) {
  pg::Voice italian;
  italian.latin1 = true;
  // Both strings are reused across the calls, so each call must replace what the last one left
  // there.
  std::string out, lost;
  EXPECT_TRUE(pg::festival_text("Più, Iglù", italian, out, lost));
  EXPECT_EQ(out, "Pi\xf9, Igl\xf9");
  EXPECT_TRUE(pg::festival_text("C’è l’œuf", italian, out, lost)) << "typographic signs have plain twins";
  // Latin-1 has neither the curly apostrophe nor œ, so they become ' and oe, while è fits in the
  // one byte E8.
  EXPECT_EQ(out, "C'\xe8 l'oeuf");
  EXPECT_FALSE(pg::festival_text("Ciao ש ש ж", italian, out, lost));
  EXPECT_EQ(lost, "שж") << "each letter it cannot say, once";
  pg::Voice english;
  EXPECT_FALSE(pg::festival_text("Café", english, out, lost)) << "the English voice reads ASCII";
  EXPECT_EQ(lost, "é");
}

// Gives the command's exit code, or -1 when it did not exit normally, which matches no code
// expected below.
int run(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Packgen, HelpAndUnknownOptionsWriteNoPack) {
  fs::path dir = fs::temp_directory_path() / ("packgen-args-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The command runs inside the fresh directory, so an argument mistaken for OUT_DIR would leave
  // its folder there for the last check to find.
  const std::string in = "cd '" + dir.string() + "' && '" PLAYDESK_PACKGEN "' ";
  EXPECT_EQ(run(in + "--help > help.txt"), 0);
  std::FILE* f = std::fopen((dir / "help.txt").c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[128] = {};
  EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
  std::fclose(f);
  EXPECT_EQ(std::string(line).rfind("usage: packgen OUT_DIR", 0), 0u) << line;
  EXPECT_EQ(run(in + "--hlep 2> /dev/null"), 2);
  EXPECT_EQ(run(in + "one two 2> /dev/null"), 2);
  for (const char* made : {"--help", "--hlep", "one", "two"}) EXPECT_FALSE(fs::exists(dir / made)) << made;
  fs::remove_all(dir);
}

}  // namespace
