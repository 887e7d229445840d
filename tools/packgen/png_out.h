// Writing the pack's pictures as PNG: as drawn (1x, byte for byte what it
// always was), or in the smallest form that looks the same (the 2x copies):
// an indexed palette when one fits the picture within an error no eye can
// tell, and the strongest deflate.
#pragma once

#include <cairo.h>

#include <string>

namespace pg {

struct PngForms {
  size_t drawn = 0;     // as cairo writes it
  size_t deflated = 0;  // true colour, deflate level 9, the best filter
  size_t smallest = 0;  // the palette form where it passes, else `deflated`
  bool palette = false;
  double meanError = 0, worstError = 0;  // of the palette form, in 0..255 per channel
};

// Writes `s` to `path` in its smallest form; `forms` (when given) gets the
// byte counts of each form.
bool write_small_png(cairo_surface_t* s, const std::string& path, PngForms* forms = nullptr);

}  // namespace pg
