// The monkey: random play over every hub entry, and the bound it holds the
// screens to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "host/monkey.h"
#include "host/options.h"
#include "host/session.h"
#include "host_support.h"

using namespace hosttest;
namespace fs = std::filesystem;

TEST(Monkey, PlaysEveryHubEntryAndLeavesThePicturesFolderAlone) {
  TempDir tmp;
  std::string pictures = tmp / "pictures";
  // The folder is named but not created, so if it exists at the end, the run made it. The variable
  // is unset before the first ASSERT, which could return early and leave it set for later tests.
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  // Three seconds of play for each of the nineteen entries.
  Outcome r = runProgram({"--headless", "--monkey", "57", "--seed", "3", "--data", tmp / "data"});
  unsetenv("XDG_PICTURES_DIR");
  ASSERT_EQ(r.code, 0) << r.err;
  // The summary lists the screens shown: "... screens (Main_Level, Abc, ...); ..."
  std::set<std::string> shown;
  // If "screens (" is absent, from is npos and the second find gives npos too, so one check on to
  // covers both. The 9 below is the length of "screens (".
  size_t from = r.out.find("screens ("), to = r.out.find(");", from);
  ASSERT_NE(to, std::string::npos) << r.out;
  std::string list = r.out.substr(from + 9, to - from - 9);
  // The last name has no comma after it, so min takes the list's end and the next at lies past it.
  // "Main_Level, Abc" is 15 characters long: at goes 0, 12, 17.
  for (size_t at = 0; at <= list.size();) {
    size_t comma = std::min(list.find(", ", at), list.size());
    shown.insert(list.substr(at, comma - at));
    at = comma + 2;
  }
  for (const char* screen : {"Abc", "number_view", "Shape_view", "color_view", "Vehicle_view", "Fruit_view",
                             "Animal_View", "body_part", "ABC_Shadow", "Draw_Level", "Piano", "Matching_obj",
                             "Maching_Pair", "Puzzle_level", "Math_View", "Ballon_pop", "Fruit_Cut", "Car_Run",
                             "Pipe_view"})
    EXPECT_TRUE(shown.count(screen)) << screen << " in: " << r.out;
  EXPECT_FALSE(fs::exists(pictures)) << "shared and saved pictures stay in the monkey's own folder";
}

TEST(Monkey, AScreenPastTheBoundFailsNamingIt) {
  TempDir tmp;
  host::Options o;
  o.data = tmp / "data";
  o.seed = 1;
  host::Session session(o, o.frame, nullptr, [] {});
  session.launch();
  // The bound of 12 nodes is set low so that the run fails within its two seconds.
  host::MonkeyOptions m{.seconds = 2, .seed = 1, .maxNodes = 12, .entries = {19}};
  host::MonkeyResult r = host::runMonkey(session, m);
  ASSERT_FALSE(r.ok);
  ASSERT_FALSE(r.screens.empty());
  // The screen that broke the bound is the last one listed, so the message must name
  // screens.back().
  EXPECT_NE(r.failure.find("the screen " + r.screens.back() + " grew to"), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("at most 12"), std::string::npos) << r.failure;

  testing::internal::CaptureStderr();
  EXPECT_EQ(host::runMonkeyMain(session, m), 3);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("(seed 1)"), std::string::npos) << "the seed repeats the run";
}

TEST(Monkey, SecondsAreChecked) {
  std::string error;
  auto o = host::parseOptions({"--monkey", "2.5"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->monkey, 2.5);
  // The last case has valid seconds and is refused for the --script beside them; the message must
  // still name --monkey.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--monkey", "0"}, {"--monkey", "-3"},
                                       {"--monkey", "nan"}, {"--monkey", "1e9"}, {"--monkey", "ten"},
                                       {"--monkey", "5", "--script", "a"}}) {
    EXPECT_FALSE(host::parseOptions(bad, error)) << bad[1];
    EXPECT_NE(error.find("--monkey"), std::string::npos) << error;
  }
}
