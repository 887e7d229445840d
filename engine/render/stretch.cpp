/*
 * Works out a picture size with a window's shape, then resamples a texture to a given size through
 * pixman; the two functions share no state.
 */
#include "engine/render/stretch.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace eng {

PictureSize shownSize(int bufferW, int bufferH, int windowW, int windowH) {
  if (bufferW <= 0 || bufferH <= 0 || windowW <= 0 || windowH <= 0) return {bufferW, bufferH};
  // The larger ratio wins, so neither side falls below the buffer: 1024 x 768 in a 1920 x 1080
  // window takes 0.711, not 0.533.
  double scale = std::max(double(bufferW) / windowW, double(bufferH) / windowH);
  double w = windowW * scale, h = windowH * scale;
  // One factor shrinks both sides, which keeps the shape: 76800 x 768 becomes 8192 x 82.
  double fit = std::min(1.0, double(kMaxPictureSide) / std::max(w, h));
  auto side = [&](double v) { return std::clamp(static_cast<int>(std::lround(v * fit)), 1, int(kMaxPictureSide)); };
  return {side(w), side(h)};
}

Texture stretched(const Texture& from, int w, int h) {
  Texture out;
  out.name = from.name;
  // Waits for pixels still being decoded, since the code below reads them directly.
  from.ready();
  if (w == from.width && h == from.height) {
    out.width = w;
    out.height = h;
    out.pixels = from.pixels;
    return out;
  }
  if (w <= 0 || h <= 0 || from.width <= 0 || from.height <= 0) return out;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  // pixman reads through a const view of the source; it never writes to it.
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, from.width, from.height,
                                                 const_cast<uint32_t*>(from.pixels.data()), from.width * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, out.pixels.data(), w * 4);
  pixman_transform_t t;
  // pixman maps target coordinates back to the source, so doubling the width needs 0.5, not 2.
  pixman_transform_init_scale(&t, pixman_double_to_fixed(double(from.width) / w),
                              pixman_double_to_fixed(double(from.height) / h));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // The edge pixels repeat outward, so the border is not blended with black.
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, w, h);
  // Frees only the pixman wrappers; the vectors keep their pixels.
  pixman_image_unref(src);
  pixman_image_unref(dst);
  return out;
}

}  // namespace eng
