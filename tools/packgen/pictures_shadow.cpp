// Shadow matching: a calm meadow to drag pictures across, and the corner
// button that switches between letters and numbers.
#include "languages.h"
#include "pictures.h"

namespace pg {

namespace {

// A soft sky over a meadow; the pictures drift over the middle, so it keeps
// its details to the edges and stays light behind the black silhouettes.
void meadow(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xbfe8ff), rgb(0xeaf8ff));
  a.rrect(-kSide, 600, kWideW, 168, 0).fill_flat(rgb(0xc5e8a4));
  a.path([](cairo_t* cr) {
     cairo_move_to(cr, 0, 620);
     for (int x = 0; x <= 1024; x += 128) cairo_curve_to(cr, x + 40, 590, x + 88, 590, x + 128, 620);
     cairo_line_to(cr, 1024, 768);
     cairo_line_to(cr, 0, 768);
     cairo_close_path(cr);
   }).fill_flat(rgb(0xa5d67e));
  on_sides(a, [&] {
    a.path([](cairo_t* cr) {
       cairo_move_to(cr, -256, 620);
       for (int x = -256; x <= 1280; x += 128) cairo_curve_to(cr, x + 40, 590, x + 88, 590, x + 128, 620);
       cairo_line_to(cr, 1408, 768);
       cairo_line_to(cr, -256, 768);
       cairo_close_path(cr);
     }).fill_flat(rgb(0xa5d67e));
  });
  for (int i = -2; i < 16; ++i) {
    double x = 30 + i * 73, y = 690 + (i % 3 + 3) % 3 * 22;
    a.circle(x, y, 7).fill(rainbow(i));
    a.circle(x, y, 2.5).ink(rgb(0xfff59d));
  }
  // Clouds along the top.
  for (int i = -1; i < 5; ++i) {
    double x = 140 + i * 250, y = 70 + (i % 2) * 30;
    for (int j = 0; j < 3; ++j) a.circle(x + j * 34 - 34, y - (j == 1 ? 14 : 0), j == 1 ? 34 : 26).fill_flat(kWhite);
  }
}

// A raised square button with the hub's word for letters or numbers on it.
Picture mode_button(std::string name, int hub, const char* english, Rgb face) {
  const std::string key = fmt("picture.hub.%d", hub);
  return with_words({std::move(name), 96, 96,
                     [key, english, face](Art& a) {
                       Rect f = tile(a, 96, 96, face, false, 22);
                       text(a, word(key, english), f.cx(), f.cy(), {34, kWhite, kInk, 3, f.w - 10});
                     },
                     "at (975, 715): x 927..1023, y 667..763, inside the top-right corner"},
                    {key});
}

}  // namespace

Pictures shadow_pictures() {
  return {
      wide_background("Sadow_Bg.png", meadow, "full screen"),
      mode_button("Alphabet_Thumb.png", 1, "ABC", rgb(0xe53935)),
      mode_button("Number_Thumb.png", 2, "123", rgb(0x1e88e5)),
  };
}

}  // namespace pg
