#include "png_out.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace pg {
namespace {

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

void put32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(char((v >> s) & 255));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, libdeflate_crc32(0, body.data(), body.size()));
}

// Rows of bytes as PNG holds them before filtering.
struct Raster {
  std::vector<uint8_t> bytes;
  size_t rowBytes = 0;
  int rows = 0;
  int pixelBytes = 1;  // how far back the filters look
};

uint8_t paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

void filter_row(const Raster& r, int y, int type, uint8_t* out) {
  const uint8_t* row = r.bytes.data() + size_t(y) * r.rowBytes;
  const uint8_t* up = y > 0 ? row - r.rowBytes : nullptr;
  int bpp = r.pixelBytes;
  for (size_t i = 0; i < r.rowBytes; ++i) {
    int a = i >= size_t(bpp) ? row[i - bpp] : 0, b = up ? up[i] : 0, c = up && i >= size_t(bpp) ? up[i - bpp] : 0;
    int pred = 0;
    switch (type) {
      case 1: pred = a; break;
      case 2: pred = b; break;
      case 3: pred = (a + b) / 2; break;
      case 4: pred = paeth(a, b, c); break;
    }
    out[i] = uint8_t(row[i] - pred);
  }
}

// `type` 0..4 for every row, or 5: each row the filter whose bytes add up
// least as signed values (the usual guess at what deflates best).
std::vector<uint8_t> filtered(const Raster& r, int type) {
  std::vector<uint8_t> out(size_t(r.rows) * (r.rowBytes + 1));
  std::vector<uint8_t> trial(r.rowBytes);
  for (int y = 0; y < r.rows; ++y) {
    uint8_t* dst = out.data() + size_t(y) * (r.rowBytes + 1);
    if (type < 5) {
      dst[0] = uint8_t(type);
      filter_row(r, y, type, dst + 1);
      continue;
    }
    uint64_t least = UINT64_MAX;
    for (int t = 0; t < 5; ++t) {
      filter_row(r, y, t, trial.data());
      uint64_t sum = 0;
      for (uint8_t b : trial) sum += b < 128 ? b : 256 - b;
      if (sum < least) {
        least = sum;
        dst[0] = uint8_t(t);
        std::copy(trial.begin(), trial.end(), dst + 1);
      }
    }
  }
  return out;
}

std::string zlib(const std::vector<uint8_t>& data, int level) {
  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> c(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!c) return {};
  std::string out(libdeflate_zlib_compress_bound(c.get(), data.size()), '\0');
  size_t n = libdeflate_zlib_compress(c.get(), data.data(), data.size(), out.data(), out.size());
  out.resize(n);
  return out;
}

// The quick deflate ranks the filters; the strong one packs the winner.
// (Level 12 would take 3 % off the bytes for twice packgen's time.)
constexpr int kQuick = 6, kNine = 9, kStrong = 11;

std::string idat(const Raster& r, const std::vector<int>& filters, bool strong) {
  std::vector<uint8_t> best;
  size_t bestSize = SIZE_MAX;
  for (int f : filters) {
    std::vector<uint8_t> data = filtered(r, f);
    if (filters.size() == 1) return zlib(data, strong ? kStrong : kNine);
    size_t n = zlib(data, kQuick).size();
    if (n < bestSize) bestSize = n, best = std::move(data);
  }
  return zlib(best, strong ? kStrong : kNine);
}

std::string png(int w, int h, int depth, int colourType, const std::string& plte, const std::string& trns,
                const std::string& data) {
  std::string out("\x89PNG\r\n\x1a\n", 8), ihdr;
  put32(ihdr, uint32_t(w));
  put32(ihdr, uint32_t(h));
  ihdr += char(depth);
  ihdr += char(colourType);
  ihdr += std::string(3, '\0');  // deflate, adaptive filtering, not interlaced
  chunk(out, "IHDR", ihdr);
  if (!plte.empty()) chunk(out, "PLTE", plte);
  if (!trns.empty()) chunk(out, "tRNS", trns);
  chunk(out, "IDAT", data);
  chunk(out, "IEND", "");
  return data.empty() ? std::string() : out;
}

std::string true_colour(const std::vector<Rgba>& pixels, int w, int h, bool alpha, const std::vector<int>& filters,
                        bool strong) {
  Raster r;
  r.pixelBytes = alpha ? 4 : 3;
  r.rowBytes = size_t(w) * r.pixelBytes;
  r.rows = h;
  r.bytes.reserve(r.rowBytes * h);
  for (const Rgba& c : pixels) r.bytes.insert(r.bytes.end(), c.begin(), c.begin() + r.pixelBytes);
  return png(w, h, 8, alpha ? 6 : 2, "", "", idat(r, filters, strong));
}

std::string indexed(const Quantised& q, int w, int h, int depth, const std::vector<int>& filters, bool strong) {
  Raster r;
  r.rowBytes = (size_t(w) * depth + 7) / 8;
  r.rows = h;
  r.bytes.assign(r.rowBytes * h, 0);
  const int perByte = 8 / depth;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t i = q.indices[size_t(y) * w + x];
      r.bytes[size_t(y) * r.rowBytes + x / perByte] |= uint8_t(i << (8 - depth * (x % perByte + 1)));
    }
  std::string plte, trns;
  for (const Rgba& c : q.palette) {
    plte.append({char(c[0]), char(c[1]), char(c[2])});
    if (c[3] < 255) trns += char(c[3]);  // translucent entries come first
  }
  return png(w, h, depth, 3, plte, trns, idat(r, filters, strong));
}

int depth_for(size_t colours) { return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8; }

bool opaque(const std::vector<Rgba>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](const Rgba& c) { return c[3] == 255; });
}

// Indexed rows mostly deflate best unfiltered, a vertical gradient's with
// the row above; true colour takes a filter a row.
const std::vector<int> kIndexedFilters{0, 2, 5}, kTrueFilters{5, 0, 2, 4};

}  // namespace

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

std::string encode_true_colour(const std::vector<Rgba>& pixels, int w, int h, bool strong) {
  return true_colour(pixels, w, h, !opaque(pixels), strong ? kTrueFilters : std::vector<int>{5}, strong);
}

std::string encode_indexed(const Quantised& q, int w, int h, bool strong) {
  int depth = depth_for(q.palette.size());
  std::string best = indexed(q, w, h, depth, strong ? kIndexedFilters : std::vector<int>{0}, strong);
  // Packed pixels can deflate worse than whole bytes: try both.
  if (strong && depth < 8) {
    std::string bytes = indexed(q, w, h, 8, kIndexedFilters, strong);
    if (!bytes.empty() && bytes.size() < best.size()) best = std::move(bytes);
  }
  return best;
}

bool decode_png(const std::string& bytes, std::vector<Rgba>& pixels, int& w, int& h) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  w = int(image.width), h = int(image.height);
  pixels.assign(size_t(w) * h, Rgba{});
  bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool write_small_png(cairo_surface_t* s, const std::string& path, PngForms* forms) {
  int w = 0, h = 0;
  std::vector<Rgba> pixels = straight(s, w, h);
  PngForms f;
  Quantised q;
  bool fits = quantise_fewest(pixels, w, h, q);
  std::string best;
  if (forms) {
    // Each step as it would weigh alone on top of the one before; only the
    // bench asks, so the pack itself pays for the last step alone.
    f.drawn = drawn_bytes(s);
    f.deflated = true_colour(pixels, w, h, true, {5}, false).size();
    Quantised q256 = quantise(pixels, w, h, 256);
    f.palette256 = passes(q256) ? std::min(f.deflated, encode_indexed(q256, w, h, false).size()) : f.deflated;
    f.fewest = fits ? std::min(f.deflated, encode_indexed(q, w, h, false).size()) : f.deflated;
    f.opaque = fits && f.fewest < f.deflated ? f.fewest : std::min(f.fewest, encode_true_colour(pixels, w, h, false).size());
  }
  // The strong deflate is most of the time packgen spends: only the form
  // that wins on the quick one gets it (true colour rarely beats a palette).
  if (fits) {
    best = encode_indexed(q, w, h, true);
    if (!best.empty() && encode_true_colour(pixels, w, h, false).size() >= best.size()) {
      f.palette = true;
      f.colours = q.palette.size();
      f.meanError = q.meanError;
      f.worstError = q.worstError;
    } else {
      best.clear();
    }
  }
  if (best.empty()) best = encode_true_colour(pixels, w, h, true);
  if (best.empty()) return false;
  f.smallest = best.size();
  if (forms) {
    f.w = w, f.h = h;
    if (forms->keepPixels) {
      f.keepPixels = true;
      f.before = std::move(pixels);
      int dw = 0, dh = 0;
      if (!decode_png(best, f.after, dw, dh) || dw != w || dh != h) return false;
    }
    *forms = std::move(f);
  }
  if (path.empty()) return true;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(best.data(), 1, best.size(), out) == best.size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace pg
