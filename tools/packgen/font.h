// The game's label font, used for the text drawn into pictures as well; a
// letter it lacks (another script's) is drawn in a system font that has it.
#pragma once

#include <cairo.h>
#include <hb.h>

namespace pg {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* kFontLicencePath = "/usr/share/doc/fonts-comfortaa/copyright";

// One font file as cairo draws it and HarfBuzz shapes it (the same glyph
// numbers), one per drawing thread: a FreeType face must not be shared
// between threads. The shaper's scale is the font's units per em.
struct Face {
  cairo_font_face_t* cairo = nullptr;
  hb_font_t* shaper = nullptr;
  bool has(char32_t c) const;
};

// Comfortaa Bold.
const Face& game_face();
inline cairo_font_face_t* game_font() { return game_face().cairo; }
inline hb_font_t* game_shaper() { return game_face().shaper; }
// The face that draws c: the game's when it has the letter, else a system
// font's that has it (fontconfig), else the game's (which shows a box).
const Face& face_for(char32_t c);

}  // namespace pg
