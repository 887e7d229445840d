// A run at --density 2 shows the same screens as the 1x run, only sharper:
// each 2x shot shrunk to 1x is close to the 1x shot (same layout), though
// not equal (finer edges, letters and pictures drawn at 2x).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/texture.h"
#include "host_support.h"

using namespace hosttest;

namespace {

struct Difference {
  double mean = 0;     // per channel, 0..255
  double far = 0;      // the share of pixels off by more than 64 in a channel
};

// `sharp` (2w x 2h) averaged down by 2x2 blocks against `plain` (w x h).
Difference compare(const eng::Texture& sharp, const eng::Texture& plain) {
  Difference d;
  size_t n = 0, farOff = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) {
      bool off = false;
      for (int shift = 0; shift < 32; shift += 8) {
        int sum = 0;
        for (int k = 0; k < 4; ++k) sum += int(sharp.pixel(2 * x + k % 2, 2 * y + k / 2) >> shift & 255);
        int e = std::abs((sum + 2) / 4 - int(plain.pixel(x, y) >> shift & 255));
        d.mean += e;
        off = off || e > 64;
      }
      ++n;
      if (off) ++farOff;
    }
  d.mean /= 4.0 * double(n);
  d.far = double(farOff) / double(n);
  return d;
}

}  // namespace

TEST(DensityTour, TheScreensAt2xShrunkAreThe1xScreens) {
  TempDir tmp;
  const char* screens[] = {"title", "hub", "lesson"};
  for (int density : {1, 2}) {
    std::string at = tmp / std::to_string(density) + "-";
    writeFile(tmp / "s.txt", "wait 2\nshot " + at + "title.png\ntap 512 200\nwait 2\nshot " + at +
                                 "hub.png\ntap 141 591\nwait 2\nshot " + at + "lesson.png\n");
    Outcome r = runProgram({"--headless", "--seed", "1", "--density", std::to_string(density), "--data",
                            tmp / "data", "--script", tmp / "s.txt"});
    ASSERT_EQ(r.code, 0) << r.err;
  }
  for (const char* screen : screens) {
    SCOPED_TRACE(screen);
    std::string error;
    auto plain = eng::decodePngFile(tmp / (std::string("1-") + screen + ".png"), &error);
    auto sharp = eng::decodePngFile(tmp / (std::string("2-") + screen + ".png"), &error);
    ASSERT_TRUE(plain && sharp) << error;
    ASSERT_EQ(sharp->width, 2 * plain->width);
    ASSERT_EQ(sharp->height, 2 * plain->height);
    Difference d = compare(*sharp, *plain);
    EXPECT_LT(d.mean, 4.0) << "the same layout";
    EXPECT_LT(d.far, 0.02) << "nothing moved or missing";
    EXPECT_GT(d.mean, 0.0) << "drawn at 2x, not the 1x frame blown up";
  }
}
