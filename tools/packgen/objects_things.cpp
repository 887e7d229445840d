// Object drawings: things.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Draws thirteen everyday things in a box of about 100 units around the origin, painting from back
// to front so that later shapes hide the joins of earlier ones. Where a pattern has to stop at an
// edge, as on the cone and the canopy, the same path is built three times: to fill, to clip the
// pattern and to redraw the outline. jam borrows the strawberry through draw_object instead of
// drawing its own. thing_objects lists the functions by name.
void flower(Art& a) {
  a.line(0, 4, 0, 48, kGreen, 5);
  a.ellipse(-11, 34, 11, 5, -30).fill(kLeaf);
  a.ellipse(11, 28, 11, 5, 30).fill(kLeaf);
  for (int i = 0; i < 6; ++i) {
    double t = i * 60.0;
    // The petal's own angle equals its angle around the centre, so its long side points outwards.
    // It reaches in to 19 - 13 = 6 units, which the yellow disc of radius 11 then covers.
    a.ellipse(19 * std::cos(t * M_PI / 180), -14 + 19 * std::sin(t * M_PI / 180), 13, 9, t).fill(rgb(0xf06292));
  }
  a.circle(0, -14, 11).fill(kYellow);
}

void hat(Art& a) {
  const Rgb blue = rgb(0x1e88e5);
  a.ellipse(0, 16, 48, 12).fill(blue);
  a.svg("M-26,14 C-28,-18 -20,-32 0,-32 C20,-32 28,-18 26,14 Z").fill(blue);
  a.svg("M-27,2 L27,2 L26,12 L-26,12 Z").fill(kRed);
  a.circle(16, 5, 6).fill(kYellow);
}

void ice_cream(Art& a) {
  a.poly({{-20, 0}, {20, 0}, {0, 48}}).fill(rgb(0xffcc80));
  {
    // Ends the clip before the outline is redrawn; otherwise the outer half of that stroke would
    // be cut off.
    Art::Saved s(a);
    a.poly({{-20, 0}, {20, 0}, {0, 48}});
    clip(a);
    for (int i = -3; i <= 3; ++i) {
      a.line(i * 10 - 20, 0, i * 10 + 20, 48, rgb(0xe0a060), 1.8);
      a.line(i * 10 + 20, 0, i * 10 - 20, 48, rgb(0xe0a060), 1.8);
    }
  }
  a.poly({{-20, 0}, {20, 0}, {0, 48}});
  outline(a);
  a.circle(0, -8, 22).fill(rgb(0xf48fb1));
  a.circle(0, -28, 17).fill(rgb(0x8d6e63));
  a.line(0, -44, 4, -50, kGreen, 2);
  a.circle(0, -44, 5).fill(kRed);
}

void jam(Art& a) {
  a.rrect(-28, -24, 56, 68, 12).fill(rgb(0xc2185b));
  a.rrect(-22, -16, 6, 40, 3).shade(kWhite, 0.35);
  a.rrect(-31, -36, 62, 14, 4).fill(rgb(0xfdd835));
  a.rrect(-19, 2, 38, 24, 4).fill(rgb(0xfff8e1));
  // place changes the transform for everything that follows, so it is undone when s goes out of
  // scope.
  Art::Saved s(a);
  // The label spans y from 2 to 26, so its middle is 14. At 24 percent the strawberry, about 88
  // units tall, takes up 21 of the label's 24.
  a.place(0, 14, 24);
  draw_object(a, "strawberry");  // the fruit drawing, on the label
}

void nest(Art& a) {
  const Rgb egg = rgb(0x81d4fa);
  a.ellipse(-14, -8, 10, 13).fill(egg);
  a.ellipse(14, -8, 10, 13).fill(egg);
  a.ellipse(0, -12, 10, 13).fill(egg);
  // The bowl is painted after the eggs and hides their lower parts.
  a.svg("M-46,-4 C-42,32 42,32 46,-4 C30,8 -30,8 -46,-4 Z").fill(rgb(0x8d6e63));
  cairo_new_path(a.cr);
  for (int i = 0; i < 5; ++i) {
    // Each twig lies 4 lower and is 4 shorter at both ends than the one before, from -36..34 down
    // to -20..18, to follow the narrowing bowl.
    cairo_move_to(a.cr, -36 + i * 4, 4 + i * 4);
    cairo_line_to(a.cr, 34 - i * 4, 6 + i * 4);
  }
  a.stroke(rgb(0x5d4037), 1.8);
}

void pizza(Art& a) {
  a.poly({{-40, -30}, {40, -30}, {0, 46}}).fill(rgb(0xffd54f));
  a.rrect(-44, -42, 88, 15, 7).fill(rgb(0xd7a86e));
  for (auto [x, y] : {Pt{-18, -14}, Pt{14, -16}, Pt{0, 8}, Pt{-2, 28}})
    a.circle(x, y, 7).fill(rgb(0xd32f2f));
  a.circle(22, -2, 3).fill(kGreen);
  a.circle(-16, 6, 3).fill(kGreen);
}

void queen(Art& a) {
  a.ellipse(0, 6, 32, 36).fill(rgb(0xffca28));
  a.ellipse(0, 50, 34, 18).fill(rgb(0x8e24aa));
  a.circle(0, 4, 24).fill(kSkin);
  // The crown follows the hair and face because it overlaps the top of both; the jewels then go on
  // the crown.
  a.poly({{-22, -18}, {-25, -44}, {-12, -30}, {0, -48}, {12, -30}, {25, -44}, {22, -18}}).fill(rgb(0xffc107));
  a.circle(0, -26, 3.5).fill(kRed);
  a.circle(-14, -24, 2.5).fill(kBlue);
  a.circle(14, -24, 2.5).fill(kBlue);
  dot_eye(a, -8, 2, 3.5);
  dot_eye(a, 8, 2, 3.5);
  a.circle(-14, 12, 4).shade(rgb(0xf48fb1), 0.7);
  a.circle(14, 12, 4).shade(rgb(0xf48fb1), 0.7);
  smile(a, 0, 12, 7, 2.5);
}

void sun(Art& a) {
  for (int i = 0; i < 12; ++i) {
    double t = i * M_PI / 6, w = 0.2;
    // A ray is 0.4 radians wide at its foot and rays start every 0.52 radians, so narrow gaps
    // remain between them.
    a.poly({{34 * std::cos(t - w), 34 * std::sin(t - w)},
            {48 * std::cos(t), 48 * std::sin(t)},
            {34 * std::cos(t + w), 34 * std::sin(t + w)}})
        .fill(rgb(0xffa000));
  }
  a.circle(0, 0, 31).fill(rgb(0xffeb3b));
  dot_eye(a, -10, -6, 4);
  dot_eye(a, 10, -6, 4);
  a.circle(-18, 6, 4).shade(rgb(0xff8a65), 0.6);
  a.circle(18, 6, 4).shade(rgb(0xff8a65), 0.6);
  smile(a, 0, 6, 11, 3);
}

void umbrella(Art& a) {
  cairo_t* cr = a.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, 34);
  cairo_arc_negative(cr, -6, 34, 6, 0, M_PI);
  a.stroke(kDark, 4);
  a.line(0, -44, 0, -50, kDark, 3);
  // Shared by the fill, the clip and the final outline, so that the three edges match exactly.
  auto canopy = [](cairo_t* c) {
    cairo_arc(c, 0, 0, 46, M_PI, 2 * M_PI);
    // Four notches of width 23 fill the span of 92. They run from right to left because the big
    // arc ends at x = 46, so each one starts where the path left off and no stray line appears.
    for (int i = 3; i >= 0; --i) cairo_arc_negative(c, -34.5 + i * 23, 0, 11.5, 0, M_PI);
    cairo_close_path(c);
  };
  a.path(canopy).fill(kRed);
  {
    Art::Saved s(a);
    a.path(canopy);
    clip(a);
    // The panels reach down to y = 2, past the hem, and the clip trims them to the scallops.
    a.poly({{0, -46}, {-23, 2}, {-46, 2}}).fill_flat(kYellow);
    a.poly({{0, -46}, {23, 2}, {46, 2}}).fill_flat(kYellow);
  }
  a.path(canopy);
  outline(a);
}

void xylophone(Art& a) {
  a.line(-44, -20, 44, -12, kBrown, 5);
  a.line(-44, 22, 44, 14, kBrown, 5);
  for (int i = 0; i < 7; ++i) {
    // Bars shrink from 52 to 25 units but stay centred on y = 1, which is also midway between the
    // two sloping rails.
    double h = 52 - i * 4.5, x = -42 + i * 12.5;
    // The last bar repeats colour 5, so the final two bars look the same.
    a.rrect(x, 1 - h / 2, 10, h, 3).fill(rainbow(i == 6 ? 5 : i));
  }
  a.line(14, 40, 40, 24, kBrown, 3);
  a.circle(14, 40, 5).fill(kRed);
  a.line(-14, 42, -40, 28, kBrown, 3);
  a.circle(-14, 42, 5).fill(kBlue);
}

void house(Art& a) {
  a.rrect(18, -38, 10, 20, 1).fill(kBrown);
  a.rrect(-32, -6, 64, 50, 2).fill(rgb(0xffcc80));
  // The roof is painted after the chimney and walls so that its slope cuts across the chimney's
  // foot.
  a.poly({{-42, -4}, {0, -42}, {42, -4}}).fill(kRed);
  a.rrect(-8, 16, 16, 28, 3).fill(kBrown);
  a.circle(4, 31, 1.6).ink(kYellow);
  for (int x : {-26, 12}) {
    a.rrect(x, 4, 14, 14, 2).fill(kGlass);
    a.line(x + 7, 4, x + 7, 18, kInk, 1.5);
    a.line(x, 11, x + 14, 11, kInk, 1.5);
  }
}

void tree(Art& a) {
  a.rrect(-8, 4, 16, 44, 3).fill(kBrown);
  a.svg("M-30,12 C-50,12 -50,-14 -34,-18 C-40,-42 -12,-52 0,-40 C12,-52 40,-42 34,-18 "
        "C50,-14 50,12 30,12 C24,18 -24,18 -30,12 Z")
      .fill(kGreen);
  for (auto [x, y] : {Pt{-18, -8}, Pt{12, -20}, Pt{16, 2}, Pt{-4, -30}}) a.circle(x, y, 4).fill(kRed);
}

void balloons(Art& a) {
  cairo_new_path(a.cr);
  // These starting points are the balloon centres below plus 18, the balloon's half height. Move a
  // balloon in both lists or its string comes loose.
  for (auto [x, y] : {Pt{-18, 4}, Pt{16, -2}, Pt{0, 16}}) {
    cairo_move_to(a.cr, x, y);
    cairo_curve_to(a.cr, x, y + 10, 0, 34, 0, 48);
  }
  a.stroke(kDark, 1.5);
  const std::pair<Pt, Rgb> b[] = {{{-18, -14}, kRed}, {{16, -20}, kBlue}, {{0, -2}, kYellow}};
  for (auto [p, c] : b) {
    // The knot goes first so that the balloon covers its tip.
    a.poly({{p.x - 3, p.y + 21}, {p.x + 3, p.y + 21}, {p.x, p.y + 17}}).fill(c);
    a.ellipse(p.x, p.y, 14, 18).fill(c);
    a.ellipse(p.x - 5, p.y - 7, 3, 5, 20).shade(kWhite, 0.6);
  }
}

}  // namespace

const ObjectTable& thing_objects() {
  static const ObjectTable t = {
      {"flower", flower},
      {"hat", hat},
      {"ice cream", ice_cream},
      {"jam", jam},
      {"nest", nest},
      {"pizza", pizza},
      {"queen", queen},
      {"sun", sun},
      {"umbrella", umbrella},
      {"xylophone", xylophone},
      {"house", house},
      {"tree", tree},
      {"balloons", balloons},
  };
  return t;
}

}  // namespace pg
