// The two-pass bilinear scaler against pixman's bilinear filter with padded
// edges (what the window showed before it), over a table of shapes; and
// drawing part of the output, or just what a change reaches, giving the very
// pixels a whole scale gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/scaler.h"
#include "engine/render/stretch.h"

using eng::BilinearScaler;
using eng::PixelBox;

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

Picture noise(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Picture p{w, h, std::vector<uint32_t>(size_t(w) * h)};
  for (auto& v : p.px) v = 0xff000000u | (rng() & 0xffffff);
  return p;
}

// pixman's bilinear filter with padded edges, as saved pictures are stretched.
Picture byPixman(const Picture& src, int w, int h) {
  eng::Texture t;
  t.width = src.w;
  t.height = src.h;
  t.pixels = src.px;
  return {w, h, eng::stretched(t, w, h).pixels};
}

Picture byScaler(BilinearScaler& scaler, const Picture& src, int w, int h, PixelBox part = {0, 0, 1 << 20, 1 << 20}) {
  Picture out{w, h, std::vector<uint32_t>(size_t(w) * h, 0x12345678u)};
  scaler.setSizes(src.w, src.h, w, h);
  scaler.scale(src.px.data(), src.w, out.px.data(), w, part);
  return out;
}

int channelDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int c = 0; c < 32; c += 8) most = std::max(most, std::abs(int((a >> c) & 255) - int((b >> c) & 255)));
  return most;
}

struct Shape {
  const char* name;
  int srcW, srcH, dstW, dstH;
};
const Shape kShapes[] = {
    {"uniform 2.5", 32, 24, 80, 60},
    {"squeezed like 1920x1080", 64, 48, 120, 68},
    {"squeezed like 3840x2160", 64, 48, 240, 135},
    {"integer 3", 16, 12, 48, 36},
    {"portrait", 24, 32, 45, 80},
    {"one to one", 17, 13, 17, 13},
    {"odd sizes", 37, 29, 101, 67},
    {"smaller", 40, 30, 25, 19},
    {"one pixel across", 1, 5, 7, 9},
};

}  // namespace

TEST(BilinearScaler, LooksLikePixmansBilinearEdgesIncluded) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Picture src = noise(s.srcW, s.srcH, 7);
    BilinearScaler scaler;
    Picture ours = byScaler(scaler, src, s.dstW, s.dstH);
    Picture theirs = byPixman(src, s.dstW, s.dstH);
    int most = 0, atX = 0, atY = 0;
    for (int y = 0; y < s.dstH; ++y)
      for (int x = 0; x < s.dstW; ++x)
        if (int d = channelDifference(ours.at(x, y), theirs.at(x, y)); d > most) most = d, atX = x, atY = y;
    EXPECT_LE(most, 2) << "at " << atX << "," << atY;
    // The corners are the source's corners: nothing from outside blends in.
    if (s.dstW >= s.srcW && s.dstH >= s.srcH) {
      EXPECT_EQ(ours.at(0, 0), src.at(0, 0));
      EXPECT_EQ(ours.at(s.dstW - 1, s.dstH - 1), src.at(s.srcW - 1, s.srcH - 1));
    }
  }
}

TEST(BilinearScaler, PartsAndReachGiveTheWholeScalesPixels) {
  std::mt19937 rng(3);
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    BilinearScaler scaler;
    Picture src = noise(s.srcW, s.srcH, 11);
    Picture whole = byScaler(scaler, src, s.dstW, s.dstH);

    // A part is drawn exactly as in the whole, and nothing outside it.
    PixelBox part{s.dstW / 3, s.dstH / 4, s.dstW / 2 + 1, s.dstH / 2 + 1};
    Picture some = byScaler(scaler, src, s.dstW, s.dstH, part);
    for (int y = 0; y < s.dstH; ++y)
      for (int x = 0; x < s.dstW; ++x) {
        bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
        ASSERT_EQ(some.at(x, y), inside ? whole.at(x, y) : 0x12345678u) << x << "," << y;
      }

    // Small changes anywhere, edges too: redrawing only their reach over
    // the old picture gives the new whole picture.
    for (int round = 0; round < 12; ++round) {
      PixelBox changed{int(rng() % s.srcW), int(rng() % s.srcH), 1 + int(rng() % 3), 1 + int(rng() % 2)};
      if (round == 0) changed = {0, 0, 1, 1};
      if (round == 1) changed = {s.srcW - 1, s.srcH - 1, 1, 1};
      changed.w = std::min(changed.w, s.srcW - changed.x);
      changed.h = std::min(changed.h, s.srcH - changed.y);
      for (int y = changed.y; y < changed.y + changed.h; ++y)
        for (int x = changed.x; x < changed.x + changed.w; ++x) src.px[size_t(y) * s.srcW + x] ^= 0x00a05f3cu;
      scaler.scale(src.px.data(), src.w, whole.px.data(), s.dstW, scaler.reach(changed));
      Picture fresh = byScaler(scaler, src, s.dstW, s.dstH);
      for (int y = 0; y < s.dstH; ++y)
        for (int x = 0; x < s.dstW; ++x)
          ASSERT_EQ(whole.at(x, y), fresh.at(x, y)) << "round " << round << " at " << x << "," << y << " after a change at "
                                                    << changed.x << "," << changed.y << " " << changed.w << "x" << changed.h;
    }
  }
}

// What is left to scale once the frame is composed at the window's own
// scale (2048 x 1536 into 2560 x 1600): a one-pixel step stays one output
// pixel soft wherever it falls, where a bilinear filter spreads it over two.
TEST(BilinearScaler, ASlightEnlargementKeepsAStepOnePixelSoft) {
  const Shape shapes[] = {{"across, by a quarter", 2048, 4, 2560, 4}, {"down, by a 24th", 4, 1536, 4, 1600}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    bool across = s.srcW != s.dstW;
    int from = across ? s.srcW : s.srcH;
    for (int step = 1; step < from; step += 7) {
      Picture src{s.srcW, s.srcH, std::vector<uint32_t>(size_t(s.srcW) * s.srcH)};
      for (int y = 0; y < s.srcH; ++y)
        for (int x = 0; x < s.srcW; ++x) src.px[size_t(y) * s.srcW + x] = (across ? x : y) < step ? 0xff000000u : 0xffffffffu;
      BilinearScaler scaler;
      Picture out = byScaler(scaler, src, s.dstW, s.dstH);
      int between = 0, to = across ? s.dstW : s.dstH;
      for (int i = 0; i < to; ++i) {
        uint32_t v = across ? out.at(i, 1) : out.at(1, i);
        if (v != 0xff000000u && v != 0xffffffffu) ++between;
      }
      ASSERT_LE(between, 1) << "a step at " << step;
    }
  }
}
