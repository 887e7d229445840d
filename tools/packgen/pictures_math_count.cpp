// The addition puzzle: its counting background.
//
// Layout (design units): the equation row at y 570..580 from x 145 to the box
// at x 575; the counting objects in x 90..680, y 160..480; the answer tiles
// in a column at x 900 from y 250 up.
#include <tuple>

#include "pictures.h"

namespace pg {

namespace {

void cloud(Art& a, double x, double y, double s) {
  for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {-0.9, 0.25, 0.7}, {0.9, 0.25, 0.75}, {0.35, -0.45, 0.7}})
    a.circle(x + dx * s, y + dy * s, r * s).fill_flat(kWhite);
}

void counting_room(Art& a) {
  cairo_t* cr = a.cr;
  gradient_rect(cr, kWideScreen, rgb(0x81d4fa), rgb(0xe1f5fe));
  cloud(a, 860, 70, 34);
  cloud(a, 90, 60, 26);
  cloud(a, -100, 120, 24);
  cloud(a, 1110, 130, 26);
  // Grass along the bottom.
  a.rrect(-kSide, 660, kWideW, 108, 0).fill_flat(rgb(0x9ccc65));
  for (int i = -4; i < 30; ++i) {
    double x = 20 + i * 40;
    a.poly({{x - 8, 668}, {x, 648}, {x + 8, 668}}).fill_flat(rgb(0x7cb342));
  }
  a.outline = 5;
  // The equation's strip: pale, so the black numbers read clearly.
  a.rrect(80, screen_y(655), 640, 160, 30).fill(rgb(0xfffde7));
  // The counting mat.
  a.rrect(70, screen_y(490), 620, 345, 36).fill(rgb(0xfff3e0));
  for (int i = 0; i < 12; ++i) a.circle(100 + i * 52, screen_y(470), 5).shade(rainbow(i), 0.5);
  // The tiles' shelf.
  a.rrect(820, screen_y(735), 160, 570, 30).fill(rgb(0xf8bbd0));
  a.rrect(835, screen_y(720), 130, 540, 22).shade(kWhite, 0.35);
}

}  // namespace

Pictures math_count_pictures() {
  return {
      wide_background("Math_Bg_1.png", counting_room,
       "full-screen background; light strips behind the equation row (x 80..720, y 495..655, clear of the gear), the objects "
       "(x 70..690, y 145..490) and the tile column (x 820..980, y 165..735)"),
  };
}

}  // namespace pg
