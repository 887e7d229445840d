#include "png_out.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace pg {
namespace {

using Rgba = std::array<uint8_t, 4>;

uint32_t key(const Rgba& c) { return uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | c[3]; }

// Straight RGBA from cairo's premultiplied ARGB.
std::vector<Rgba> straight(cairo_surface_t* s, int& w, int& h) {
  cairo_surface_flush(s);
  w = cairo_image_surface_get_width(s);
  h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<Rgba> out(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      auto un = [a](uint32_t c) { return uint8_t(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a)); };
      out[size_t(y) * w + x] = {un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255), uint8_t(a)};
    }
  }
  return out;
}

// The distance the eye sees: colour counts as much as it shows (by alpha).
double distance(const Rgba& a, const Rgba& b) {
  double wa = (a[3] + b[3]) / 510.0, d = 0;
  for (int k = 0; k < 3; ++k) d += std::pow((a[k] - b[k]) * wa, 2);
  d += std::pow(double(a[3] - b[3]), 2);
  return d;
}

struct Colour {
  Rgba c;
  uint32_t count;
};

// Median cut over the picture's colours, weighted by how often each shows.
std::vector<Rgba> palette_for(std::vector<Colour> colours, size_t most) {
  struct Box {
    size_t begin, end;
  };
  std::vector<Box> boxes{{0, colours.size()}};
  auto spread = [&](const Box& b, int& channel) {
    double best = -1;
    for (int k = 0; k < 4; ++k) {
      uint8_t lo = 255, hi = 0;
      for (size_t i = b.begin; i < b.end; ++i) lo = std::min(lo, colours[i].c[k]), hi = std::max(hi, colours[i].c[k]);
      double weight = 0;
      for (size_t i = b.begin; i < b.end; ++i) weight += colours[i].count;
      double v = double(hi - lo) * std::sqrt(weight);
      if (v > best) best = v, channel = k;
    }
    return best;
  };
  while (boxes.size() < most) {
    size_t pick = 0;
    int channel = 0;
    double best = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].end - boxes[i].begin < 2) continue;
      int ch = 0;
      double v = spread(boxes[i], ch);
      if (v > best) best = v, pick = i, channel = ch;
    }
    if (best <= 0) break;
    Box b = boxes[pick];
    std::sort(colours.begin() + long(b.begin), colours.begin() + long(b.end),
              [channel](const Colour& x, const Colour& y) { return x.c[channel] < y.c[channel]; });
    double total = 0, half = 0;
    for (size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
    size_t cut = b.begin + 1;
    for (size_t i = b.begin; i < b.end - 1; ++i) {
      half += colours[i].count;
      cut = i + 1;
      if (half >= total / 2) break;
    }
    boxes[pick] = {b.begin, cut};
    boxes.push_back({cut, b.end});
  }
  std::vector<Rgba> out;
  for (const Box& b : boxes) {
    double sum[4] = {}, n = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      for (int k = 0; k < 4; ++k) sum[k] += double(colours[i].c[k]) * colours[i].count;
      n += colours[i].count;
    }
    Rgba c{};
    for (int k = 0; k < 4; ++k) c[k] = uint8_t(std::lround(sum[k] / n));
    out.push_back(c);
  }
  return out;
}

struct Sink {
  std::string bytes;
};

bool encode(const std::vector<Rgba>& pixels, int w, int h, const std::vector<Rgba>* palette,
            const std::vector<uint8_t>* indices, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  Sink sink;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(
      png, &sink, [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<Sink*>(png_get_io_ptr(p))->bytes.append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  if (palette) {
    std::vector<png_color> colours;
    std::vector<png_byte> alpha;
    for (const Rgba& c : *palette) {
      colours.push_back({c[0], c[1], c[2]});
      alpha.push_back(c[3]);
    }
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
    // Indexed rows deflate best unfiltered.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(indices->data() + size_t(y) * w));
  } else {
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_ALL_FILTERS);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
      png_write_row(png, reinterpret_cast<png_bytep>(const_cast<Rgba*>(pixels.data() + size_t(y) * w)));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  out = std::move(sink.bytes);
  return true;
}

size_t drawn_bytes(cairo_surface_t* s) {
  size_t n = 0;
  cairo_surface_write_to_png_stream(
      s, [](void* c, const unsigned char*, unsigned int len) {
        *static_cast<size_t*>(c) += len;
        return CAIRO_STATUS_SUCCESS;
      },
      &n);
  return n;
}

}  // namespace

// Accepted when the palette form is off by less than a level on average and
// by at most kWorst on any pixel's channel: flat art with soft edges passes;
// a wide gradient does not and stays in true colour.
constexpr double kMean = 1.0, kWorst = 24;

bool write_small_png(cairo_surface_t* s, const std::string& path, PngForms* forms) {
  int w = 0, h = 0;
  std::vector<Rgba> pixels = straight(s, w, h);
  std::string deflated, best;
  if (!encode(pixels, w, h, nullptr, nullptr, deflated)) return false;
  best = deflated;
  PngForms f;
  f.deflated = deflated.size();
  if (forms) f.drawn = drawn_bytes(s);
  std::unordered_map<uint32_t, uint32_t> counts;
  for (const Rgba& c : pixels) ++counts[key(c)];
  std::vector<Colour> colours;
  colours.reserve(counts.size());
  for (auto [k, n] : counts) colours.push_back({Rgba{uint8_t(k >> 24), uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}, n});
  std::vector<Rgba> palette = palette_for(colours, 256);
  std::unordered_map<uint32_t, uint8_t> nearest;
  double errorSum = 0, worst = 0;
  for (const Colour& c : colours) {
    size_t pick = 0;
    double d = 1e300;
    for (size_t i = 0; i < palette.size(); ++i) {
      double e = distance(c.c, palette[i]);
      if (e < d) d = e, pick = i;
    }
    nearest[key(c.c)] = uint8_t(pick);
    const Rgba& p = palette[pick];
    double shown = c.c[3] / 255.0;
    for (int k = 0; k < 4; ++k) {
      double e = std::abs(double(c.c[k]) - p[k]) * (k < 3 ? std::max(shown, p[3] / 255.0) : 1.0);
      errorSum += e * c.count;
      worst = std::max(worst, e);
    }
  }
  f.meanError = errorSum / (4.0 * double(pixels.size()));
  f.worstError = worst;
  if (f.meanError < kMean && worst <= kWorst) {
    std::vector<uint8_t> indices(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) indices[i] = nearest[key(pixels[i])];
    std::string indexed;
    if (encode(pixels, w, h, &palette, &indices, indexed) && indexed.size() < best.size()) {
      best = std::move(indexed);
      f.palette = true;
    }
  }
  f.smallest = best.size();
  if (forms) *forms = f;
  if (path.empty()) return true;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(best.data(), 1, best.size(), out) == best.size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace pg
