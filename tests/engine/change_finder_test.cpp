// The change finder against frames with known changes: the boxes cover
// exactly what changed, in bands of 16 rows, a change running on into the
// next band joins the box above it where their columns overlap, and what
// was found is taken as shown.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/change_finder.h"

using eng::ChangeFinder;
using eng::PixelBox;

namespace {

eng::Texture plain(int w, int h) {
  eng::Texture t;
  t.width = w;
  t.height = h;
  t.pixels.assign(size_t(w) * h, 0xff102030u);
  return t;
}

TEST(ChangeFinder, BoxesCoverWhatChangedBandByBand) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;  // x, y
    std::vector<PixelBox> boxes;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 7}}, {{5, 7, 1, 1}}},
      {"two in one band: one box over both", {{3, 2}, {40, 9}}, {{3, 2, 38, 8}}},
      {"across a band's edge, columns overlapping: joined", {{10, 15}, {11, 15}, {11, 16}, {12, 16}}, {{10, 15, 3, 2}}},
      {"across a band's edge, columns apart: two boxes", {{10, 15}, {30, 16}}, {{10, 15, 1, 1}, {30, 16, 1, 1}}},
      {"a band between them unchanged: two boxes", {{10, 1}, {10, 40}}, {{10, 1, 1, 1}, {10, 40, 1, 1}}},
      {"the corners", {{0, 0}, {63, 47}}, {{0, 0, 1, 1}, {63, 47, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Texture frame = plain(64, 48);
    ChangeFinder finder;
    finder.take(frame);
    for (auto [x, y] : c.changed) frame.pixels[size_t(y) * frame.width + x] = 0xffffffffu;
    EXPECT_EQ(finder.changes(frame), c.boxes);
    // Found once, the change counts as shown.
    EXPECT_TRUE(finder.changes(frame).empty());
  }
}

}  // namespace
