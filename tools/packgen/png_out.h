// Writing the pack's pictures as PNG: as drawn (1x, byte for byte what it
// always was), or in the smallest form that looks the same (the 2x copies):
// an indexed palette of the fewest colours that fit the picture within an
// error no eye can tell (packed 1, 2 or 4 bits a pixel where few enough),
// true colour without alpha where the picture is opaque, each row filter
// tried and the strongest deflate.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "quantise.h"

namespace pg {

// What each way of writing the picture weighs, each step on top of the one
// before (bench/pack_bytes.sh adds them up).
struct PngForms {
  size_t drawn = 0;      // as cairo writes it
  size_t deflated = 0;   // true colour RGBA, deflate level 9, a filter a row
  size_t palette256 = 0; // a palette of up to 256 colours where it passes
  size_t fewest = 0;     // the fewest colours that pass, packed where few
  size_t opaque = 0;     // and true colour without alpha where opaque
  size_t smallest = 0;   // each filter tried, the strongest deflate: as written
  bool palette = false;
  size_t colours = 0;                    // the palette's, when it has one
  double meanError = 0, worstError = 0;  // of the palette form, in 0..255 per channel
  std::vector<Rgba> before, after;       // the pixels drawn and as written, when `keepPixels`
  int w = 0, h = 0;
  bool keepPixels = false;
};

// What `s` weighs as cairo writes it, as the 1x pictures are written.
size_t drawn_bytes(cairo_surface_t* s);

// Writes `s` to `path` (none when empty) in its smallest form; `forms`
// (when given) gets the byte counts of each form.
bool write_small_png(cairo_surface_t* s, const std::string& path, PngForms* forms = nullptr);

// The PNG bytes for straight RGBA pixels, or for a palette and its indices.
// `strong`: the slow deflate and every filter; else a quick one.
std::string encode_true_colour(const std::vector<Rgba>& pixels, int w, int h, bool strong);
std::string encode_indexed(const Quantised& q, int w, int h, bool strong);

// Straight RGBA as the game's decoder reads `png`; false when it cannot.
bool decode_png(const std::string& png, std::vector<Rgba>& pixels, int& w, int& h);

}  // namespace pg
