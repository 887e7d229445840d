// The game's label font, used for the text drawn into pictures as well.
#pragma once

#include <cairo.h>
#include <hb.h>

namespace pg {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* kFontLicencePath = "/usr/share/doc/fonts-comfortaa/copyright";

// Comfortaa Bold as a cairo font face, one per drawing thread (a FreeType face
// must not be shared between threads).
cairo_font_face_t* game_font();
// The same font for HarfBuzz, which shapes the text (kerning, joined and
// reordered letters, right to left), also one per thread; its scale is the
// font's units per em.
hb_font_t* game_shaper();

}  // namespace pg
