// Drawing helpers shared by every picture table: colours, paths, the sticker
// style (filled shapes with a dark outline), its line-art twin for colouring
// pages, buttons, and labels in the game's font.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(uint32_t hex) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb darker(Rgb c, double f = 0.72) { return {c.r * f, c.g * f, c.b * f}; }
inline Rgb lighter(Rgb c, double t = 0.45) { return mix(c, {1, 1, 1}, t); }

inline constexpr Rgb kInk = rgb(0x2f2633);    // outline of the sticker style
inline constexpr Rgb kWhite = rgb(0xffffff);
inline constexpr Rgb kBlack = rgb(0x000000);

// Bright, clearly different colours for rows of tiles.
Rgb rainbow(int i);

struct Pt {
  double x, y;
};
struct Rect {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

// One picture being drawn. In line-art mode every filled shape becomes a bold
// black outline with a transparent inside, so paint shows through.
class Art {
 public:
  Art(cairo_t* cr, bool line_art = false) : cr(cr), line_art(line_art) {}

  cairo_t* cr;
  bool line_art;
  double outline = 2.5;  // outline width in the current user units

  // Paths (they start a new path).
  Art& circle(double x, double y, double r);
  Art& ellipse(double x, double y, double rx, double ry, double angle_deg = 0);
  Art& rrect(double x, double y, double w, double h, double r);
  Art& rrect(Rect r, double radius) { return rrect(r.x, r.y, r.w, r.h, radius); }
  Art& poly(std::initializer_list<Pt> pts);
  Art& poly(const std::vector<Pt>& pts);
  Art& star(double cx, double cy, double r_out, double r_in, int points = 5, double rot_deg = -90);
  Art& heart(double cx, double cy, double size);
  Art& path(std::function<void(cairo_t*)> build);  // free-form path
  // An absolute SVG-style path: M x y, L x y, C x1 y1 x2 y2 x y, Q x1 y1 x y, Z.
  Art& svg(const char* d);

  // Painting the current path (each consumes it).
  void fill(Rgb c);                      // fill + outline; line art: outline only
  void fill_flat(Rgb c);                 // fill without outline; line art: outline only
  void shade(Rgb c, double alpha = 1);   // shading/highlight; left out of line art
  void ink(Rgb c = kInk);                // small solid details (pupils); black in line art
  void stroke(Rgb c, double width);      // detail line; black in line art
  void line(double x1, double y1, double x2, double y2, Rgb c, double width);

  // Fit the 100 x 100 object box (-50..50, y down) into a square of `size`
  // centred at (cx, cy); the outline keeps its width in object units.
  void place(double cx, double cy, double size);

  struct Saved {
    explicit Saved(Art& a) : a(a), outline(a.outline) { cairo_save(a.cr); }
    ~Saved() {
      cairo_restore(a.cr);
      a.outline = outline;
    }
    Art& a;
    double outline;
  };
};

// Vertical gradient fill over a rectangle (backgrounds, skies).
void gradient_rect(cairo_t* cr, Rect r, Rgb top, Rgb bottom);

// A white disc filling a size x size picture, solid out to `solid` (0..1 of
// the radius), then fading to clear at the edge (brush stamps, particles).
void soft_disc(cairo_t* cr, double size, double solid);

// Text in the game's font (Comfortaa Bold), centred across at cx by its ink
// and on its baseline so that the capitals' middle is at cy; it shrinks to
// fit max_w when given.
struct TextStyle {
  double size = 40;
  Rgb fill = kWhite;
  Rgb outline = kInk;
  double outline_w = 0;  // 0: no outline
  double max_w = 0;
  bool left_to_right = false;  // sums: numbers and signs read left to right in every language
};
// Text is cut into runs by the bidirectional algorithm in the paragraph
// direction of the language the calling thread draws for (set_text_shaping),
// each run shaped by HarfBuzz in its own direction and script and drawn in
// the font that has its letters.
void text(Art& a, std::string_view s, double cx, double cy, const TextStyle& st);
// Where the runs of s stand, leftmost first (x of each run's first glyph
// from the line's start), as text() lays them out.
struct PlacedRun {
  std::string text;
  bool right_to_left;
  std::string script;
  double x;
};
std::vector<PlacedRun> text_runs(std::string_view s, double size, bool left_to_right = false);
struct TextShaping {
  std::string language = "en";  // BCP 47
  std::string script = "Latn";  // ISO 15924
  bool right_to_left = false;
};
void set_text_shaping(const TextShaping& shaping);  // for the calling thread
const TextShaping& text_shaping();
double text_width(cairo_t* cr, std::string_view s, double size);

// A raised tile button filling (0, 0, w, h); pressed: darker, sunk in by its
// shadow depth and shaded inside. Returns the face rectangle (content area);
// content drawn afterwards moves with the face.
Rect tile(Art& a, double w, double h, Rgb face, bool pressed, double radius = -1);
// A round button of diameter `size` filling (0, 0, size, size).
Rect disc(Art& a, double size, Rgb face, bool pressed);

// The file name of a numbered resource: fmt("Alpha_Main_%d.png", 3).
std::string fmt(const char* pattern, int n);

}  // namespace pg
