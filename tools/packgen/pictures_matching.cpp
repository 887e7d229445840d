// Memory cards and letter pairs.
#include <cmath>

#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

// Memory cards: a card is 170 x 220 at scale 1 (0.8 from 8 cards on); the
// face shows a 146 x 186 picture panel centred on it, so a coloured rim of
// the card stays around the picture.
constexpr int kCardW = 170, kCardH = 220;
constexpr int kPanelW = 146, kPanelH = 186;
constexpr Rgb kCardBlue = rgb(0x3f7fe0);

const char* kMemoryArt[10] = {"apple", "banana", "cat", "dog", "duck", "fish", "star", "car", "sun", "flower"};

void memory_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x9be7c4), rgb(0x4fb98a));
  for (int y = 0; y < 768; y += 64)
    for (int x = (y / 64) % 2 * 32; x < 1024; x += 64) a.circle(x, y, 9).shade(kWhite, 0.16);
  // The same grid on the sides, but for the dots the middle's edge would cut.
  on_sides(a, [&] {
    for (int y = 0; y < 768; y += 64)
      for (int x = (y / 64) % 2 * 32 - 192; x < 1024 + 192; x += 64)
        if (x < -10 || x > 1034) a.circle(x, y, 9).shade(kWhite, 0.16);
  });
}

void card_back(Art& a) {
  Art::Saved s(a);
  a.outline = 4;
  a.rrect(3, 3, kCardW - 6, kCardH - 6, 20).fill(kCardBlue);
  a.rrect(14, 14, kCardW - 28, kCardH - 28, 14).stroke(kWhite, 4);
  for (int i = 0; i < 4; ++i) {
    double x = i % 2 ? kCardW - 34 : 34, y = i / 2 ? kCardH - 34 : 34;
    a.star(x, y, 11, 5).fill_flat(rgb(0xffe066));
  }
  text(a, "?", kCardW / 2.0, kCardH / 2.0, {110, kWhite, rgb(0x1a3f80), 5});
}

void card_picture(Art& a, int k) {
  a.outline = 3;
  a.rrect(2, 2, kPanelW - 4, kPanelH - 4, 14).fill(kWhite);
  object_at(a, kMemoryArt[k - 1], kPanelW / 2.0, kPanelH / 2.0, kPanelW * 0.86);
}

// Letter pairs: boxes at x 200, 500, 800, y 580 (pictures) and 200 (letters).
void matching_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xbfe6ff), rgb(0xfff6d8));
  for (double y : {screen_y(580), screen_y(200)})
    a.rrect(70, y - 100, 884, 200, 60).shade(kWhite, 0.55);
  for (int i = 0; i < 5; ++i) {
    double x = 130 + i * 190;
    a.star(x, screen_y(390), 9, 4).shade(rgb(0xffb74d), 0.5);
  }
  for (double x : {-60.0, 1084.0}) a.star(x, screen_y(390), 9, 4).shade(rgb(0xffb74d), 0.5);
}

constexpr int kBox = 140;

void box(Art& a) {
  Art::Saved s(a);
  a.outline = 4;
  a.rrect(4, 4, kBox - 8, kBox - 8, 24).fill(rgb(0xff9f1c));
  a.rrect(14, 14, kBox - 28, kBox - 28, 16).fill_flat(kWhite);
}

}  // namespace

Pictures matching_pictures() {
  Pictures p = {
      wide_background("Memory_Bg.png", memory_bg, "full screen behind the cards"),
      {"Memory_Top.png", kCardW, kCardH, card_back,
       "card anchored at its top-left corner: the slot grids of 4 and 6 cards at scale 1 and of 8 and 12 at "
       "0.8 stay apart and within the window (rightmost corner x 870 + 0.8 w <= 1024)"},
      {"Maching_Box.png", kBox, kBox, box,
       "boxes at x 200, 500, 800 and y 580, 200; holds Alpha_Object at 0.42 (84) and a letter of size 95"},
      wide_background("Matching_Bg.png", matching_bg, "full screen; a band behind each row of boxes"),
  };
  for (int k = 1; k <= 10; ++k)
    p.push_back({fmt("Memory_%d.png", k), kPanelW, kPanelH, [k](Art& a) { card_picture(a, k); },
                 "centred on a 170 x 220 card, leaving its rim"});
  return p;
}

}  // namespace pg
