// How a window chooses the scale it composes at.
#include <gtest/gtest.h>

#include "host/composition_scale.h"

TEST(CompositionScale, TheFrameTakesTheScreensPixelsOnEachAxis) {
  struct Row {
    int fitW, fitH, designW, designH;
    eng::Vec2 want;
  };
  const Row rows[] = {
      {1024, 768, 1024, 768, {1, 1}},        {800, 600, 1024, 768, {1, 1}},  // smaller than design: never below 1
      {1440, 1080, 1024, 768, {1.40625f, 1.40625f}},                         // 1080p at 4:3
      {2560, 1600, 1024, 768, {2.5f, 1600.0f / 768}},                        // a 2560x1600 tablet
      {1280, 720, 1024, 768, {1.25f, 1}},                                    // wider than the design, not taller
      {3840, 2160, 1024, 768, {3.75f, 2.8125f}}, {16000, 12000, 1024, 768, {4, 4}},  // 4K; at most 4
      {0, 0, 1024, 768, {1, 1}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(host::screenScale(r.fitW, r.fitH, r.designW, r.designH), r.want) << r.fitW << "x" << r.fitH;
}

TEST(CompositionScale, ALowerLevelLowersBothAxesAlikeAndNeitherBelowOne) {
  struct Row {
    eng::Vec2 target;
    float level;
    eng::Vec2 want;
  };
  const Row rows[] = {
      {{2.5f, 2}, 2.5f, {2.5f, 2}},   // the screen's own
      {{2.5f, 2}, 2, {2, 1.6f}},      // a fifth fewer pixels each way
      {{2.5f, 2}, 1, {1, 1}},         // the floor: neither below 1
      {{2.5f, 2}, 3, {2.5f, 2}},      // never above the screen's
      {{1.25f, 1}, 1, {1, 1}},
  };
  for (const Row& r : rows) EXPECT_EQ(host::atLevel(r.target, r.level), r.want) << r.level;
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
