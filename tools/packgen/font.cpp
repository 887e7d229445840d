#include "font.h"

#include "engine/render/system_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pg {

namespace {

struct ThreadFace : Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  explicit ThreadFace(const std::string& path) {
    if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face)) {
      std::fprintf(stderr, "packgen: cannot load the font %s\n", path.c_str());
      std::exit(1);
    }
    cairo = cairo_ft_font_face_create_for_ft_face(face, 0);
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* hface = hb_face_create(blob, 0);
    shaper = hb_font_create(hface);  // OpenType functions, scaled to units per em
    hb_face_destroy(hface);
    hb_blob_destroy(blob);
  }
  // Deliberately kept until the process ends: cairo may still hold the face in
  // its font caches after the thread is gone.
};

// The faces this thread opened, by file. Every face stays listed in `kept`
// until the process ends, whatever thread opened it.
ThreadFace& thread_face(const std::string& path) {
  static std::mutex m;
  static auto* kept = new std::vector<ThreadFace*>();
  thread_local std::map<std::string, ThreadFace*> faces;
  auto& f = faces[path];
  if (!f) {
    f = new ThreadFace(path);
    std::lock_guard<std::mutex> lock(m);
    kept->push_back(f);
  }
  return *f;
}

// A bold sans-serif system font that has c, "" when none has.
std::string system_font_for(char32_t c) {
  static std::mutex m;
  static std::map<char32_t, std::string> known;
  std::lock_guard<std::mutex> lock(m);
  if (auto it = known.find(c); it != known.end()) return it->second;
  std::string path = eng::systemFontFileWith(c);
  return known[c] = path;
}

}  // namespace

bool Face::has(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper, c, &glyph);
}

namespace {
thread_local const LanguageFont* tFont = nullptr;
}  // namespace

void set_drawing_font(const LanguageFont* f) { tFont = f; }
const LanguageFont* drawing_font() { return tFont; }

const Face& game_face() { return thread_face(tFont ? tFont->path : kFontPath); }

const Face& face_for(char32_t c) {
  const Face& game = game_face();
  if (c < 0x80 || game.has(c)) return game;
  std::string path = system_font_for(c);
  return path.empty() ? game : thread_face(path);
}

}  // namespace pg
