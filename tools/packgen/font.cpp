#include "font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace pg {

namespace {

struct ThreadFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairo_face = nullptr;

  ThreadFont() {
    if (FT_Init_FreeType(&library) || FT_New_Face(library, kFontPath, 0, &face)) {
      std::fprintf(stderr, "packgen: cannot load the font %s\n", kFontPath);
      std::exit(1);
    }
    cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The same file for HarfBuzz: its glyph numbers are cairo's.
    hb_blob_t* blob = hb_blob_create_from_file(kFontPath);
    hb_face_t* hface = hb_face_create(blob, 0);
    shaper = hb_font_create(hface);  // OpenType functions, scaled to units per em
    hb_face_destroy(hface);
    hb_blob_destroy(blob);
  }
  hb_font_t* shaper = nullptr;
  // Deliberately kept until the process ends: cairo may still hold the face in
  // its font caches after the thread is gone.
};

ThreadFont& thread_font() {
  thread_local ThreadFont* font = new ThreadFont();
  return *font;
}

}  // namespace

cairo_font_face_t* game_font() { return thread_font().cairo_face; }
hb_font_t* game_shaper() { return thread_font().shaper; }

}  // namespace pg
