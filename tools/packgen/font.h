// The game's label font, used for the text drawn into pictures as well; a
// letter it lacks (another script's) is drawn in a system font that has it.
#pragma once

#include <cairo.h>
#include <hb.h>

namespace pg {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* kFontLicencePath = "/usr/share/doc/fonts-comfortaa/copyright";

// A language's own face, from Debian, with its licence: a script the
// game's face lacks, and Latin too, so its screens need no other.
struct LanguageFont {
  const char* path;
  const char* licence;
};
inline constexpr LanguageFont kArabicFont = {"/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf",
                                             "/usr/share/doc/fonts-lemonada/copyright"};
inline constexpr LanguageFont kDevanagariFont = {"/usr/share/fonts/truetype/annapurna/AnnapurnaSIL-Bold.ttf",
                                                 "/usr/share/doc/fonts-sil-annapurna/copyright"};

// One font file as cairo draws it and HarfBuzz shapes it (the same glyph
// numbers), one per drawing thread: a FreeType face must not be shared
// between threads. The shaper's scale is the font's units per em.
struct Face {
  cairo_font_face_t* cairo = nullptr;
  hb_font_t* shaper = nullptr;
  bool has(char32_t c) const;
};

// Comfortaa Bold, or the face the calling thread draws in (set_drawing_font).
const Face& game_face();
// The face this thread's words are drawn in from now on; nullptr: the game's.
void set_drawing_font(const LanguageFont* f);
const LanguageFont* drawing_font();
inline cairo_font_face_t* game_font() { return game_face().cairo; }
inline hb_font_t* game_shaper() { return game_face().shaper; }
// The face that draws c: the game's when it has the letter, else a system
// font's that has it (fontconfig), else the game's (which shows a box).
const Face& face_for(char32_t c);

}  // namespace pg
