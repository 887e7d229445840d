/*
 * Turns picture tables into PNG files and holds the building blocks those tables share. A Picture
 * carries its drawing as a stored function, so painting waits until draw_picture runs it on a
 * fresh cairo surface; render and render_dense then save that surface and destroy it. The builders
 * wrap a drawing in a closure that first sets up the coordinates or the button beneath it. The
 * icons draw around the origin, so a caller such as icon_disc places the box first.
 */
#include "pictures.h"

#include <cmath>
#include <cstdio>

#include "objects.h"
#include "png_out.h"

namespace pg {

Pictures all_pictures() {
  Pictures all;
  // One table a line.
  for (auto table : {
           menu_pictures,
           lesson_pictures,
           music_pictures,
           drawing_pictures,
           shadow_pictures,
           jigsaw_pictures,
           matching_pictures,
           math_count_pictures,
           road_pictures,
           arcade_pictures,
           math_pictures,
           car_pictures,
       }) {
    // Named so that both move iterators come from the same vector; its entries are moved out, and
    // the result keeps the order of the list above.
    Pictures t = table();
    all.insert(all.end(), std::make_move_iterator(t.begin()), std::make_move_iterator(t.end()));
  }
  return all;
}

// The surface comes back even when ok is false, so the caller destroys it either way. At density 2
// a 110 x 110 picture gets 220 x 220 pixels, while its draw function still works in 110 units.
cairo_surface_t* draw_picture(const Picture& p, int density, bool& ok) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w * density, p.h * density);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  if (density != 1) cairo_scale(cr, density, density);
  {
    Art a(cr);
    p.draw(a);
  }
  // A cairo context keeps its first error, so one check after drawing covers every call; it has to
  // be read before the context is destroyed.
  ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  return s;
}

bool render(const Picture& p, const std::string& dir) {
  bool ok = false;
  cairo_surface_t* s = draw_picture(p, 1, ok);
  std::string path = dir + "/" + p.name;
  // A picture that failed to draw is not written.
  ok = ok && cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "packgen: cannot draw %s\n", p.name.c_str());
  return ok;
}

bool render_dense(const Picture& p, const std::string& dir, int density, PngForms* forms) {
  bool ok = false;
  cairo_surface_t* s = draw_picture(p, density, ok);
  std::string path = dir.empty() ? "" : dir + "/" + density_name(p.name, density);
  ok = ok && write_small_png(s, path, forms);
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "packgen: cannot draw %s at %dx\n", p.name.c_str(), density);
  return ok;
}

std::string density_name(const std::string& name, int density) {
  if (density == 1) return name;
  std::string tag = "@" + std::to_string(density) + "x/";
  auto slash = name.rfind('/');
  return slash == std::string::npos ? tag + name : name.substr(0, slash + 1) + tag + name.substr(slash + 1);
}

Picture wide_background(std::string name, std::function<void(Art&)> draw, std::string fits, int bleed) {
  return {std::move(name), kWideW, 768 + 2 * bleed,
          [draw = std::move(draw), bleed](Art& a) {
            // With bleed 20 the picture is 808 high and the draw function's y = 0 lands on row 20,
            // so a full background paints y from -20 to 788.
            cairo_translate(a.cr, kSide, bleed);
            draw(a);
          },
          std::move(fits)};
}

void on_sides(Art& a, const std::function<void()>& draw) {
  Art::Saved s(a);
  // A path left over from earlier drawing would otherwise join the clip; Saved lifts the clip
  // again on return.
  cairo_new_path(a.cr);
  cairo_rectangle(a.cr, -kSide, 0, kSide, 768);
  cairo_rectangle(a.cr, 1024, 0, kSide, 768);
  cairo_clip(a.cr);
  draw();
}

Picture object_picture(std::string name, int w, int h, std::string art, std::string fits) {
  return {std::move(name), w, h,
          [w, h, art](Art& a) { object_at(a, art, w / 2.0, h / 2.0, std::min(w, h) * 0.98); },
          std::move(fits)};
}

Picture object_button(std::string name, int w, int h, Rgb face, std::string art, bool pressed,
                      std::string fits) {
  return {std::move(name), w, h,
          [w, h, face, art, pressed](Art& a) {
            // The object is centred on the face tile returns, not on w x h, so it sinks with a
            // pressed button.
            Rect f = tile(a, w, h, face, pressed);
            object_at(a, art, f.cx(), f.cy(), std::min(f.w, f.h) * 0.92);
          },
          std::move(fits)};
}

Picture icon_disc(std::string name, int size, Rgb face, std::function<void(Art&)> icon,
                  std::string fits) {
  return {std::move(name), size, size,
          [size, face, icon](Art& a) {
            Rect f = disc(a, size, face, false);
            Art::Saved s(a);
            a.place(f.cx(), f.cy(), std::min(f.w, f.h) * 0.78);
            a.outline = 3;
            icon(a);
          },
          std::move(fits)};
}

void icon_speaker(Art& a, bool on) {
  a.poly({{-34, -12}, {-18, -12}, {2, -32}, {2, 32}, {-18, 12}, {-34, 12}}).fill(kWhite);
  if (on) {
    cairo_new_path(a.cr);
    cairo_arc(a.cr, 4, 0, 16, -0.3 * M_PI, 0.3 * M_PI);
    // Without a new sub-path cairo would join the first arc's end to the second arc with a
    // straight line.
    cairo_new_sub_path(a.cr);
    cairo_arc(a.cr, 4, 0, 30, -0.3 * M_PI, 0.3 * M_PI);
    a.stroke(kWhite, 7);
  } else {
    a.line(14, -16, 42, 16, rgb(0xe53935), 9);
    a.line(14, 16, 42, -16, rgb(0xe53935), 9);
  }
}

void icon_home(Art& a) {
  a.poly({{-40, -2}, {0, -38}, {40, -2}}).fill(kWhite);
  a.rrect(-28, -6, 56, 40, 3).fill(kWhite);
  a.rrect(-8, 10, 16, 24, 3).fill(rgb(0xe53935));
}

void icon_grid(Art& a) {
  for (int i = 0; i < 4; ++i) a.rrect(-34 + (i % 2) * 38, -34 + (i / 2) * 38, 30, 30, 7).fill(kWhite);
}

// "About": a round-topped letter i.
void icon_info(Art& a) {
  a.circle(0, -26, 10).fill(kWhite);
  a.rrect(-9, -10, 18, 46, 6).fill(kWhite);
}

// A small globe in the upper part of the box; the language's code goes below.
void icon_globe(Art& a) {
  const double cy = -14, r = 26;
  a.circle(0, cy, r).fill(rgb(0x4fc3f7));
  a.ellipse(0, cy, r * 0.45, r).stroke(kWhite, 3);
  a.line(0, cy - r, 0, cy + r, kWhite, 3);
  a.line(-r, cy, r, cy, kWhite, 3);
  for (double dy : {-0.5, 0.5}) {
    // Half the chord at that height: 26 * sqrt(0.75) is about 22.5, so the line ends on the
    // circle.
    double half = r * std::sqrt(1 - dy * dy);
    a.line(-half, cy + dy * r, half, cy + dy * r, kWhite, 2.5);
  }
}

void icon_share(Art& a) {
  a.line(-20, 0, 22, -24, kWhite, 7);
  a.line(-20, 0, 22, 24, kWhite, 7);
  a.circle(-22, 0, 12).fill(kWhite);
  a.circle(24, -24, 12).fill(kWhite);
  a.circle(24, 24, 12).fill(kWhite);
}

void icon_gear(Art& a) {
  std::vector<Pt> pts;
  for (int i = 0; i < 48; ++i) {
    double t = i * 2 * M_PI / 48;
    // Three points in a row share a radius, so 48 points give eight teeth and eight gaps.
    double r = (i / 3) % 2 ? 32 : 42;
    pts.push_back({r * std::cos(t + 0.1), r * std::sin(t + 0.1)});
  }
  a.poly(pts).fill(kWhite);
  a.circle(0, 0, 13).fill(rgb(0x78909c));
}

void icon_arrow(Art& a, bool right) {
  // Negating x mirrors the arrow, moving its tip from 40 to -40.
  double s = right ? 1 : -1;
  a.poly({{-36 * s, -12}, {4 * s, -12}, {4 * s, -32}, {40 * s, 0}, {4 * s, 32}, {4 * s, 12}, {-36 * s, 12}})
      .fill(kWhite);
}

void icon_piano(Art& a) {
  a.rrect(-44, -30, 88, 60, 6).fill(kWhite);
  for (int i = 1; i < 6; ++i) a.line(-44 + i * 14.67, -30, -44 + i * 14.67, 30, kInk, 2.5);
  // Black keys sit on the gaps between white keys; gap 3 stays empty.
  for (int i : {1, 2, 4, 5}) a.rrect(-44 + i * 14.67 - 5, -30, 10, 34, 2).ink(kInk);
}

void icon_drum(Art& a) {
  a.rrect(-36, -14, 72, 40, 6).fill(rgb(0xe53935));
  a.ellipse(0, -14, 36, 12).fill(kWhite);
  a.line(-30, -40, 8, -20, rgb(0x8d6e63), 5);
  a.line(30, -40, -8, -20, rgb(0x8d6e63), 5);
  for (int x : {-24, 0, 24}) a.line(x, -4, x + 8, 22, kWhite, 3);
}

void icon_xylophone(Art& a) { draw_object(a, "xylophone"); }

}  // namespace pg
