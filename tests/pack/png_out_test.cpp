// The 2x copies as the generator writes them and the game reads them back:
// each kind of picture in the form it should take, within what the eye can
// tell of what was drawn.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/render/texture.h"
#include "png_out.h"

namespace fs = std::filesystem;

namespace {

// Returns a surface the caller must destroy. It starts fully transparent, so whatever the callback
// leaves unpainted has alpha 0. The flush finishes pending drawing before the pixels are read
// straight from memory.
cairo_surface_t* drawn(int w, int h, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

// Premultiplied ARGB, as cairo and the game's textures both hold it.
uint32_t at(cairo_surface_t* s, int x, int y) {
  // The stride counts bytes, so the row is found with a byte pointer and only then read as 32-bit
  // pixels.
  const unsigned char* row = cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// Counts from the low byte: 0 is blue, 1 green, 2 red, 3 alpha.
int channel(uint32_t p, int k) { return int(p >> (8 * k)) & 255; }

// Straight RGBA of a premultiplied ARGB pixel, for the generator's measure.
pg::Rgba straight(uint32_t p) {
  int a = channel(p, 3);
  // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
  // 128 = 128. A clear pixel has no colour to recover and becomes 0, which also avoids dividing by
  // zero.
  auto un = [a](int c) { return uint8_t(a ? std::min(255, (c * 255 + a / 2) / a) : 0); };
  return {un(channel(p, 2)), un(channel(p, 1)), un(channel(p, 0)), uint8_t(a)};
}

struct Written {
  std::string bytes;
  pg::PngForms forms;
  eng::TexturePtr read;  // as the game decodes it
  // A PNG's signature (8 bytes), the header chunk's length and type (8) and the width and height
  // (8) come first, so the bit depth is byte 24 and the colour type byte 25. A shorter file gives
  // -1, which matches no expected form.
  int colourType() const { return bytes.size() > 25 ? bytes[25] : -1; }
  int depth() const { return bytes.size() > 24 ? bytes[24] : -1; }
};

// Takes the surface through the disk and back, leaving it for the caller to destroy. Failures here
// don't stop the calling test, so callers must check that the read picture exists before using it.
Written write(cairo_surface_t* s) {
  fs::path path = fs::path(testing::TempDir()) / "png_out_test.png";
  Written w;
  EXPECT_TRUE(pg::write_small_png(s, path.string(), &w.forms));
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  w.bytes = all.str();
  std::string error;
  w.read = eng::decodePng(w.bytes, &error);
  EXPECT_TRUE(w.read) << error;
  fs::remove(path);
  return w;
}

void circle(cairo_t* cr, double x, double y, double r, double red, double green, double blue, double alpha) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, red, green, blue, alpha);
  cairo_fill(cr);
}

struct Case {
  const char* what;
  int w, h;
  std::function<void(cairo_t*)> draw;
  int colourType;  // 3 indexed, 2 RGB, 6 RGBA
  int depth;       // 0: any
  bool exact;      // premultiplied values within 1 (the straight round trip)
};

TEST(SmallPng, EachKindOfPictureTakesItsFormAndReadsBackAsDrawn) {
  const Case cases[] = {
      {"two flat colours, odd width: one bit a pixel", 237, 40,
       [](cairo_t* cr) {
         cairo_set_source_rgb(cr, 1, 1, 1);
         cairo_paint(cr);
         // Whole-pixel edges keep blended colours out, so two remain and one bit is enough. At 237
         // pixels a row takes 29 full bytes and 5 bits of another, which tests the unpacking of a
         // partly used last byte.
         cairo_rectangle(cr, 3, 0, 117, 40);
         cairo_set_source_rgb(cr, 0.1, 0.2, 0.6);
         cairo_fill(cr);
       },
       3, 1, true},
      {"flat shapes with soft edges on nothing", 203, 97,
       [](cairo_t* cr) {
         circle(cr, 50, 48, 40, 0.9, 0.2, 0.2, 1);
         // The fractional edges cover pixels only in part, giving blends with the clear ground
         // that the palette must hold too.
         cairo_rectangle(cr, 90.5, 10.25, 100, 60.5);
         cairo_set_source_rgb(cr, 0.2, 0.4, 0.9);
         cairo_fill(cr);
         circle(cr, 150, 60, 30, 1, 0.9, 0.3, 1);
       },
       3, 0, false},
      {"translucent shapes (the palette's alpha)", 120, 80,
       [](cairo_t* cr) {
         // The circles overlap between x 45 and 75, adding a third translucent colour of alpha
         // 0.25 + 0.5 * 0.75 = 0.625.
         circle(cr, 40, 40, 35, 0.1, 0.6, 0.2, 0.5);
         circle(cr, 80, 40, 35, 0.9, 0.1, 0.5, 0.25);
       },
       3, 0, false},
      {"an opaque gradient both ways: lossless, no alpha", 300, 200,
       [](cairo_t* cr) {
         cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 300, 0);
         cairo_pattern_add_color_stop_rgb(g, 0, 1, 0, 0.2);
         cairo_pattern_add_color_stop_rgb(g, 0.5, 0.1, 0.9, 0.4);
         cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.1, 1);
         cairo_set_source(cr, g);
         cairo_paint(cr);
         cairo_pattern_destroy(g);
         // This second gradient has alpha of its own, but lies over an opaque one, so the result
         // stays opaque and needs no alpha channel.
         g = cairo_pattern_create_linear(0, 0, 0, 200);
         cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
         cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.8);
         cairo_set_source(cr, g);
         cairo_paint(cr);
         cairo_pattern_destroy(g);
       },
       2, 8, true},
      {"a translucent wide gradient: lossless", 200, 200,
       [](cairo_t* cr) {
         cairo_pattern_t* g = cairo_pattern_create_radial(100, 100, 0, 100, 100, 100);
         cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0, 1);
         cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0.8, 1, 0.7);
         cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0, 0.8, 0);
         cairo_set_source(cr, g);
         cairo_paint(cr);
         cairo_pattern_destroy(g);
       },
       6, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cairo_surface_t* s = drawn(c.w, c.h, c.draw);
    Written w = write(s);
    ASSERT_TRUE(w.read);
    EXPECT_EQ(w.colourType(), c.colourType);
    if (c.depth) {
      EXPECT_EQ(w.depth(), c.depth);
    }
    EXPECT_EQ(w.forms.smallest, w.bytes.size());
    EXPECT_EQ(w.forms.palette, c.colourType == 3);
    // The sizes must agree before the loop below, which reads the decoded picture at the drawn
    // one's coordinates.
    ASSERT_EQ(w.read->width, c.w);
    ASSERT_EQ(w.read->height, c.h);
    double sum = 0, worst = 0, premultiplied = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        uint32_t was = at(s, x, y), is = w.read->pixel(x, y);
        for (int k = 0; k < 4; ++k) {
          // The generator's measure takes straight colours, while the exact cases are judged on
          // premultiplied values, so both are tracked.
          double e = pg::channel_error(straight(was), straight(is), k);
          sum += e, worst = std::max(worst, e);
          premultiplied = std::max(premultiplied, double(std::abs(channel(was, k) - channel(is, k))));
        }
      }
    if (c.exact) {
      EXPECT_LE(premultiplied, 1);
    }
    // (A level's slack: the game holds its pixels premultiplied.)
    EXPECT_LE(worst, pg::kWorstError + 1);
    // The sum runs over four channels of each pixel, hence the divisor.
    EXPECT_LT(sum / (4.0 * c.w * c.h), pg::kMeanError);
    cairo_surface_destroy(s);
  }
}

// A soft gradient among flat colours: a handful of entries would pass on
// the errors alone, cutting it into bands a child sees; it must come back
// as smooth as it was drawn.
TEST(SmallPng, ASoftGradientAmongFlatColoursIsNotCutIntoBands) {
  cairo_surface_t* s = drawn(160, 240, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.18, 0.16, 0.2);
    cairo_paint(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 220);
    // Each channel falls by 0.07, about 18 levels over 200 rows, or one level every 11 rows. Three
    // flat bands would step by about 6, well over the limit of 2 below.
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.25, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.18, 0.65);
    cairo_rectangle(cr, 40, 20, 40, 200);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 100.5, 20, 30, 200);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    circle(cr, 60, 120, 12, 1, 0.8, 0.1, 1);
  });
  Written w = write(s);
  ASSERT_TRUE(w.read);
  int steepest = 0;
  // Both rows of each compared pair, 22 to 218, stay inside the gradient's rectangle (20 to 220),
  // so its ends don't count as steps.
  for (int y = 22; y < 218; ++y)
    for (int k = 0; k < 3; ++k) {
      int x = 45;  // clear of the circle
      steepest = std::max(steepest, std::abs(channel(w.read->pixel(x, y + 1), k) - channel(w.read->pixel(x, y), k)));
    }
  EXPECT_LE(steepest, 2);
  cairo_surface_destroy(s);
}

TEST(SmallPng, AFewColoursAreKeptExactlyTranslucentOnesFirst) {
  std::vector<pg::Rgba> px;
  const pg::Rgba colours[] = {{255, 0, 0, 255}, {0, 0, 255, 128}, {0, 0, 0, 0}, {10, 200, 30, 255}};
  // Stepping by 7 modulo 4 visits the colours in the order 0, 3, 2, 1, so each occurs 16 times and
  // none of them leads by count.
  for (int i = 0; i < 64; ++i) px.push_back(colours[(i * 7) % 4]);
  pg::Quantised q = pg::quantise(px, 8, 8, 4);
  ASSERT_EQ(q.palette.size(), 4u);
  EXPECT_EQ(q.worstError, 0);
  // The two entries with alpha below 255 must come first. PNG's transparency chunk may stop after
  // the last translucent entry, as the entries beyond it count as opaque.
  EXPECT_LT(q.palette[0][3], 255);
  EXPECT_LT(q.palette[1][3], 255);
  for (size_t i = 0; i < px.size(); ++i) EXPECT_EQ(q.palette[q.indices[i]], px[i]);
}

TEST(SmallPng, AnUnwritablePlaceIsAFailure) {
  cairo_surface_t* s = drawn(4, 4, [](cairo_t* cr) { cairo_paint(cr); });
  // The parent folder doesn't exist, so the file can't be created, and the writer must report that
  // by returning false.
  EXPECT_FALSE(pg::write_small_png(s, (fs::path(testing::TempDir()) / "no-such-folder" / "x.png").string()));
  cairo_surface_destroy(s);
}

}  // namespace
