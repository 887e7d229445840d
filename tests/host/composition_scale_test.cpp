// How a window chooses the scale it composes at.
#include <gtest/gtest.h>

#include "host/composition_scale.h"

TEST(CompositionScale, TheScreensScaleInQuarterSteps) {
  struct Row {
    int fitW, fitH, designW, designH;
    float want;
  };
  const Row rows[] = {
      {1024, 768, 1024, 768, 1},     {800, 600, 1024, 768, 1},       // smaller than design: never below 1
      {1440, 1080, 1024, 768, 1.5f}, {2133, 1600, 1024, 768, 2},     // 1080p, a 2560x1600 tablet
      {3840, 2160, 1365, 768, 2.75f}, {16000, 12000, 1024, 768, 4},  // 4K at 16:9; at most 4
      {0, 0, 1024, 768, 1},
  };
  for (const Row& r : rows)
    EXPECT_EQ(host::screenScale(r.fitW, r.fitH, r.designW, r.designH), r.want) << r.fitW << "x" << r.fitH;
}

TEST(CompositionScale, StepsDownWhenFramesCostTooMuchAndBackUpWhenStill) {
  host::ScaleChooser c(9.0);
  float s = 2.75f;
  // Cheap frames keep the screen's scale.
  for (int i = 0; i < 100; ++i) s = c.next(2.75f, s, 4.0, true);
  EXPECT_EQ(s, 2.75f);
  // A car run at 4K: 30 ms a frame at 2.75; the cost follows the pixels.
  auto cost = [](float scale) { return 30.0 * (scale / 2.75) * (scale / 2.75); };
  for (int i = 0; i < 200; ++i) s = c.next(2.75f, s, cost(s), true);
  EXPECT_LT(cost(s), 9.0) << "within the budget at " << s;
  EXPECT_GE(s, 1.0f);
  EXPECT_GT(cost(s + 0.25f), 9.0 * 0.6) << "not lower than it needs: " << s;
  // Never below 1, however slow.
  host::ScaleChooser slow(9.0);
  float t = 2;
  for (int i = 0; i < 100; ++i) t = slow.next(2, t, 100, true);
  EXPECT_EQ(t, 1.0f);
  // The screen stands still: back up to the screen's scale.
  for (int i = 0; i < 30; ++i) s = c.next(2.75f, s, 0, false);
  EXPECT_EQ(s, 2.75f);
  // The window shrank: at once to its scale.
  EXPECT_EQ(c.next(1.5f, 2.75f, 4, true), 1.5f);
}
