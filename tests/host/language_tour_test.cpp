// A tour in each language: it runs through, lacks nothing of its language,
// and its title shows the language's words where English's shows English.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "host_support.h"

namespace fs = std::filesystem;
using namespace hosttest;

namespace {

class LanguageTour : public ::testing::TestWithParam<const char*> {};

// Pixels that differ between two shots inside a box (design units, top left).
int differing(const eng::Texture& a, const eng::Texture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST_P(LanguageTour, ShowsTheLanguageOnEveryScreenAndLacksNothing) {
  const std::string code = GetParam();
  TempDir tmp;
  // English's title, at the moment the tour takes it.
  writeFile(tmp / "title.txt", "wait 1.5\nshot " + tmp / "en.png" + "\n");
  Outcome en = runInProcess({"--headless", "--lang", "en", "--data", tmp / "data-en", "--script", tmp / "title.txt"});
  ASSERT_EQ(en.code, 0) << en.err;

  Outcome r = runInProcess({"--headless", "--lang", code, "--data", tmp / "data", "--tour", tmp / "tour"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.find("lacks"), std::string::npos) << r.out;
  EXPECT_NE(readFile(tmp / "tour/index.html").find("(" + code + ")"), std::string::npos);
  EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

  std::string error;
  auto theirs = eng::decodePngFile(tmp / "tour/01-Main_Screen.png", &error);
  auto ours = eng::decodePngFile(tmp / "en.png", &error);
  ASSERT_TRUE(theirs && ours) << error;
  ASSERT_TRUE(theirs->ready() && ours->ready());
  // The Play button's word and the language button's code.
  EXPECT_GT(differing(*theirs, *ours, 440, 505, 620, 565), 200) << "Play in " << code;
  EXPECT_GT(differing(*theirs, *ours, 790, 60, 870, 100), 50) << "the language's code";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTour, ::testing::Values("fr", "es", "de", "pt", "it", "ar", "hi"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
