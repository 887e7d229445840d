/*
 * Turns chained shape calls and strings into cairo paths and paints them. The shape methods of Art
 * only add to the current path and return the Art, and a painting method at the end of the chain
 * uses that path up, in colour or, with line_art set, as black outlines. Text is cut into runs of
 * one direction, script and font, shaped by HarfBuzz into glyphs and then filled as one path; its
 * language and direction are kept per thread. The button faces at the end are built from the same
 * shapes.
 */
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/text_runs.h"
#include "font.h"

namespace pg {

// Goes from a at t = 0 to b at t = 1 and is not clamped: a channel going from 0.2 to 0.6 is 0.3 at
// t = 0.25.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb rainbow(int i) {
  static const Rgb colours[] = {rgb(0xe53935), rgb(0xfb8c00), rgb(0xfdd835), rgb(0x43a047),
                                rgb(0x1e88e5), rgb(0x8e24aa), rgb(0xec407a), rgb(0x00acc1),
                                rgb(0x7cb342), rgb(0xf4511e), rgb(0x3949ab), rgb(0xffb300)};
  constexpr int n = sizeof(colours) / sizeof(colours[0]);
  // Any whole number works: 12 wraps to the first colour and -1 to the last, as C++ gives -1 % 12
  // = -1 and the added n makes it 11.
  return colours[((i % n) + n) % n];
}

static void set(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Art& Art::circle(double x, double y, double r) {
  // Without a new sub-path cairo would join the last point of an earlier shape to the start of the
  // arc with a line. The earlier shape itself is kept, so several shapes can be painted as one.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  return *this;
}

Art& Art::ellipse(double x, double y, double rx, double ry, double angle_deg) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle_deg * M_PI / 180);
  // A unit circle is stretched into the ellipse. The path outlives cairo_restore(), so a later
  // stroke is drawn without the stretch and stays evenly wide. Neither radius may be 0, as cairo
  // refuses a scale that cannot be inverted.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  return *this;
}

Art& Art::rrect(double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a box 96 by 28 gets a radius of at most 14, which
  // makes its ends half circles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // Only the corners are drawn; cairo_arc() joins each one to the end of the one before with a
  // line, and those lines are the sides.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
  return *this;
}

Art& Art::poly(std::initializer_list<Pt> pts) { return poly(std::vector<Pt>(pts)); }

Art& Art::poly(const std::vector<Pt>& pts) {
  cairo_new_sub_path(cr);
  // Right after a new sub-path the first line_to has no point to start from and acts as a move.
  for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  return *this;
}

Art& Art::star(double cx, double cy, double r_out, double r_in, int points, double rot_deg) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips at even i, inner corners at odd i. Five points give ten corners 36 degrees apart. With
    // rot_deg 0 the first tip points right; -90 turns it up.
    double a = (rot_deg + i * 180.0 / points) * M_PI / 180;
    double r = i % 2 ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return poly(pts);
}

Art& Art::heart(double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  // Starts at the lower tip, goes up the left side to the dip between the lobes at cy - 0.28 s and
  // down the right side, whose control points mirror the left ones in reverse order. Change both
  // sides together to keep the heart even.
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.1 * s, cy + 0.3 * s, cx - 0.5 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.18 * s);
  cairo_curve_to(cr, cx - 0.5 * s, cy - 0.42 * s, cx - 0.18 * s, cy - 0.52 * s, cx, cy - 0.28 * s);
  cairo_curve_to(cr, cx + 0.18 * s, cy - 0.52 * s, cx + 0.5 * s, cy - 0.42 * s, cx + 0.5 * s, cy - 0.18 * s);
  cairo_curve_to(cr, cx + 0.5 * s, cy + 0.05 * s, cx + 0.1 * s, cy + 0.3 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
  return *this;
}

Art& Art::path(std::function<void(cairo_t*)> build) {
  cairo_new_sub_path(cr);
  build(cr);
  return *this;
}

// Reads a small part of the SVG path language: M, L, C, Q and Z with absolute coordinates.
// Anything else, lower-case letters included, prints the path and ends the program, so a mistyped
// drawing cannot go unnoticed.
Art& Art::svg(const char* d) {
  const char* s = d;
  char cmd = 'M';
  double lx = 0, ly = 0;  // last point, for Q
  auto number = [&]() {
    while (*s == ' ' || *s == ',') ++s;
    char* end;
    double v = std::strtod(s, &end);
    // strtod() did not move, so there is no number here: too few coordinates or a stray sign.
    if (end == s) {
      std::fprintf(stderr, "packgen: bad path \"%s\"\n", d);
      std::exit(1);
    }
    s = end;
    return v;
  };
  cairo_new_sub_path(cr);
  while (true) {
    while (*s == ' ' || *s == ',') ++s;
    if (!*s) break;
    // Without a letter the last command goes on, so "L4,-42 14,-26" draws two lines.
    if (std::isalpha(static_cast<unsigned char>(*s))) cmd = *s++;
    switch (cmd) {
      // Further pairs after a move are lines, as in SVG.
      case 'M': lx = number(); ly = number(); cairo_move_to(cr, lx, ly); cmd = 'L'; break;
      case 'L': lx = number(); ly = number(); cairo_line_to(cr, lx, ly); break;
      case 'C': {
        // Read one by one into variables because declarations run from left to right, while the
        // order in which call arguments are evaluated is not fixed.
        double x1 = number(), y1 = number(), x2 = number(), y2 = number();
        lx = number(); ly = number();
        cairo_curve_to(cr, x1, y1, x2, y2, lx, ly);
        break;
      }
      case 'Q': {
        double qx = number(), qy = number(), x = number(), y = number();
        // cairo has only cubic curves, so each control point is put two thirds of the way from its
        // end to the Q point: from 0 to 12 by way of 6 gives 4 and 8. The start is still needed
        // here, so lx and ly change only afterwards.
        cairo_curve_to(cr, lx + 2.0 / 3 * (qx - lx), ly + 2.0 / 3 * (qy - ly), x + 2.0 / 3 * (qx - x),
                       y + 2.0 / 3 * (qy - y), x, y);
        lx = x; ly = y;
        break;
      }
      case 'Z': cairo_close_path(cr); cmd = 'M'; break;
      default:
        std::fprintf(stderr, "packgen: bad path command in \"%s\"\n", d);
        std::exit(1);
    }
  }
  return *this;
}

// Uses up the path. Round joins and caps keep sharp corners from growing spikes.
static void stroke_ink(Art& a, Rgb c, double width) {
  set(a.cr, c);
  cairo_set_line_width(a.cr, width);
  cairo_set_line_join(a.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(a.cr);
}

// Line art: a shape hides the lines beneath it and stays transparent inside.
// Stroking at double width and then clearing the inside leaves the outer half
// of the stroke, also around unions of several sub-paths.
static void line_art_shape(Art& a) {
  cairo_t* cr = a.cr;
  cairo_save(cr);
  set(cr, kBlack);
  cairo_set_line_width(cr, a.outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // Clearing wipes the inner half of the stroke along with whatever was drawn there before, so the
  // order of the shapes matters in line art as it does in colour. With an outline of 4 the stroke
  // is 8 wide and the outer 4 remain.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Art::fill(Rgb c) {
  if (line_art) return line_art_shape(*this);
  set(cr, c);
  // Keeps the path, since the ink outline is stroked along the same shape, half of it over the
  // fill.
  cairo_fill_preserve(cr);
  stroke_ink(*this, kInk, outline);
}

void Art::fill_flat(Rgb c) {
  // In line art a flat shape does get an outline, just as with fill(); without colours nothing
  // else would show it.
  if (line_art) return line_art_shape(*this);
  set(cr, c);
  cairo_fill(cr);
}

void Art::shade(Rgb c, double alpha) {
  // The path must still be dropped, or it would become part of the next shape.
  if (line_art) return cairo_new_path(cr);
  set(cr, c, alpha);
  cairo_fill(cr);
}

void Art::ink(Rgb c) {
  set(cr, line_art ? kBlack : c);
  cairo_fill(cr);
}

void Art::stroke(Rgb c, double width) {
  // Thin lines are made stronger to match the outlines: with an outline of 5, a width of 2 becomes
  // 4.
  if (line_art) width = std::max(width, outline * 0.8);
  stroke_ink(*this, line_art ? kBlack : c, width);
}

void Art::line(double x1, double y1, double x2, double y2, Rgb c, double width) {
  // Drops any path still waiting, unlike the shape methods, so that only this line is stroked.
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  stroke(c, width);
}

void Art::place(double cx, double cy, double size) {
  // Moves before scaling, so cx and cy count in the caller's units. With size 22 the point (50, 0)
  // lands 11 to the right of cx. The change stays until the caller restores the context.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100, size / 100);
}

void gradient_rect(cairo_t* cr, Rect r, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives up only ours.
  cairo_pattern_destroy(p);
}

void soft_disc(cairo_t* cr, double size, double solid) {
  double r = size / 2;
  cairo_pattern_t* g = cairo_pattern_create_radial(r, r, 0, r, r, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  // `solid` is the part of the radius that stays opaque. With size 100 and solid 0.5 the white is
  // full up to 25 from the centre, half gone at 37.5 and clear at 50.
  if (solid > 0) cairo_pattern_add_color_stop_rgba(g, solid, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  // Paints everywhere and not just in the disc; beyond the rim the gradient goes on with its last
  // stop, which is clear.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

namespace {
// Each thread has its own copy and starts from the defaults, so the language must be set on the
// thread that draws.
thread_local TextShaping tShaping;

// Glyphs of one font along the baseline.
struct GlyphRun {
  const Face* face;
  std::vector<cairo_glyph_t> glyphs;
  size_t run = 0;  // the bidirectional run it belongs to
};

// The glyphs of one run of one face, shaped in its direction and script,
// from x along the baseline; returns the x after it.
double shape_into(std::vector<GlyphRun>& out, const Face& face, const std::string& s, bool rtl,
                  const std::string& script, double size, double x) {
  hb_font_t* font = face.shaper;
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, s.data(), static_cast<int>(s.size()), 0, static_cast<int>(s.size()));
  hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, hb_script_from_string(script.c_str(), -1));
  hb_buffer_set_language(buf, hb_language_from_string(tShaping.language.c_str(), -1));
  hb_shape(font, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  int x_scale = 0, y_scale = 0;
  hb_font_get_scale(font, &x_scale, &y_scale);
  // HarfBuzz answers in units of the font's scale: with a scale of 2048 and size 32 an advance of
  // 1024 becomes 16.
  const double k = size / (x_scale > 0 ? x_scale : 1000);
  GlyphRun run{&face, std::vector<cairo_glyph_t>(n), 0};
  double y = 0;
  for (unsigned i = 0; i < n; ++i) {
    // After shaping, `codepoint` holds the glyph's number in the font and no longer a character.
    // HarfBuzz counts y upwards and cairo downwards, hence the minus. The glyphs come from left to
    // right even for a right-to-left run, so x can simply be added up.
    run.glyphs[i] = {info[i].codepoint, x + pos[i].x_offset * k, y - pos[i].y_offset * k};
    x += pos[i].x_advance * k;
    y -= pos[i].y_advance * k;
  }
  // The info and position arrays belong to the buffer, so it may go only after the loop.
  hb_buffer_destroy(buf);
  out.push_back(std::move(run));
  return x;
}

// A sum as it is written in every language: its signs and numbers left to
// right as they stand, each script's stretch shaped on its own. The
// bidirectional algorithm would turn a row of Arabic-Indic numbers and the
// signs between them around ("١ + ٢ = ٣" shown as "٣ = ٢ + ١").
std::vector<eng::TextRun> left_to_right_runs(std::string_view s) {
  std::vector<eng::TextRun> runs;
  for (char32_t c : eng::decodeUtf8(s)) {
    std::string script = eng::scriptOf(c);
    bool joins = script == "Zyyy" || script == "Zinh";
    // Zyyy (common) and Zinh (inherited) characters stay with the run before them. A run of only
    // such signs takes on the script of the first letter that follows: "+a" is one Latin run, and
    // a Greek letter after it opens a second one.
    if (runs.empty() || (!joins && runs.back().script != script && runs.back().script != "Zyyy")) {
      runs.push_back({"", false, joins ? "Zyyy" : script});
    } else if (!joins && runs.back().script == "Zyyy") {
      runs.back().script = script;
    }
    runs.back().text += eng::encodeUtf8(std::u32string(1, c));
  }
  return runs;
}

// The line of s at `size` from the origin along the baseline: cut into runs
// of one direction and script in the order they stand (the bidirectional
// algorithm), each cut again where another font has its letters.
std::vector<GlyphRun> shaped(std::string_view s, double size, bool left_to_right,
                             std::vector<eng::TextRun>* runs_out = nullptr) {
  std::vector<GlyphRun> out;
  double x = 0;
  std::vector<eng::TextRun> runs =
      left_to_right ? left_to_right_runs(s) : eng::visualRuns(s, tShaping.right_to_left);
  for (size_t i = 0; i < runs.size(); ++i) {
    const eng::TextRun& run = runs[i];
    std::vector<std::pair<const Face*, std::u32string>> parts;
    for (char32_t c : eng::decodeUtf8(run.text)) {
      // Spaces and inherited marks stay in the font of the character before them, so an accent is
      // shaped together with its letter. Only at the start of a run do they look for a font
      // themselves.
      const Face* f = parts.empty() || (c != ' ' && std::string(eng::scriptOf(c)) != "Zinh") ? &face_for(c)
                                                                                              : parts.back().first;
      if (parts.empty() || parts.back().first != f) parts.push_back({f, {}});
      parts.back().second += c;
    }
    // The parts are in reading order but are laid down from the left, so in a right-to-left run
    // the last part comes first.
    if (run.rightToLeft) std::reverse(parts.begin(), parts.end());
    for (const auto& [face, text] : parts) {
      x = shape_into(out, *face, eng::encodeUtf8(text), run.rightToLeft, run.script, size, x);
      // Several glyph runs can share one text run when its letters need several fonts; this number
      // leads back to it.
      out.back().run = i;
    }
  }
  if (runs_out) *runs_out = std::move(runs);
  return out;
}

// The box around the ink of all runs, measured from the line's origin. It changes the context's
// font, so callers save and restore around it.
cairo_text_extents_t extents(cairo_t* cr, const std::vector<GlyphRun>& runs, double size) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const GlyphRun& r : runs) {
    cairo_set_font_face(cr, r.face->cairo);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e{};
    cairo_glyph_extents(cr, r.glyphs.data(), static_cast<int>(r.glyphs.size()), &e);
    // Runs without ink, such as spaces, must not widen the box. If there is no ink at all, the box
    // is all zeros.
    if (e.width <= 0 && e.height <= 0) continue;
    // cairo measures from the first glyph's origin.
    double ox = r.glyphs.empty() ? 0 : r.glyphs.front().x, oy = r.glyphs.empty() ? 0 : r.glyphs.front().y;
    double a = ox + e.x_bearing, b = oy + e.y_bearing;
    if (!any) {
      // The first inked run sets the box, because starting from 0 would pull the origin into it.
      x0 = a, y0 = b, x1 = a + e.width, y1 = b + e.height;
      any = true;
    } else {
      x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, a + e.width), y1 = std::max(y1, b + e.height);
    }
  }
  cairo_text_extents_t e{};
  e.x_bearing = x0;
  e.y_bearing = y0;
  e.width = x1 - x0;
  e.height = y1 - y0;
  return e;
}
}  // namespace

void set_text_shaping(const TextShaping& shaping) { tShaping = shaping; }
const TextShaping& text_shaping() { return tShaping; }

// The width of the ink, not of the advances: spaces at either end do not count.
double text_width(cairo_t* cr, std::string_view s, double size) {
  cairo_save(cr);
  cairo_text_extents_t e = extents(cr, shaped(s, size, false), size);
  cairo_restore(cr);
  return e.width;
}

std::vector<PlacedRun> text_runs(std::string_view s, double size, bool left_to_right) {
  std::vector<eng::TextRun> runs;
  std::vector<GlyphRun> glyphs = shaped(s, size, left_to_right, &runs);
  std::vector<PlacedRun> out;
  // The -1 stands for "no place yet" and remains for a run that got no glyphs.
  for (const eng::TextRun& r : runs) out.push_back({r.text, r.rightToLeft, r.script, -1});
  // A run starts where its leftmost glyph does.
  for (const GlyphRun& g : glyphs)
    if (!g.glyphs.empty() && out[g.run].x < 0) out[g.run].x = g.glyphs.front().x;
  return out;
}

void text(Art& a, std::string_view s, double cx, double cy, const TextStyle& st) {
  cairo_t* cr = a.cr;
  double size = st.size;
  cairo_save(cr);
  if (st.max_w > 0) {
    double w = extents(cr, shaped(s, size, st.left_to_right), size).width;
    // Only ever shrinks: 200 wide with max_w 150 turns size 40 into 30. The line is then shaped
    // afresh at the new size.
    if (w > st.max_w) size *= st.max_w / w;
  }
  std::vector<GlyphRun> runs = shaped(s, size, st.left_to_right);
  cairo_text_extents_t e = extents(cr, runs, size);
  // Centred across by the ink; up and down on the baseline, so that the
  // capitals' middle is at cy: words with descenders or accents stand on
  // the same line as their neighbours. A lone sign ("+", "-") has no line
  // to stand on and is centred by its ink.
  bool words = false;
  for (char32_t c : eng::decodeUtf8(s)) words = words || (c >= '0' && c <= '9') || std::string(eng::scriptOf(c)) != "Zyyy";
  cairo_set_font_face(cr, game_font());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t capital{};
  cairo_text_extents(cr, "H", &capital);
  double dx = cx - (e.x_bearing + e.width / 2);
  // With an "H" reaching from 20 above the baseline down to it, cy 50 puts the baseline at 60, so
  // the capitals fill 40 to 60.
  double dy = words ? cy - (capital.y_bearing + capital.height / 2) : cy - (e.y_bearing + e.height / 2);
  cairo_new_path(cr);
  for (GlyphRun& r : runs) {
    for (cairo_glyph_t& g : r.glyphs) {
      g.x += dx;
      g.y += dy;
    }
    cairo_set_font_face(cr, r.face->cairo);
    cairo_set_font_size(cr, size);
    // All runs are gathered into one path before painting, so the outline of one cannot cover the
    // fill of its neighbour.
    cairo_glyph_path(cr, r.glyphs.data(), static_cast<int>(r.glyphs.size()));
  }
  if (a.line_art) {
    set(cr, kBlack);
    cairo_fill(cr);
  } else {
    if (st.outline_w > 0) {
      set(cr, st.outline);
      // Twice the width, because the fill painted next covers the inner half.
      cairo_set_line_width(cr, st.outline_w * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    set(cr, st.fill);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

Rect tile(Art& a, double w, double h, Rgb face, bool pressed, double radius) {
  cairo_t* cr = a.cr;
  double d = std::max(3.0, std::round(std::min(w, h) * 0.08));
  double lw = std::max(2.0, std::min(w, h) * 0.035);
  if (radius < 0) radius = std::min(w, h) * 0.22;
  double m = lw / 2 + 0.5;
  Rect f{m, m, w - 2 * m, h - 2 * m - d};
  Art::Saved saved(a);
  a.outline = lw;
  if (!pressed) {
    // The side of the button: the same shape, darker and d lower, of which only the lower rim
    // shows once the face is painted over it.
    a.rrect(f.x, f.y + d, f.w, f.h, radius).fill(darker(face, 0.55));
    a.rrect(f, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, f.y, 0, f.y + f.h);
    Rgb top = lighter(face, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, face.r, face.g, face.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_ink(a, kInk, lw);
    // gloss along the top
    a.rrect(f.x + f.w * 0.08, f.y + f.h * 0.07, f.w * 0.84, f.h * 0.3, radius * 0.6).shade(kWhite, 0.28);
    return f;
  }
  // A pressed face moves down to where the side was, so the button's lower edge stays in place and
  // the label moves along with the returned rectangle.
  f.y += d;
  Rgb sunk = darker(face, 0.7);
  a.rrect(f, radius).fill_flat(sunk);
  // inner shadow along the top and left edges: the face sits below the rim
  cairo_save(cr);
  a.rrect(f, radius);
  cairo_clip(cr);
  // Only the left and top strokes fall inside the clip, as the far sides lie well beyond the face.
  // With d = 8 the shadow is 16 wide at the left and 18.4 at the top.
  a.rrect(f.x + d * 0.8, f.y + d * 1.1, f.w + d * 2, f.h + d * 2, radius);
  set(cr, kBlack, 0.35);
  cairo_set_line_width(cr, d * 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  a.rrect(f, radius);
  // Drawn after the clip is lifted, or the outer half of the outline would be cut off.
  stroke_ink(a, kInk, lw);
  return f;
}

Rect disc(Art& a, double size, Rgb face, bool pressed) {
  // The face is lower than it is wide by d, and rrect() cuts the radius to half its height: size
  // 100 gives a radius of 43.75 on a width of 95.5, so short straight pieces remain at the top and
  // bottom.
  return tile(a, size, size, face, pressed, size / 2);
}

// `pattern` must take exactly one int. Anything beyond 255 characters is cut off.
std::string fmt(const char* pattern, int n) {
  char buf[256];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

}  // namespace pg
