// Balloon pop and fruit cut.
#include <cmath>

#include "items.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

// ---- balloon pop ----

constexpr Rgb kBalloon[8] = {rgb(0xe53935), rgb(0xff9800), rgb(0xfdd835), rgb(0x43a047),
                             rgb(0x1e88e5), rgb(0x8e24aa), rgb(0xf06292), rgb(0x26c6da)};

// s scales the whole cloud, which reaches from x - 1.35 s to x + 1.3 s and from y - 0.8 s to y +
// 0.6 s. The parts have no outline, so they merge into one white shape.
void cloud(Art& a, double x, double y, double s) {
  for (auto [dx, dy, r] : {std::tuple{-0.9, 0.15, 0.45}, {-0.35, -0.2, 0.6}, {0.35, -0.1, 0.55}, {0.9, 0.2, 0.4}})
    a.circle(x + dx * s, y + dy * s, r * s).fill_flat(kWhite);
  a.rrect(x - 1.2 * s, y, 2.4 * s, 0.55 * s, 0.27 * s).fill_flat(kWhite);
}

void sky(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x64b5f6), rgb(0xe1f5fe));
  a.circle(880, 110, 62).fill_flat(rgb(0xfff176));
  a.circle(880, 110, 84).shade(rgb(0xfff59d), 0.35);
  cloud(a, 180, 150, 70);
  cloud(a, 560, 250, 55);
  cloud(a, 760, 420, 45);
  cloud(a, 300, 470, 38);
  // Both clouds fit inside the sides: the left one spans x -154 to -48, the right one about 1053
  // to 1165, so the clip cuts neither.
  on_sides(a, [&] {
    cloud(a, -100, 330, 40);
    cloud(a, 1110, 260, 42);
  });
}

// The ground in front of the balloons: hills, bushes and flowers along the
// bottom; clear everywhere else, so the balloons show.
void meadow(Art& a) {
  a.outline = 3;
  // The sides' hills lie under the middle's and lower, so no edge shows where they meet.
  on_sides(a, [&] {
    a.ellipse(-100, 790, 260, 120).fill(rgb(0x8bc34a));
    a.ellipse(1130, 800, 260, 120).fill(rgb(0x7cb342));
    for (auto [x, y, r] : {std::tuple{-120, 712, 34}, {1140, 716, 36}}) a.circle(x, y, r).fill(rgb(0x558b2f));
    for (int i = 0; i < 4; ++i) {
      // The first two flowers stand at x -150 and -90, the other two at 1060 and 1140.
      double x = i < 2 ? -150 + i * 60 : 1060 + (i - 2) * 80, y = 738 - (i % 2) * 10;
      a.line(x, y, x, y + 30, rgb(0x33691e), 3);
      a.circle(x, y, 10).fill(kBalloon[(i * 5) % 8]);
      a.circle(x, y, 4).fill_flat(rgb(0xfff59d));
    }
  });
  a.ellipse(200, 790, 380, 150).fill(rgb(0x7cb342));
  a.ellipse(820, 800, 420, 160).fill(rgb(0x8bc34a));
  a.ellipse(512, 820, 360, 130).fill(rgb(0x9ccc65));
  // The bush at y 680 with radius 46 is the highest thing here: its top at 634 lies below 598,
  // where the bottom 170 rows begin.
  for (auto [x, y, r] : {std::tuple{60, 690, 44}, {120, 700, 36}, {960, 680, 46}, {900, 700, 34}})
    a.circle(x, y, r).fill(rgb(0x558b2f));
  for (int i = 0; i < 9; ++i) {
    double x = 70 + i * 110, y = 728 - (i % 3) * 10;
    a.line(x, y, x, y + 30, rgb(0x33691e), 3);
    // 3 and 8 share no factor, so the first eight flowers take eight different colours and the
    // ninth starts again.
    a.circle(x, y, 10).fill(kBalloon[(i * 3) % 8]);
    a.circle(x, y, 4).fill_flat(rgb(0xfff59d));
  }
}

// 150 x 230: the body above, the knot and a short string down to the bottom
// centre, where the balloon is anchored.
void balloon(Art& a, Rgb c) {
  // Drawn from back to front: the knot (y 162 to 176) hides the start of the string at 170, and
  // the body, which ends at 168, hides the tip of the knot.
  a.outline = 3;
  a.path([](cairo_t* cr) {
    cairo_move_to(cr, 75, 170);
    cairo_curve_to(cr, 90, 190, 58, 205, 78, 228);
  });
  a.stroke(kInk, 2.5);
  a.poly({{66, 176}, {84, 176}, {75, 162}}).fill(darker(c));
  a.ellipse(75, 88, 64, 80).fill(c);
  a.ellipse(52, 58, 12, 24, 20).shade(kWhite, 0.55);
}

// 280 x 400: the burst is centred where the balloon's body was (95 above the
// picture's centre, which the screen puts 50 above the balloon's bottom).
void balloon_pieces(Art& a, Rgb c, int frame) {
  const double cx = 140, cy = 105;
  a.outline = 2;
  if (frame == 1) a.star(cx, cy, 70, 30, 8, -90).shade(kWhite, 0.8);
  // frame runs from 1 to 3: the pieces move out to 54, 78 and 102 while their scale falls from 1
  // to 0.75 and 0.5. They also sink by 6 a frame, as if falling.
  double spread = 30 + frame * 24, size = 1.25 - frame * 0.25;
  for (int i = 0; i < 8; ++i) {
    double t = i * M_PI / 4 + frame * 0.2;
    double x = cx + std::cos(t) * spread, y = cy + std::sin(t) * spread + frame * 6;
    // Each piece gets its own transform, undone at the end of the pass; otherwise the shifts and
    // turns would add up.
    Art::Saved s(a);
    cairo_translate(a.cr, x, y);
    cairo_rotate(a.cr, t + frame);
    a.poly({{-14 * size, -7 * size}, {12 * size, -10 * size}, {16 * size, 6 * size}, {-10 * size, 9 * size}}).fill(c);
  }
}

// ---- fruit cut ----

constexpr Rgb kJuice[10] = {rgb(0xfff59d), rgb(0xfff9c4), rgb(0xd81b60), rgb(0xe53935), rgb(0x8e24aa),
                            rgb(0xf48fb1), rgb(0xffb300), rgb(0xff9800), rgb(0xffeb3b), rgb(0xc2185b)};

// Must stay even, because the halves are kFruitSize / 2 whole pixels wide. The cut's flesh and
// seeds and the whole bomb use fixed coordinates made for 140, so they do not follow a change
// here.
constexpr int kFruitSize = 140;

void board(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x8d5a3b), rgb(0x6d4028));
  // Seven seams, 96 apart, divide the 768 rows into eight planks.
  for (int i = 1; i < 8; ++i) a.rrect(-kSide, i * 96 - 2, kWideW, 4, 0).shade(rgb(0x4e2c18), 0.6);
  for (int i = 0; i < 24; ++i) {
    // The remainders scatter the grain without a random generator, so each run draws the same
    // board. For i = 5, x is 30 + 1055 % 980 = 105 and y is 20 + 265 = 285.
    double x = 30 + (i * 211) % 980, y = 20 + (i * 53) % 740;
    a.ellipse(x, y, 40, 4).shade(rgb(0xa1704f), 0.5);
  }
  // Odd streaks go right, even ones left. With their half length of 40 they stay within x
  // -150..-11 and 1050..1189, clear of the middle without a clip.
  for (int i = 0; i < 8; ++i)
    a.ellipse(i % 2 ? 1090 + (i * 29) % 60 : -110 + (i * 29) % 60, 40 + (i * 97) % 700, 40, 4)
        .shade(rgb(0xa1704f), 0.5);
}

// A half of fruit k: the whole drawing cut down the middle, with its flesh
// showing along the cut. Left: the picture's right edge is the cut.
void fruit_half(Art& a, int k, bool left) {
  // k counts from 1 to 10. The same index picks the drawing and its juice, so kFruits and kJuice
  // must keep the same order.
  const char* art = kFruits[k - 1].art;
  double w = kFruitSize / 2.0;
  {
    Art::Saved s(a);
    cairo_rectangle(a.cr, 0, 0, w, kFruitSize);
    cairo_clip(a.cr);
    // The fruit is centred on the cut edge, x = 70 for the left half and 0 for the right, so only
    // the wanted half falls inside the picture.
    object_at(a, art, left ? w : 0, kFruitSize / 2.0, kFruitSize * 0.98);
  }
  // The flesh is 7 to each side of this line, so it just touches the cut: x 56 to 70 on the left
  // half, 0 to 14 on the right.
  double edge = left ? w - 7 : 7;
  a.outline = 2;
  a.ellipse(edge, kFruitSize / 2.0, 7, 48).fill(lighter(kJuice[k - 1], 0.3));
  for (int i = -1; i <= 1; ++i) a.ellipse(edge, kFruitSize / 2.0 + i * 22, 2, 5).ink(darker(kJuice[k - 1], 0.5));
}

// Back to front again: the collar covers the lower end of the fuse, and the body covers the lower
// part of the collar.
void bomb(Art& a) {
  a.outline = 4;
  a.path([](cairo_t* cr) {
    cairo_move_to(cr, 92, 40);
    cairo_curve_to(cr, 100, 20, 116, 24, 120, 14);
  });
  a.stroke(rgb(0x8d6e63), 6);
  a.star(121, 13, 13, 5, 8).fill_flat(rgb(0xffca28));
  a.star(121, 13, 6, 3, 8).fill_flat(rgb(0xfff9c4));
  a.rrect(76, 32, 28, 20, 5).fill(rgb(0x546e7a));
  a.circle(66, 84, 50).fill(rgb(0x263238));
  a.ellipse(48, 66, 12, 18, 30).shade(kWhite, 0.35);
}

void splash(Art& a, Rgb c) {
  Art::Saved s(a);
  // The blobs overlap. Drawn opaque into a group and painted once at 0.85, they give an even tint;
  // made translucent one by one, they would show darker patches where they cross.
  cairo_push_group(a.cr);
  a.circle(110, 110, 52).fill_flat(c);
  for (int i = 0; i < 10; ++i) {
    // Ten drops, 36 degrees apart, at 62, 76 or 90 from the centre. The farthest reach is i = 2,
    // 90 + 17 = 107, just inside the 110 to the picture's edge.
    double t = i * 2 * M_PI / 10 + 0.3, r = 62 + (i % 3) * 14;
    a.circle(110 + std::cos(t) * r, 110 + std::sin(t) * r, 9 + (i % 4) * 4).fill_flat(c);
    // t is in radians while ellipse takes degrees; the turn points each blob's long axis outwards,
    // bridging the body and its drop.
    a.ellipse(110 + std::cos(t) * 48, 110 + std::sin(t) * 48, 22, 12, t * 180 / M_PI).fill_flat(c);
  }
  cairo_pop_group_to_source(a.cr);
  cairo_paint_with_alpha(a.cr, 0.85);
}

// The trail's texture: white along its length, soft across it.
void cutter(Art& a) {
  // The stops are fractions of the 32 rows: solid from about row 11 to 21, fading to clear at the
  // top and bottom edges.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.65, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(a.cr, p);
  cairo_paint(a.cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// The draw functions run only when a picture is rendered, after these loops have ended, so the
// lambdas capture colours and numbers by value.
Pictures arcade_pictures() {
  Pictures p;
  p.push_back(wide_background("Bg_1.png", sky, "full screen"));
  p.push_back(wide_background("Bg_2.png", meadow, "full screen, over the balloons: clear above the bottom 170"));
  for (int c = 1; c <= 8; ++c) {
    Rgb col = kBalloon[c - 1];
    p.push_back({fmt("Balloon_Main_%d.png", c), 150, 230, [col](Art& a) { balloon(a, col); },
                 "anchored at its bottom; x 104..944 keeps it inside the window"});
    // The frame numbers are those balloon_pieces expects, starting at 1. fmt fills in a single
    // number, so this name with two is joined by hand.
    for (int f = 1; f <= 3; ++f)
      p.push_back({"Balloon_Pieces_" + std::to_string(c) + "_" + std::to_string(f) + ".png", 280, 400,
                   [col, f](Art& a) { balloon_pieces(a, col, f); }, "centred 50 above the balloon's bottom"});
  }

  p.push_back(wide_background("Fruit_bg.png", board, "full screen, unscaled"));
  p.push_back({"Fruit_cutter.png", 32, 32, cutter, "stretched along the trail, 40 across"});
  for (int k = 1; k <= 10; ++k) {
    const char* art = kFruits[k - 1].art;
    p.push_back(object_picture(fmt("Fruit_%d_1.png", k), kFruitSize, kFruitSize, art,
                               "thrown from x 120..940; big enough to hit with a swipe"));
    p.push_back({fmt("Fruit_%d_2.png", k), kFruitSize / 2, kFruitSize, [k](Art& a) { fruit_half(a, k, true); },
                 "left half, placed w / 3 left of the fruit"});
    p.push_back({fmt("Fruit_%d_3.png", k), kFruitSize / 2, kFruitSize, [k](Art& a) { fruit_half(a, k, false); },
                 "right half, placed w / 3 right of the fruit"});
    Rgb juice = kJuice[k - 1];
    p.push_back({fmt("Fruit_Blast_%d.png", k), 220, 220, [juice](Art& a) { splash(a, juice); },
                 "behind the halves, fading out"});
  }
  // The bomb takes the number after the ten fruits, but has no halves and no splash of its own in
  // this table.
  p.push_back({"Fruit_11_1.png", kFruitSize, kFruitSize, bomb, "the bomb, as large as a fruit"});
  return p;
}

}  // namespace pg
