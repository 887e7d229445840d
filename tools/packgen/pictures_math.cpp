// The math games: the menu with its six thumbnails, the classroom board
// behind the equations, the number and sign tiles and the faint answer box.
#include <cmath>

#include "languages.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr int kTile = 110;                 // number and sign tiles, square
constexpr int kBoxW = 118, kBoxH = 140;    // five boxes 128 apart, centred on 512
constexpr Rgb kBoard = rgb(0xfdfcf6);      // a whiteboard: the black digits read well
constexpr Rgb kMarker = rgb(0x42a5f5);

// Little coloured sums scattered as a border; kept clear of the middle (and
// of anything below `lowest`, the top of a desk).
void sum_doodles(Art& a, double alpha, double lowest = 768) {
  const char* sums[] = {"1+2", "3", "5-1", "7", "2+2", "9", "4", "6-3", "8", "+", "=", "-"};
  const Pt at[] = {{50, 600}, {60, 150}, {970, 620}, {975, 140}, {40, 420}, {985, 400},
                   {40, 250}, {980, 240}, {36, 520}, {985, 520}, {36, 330}, {985, 320}};
  for (int i = 0; i < 12; ++i) {
    if (at[i].x > 0 && at[i].y + 20 > lowest) continue;
    Art::Saved s(a);
    cairo_push_group(a.cr);
    text(a, shown_digits(sums[i]), at[i].x, at[i].y, {30, rainbow(i), kWhite, 0, 0, true});
    cairo_pop_group_to_source(a.cr);
    cairo_paint_with_alpha(a.cr, alpha);
  }
}

// The menu: a sunny classroom wall with a title band; the thumbnails sit in
// two rows at y 550 and 280, the home button top left.
void menu_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xfff3c4), rgb(0xffe0a3));
  a.rrect(-kSide, 690, kWideW, 78, 0).fill_flat(rgb(0xd7a86e));  // the floor
  a.rrect(-kSide, 684, kWideW, 8, 0).fill_flat(rgb(0xa97a45));
  a.rrect(150, 14, 724, 78, 39).fill(rgb(0x26a69a));
  text(a, shown_digits("1 + 2 = 3"), 512, 53, {48, kWhite, kInk, 3, 600, true});
  sum_doodles(a, 0.55);
}

// Behind the equation: a whiteboard that holds everything the math games
// put on it, a ledge and a strip of desk below. The building game shows the
// picture as it is: its boxes (y 580, 140 high), the row slid down to y 400
// and both rows of tiles (y 250 and 450, 110 high) lie inside the writing
// area, y 180..690. The quiz shows it 50 higher (230..740): its row at 560
// and slid to 460, and its tiles at 350, stay inside too, and the frame's
// top (754) stays on the screen. The wall and the desk run on 50 more above
// and below, so the raised picture shows no gap.
constexpr int kBoardBleed = 50;
constexpr double kWritingTop = 768 - 690, kWritingBottom = 768 - 180;  // picture rows (y down)
constexpr double kFrame = 14, kDeskTop = 768 - 144;

void board_bg(Art& a) {
  a.rrect(-kSide, -kBoardBleed, kWideW, kBoardBleed, 0).fill_flat(rgb(0xe3f2fd));
  gradient_rect(a.cr, kWideScreen, rgb(0xe3f2fd), rgb(0xfff8e1));
  sum_doodles(a, 0.35, kDeskTop);
  const double top = kWritingTop - kFrame, bottom = kWritingBottom + kFrame;
  a.rrect(140, top, 744, bottom - top, 26).fill(rgb(0x90a4ae));  // frame
  a.rrect(158, kWritingTop, 708, kWritingBottom - kWritingTop, 16).fill_flat(kBoard);
  // Faint marks of earlier sums, along the top where nothing covers them.
  for (int i = 0; i < 5; ++i)
    a.line(190 + i * 140, kWritingTop + 22 - (i % 2) * 8, 250 + i * 140, kWritingTop + 16 - (i % 2) * 8,
           rgb(0xe3e8ec), 3);
  // The desk.
  a.rrect(-kSide, kDeskTop, kWideW, 768 - kDeskTop + kBoardBleed, 0).fill_flat(rgb(0xe6b981));
  // The grain runs across the wide sides and on into the bleed below.
  const double rise = 4 * kSide / 1024;
  for (int i = 0; i < 3; ++i)
    a.line(-kSide, kDeskTop + 66 + i * 62 - rise, 1024 + kSide, kDeskTop + 70 + i * 62 + rise, rgb(0xd4a56c), 3);
  a.rrect(-kSide, kDeskTop, kWideW, 10, 0).fill_flat(rgb(0xc48f55));
  const double ledge = bottom - 8;  // overlaps the frame's foot
  a.rrect(120, ledge, 784, 22, 10).fill(rgb(0x78909c));
  a.rrect(700, ledge - 8, 56, 12, 6).fill(rgb(0xe53935));  // markers lying on it
  a.rrect(772, ledge - 8, 56, 12, 6).fill(kMarker);
}

// A raised tile with a big character on it.
Picture element_tile(std::string name, const std::string& glyph, Rgb face, std::string fits) {
  return {std::move(name), kTile, kTile,
          [glyph, face](Art& a) {
            Rect f = tile(a, kTile, kTile, face, false, 24);
            text(a, shown_digits(glyph), f.cx(), f.cy(), {70, kWhite, kInk, 4, f.w - 16});
          },
          std::move(fits)};
}

// The faint place of one element: a dashed outline over a light wash.
void answer_box(Art& a) {
  a.rrect(4, 4, kBoxW - 8, kBoxH - 8, 20).shade(rgb(0xe3f2fd), 0.8);
  a.rrect(4, 4, kBoxW - 8, kBoxH - 8, 20);
  double dash[] = {14, 9};
  cairo_set_dash(a.cr, dash, 2, 0);
  a.stroke(kMarker, 5);
  cairo_set_dash(a.cr, nullptr, 0, 0);
}

// Thumbnail of one game: its look in a card, with "+" or "-" in a corner
// badge for the variant.
struct Thumb {
  const char* title;
  const char* key;  // its language row
  Rgb face;
  bool minus;
  int game;  // 1 counting, 2 building, 3 quiz
};

void thumb_art(Art& a, const Rect& r, const Thumb& t) {
  const char* sign = t.minus ? "-" : "+";
  double cx = r.cx(), top = r.y;
  auto small_tile = [&](double x, double y, const std::string& s, Rgb c, double size) {
    Art::Saved saved(a);
    a.rrect(x - size / 2, y - size / 2, size, size, size * 0.22).fill(c);
    text(a, shown_digits(s), x, y, {size * 0.62, kWhite, kInk, 2, size - 6});
  };
  std::string sum = shown_digits(t.minus ? "5 - 2 =" : "2 + 1 =");
  if (t.game == 1) {
    text(a, sum + " ?", cx, top + 26, {30, kInk, kWhite, 0, r.w - 16, true});
    int n1 = t.minus ? 5 : 2, n2 = t.minus ? 2 : 1;
    for (int i = 0; i < n1; ++i) object_at(a, "apple", r.x + 26 + (i % 3) * 30, top + 68 + (i / 3) * 34, 32);
    for (int i = 0; i < n2; ++i) object_at(a, "cherry", r.x + 128 + i * 34, top + 74, 34);
    for (int i = 0; i < 3; ++i)
      small_tile(r.x + r.w - 20, top + 52 + i * 30, std::to_string(2 + i), rainbow(i + 3), 26);
  } else if (t.game == 2) {
    const char* parts[5] = {t.minus ? "5" : "2", sign, t.minus ? "2" : "1", "=", "3"};
    for (int i = 0; i < 5; ++i) {
      double x = r.x + 24 + i * ((r.w - 48) / 4);
      Art::Saved saved(a);
      a.rrect(x - 17, top + 10, 34, 40, 8);
      double dash[] = {6, 4};
      cairo_set_dash(a.cr, dash, 2, 0);
      a.stroke(rgb(0x78909c), 2.5);
      cairo_set_dash(a.cr, nullptr, 0, 0);
      if (i < 2) small_tile(x, top + 30, parts[i], rainbow(i), 32);
      else text(a, shown_digits(parts[i]), x, top + 30, {26, rgb(0xb0bec5), kWhite, 0, 0});
    }
    for (int i = 2; i < 5; ++i)
      small_tile(r.x + 40 + (i - 2) * 60, top + 92 + (i % 2) * 10, parts[i], rainbow(i), 36);
  } else {
    text(a, sum, cx - 26, top + 34, {32, kInk, kWhite, 0, r.w - 70, true});
    a.rrect(r.x + r.w - 56, top + 12, 44, 46, 10).fill(rgb(0xfff59d));
    text(a, "?", r.x + r.w - 34, top + 35, {32, rgb(0xe53935), kWhite, 0, 0});
    for (int i = 0; i < 3; ++i)
      small_tile(r.x + 42 + i * 58, top + 96, std::to_string(t.minus ? 2 + i : 1 + 2 * i), rainbow(i + 6), 40);
  }
}

Picture thumbnail(int n, const Thumb& t) {
  return with_words({fmt("Math_Thumb_%d.png", n), 220, 220,
          [t](Art& a) {
            Rect f = tile(a, 220, 220, t.face, false, 28);
            Rect card{f.x + 12, f.y + 12, f.w - 24, f.h - 66};
            a.rrect(card, 18).fill(rgb(0xfffdf5));
            thumb_art(a, card, t);
            text(a, word(t.key, t.title), f.cx() - 18, f.y + f.h - 27, {30, kWhite, kInk, 2.5, f.w - 80});
            // The variant badge.
            double bx = f.x + f.w - 30, by = f.y + f.h - 27;
            a.circle(bx, by, 20).fill(t.minus ? rgb(0xe53935) : rgb(0x43a047));
            text(a, t.minus ? "-" : "+", bx, by, {34, kWhite, kInk, 0, 0});
          },
          "menu rows at y 550 and 280, columns at x 262, 512, 762: 220 x 220 leaves gaps of 30 and 50 "
          "and clears the home button at (70, 702)"}, {t.key, "digits"});
}

}  // namespace

Pictures math_pictures() {
  Pictures p = {
      // Their sums are written in the language's digits.
      with_words(wide_background("Math_Level_Bg.png", menu_bg, "full screen"), {"digits"}),
      with_words(wide_background("Math_Bg_2.png", board_bg, "full screen; the quiz shows it 50 higher", kBoardBleed),
                 {"digits"}),
      {"Compar_Ans_box.png", kBoxW, kBoxH, answer_box,
       "five in a row from x 256, each next one width + 10 further: 118 wide puts them at 256..768, "
       "centred; the size-130 digits fit inside"},
      element_tile("Addition_Sign.png", "+", rgb(0x2e7d32), "a tile like the numbers"),
      element_tile("Minas_Sign.png", "-", rgb(0x6d4c41), "a tile like the numbers"),
      element_tile("Equeal_Sign.png", "=", rgb(0x546e7a), "a tile like the numbers"),
  };
  const Thumb thumbs[6] = {
      {"Count", "picture.math.count", rgb(0xfb8c00), false, 1}, {"Count", "picture.math.count", rgb(0xfb8c00), true, 1},
      {"Build", "picture.math.build", rgb(0x8e24aa), false, 2}, {"Build", "picture.math.build", rgb(0x8e24aa), true, 2},
      {"Quiz", "picture.math.quiz", rgb(0x00acc1), false, 3},  {"Quiz", "picture.math.quiz", rgb(0x00acc1), true, 3},
  };
  for (int n = 1; n <= 6; ++n) p.push_back(thumbnail(n, thumbs[n - 1]));
  for (int n = 1; n <= 9; ++n)
    p.push_back(with_words(element_tile(fmt("Adding_Fun_Number_%d.png", n), std::to_string(n), rainbow(n + 3),
                                        "tile slots 230 apart in rows 200 apart (y 250, 450) under the boxes at y "
                                        "580; three in a column at x 900 with 30 between"),
                           {"digits"}));
  return p;
}

}  // namespace pg
