// The letterbox: where the picture sits in a window of any shape, how window
// positions map back into the frame, and the window sizes the host picks.
#include <gtest/gtest.h>

#include "host/letterbox.h"

using host::PixelRect;

TEST(Letterbox, FitKeepsTheLaunchAspectRatioCentred) {
  struct Case {
    eng::Size content;
    int w, h;
    PixelRect fit;
  } cases[] = {
      {{1024, 768}, 1024, 768, {0, 0, 1024, 768}},     // equal
      {{1024, 768}, 2048, 1536, {0, 0, 2048, 1536}},   // equal, larger
      {{1024, 768}, 1920, 1080, {240, 0, 1440, 1080}}, // wider: bars left and right
      {{1024, 768}, 1024, 1024, {0, 128, 1024, 768}},  // taller: bars above and below
      {{1024, 768}, 768, 1024, {0, 224, 768, 576}},    // portrait window
      {{1920, 1080}, 1280, 720, {0, 0, 1280, 720}},    // same shape, no rounding bar
      {{1920, 1080}, 1920, 1200, {0, 60, 1920, 1080}},
      {{1366, 768}, 1024, 768, {0, 96, 1024, 576}},
      {{1024, 768}, 1, 1000, {0, 499, 1, 1}},           // never narrower than a pixel
      {{1024, 768}, 0, 768, {}},                        // a minimised window
      {{0, 0}, 800, 600, {}},
  };
  for (const Case& c : cases) {
    PixelRect r = host::fitRect(c.content, c.w, c.h);
    EXPECT_EQ(r, c.fit) << c.content.width << "x" << c.content.height << " in " << c.w << "x" << c.h << ": got "
                        << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

TEST(Letterbox, WindowPositionsMapThroughTheFit) {
  const eng::Size frame{1024, 768};
  struct Case {
    int w, h;        // the window
    eng::Vec2 at;    // a window position
    bool clamp;
    bool inside;     // false: off the picture, dropped
    eng::Vec2 want;  // in frame pixels
  } cases[] = {
      {1024, 768, {300, 168}, false, true, {300, 168}},
      {2048, 1536, {600, 336}, false, true, {300, 168}},
      {1366, 768, {171 + 300, 168}, false, true, {300, 168}},  // wider: the picture starts at 171
      {1366, 768, {100, 168}, false, false, {}},               // on the left bar
      {1366, 768, {100, 168}, true, true, {0, 168}},           // a drag into it stops at the edge
      {768, 1024, {384, 224}, false, true, {512, 0}},          // portrait: the picture's top edge
      {768, 1024, {384, 100}, false, false, {}},
      {768, 1024, {384, 1000}, true, true, {512, 768}},
      {1024, 1024, {1024, 896}, false, true, {1024, 768}},     // the far corner is still on it
  };
  for (const Case& c : cases) {
    PixelRect fit = host::fitRect(frame, c.w, c.h);
    auto got = host::windowToFrame(c.at, fit, frame, c.clamp);
    ASSERT_EQ(got.has_value(), c.inside) << c.w << "x" << c.h << " at " << c.at.x << "," << c.at.y;
    if (!got) continue;
    EXPECT_NEAR(got->x, c.want.x, 1.0f) << c.w << "x" << c.h << " at " << c.at.x << "," << c.at.y;
    EXPECT_NEAR(got->y, c.want.y, 1.0f) << c.w << "x" << c.h << " at " << c.at.x << "," << c.at.y;
  }
  EXPECT_FALSE(host::windowToFrame({0, 0}, {}, frame, true)) << "no picture, no touch";
}

TEST(Letterbox, TheDesktopFrameIsLandscapeAndTheWindowFitsOnTheScreen) {
  EXPECT_EQ(host::landscapeFrame({768, 1024}), (eng::Size{1024, 768}));
  EXPECT_EQ(host::landscapeFrame({1080, 1920}), (eng::Size{1920, 1080}));
  EXPECT_EQ(host::landscapeFrame({1024, 768}), (eng::Size{1024, 768}));
  EXPECT_EQ(host::landscapeFrame({800, 800}), (eng::Size{800, 800}));

  struct Case {
    eng::Size wanted;
    int usableW, usableH;
  } cases[] = {
      {{1024, 768}, 1920, 1050},   // fits as it is
      {{1920, 1080}, 1920, 1050},  // the screen's own size: shrunk to leave room for borders
      {{2560, 1440}, 1366, 740},
      {{768, 1024}, 1280, 800},    // portrait
  };
  for (const Case& c : cases) {
    eng::Size s = host::windowOnScreen(c.wanted, c.usableW, c.usableH);
    SCOPED_TRACE(std::to_string(c.wanted.width) + "x" + std::to_string(c.wanted.height));
    EXPECT_LT(s.width, c.usableW);
    EXPECT_LT(s.height, c.usableH);
    EXPECT_NEAR(s.width / s.height, c.wanted.width / c.wanted.height, 0.01) << "shape kept";
    if (c.wanted.width < c.usableW * 0.9f && c.wanted.height < c.usableH * 0.9f) {
      EXPECT_EQ(s, c.wanted);
    }
  }
  EXPECT_EQ(host::windowOnScreen({1024, 768}, 0, 0), (eng::Size{1024, 768})) << "screen unknown: as asked";
}
