// Lines of both directions: the runs the bidirectional algorithm makes, in
// the order they stand, through FriBidi and through the engine's own pass;
// and a label laying a right-to-left sample out in those runs.
#include <gtest/gtest.h>

#include "engine/base/text_runs.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "harness.h"

using namespace eng;

namespace {

std::string shown(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += "[" + r.text + "|" + (r.rightToLeft ? "rtl" : "ltr") + "|" + r.script + "]";
  return out;
}

TEST(TextRuns, MixedLinesStandInTheOrderTheEyeReadsThem) {
  struct Row {
    const char* text;
    bool rightToLeft;
    const char* runs;  // leftmost first
  };
  const Row rows[] = {
      // Latin and a version number inside Hebrew keep their own order.
      {"שלום Version 1.0.0 עולם", true, "[ עולם|rtl|Hebr][Version 1.0.0|ltr|Latn][שלום |rtl|Hebr]"},
      // Arabic digits after Arabic letters, and a lone "OK".
      {"العدد 42", true, "[42|ltr|Zyyy][العدد |rtl|Arab]"},
      {"OK", true, "[OK|ltr|Latn]"},
      // Inside a right-to-left line a path's first slash goes with the
      // Hebrew, so the boxes give a path a line of its own, left to right.
      {"בתיקייה /home/dana/Pictures", true, "[home/dana/Pictures|ltr|Latn][בתיקייה /|rtl|Hebr]"},
      {"/home/dana/Pictures", false, "[/home/dana/Pictures|ltr|Latn]"},
      // Hebrew inside a left-to-right line, a number after it.
      {"Hello שלום 123", false, "[Hello |ltr|Latn][123|ltr|Zyyy][שלום |rtl|Hebr]"},
      // A sum in a right-to-left paragraph turns round: pictures lay sums
      // out left to right on purpose (see packgen's text()).
      {"1 + 2 = 3", true, "[3|ltr|Zyyy][ = |rtl|Zyyy][2|ltr|Zyyy][ + |rtl|Zyyy][1|ltr|Zyyy]"},
      {"1 + 2 = 3", false, "[1 + 2 = 3|ltr|Zyyy]"},
      {"Français", false, "[Français|ltr|Latn]"},
      {"", true, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(shown(visualRunsBuiltIn(r.text, r.rightToLeft)), r.runs) << "the engine's own pass";
    EXPECT_EQ(shown(visualRuns(r.text, r.rightToLeft)), r.runs) << (bidiIsFriBidi() ? "FriBidi" : "built in");
  }
}

TEST(TextRuns, BrokenUtf8ReadsAsReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("a\xff" "b"), U"a\ufffdb");
  EXPECT_EQ(decodeUtf8("\xc3"), U"\ufffd") << "cut off";
  EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\ufffd\ufffd") << "an overlong slash is not a slash";
  EXPECT_EQ(encodeUtf8(decodeUtf8("Zèbre, 漢, 😀")), "Zèbre, 漢, 😀");
}

// The label cuts the line into those runs, left to right in its texture,
// and draws the letters its font lacks in a system font.
TEST(TextRuns, ALabelLaysARightToLeftSampleOutRunByRun) {
  harness::Harness h;
  auto scene = Scene::create("Test");
  Layer* layer = scene->addChild(Layer::create());
  h.engine().runScene(scene);
  h.engine().setLanguage("", "Hebr", true);
  auto* label = layer->addChild(Label::create("שלום Version 1.0.0 עולם", "ARLRDBD.TTF", 40));
  if (!label->texture()) GTEST_SKIP() << "no font in the pack";
  EXPECT_TRUE(label->rightToLeft()) << "the language's direction";
  const auto& p = label->pieces();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].text, " עולם");
  EXPECT_EQ(p[1].text, "Version 1.0.0");
  EXPECT_EQ(p[2].text, "שלום ");
  EXPECT_TRUE(p[0].rightToLeft && !p[1].rightToLeft && p[2].rightToLeft);
  EXPECT_FALSE(p[1].systemFont) << "the pack's font has Latin";
  for (size_t i = 0; i + 1 < p.size(); ++i) EXPECT_EQ(p[i].x + p[i].width, p[i + 1].x) << "side by side";
  EXPECT_EQ(p.back().x + p.back().width, static_cast<int>(label->contentSize().width));
  if (!FontCache::systemFontPathFor(U'ש').empty()) {
    EXPECT_TRUE(p[0].systemFont && p[2].systemFont) << "Hebrew in a font that has it";
    EXPECT_GT(p[0].width, 20) << "letters, not empty boxes";
  }

  // Told its own direction, the same line reads left to right.
  label->setRightToLeft(false);
  ASSERT_EQ(label->pieces().size(), 3u);
  EXPECT_EQ(label->pieces()[0].text, "שלום");
  EXPECT_EQ(label->pieces()[1].text, " Version 1.0.0 ");
}

}  // namespace
