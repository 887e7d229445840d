#include "objects.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace pg {

namespace {

constexpr Rgb kRed = rgb(0xe53935);
constexpr Rgb kGreen = rgb(0x43a047);
constexpr Rgb kLeaf = rgb(0x66bb6a);
constexpr Rgb kBrown = rgb(0x795548);
constexpr Rgb kYellow = rgb(0xfdd835);
constexpr Rgb kOrange = rgb(0xfb8c00);
constexpr Rgb kBlue = rgb(0x1e88e5);
constexpr Rgb kPink = rgb(0xf48fb1);
constexpr Rgb kGrey = rgb(0x9e9e9e);
constexpr Rgb kDark = rgb(0x37474f);
constexpr Rgb kNearBlack = rgb(0x262626);

void clip(Art& a) { cairo_clip(a.cr); }
// Outlines the current path (the outline of a shape filled earlier in parts).
void outline(Art& a) { a.stroke(kInk, a.outline); }

// ---- fruit ----

void apple(Art& a) {
  a.line(0, -26, 4, -45, kBrown, 5);
  a.svg("M0,-26 C18,-40 46,-30 44,2 C42,32 20,46 0,38 C-20,46 -42,32 -44,2 C-46,-30 -18,-40 0,-26 Z").fill(kRed);
  a.ellipse(-22, -8, 6, 12, 20).shade(kWhite, 0.55);
  a.ellipse(16, -38, 13, 6, -25).fill(kLeaf);
}

void mango(Art& a) {
  a.line(-14, -34, -18, -46, kBrown, 4);
  a.svg("M-14,-36 C16,-48 48,-24 40,10 C34,38 6,48 -18,38 C-40,28 -30,8 -34,-8 C-38,-24 -28,-32 -14,-36 Z")
      .fill(rgb(0xffd23f));
  a.svg("M-30,0 C-36,20 -26,34 -10,40 C-26,40 -40,26 -34,6 Z").shade(rgb(0x8bc34a), 0.9);
  a.ellipse(18, -16, 18, 13, 30).shade(rgb(0xff7043), 0.55);
  a.ellipse(-16, -14, 5, 9, 20).shade(kWhite, 0.5);
  a.ellipse(-2, -44, 13, 5, -10).fill(kGreen);
}

void orange(Art& a) {
  a.circle(0, 4, 40).fill(kOrange);
  for (auto [x, y] : {Pt{-12, 10}, Pt{10, 18}, Pt{18, -2}, Pt{-2, 26}, Pt{-20, -6}})
    a.circle(x, y, 1.6).shade(darker(kOrange, 0.8));
  a.ellipse(-18, -10, 7, 11, 25).shade(kWhite, 0.4);
  a.line(0, -34, 1, -42, kBrown, 4);
  a.ellipse(11, -40, 12, 5, -20).fill(kLeaf);
}

void guava(Art& a) {
  a.ellipse(-12, -4, 30, 34).fill(rgb(0x9ccc65));
  a.line(-12, -37, -10, -45, kBrown, 4);
  a.ellipse(-22, -12, 5, 10, 15).shade(kWhite, 0.4);
  a.circle(18, 16, 27).fill(rgb(0x9ccc65));
  a.circle(18, 16, 21).fill_flat(rgb(0xff8a80));
  a.circle(18, 16, 9).shade(rgb(0xffab91));
  for (int i = 0; i < 8; ++i) {
    double t = i * M_PI / 4;
    a.circle(18 + 14 * std::cos(t), 16 + 14 * std::sin(t), 1.8).ink(rgb(0xfff3e0));
  }
}

void pomegranate(Art& a) {
  a.svg("M-9,-30 L-13,-45 L-5,-37 L0,-47 L5,-37 L13,-45 L9,-30 Z").fill(rgb(0x8e1b1b));
  a.circle(0, 6, 38).fill(rgb(0xc62828));
  a.ellipse(-16, -8, 7, 12, 25).shade(kWhite, 0.4);
  a.ellipse(12, 20, 10, 7, 0).shade(darker(rgb(0xc62828), 0.8));
}

void cherry(Art& a) {
  cairo_new_path(a.cr);
  cairo_move_to(a.cr, -18, 14);
  cairo_curve_to(a.cr, -14, -10, -4, -30, 4, -40);
  cairo_move_to(a.cr, 18, 18);
  cairo_curve_to(a.cr, 14, -4, 8, -28, 4, -40);
  a.stroke(rgb(0x558b2f), 3.5);
  a.ellipse(16, -38, 14, 6, -20).fill(kLeaf);
  a.circle(-18, 24, 17).fill(rgb(0xd81b60));
  a.circle(18, 28, 17).fill(rgb(0xc2185b));
  a.circle(-24, 18, 4).shade(kWhite, 0.6);
  a.circle(12, 22, 4).shade(kWhite, 0.6);
}

void strawberry(Art& a) {
  a.svg("M0,44 C-30,30 -44,2 -38,-16 C-32,-32 -12,-30 0,-28 C12,-30 32,-32 38,-16 C44,2 30,30 0,44 Z").fill(kRed);
  for (int row = 0; row < 4; ++row)
    for (int col = -2; col <= 2; ++col) {
      double x = col * 12 + (row % 2) * 6 - 3, y = -14 + row * 12;
      if (std::abs(x) < 32 - row * 6) a.ellipse(x, y, 1.6, 2.6).ink(rgb(0xffee58));
    }
  a.star(0, -30, 22, 8, 6, -90).fill(kGreen);
  a.line(0, -32, 2, -44, kGreen, 4);
}

void grapes(Art& a) {
  a.line(0, -30, 4, -45, kBrown, 4);
  a.ellipse(17, -37, 14, 7, -20).fill(kLeaf);
  const Pt pts[] = {{-27, -18}, {-9, -20}, {9, -20}, {27, -18}, {-18, -1}, {0, -2},
                    {18, -1},   {-9, 16},  {9, 16},  {0, 32}};
  for (Pt p : pts) {
    a.circle(p.x, p.y, 11).fill(rgb(0x8e24aa));
    a.circle(p.x - 4, p.y - 4, 2.5).shade(kWhite, 0.6);
  }
}

void banana(Art& a) {
  a.svg("M-36,-30 C-44,14 0,44 44,14 L42,8 C4,28 -22,2 -26,-30 Z").fill(rgb(0xffe135));
  cairo_new_path(a.cr);
  cairo_move_to(a.cr, -30, -20);
  cairo_curve_to(a.cr, -30, 14, 6, 34, 40, 14);
  a.stroke(rgb(0xf9a825), 2);
  a.rrect(-36, -38, 9, 10, 2).fill(rgb(0x6d4c41));
  a.circle(43, 11, 3).ink(rgb(0x5d4037));
}

void pineapple(Art& a) {
  const Rgb leaf = rgb(0x2e7d32);
  a.poly({{-4, -16}, {-22, -48}, {4, -20}}).fill(leaf);
  a.poly({{4, -16}, {22, -48}, {-4, -20}}).fill(leaf);
  a.poly({{-4, -18}, {0, -50}, {4, -18}}).fill(kGreen);
  a.ellipse(0, 14, 27, 34).fill(rgb(0xffb300));
  {
    Art::Saved s(a);
    a.ellipse(0, 14, 27, 34);
    clip(a);
    for (int i = -6; i <= 6; ++i) {
      a.line(i * 10 - 40, -30, i * 10 + 40, 60, rgb(0xe65100), 1.8);
      a.line(i * 10 + 40, -30, i * 10 - 40, 60, rgb(0xe65100), 1.8);
    }
  }
  a.ellipse(0, 14, 27, 34);
  outline(a);
}

// ---- animals ----

void lion(Art& a) {
  const Rgb mane = rgb(0xd2691e);
  for (int i = 0; i < 12; ++i) {
    double t = i * M_PI / 6;
    a.circle(34 * std::cos(t), 34 * std::sin(t), 15).fill(mane);
  }
  a.circle(0, 0, 36).fill_flat(mane);
  a.circle(-22, -22, 8).fill(rgb(0xffc94d));
  a.circle(22, -22, 8).fill(rgb(0xffc94d));
  a.circle(0, 2, 29).fill(rgb(0xffc94d));
  a.ellipse(0, 14, 15, 11).fill(rgb(0xfff0c8));
  a.poly({{-6, 6}, {6, 6}, {0, 13}}).ink(rgb(0x5d4037));
  dot_eye(a, -11, -5, 4.5);
  dot_eye(a, 11, -5, 4.5);
  smile(a, 0, 16, 7, 2);
}

void cat(Art& a) {
  const Rgb fur = rgb(0xffa040);
  a.poly({{-34, -10}, {-30, -46}, {-6, -28}}).fill(fur);
  a.poly({{34, -10}, {30, -46}, {6, -28}}).fill(fur);
  a.poly({{-28, -16}, {-27, -38}, {-13, -27}}).shade(kPink);
  a.poly({{28, -16}, {27, -38}, {13, -27}}).shade(kPink);
  a.ellipse(0, 4, 36, 31).fill(fur);
  for (int i = -1; i <= 1; ++i) a.line(i * 8, -26, i * 6, -16, darker(fur, 0.75), 3);
  dot_eye(a, -13, -2, 5);
  dot_eye(a, 13, -2, 5);
  a.poly({{-5, 8}, {5, 8}, {0, 14}}).fill(rgb(0xf06292));
  smile(a, -4, 16, 4, 2);
  smile(a, 4, 16, 4, 2);
  for (int s : {-1, 1}) {
    a.line(s * 10, 13, s * 42, 8, kInk, 1.5);
    a.line(s * 10, 17, s * 42, 20, kInk, 1.5);
  }
}

void tiger(Art& a) {
  const Rgb fur = rgb(0xff8f00);
  a.circle(-28, -28, 11).fill(fur);
  a.circle(28, -28, 11).fill(fur);
  a.circle(-28, -28, 5).shade(kPink);
  a.circle(28, -28, 5).shade(kPink);
  a.circle(0, 4, 38).fill(fur);
  for (int s : {-1, 1}) {
    a.poly({{s * 38.0, -4}, {s * 24.0, 0}, {s * 38.0, 6}}).ink(kNearBlack);
    a.poly({{s * 36.0, 14}, {s * 24.0, 14}, {s * 34.0, 22}}).ink(kNearBlack);
  }
  a.poly({{-8, -34}, {0, -20}, {8, -34}}).ink(kNearBlack);
  a.poly({{-18, -30}, {-12, -20}, {-10, -32}}).ink(kNearBlack);
  a.poly({{18, -30}, {12, -20}, {10, -32}}).ink(kNearBlack);
  a.ellipse(-10, 18, 13, 11).fill_flat(kWhite);
  a.ellipse(10, 18, 13, 11).fill_flat(kWhite);
  dot_eye(a, -13, -4, 5);
  dot_eye(a, 13, -4, 5);
  a.poly({{-6, 8}, {6, 8}, {0, 14}}).fill(rgb(0xf06292));
  smile(a, 0, 18, 6, 2);
}

void pig(Art& a) {
  const Rgb skin = rgb(0xf8bbd0);
  a.poly({{-30, -18}, {-36, -46}, {-8, -32}}).fill(kPink);
  a.poly({{30, -18}, {36, -46}, {8, -32}}).fill(kPink);
  a.circle(0, 4, 38).fill(skin);
  a.circle(-24, 14, 6).shade(rgb(0xf06292), 0.4);
  a.circle(24, 14, 6).shade(rgb(0xf06292), 0.4);
  a.ellipse(0, 14, 16, 11).fill(kPink);
  a.ellipse(-5, 14, 2.6, 4.5).ink(rgb(0xad1457));
  a.ellipse(5, 14, 2.6, 4.5).ink(rgb(0xad1457));
  dot_eye(a, -13, -8, 4.5);
  dot_eye(a, 13, -8, 4.5);
}

void deer(Art& a) {
  const Rgb antler = rgb(0x6d4c41);
  cairo_new_path(a.cr);
  for (int s : {-1, 1}) {
    cairo_move_to(a.cr, s * 10, -28);
    cairo_line_to(a.cr, s * 22, -44);
    cairo_line_to(a.cr, s * 34, -48);
    cairo_move_to(a.cr, s * 19, -40);
    cairo_line_to(a.cr, s * 13, -50);
    cairo_move_to(a.cr, s * 27, -46);
    cairo_line_to(a.cr, s * 30, -38);
  }
  a.stroke(antler, 5);
  const Rgb fur = rgb(0xb5651d);
  a.ellipse(-30, -14, 15, 7, 25).fill(fur);
  a.ellipse(30, -14, 15, 7, -25).fill(fur);
  a.ellipse(0, 4, 25, 34).fill(fur);
  a.ellipse(0, 24, 15, 13).fill(rgb(0xffe0b2));
  a.ellipse(0, 18, 6, 4).ink();
  dot_eye(a, -11, -4, 4.5);
  dot_eye(a, 11, -4, 4.5);
  a.circle(-6, -22, 2).shade(kWhite, 0.8);
  a.circle(5, -18, 2).shade(kWhite, 0.8);
  smile(a, 0, 27, 5, 2);
}

void dog(Art& a) {
  const Rgb fur = rgb(0xd7a86e);
  a.circle(0, 0, 34).fill(fur);
  a.ellipse(-31, 4, 11, 25, 15).fill(rgb(0x6d4c41));
  a.ellipse(31, 4, 11, 25, -15).fill(rgb(0x6d4c41));
  a.ellipse(12, -10, 10, 9).shade(rgb(0x8d6e63), 0.7);
  a.ellipse(0, 29, 5, 7).fill(rgb(0xf06292));
  a.ellipse(0, 16, 17, 13).fill_flat(rgb(0xfff3e0));
  a.ellipse(0, 16, 17, 13);
  outline(a);
  a.ellipse(0, 8, 7, 5).ink();
  smile(a, -4, 16, 4, 2);
  smile(a, 4, 16, 4, 2);
  dot_eye(a, -12, -9, 4.5);
  dot_eye(a, 12, -9, 4.5);
}

void sheep(Art& a) {
  for (int i = 0; i < 10; ++i) {
    double t = i * M_PI / 5 + 0.3;
    a.circle(31 * std::cos(t), 31 * std::sin(t) - 2, 14).fill(kWhite);
  }
  a.circle(0, -2, 32).fill_flat(kWhite);
  const Rgb face = rgb(0x5d4037);
  a.ellipse(-25, 0, 12, 6, 15).fill(face);
  a.ellipse(25, 0, 12, 6, -15).fill(face);
  a.ellipse(0, 8, 19, 25).fill(face);
  for (auto [x, y] : {Pt{-9, -20}, Pt{9, -20}, Pt{0, -26}}) a.circle(x, y, 9).fill(kWhite);
  eye(a, -8, 4, 5);
  eye(a, 8, 4, 5);
  a.ellipse(-4, 20, 2, 1.5).shade(kWhite);
  a.ellipse(4, 20, 2, 1.5).shade(kWhite);
}

void elephant(Art& a) {
  const Rgb skin = rgb(0x90a4ae);
  a.ellipse(-30, -2, 21, 27).fill(skin);
  a.ellipse(30, -2, 21, 27).fill(skin);
  a.ellipse(-30, -2, 13, 18).shade(rgb(0xf8bbd0), 0.8);
  a.ellipse(30, -2, 13, 18).shade(rgb(0xf8bbd0), 0.8);
  a.circle(0, -6, 27).fill(skin);
  a.svg("M-9,6 C-11,28 -8,44 6,46 C13,46 15,38 10,37 C4,37 6,26 9,6 Z").fill(skin);
  a.svg("M-14,10 C-18,18 -20,20 -24,20 C-20,16 -18,12 -17,8 Z").fill(kWhite);
  a.svg("M14,10 C18,18 20,20 24,20 C20,16 18,12 17,8 Z").fill(kWhite);
  dot_eye(a, -11, -12, 4.5);
  dot_eye(a, 11, -12, 4.5);
}

void cow(Art& a) {
  a.svg("M-16,-28 C-22,-38 -26,-44 -30,-46 C-22,-46 -14,-40 -10,-32 Z").fill(rgb(0xfff3e0));
  a.svg("M16,-28 C22,-38 26,-44 30,-46 C22,-46 14,-40 10,-32 Z").fill(rgb(0xfff3e0));
  a.ellipse(-35, -12, 13, 7, 20).fill(kWhite);
  a.ellipse(35, -12, 13, 7, -20).fill(kWhite);
  a.ellipse(0, 0, 30, 36).fill(kWhite);
  a.ellipse(-13, -16, 11, 9, 20).fill(kNearBlack);
  a.ellipse(18, 2, 7, 6).fill(kNearBlack);
  a.ellipse(0, 22, 22, 15).fill(rgb(0xf8bbd0));
  a.ellipse(-8, 21, 3, 4).ink(rgb(0xad1457));
  a.ellipse(8, 21, 3, 4).ink(rgb(0xad1457));
  dot_eye(a, -12, -4, 4.5);
  dot_eye(a, 12, -4, 4.5);
}

void monkey(Art& a) {
  const Rgb fur = rgb(0x8d5524), face = rgb(0xf1c27d);
  a.circle(-34, -2, 12).fill(fur);
  a.circle(34, -2, 12).fill(fur);
  a.circle(-34, -2, 7).fill_flat(face);
  a.circle(34, -2, 7).fill_flat(face);
  a.circle(0, 0, 34).fill(fur);
  a.circle(-10, -4, 13).circle(10, -4, 13).ellipse(0, 13, 21, 16).fill_flat(face);
  dot_eye(a, -10, -5, 4.5);
  dot_eye(a, 10, -5, 4.5);
  a.circle(-3, 7, 1.8).ink();
  a.circle(3, 7, 1.8).ink();
  smile(a, 0, 14, 10, 2.5);
}

void goat(Art& a) {
  cairo_new_path(a.cr);
  cairo_move_to(a.cr, -8, -26);
  cairo_curve_to(a.cr, -14, -44, -28, -48, -34, -38);
  cairo_move_to(a.cr, 8, -26);
  cairo_curve_to(a.cr, 14, -44, 28, -48, 34, -38);
  a.stroke(rgb(0xa1887f), 6);
  a.ellipse(-30, -10, 14, 6, 25).fill(rgb(0xeeeeee));
  a.ellipse(30, -10, 14, 6, -25).fill(rgb(0xeeeeee));
  a.poly({{-7, 30}, {7, 30}, {0, 49}}).fill(rgb(0xd7ccc8));
  a.ellipse(0, 2, 22, 32).fill(rgb(0xf5f5f5));
  a.ellipse(0, 24, 14, 10).fill(rgb(0xd7ccc8));
  a.ellipse(-5, 23, 2, 3).ink();
  a.ellipse(5, 23, 2, 3).ink();
  dot_eye(a, -10, -2, 4.5);
  dot_eye(a, 10, -2, 4.5);
}

void zebra(Art& a) {
  a.poly({{-8, -34}, {0, -50}, {8, -34}}).fill(kNearBlack);
  a.ellipse(-18, -33, 7, 14, -15).fill(kWhite);
  a.ellipse(18, -33, 7, 14, 15).fill(kWhite);
  a.ellipse(0, 2, 23, 40).fill(kWhite);
  {
    Art::Saved s(a);
    a.ellipse(0, 2, 23, 40);
    clip(a);
    for (int i = 0; i < 5; ++i) {
      double y = -30 + i * 11;
      cairo_new_path(a.cr);
      for (int s : {-1, 1}) {
        cairo_move_to(a.cr, s * 26, y);
        cairo_curve_to(a.cr, s * 18, y + 2, s * 12, y + 6, s * 8, y + 5);
      }
      a.stroke(kNearBlack, 4.5);
    }
  }
  a.ellipse(0, 2, 23, 40);
  outline(a);
  a.ellipse(0, 30, 18, 13).fill(rgb(0x424242));
  a.ellipse(-6, 30, 2, 3).shade(kWhite);
  a.ellipse(6, 30, 2, 3).shade(kWhite);
  eye(a, -11, -6, 5);
  eye(a, 11, -6, 5);
}

void kangaroo(Art& a) {
  const Rgb fur = rgb(0xc68642);
  a.svg("M-8,28 C-28,32 -42,40 -50,47 C-36,48 -18,44 -2,38 Z").fill(fur);
  a.ellipse(12, 45, 20, 4.5).fill(darker(fur, 0.85));
  a.ellipse(-4, 30, 16, 14).fill(fur);
  a.ellipse(2, 6, 19, 29, 8).fill(fur);
  a.ellipse(8, 14, 11, 13).fill(lighter(fur, 0.45));
  a.circle(9, 5, 6).fill(fur);
  a.ellipse(5, -2, 2.5, 5, -15).fill(fur);
  a.circle(11, 4, 1.3).ink();
  a.line(14, -12, 24, -2, fur, 5);
  a.ellipse(9, -42, 3.5, 10, -12).fill(fur);
  a.ellipse(15, -42, 3.5, 10, 10).fill(fur);
  a.ellipse(12, -27, 11, 10).fill(fur);
  a.ellipse(21, -23, 9, 6, 15).fill(fur);
  a.circle(29, -22, 2.5).ink();
  dot_eye(a, 13, -30, 2.8);
}

void owl(Art& a) {
  const Rgb body = rgb(0x8d6e63);
  a.poly({{-28, -28}, {-30, -46}, {-14, -34}}).fill(body);
  a.poly({{28, -28}, {30, -46}, {14, -34}}).fill(body);
  a.ellipse(-31, 10, 9, 22, 10).fill(darker(body, 0.8));
  a.ellipse(31, 10, 9, 22, -10).fill(darker(body, 0.8));
  a.ellipse(0, 4, 32, 42).fill(body);
  a.ellipse(0, 18, 21, 24).fill(rgb(0xd7ccc8));
  for (auto [x, y] : {Pt{-8, 12}, Pt{8, 12}, Pt{0, 22}, Pt{-8, 32}, Pt{8, 32}}) {
    cairo_new_path(a.cr);
    cairo_move_to(a.cr, x - 4, y);
    cairo_line_to(a.cr, x, y + 3);
    cairo_line_to(a.cr, x + 4, y);
    a.stroke(rgb(0xa1887f), 1.8);
  }
  for (int s : {-1, 1}) {
    a.circle(s * 13, -12, 14).fill(rgb(0xffb300));
    a.circle(s * 13, -12, 10).fill(kWhite);
    a.circle(s * 13, -11, 5.5).ink();
    a.circle(s * 13 + 2, -14, 1.8).shade(kWhite);
  }
  a.poly({{-5, -2}, {5, -2}, {0, 8}}).fill(rgb(0xff8f00));
  a.ellipse(-8, 46, 5, 3).fill(rgb(0xff8f00));
  a.ellipse(8, 46, 5, 3).fill(rgb(0xff8f00));
}

void duck(Art& a) {
  const Rgb y = rgb(0xffeb3b);
  a.ellipse(-10, 44, 7, 3).fill(kOrange);
  a.ellipse(6, 44, 7, 3).fill(kOrange);
  a.line(-10, 34, -10, 42, kOrange, 3);
  a.line(6, 34, 6, 42, kOrange, 3);
  a.poly({{-38, 6}, {-50, -6}, {-30, 0}}).fill(y);
  a.ellipse(-4, 16, 34, 21).fill(y);
  a.poly({{30, -20}, {50, -15}, {31, -9}}).fill(kOrange);
  a.circle(18, -18, 17).fill(y);
  a.ellipse(-8, 14, 17, 10, -10).fill(rgb(0xfbc02d));
  dot_eye(a, 22, -22, 3.5);
}

void whale(Art& a) {
  const Rgb blue = rgb(0x42a5f5);
  cairo_new_path(a.cr);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(a.cr, -12 + i * 2, -20);
    cairo_curve_to(a.cr, -12 + i * 8, -30, -12 + i * 14, -38, -12 + i * 16, -40);
  }
  a.stroke(rgb(0x4fc3f7), 3);
  a.poly({{26, 0}, {48, -22}, {44, -2}, {50, 16}, {30, 12}}).fill(blue);
  a.ellipse(-6, 8, 40, 24).fill(blue);
  a.ellipse(-10, 20, 26, 9).fill_flat(rgb(0xbbdefb));
  a.ellipse(-6, 8, 40, 24);
  outline(a);
  dot_eye(a, -26, 0, 3.5);
  smile(a, -30, 8, 8, 2);
}

void fish(Art& a) {
  const Rgb body = rgb(0xff9800);
  a.poly({{24, 0}, {46, -20}, {44, 0}, {46, 20}}).fill(body);
  a.poly({{-14, -18}, {4, -32}, {10, -18}}).fill(darker(body, 0.85));
  a.ellipse(-4, 0, 32, 22).fill(body);
  {
    Art::Saved s(a);
    a.ellipse(-4, 0, 32, 22);
    clip(a);
    for (int x : {-2, 12}) {
      cairo_new_path(a.cr);
      cairo_move_to(a.cr, x, -24);
      cairo_curve_to(a.cr, x + 6, -8, x + 6, 8, x, 24);
      a.stroke(kWhite, 5);
    }
  }
  a.ellipse(-4, 0, 32, 22);
  outline(a);
  eye(a, -20, -4, 6);
  smile(a, -30, 4, 4, 2);
  a.circle(-40, -24, 4).stroke(kGlass, 2);
  a.circle(-46, -36, 3).stroke(kGlass, 2);
}

void ladybug(Art& a) {
  cairo_new_path(a.cr);
  for (int s : {-1, 1})
    for (int y : {-6, 10, 26}) {
      cairo_move_to(a.cr, s * 28, y);
      cairo_line_to(a.cr, s * 44, y + 6);
    }
  cairo_move_to(a.cr, -6, -40);
  cairo_curve_to(a.cr, -10, -46, -16, -48, -20, -46);
  cairo_move_to(a.cr, 6, -40);
  cairo_curve_to(a.cr, 10, -46, 16, -48, 20, -46);
  a.stroke(kNearBlack, 3);
  a.circle(0, -28, 14).fill(kNearBlack);
  a.circle(0, 8, 36).fill(kRed);
  a.line(0, -27, 0, 44, kNearBlack, 2.5);
  for (auto [x, y] : {Pt{-16, -6}, Pt{16, -6}, Pt{-20, 18}, Pt{20, 18}, Pt{-8, 32}, Pt{8, 32}})
    a.circle(x, y, 6).fill(kNearBlack);
  a.circle(-6, -32, 3).shade(kWhite);
  a.circle(6, -32, 3).shade(kWhite);
}

void butterfly(Art& a) {
  for (int s : {-1, 1}) {
    a.ellipse(s * 22, -14, 22, 18, s * -20).fill(rgb(0xab47bc));
    a.ellipse(s * 18, 18, 15, 13, s * 20).fill(rgb(0xffa726));
    a.circle(s * 24, -16, 7).fill(rgb(0xfff176));
    a.circle(s * 18, 19, 5).fill(rgb(0xfff176));
  }
  cairo_new_path(a.cr);
  cairo_move_to(a.cr, -2, -32);
  cairo_curve_to(a.cr, -6, -40, -12, -46, -18, -46);
  cairo_move_to(a.cr, 2, -32);
  cairo_curve_to(a.cr, 6, -40, 12, -46, 18, -46);
  a.stroke(kNearBlack, 2.5);
  a.ellipse(0, 2, 5, 28).fill(rgb(0x4e342e));
  a.circle(0, -29, 6).fill(rgb(0x4e342e));
}

// ---- vehicles (side views, facing right) ----

void car_body(Art& a, Rgb c) {
  a.svg("M-46,18 L-46,2 C-46,-4 -40,-6 -34,-6 L-20,-6 L-10,-26 C-8,-29 -5,-30 0,-30 L18,-30 "
        "C22,-30 24,-28 26,-26 L36,-8 L42,-6 C46,-4 48,0 48,6 L48,18 Z")
      .fill(c);
  a.poly({{-6, -25}, {-15, -8}, {5, -8}, {5, -25}}).fill(kGlass);
  a.poly({{9, -25}, {9, -8}, {32, -8}, {22, -25}}).fill(kGlass);
  a.line(6, -6, 6, 14, darker(c, 0.7), 2);
  a.circle(44, 2, 3.5).fill(kYellow);
  a.rrect(-48, 4, 6, 5, 2).fill(kRed);
  wheel(a, -26, 20, 11);
  wheel(a, 28, 20, 11);
}

void car(Art& a) { car_body(a, kRed); }

void bus(Art& a) {
  a.rrect(-48, -32, 96, 54, 8).fill(kYellow);
  for (int i = 0; i < 4; ++i) a.rrect(-42 + i * 17, -26, 13, 16, 2).fill(kGlass);
  a.rrect(28, -26, 14, 30, 2).fill(kGlass);
  a.rrect(30, -8, 10, 26, 1.5).fill_flat(lighter(kGlass, 0.2));
  a.line(-46, 2, 26, 2, rgb(0xe53935), 3);
  a.circle(44, 12, 3).fill(kWhite);
  wheel(a, -28, 22, 10);
  wheel(a, 26, 22, 10);
}

void van_body(Art& a, Rgb c) {
  a.svg("M-46,20 L-46,-26 C-46,-30 -42,-32 -38,-32 L20,-32 C26,-32 28,-30 30,-27 L44,-6 "
        "C46,-3 46,0 46,4 L46,20 Z")
      .fill(c);
  a.poly({{25, -26}, {38, -7}, {24, -7}, {24, -26}}).fill(kGlass);
  a.circle(43, 8, 3).fill(kYellow);
  wheel(a, -26, 22, 11);
  wheel(a, 28, 22, 11);
}

void van(Art& a) {
  van_body(a, rgb(0x29b6f6));
  a.rrect(-40, -25, 20, 14, 2).fill(kGlass);
  a.rrect(-14, -25, 20, 14, 2).fill(kGlass);
  a.line(-46, 2, 44, 2, rgb(0x0277bd), 3);
}

void ambulance(Art& a) {
  a.rrect(-10, -40, 14, 9, 3).fill(rgb(0x2196f3));
  van_body(a, kWhite);
  a.line(-46, 4, 45, 4, kRed, 4);
  a.rrect(-28, -24, 18, 6, 1).fill(kRed);
  a.rrect(-22, -30, 6, 18, 1).fill(kRed);
  a.rrect(-2, -25, 18, 14, 2).fill(kGlass);
}

void truck(Art& a) {
  a.rrect(-48, -36, 62, 48, 4).fill(kGreen);
  a.svg("M16,14 L16,-24 L32,-24 L46,-6 L46,14 Z").fill(kRed);
  a.poly({{20, -20}, {31, -20}, {41, -8}, {20, -8}}).fill(kGlass);
  a.rrect(-48, 12, 96, 7, 2).fill(kDark);
  a.circle(44, 6, 3).fill(kYellow);
  wheel(a, -32, 24, 10);
  wheel(a, -10, 24, 10);
  wheel(a, 32, 24, 10);
}

void train(Art& a) {
  a.circle(-8, -42, 7).fill(rgb(0xe0e0e0));
  a.circle(2, -46, 5).fill(rgb(0xe0e0e0));
  a.svg("M14,-16 L12,-34 L28,-34 L26,-16 Z").fill(kDark);
  a.rrect(-18, -18, 52, 34, 12).fill(kBlue);
  a.circle(4, -18, 5).fill(rgb(0xfdd835));
  a.rrect(-46, -34, 30, 52, 3).fill(kRed);
  a.rrect(-40, -28, 18, 14, 2).fill(kGlass);
  a.rrect(-50, -40, 38, 8, 3).fill(kDark);
  a.poly({{34, 8}, {48, 20}, {34, 20}}).fill(kDark);
  a.circle(34, -2, 3.5).fill(kYellow);
  wheel(a, -32, 24, 10);
  wheel(a, -6, 26, 8);
  wheel(a, 18, 26, 8);
}

void helicopter(Art& a) {
  const Rgb body = rgb(0xffb300);
  a.line(-20, 28, 26, 28, kDark, 3.5);
  a.line(-12, 18, -14, 28, kDark, 3);
  a.line(14, 18, 16, 28, kDark, 3);
  a.poly({{-24, -6}, {-50, -4}, {-50, 2}, {-24, 6}}).fill(body);
  a.rrect(-50, -16, 7, 16, 2).fill(kRed);
  a.ellipse(0, 2, 27, 20).fill(body);
  a.svg("M6,-16 C18,-15 26,-6 27,2 L6,2 Z").fill(kGlass);
  a.rrect(-3, -28, 6, 9, 1).fill(kDark);
  a.rrect(-44, -31, 88, 5, 2).fill(kDark);
  a.circle(-47, -6, 5).stroke(kDark, 2);
}

void airplane(Art& a) {
  const Rgb body = rgb(0x42a5f5);
  a.poly({{-44, -8}, {-46, -34}, {-34, -34}, {-24, -8}}).fill(kRed);
  a.svg("M-44,-10 L30,-10 C42,-10 48,-4 48,0 C48,4 42,10 30,10 L-44,10 C-48,10 -48,-10 -44,-10 Z").fill(body);
  a.svg("M33,-8 C40,-7 44,-4 45,-1 L33,-1 Z").fill(kGlass);
  for (int i = 0; i < 6; ++i) a.circle(-30 + i * 10, -2, 2.6).fill(kWhite);
  a.poly({{-8, 4}, {14, 4}, {-6, 32}, {-18, 32}}).fill(darker(body, 0.8));
  a.poly({{-44, 2}, {-30, 2}, {-40, 14}, {-48, 14}}).fill(darker(body, 0.8));
}

void auto_rickshaw(Art& a) {
  const Rgb green = rgb(0x2e7d32), canopy = rgb(0xffca28);
  a.svg("M-40,-4 C-42,-30 -30,-40 -4,-40 C18,-40 30,-32 34,-10 L34,-4 Z").fill(canopy);
  a.svg("M-31,-6 C-31,-24 -22,-31 -8,-31 L8,-31 L8,-6 Z").fill(rgb(0xfff8e1));
  a.rrect(-26, -16, 18, 8, 3).fill(rgb(0x8d6e63));
  a.poly({{13, -31}, {24, -27}, {30, -8}, {13, -8}}).fill(kGlass);
  a.svg("M-44,-6 L34,-6 C42,-6 47,0 47,8 L47,14 L-44,14 Z").fill(green);
  a.circle(44, 0, 3).fill(kYellow);
  wheel(a, -28, 20, 9);
  wheel(a, 36, 20, 8);
}

void scooter(Art& a) {
  const Rgb body = rgb(0xec407a);
  a.line(24, -36, 40, -38, kDark, 4);
  a.poly({{18, 10}, {25, -34}, {33, -34}, {31, 10}}).fill(body);
  a.svg("M-38,12 C-42,-6 -26,-14 -6,-12 L10,-12 L18,12 Z").fill(body);
  a.rrect(-10, 6, 32, 6, 2).fill(kDark);
  a.ellipse(-18, -16, 16, 5).fill(kNearBlack);
  a.circle(33, -28, 4).fill(kYellow);
  wheel(a, -26, 22, 10);
  wheel(a, 30, 22, 10);
}

void water(Art& a, double y) {
  cairo_t* cr = a.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, -50, y);
  for (int i = 0; i < 5; ++i) cairo_curve_to(cr, -45 + i * 20, y - 6, -35 + i * 20, y + 6, -30 + i * 20, y);
  cairo_line_to(cr, 50, 50);
  cairo_line_to(cr, -50, 50);
  cairo_close_path(cr);
  a.fill(rgb(0x4fc3f7));
}

void ship(Art& a) {
  a.circle(24, -46, 5).fill(rgb(0xe0e0e0));
  a.circle(32, -48, 4).fill(rgb(0xe0e0e0));
  a.rrect(14, -40, 10, 26, 1).fill(rgb(0xff7043));
  a.rrect(14, -40, 10, 6, 1).fill(kNearBlack);
  a.rrect(-20, -28, 30, 14, 2).fill(kWhite);
  a.rrect(-32, -16, 56, 18, 2).fill(kWhite);
  for (int i = 0; i < 5; ++i) a.circle(-24 + i * 10, -7, 3).fill(kGlass);
  a.poly({{-48, 0}, {48, 0}, {38, 26}, {-38, 26}}).fill(rgb(0xc62828));
  a.line(-46, 6, 46, 6, kWhite, 3);
  water(a, 26);
}

void yacht(Art& a) {
  a.line(0, 10, 0, -46, kBrown, 3);
  a.poly({{2, -46}, {10, -42}, {2, -38}}).fill(kRed);
  a.poly({{4, -36}, {4, 4}, {38, 4}}).fill(kWhite);
  a.poly({{-4, -32}, {-4, 4}, {-32, 4}}).fill(kYellow);
  a.svg("M-44,10 L44,10 L30,28 L-30,28 Z").fill(rgb(0x1565c0));
  a.line(-40, 15, 40, 15, kWhite, 2.5);
  water(a, 30);
}

void rocket(Art& a) {
  a.poly({{-10, 20}, {0, 48}, {10, 20}}).fill(kOrange);
  a.poly({{-5, 20}, {0, 38}, {5, 20}}).fill_flat(kYellow);
  a.poly({{-18, 0}, {-32, 24}, {-16, 16}}).fill(kRed);
  a.poly({{18, 0}, {32, 24}, {16, 16}}).fill(kRed);
  a.rrect(-11, 12, 22, 8, 2).fill(kGrey);
  a.svg("M0,-48 C14,-36 18,-16 18,14 L-18,14 C-18,-16 -14,-36 0,-48 Z").fill(rgb(0xeceff1));
  a.svg("M0,-48 C8,-41 11,-36 13,-30 L-13,-30 C-11,-36 -8,-41 0,-48 Z").fill(kRed);
  a.circle(0, -10, 10).fill(rgb(0x90a4ae));
  a.circle(0, -10, 6.5).fill(kGlass);
}

// ---- things ----

void flower(Art& a) {
  a.line(0, 4, 0, 48, kGreen, 5);
  a.ellipse(-11, 34, 11, 5, -30).fill(kLeaf);
  a.ellipse(11, 28, 11, 5, 30).fill(kLeaf);
  for (int i = 0; i < 6; ++i) {
    double t = i * 60.0;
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
  Art::Saved s(a);
  a.place(0, 14, 24);
  strawberry(a);
}

void nest(Art& a) {
  const Rgb egg = rgb(0x81d4fa);
  a.ellipse(-14, -8, 10, 13).fill(egg);
  a.ellipse(14, -8, 10, 13).fill(egg);
  a.ellipse(0, -12, 10, 13).fill(egg);
  a.svg("M-46,-4 C-42,32 42,32 46,-4 C30,8 -30,8 -46,-4 Z").fill(rgb(0x8d6e63));
  cairo_new_path(a.cr);
  for (int i = 0; i < 5; ++i) {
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
  auto canopy = [](cairo_t* c) {
    cairo_arc(c, 0, 0, 46, M_PI, 2 * M_PI);
    for (int i = 3; i >= 0; --i) cairo_arc_negative(c, -34.5 + i * 23, 0, 11.5, 0, M_PI);
    cairo_close_path(c);
  };
  a.path(canopy).fill(kRed);
  {
    Art::Saved s(a);
    a.path(canopy);
    clip(a);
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
    double h = 52 - i * 4.5, x = -42 + i * 12.5;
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
  for (auto [x, y] : {Pt{-18, 4}, Pt{16, -2}, Pt{0, 16}}) {
    cairo_move_to(a.cr, x, y);
    cairo_curve_to(a.cr, x, y + 10, 0, 34, 0, 48);
  }
  a.stroke(kDark, 1.5);
  const std::pair<Pt, Rgb> b[] = {{{-18, -14}, kRed}, {{16, -20}, kBlue}, {{0, -2}, kYellow}};
  for (auto [p, c] : b) {
    a.poly({{p.x - 3, p.y + 21}, {p.x + 3, p.y + 21}, {p.x, p.y + 17}}).fill(c);
    a.ellipse(p.x, p.y, 14, 18).fill(c);
    a.ellipse(p.x - 5, p.y - 7, 3, 5, 20).shade(kWhite, 0.6);
  }
}

// ---- shapes ----

std::vector<Pt> regular(int n, double r, double rot_deg = -90) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) {
    double t = (rot_deg + i * 360.0 / n) * M_PI / 180;
    pts.push_back({r * std::cos(t), r * std::sin(t)});
  }
  return pts;
}

void square(Art& a) { a.rrect(-38, -38, 76, 76, 4).fill(rgb(0xe53935)); }
void oval(Art& a) { a.ellipse(0, 0, 47, 31).fill(rgb(0xfb8c00)); }
void hexagon(Art& a) { a.poly(regular(6, 46, 0)).fill(rgb(0xfdd835)); }
void star(Art& a) { a.star(0, 4, 48, 20).fill(rgb(0xffc107)); }
void pentagon(Art& a) { a.poly(regular(5, 46)).fill(rgb(0x43a047)); }
void rhombus(Art& a) { a.poly({{0, -47}, {33, 0}, {0, 47}, {-33, 0}}).fill(rgb(0x00acc1)); }
void arrow(Art& a) {
  a.poly({{-45, -12}, {6, -12}, {6, -30}, {46, 0}, {6, 30}, {6, 12}, {-45, 12}}).fill(rgb(0x1e88e5));
}
void circle(Art& a) { a.circle(0, 0, 44).fill(rgb(0x8e24aa)); }
void rectangle(Art& a) { a.rrect(-47, -27, 94, 54, 4).fill(rgb(0xec407a)); }
void heart(Art& a) { a.heart(0, 2, 96).fill(rgb(0xe53935)); }
void cross(Art& a) {
  a.poly({{-13, -44}, {13, -44}, {13, -13}, {44, -13}, {44, 13}, {13, 13}, {13, 44}, {-13, 44},
          {-13, 13}, {-44, 13}, {-44, -13}, {-13, -13}})
      .fill(rgb(0x7cb342));
}
void triangle(Art& a) { a.poly({{0, -42}, {47, 40}, {-47, 40}}).fill(rgb(0xf4511e)); }

// ---- body parts ----

void hair(Art& a) {
  a.circle(0, 8, 30).fill(kSkin);
  a.svg("M-36,14 C-44,-30 -10,-48 8,-44 C34,-42 46,-20 36,14 C32,0 28,-10 20,-16 "
        "C8,-6 -14,-8 -26,-16 C-32,-8 -34,2 -36,14 Z")
      .fill(rgb(0x6d4c41));
  dot_eye(a, -10, 10, 3.5);
  dot_eye(a, 10, 10, 3.5);
  smile(a, 0, 20, 8, 2.5);
}

void big_eye(Art& a) {
  a.svg("M-46,0 C-26,-34 26,-34 46,0 C26,34 -26,34 -46,0 Z").fill(kWhite);
  a.circle(0, 0, 20).fill(rgb(0x1e88e5));
  a.circle(0, 0, 10).ink();
  a.circle(6, -7, 5).shade(kWhite);
  cairo_new_path(a.cr);
  for (int i = -2; i <= 2; ++i) {
    double x = i * 14, y = -24 + std::abs(i) * 3;
    cairo_move_to(a.cr, x, y);
    cairo_line_to(a.cr, x * 1.2, y - 12);
  }
  a.stroke(kInk, 3);
}

void ear(Art& a) {
  a.svg("M-10,-44 C22,-48 40,-22 30,4 C24,20 12,22 8,36 C4,48 -14,48 -18,34 C-22,20 -26,6 -26,-14 "
        "C-26,-32 -20,-42 -10,-44 Z")
      .fill(kSkin);
  a.svg("M-12,-30 C8,-34 22,-18 16,0 C12,10 4,12 0,22").stroke(kSkinDark, 5);
  a.svg("M-10,-14 C0,-18 6,-8 2,2").stroke(kSkinDark, 4);
}

void tummy(Art& a) {
  a.svg("M-32,-44 L32,-44 C38,-10 44,10 36,30 L-36,30 C-44,10 -38,-10 -32,-44 Z").fill(kSkin);
  a.rrect(-38, 24, 76, 24, 4).fill(rgb(0x1e88e5));
  a.circle(0, 4, 3.5).ink(kSkinDark);
  a.ellipse(0, -6, 24, 22).shade(kWhite, 0.18);
}

void arm(Art& a) {
  a.svg("M-46,20 C-30,10 -14,8 4,10 C10,-6 8,-22 2,-34 C10,-46 26,-44 30,-34 C36,-16 32,8 20,26 "
        "C4,34 -24,36 -46,36 Z")
      .fill(kSkin);
  a.svg("M-6,12 C-4,0 4,-8 14,-10").stroke(kSkinDark, 3);
  a.rrect(-50, 16, 12, 24, 3).fill(rgb(0xe53935));
}

void teeth(Art& a) {
  a.svg("M-44,-14 C-20,-22 20,-22 44,-14 C40,22 18,38 0,38 C-18,38 -40,22 -44,-14 Z").fill(rgb(0xd32f2f));
  a.svg("M-38,-12 C-20,-18 20,-18 38,-12 L36,0 L-36,0 Z").fill(kWhite);
  for (int i = -2; i <= 2; ++i) a.line(i * 12, -16, i * 12, 0, rgb(0xbdbdbd), 1.5);
  a.svg("M-24,22 C-10,14 10,14 24,22 C16,32 -16,32 -24,22 Z").fill(rgb(0xf48fb1));
}

void nose(Art& a) {
  a.svg("M-4,-44 C4,-44 8,-20 18,2 C28,16 28,32 14,34 C8,40 -8,40 -14,34 C-28,32 -28,16 -18,2 "
        "C-10,-16 -12,-44 -4,-44 Z")
      .fill(kSkin);
  a.ellipse(-9, 26, 5, 3.5).ink(kSkinDark);
  a.ellipse(9, 26, 5, 3.5).ink(kSkinDark);
  a.ellipse(-6, -10, 3, 10).shade(kWhite, 0.45);
}

void mouth(Art& a) {
  a.svg("M-46,-4 C-30,-24 -10,-14 0,-12 C10,-14 30,-24 46,-4 C30,26 -30,26 -46,-4 Z").fill(rgb(0xe53950));
  a.svg("M-40,-3 C-20,4 20,4 40,-3").stroke(rgb(0x8e1b2b), 3);
  a.ellipse(-10, 10, 10, 3).shade(kWhite, 0.35);
}

void hand(Art& a) {
  a.rrect(-26, -10, 50, 50, 18).fill(kSkin);
  const double fx[] = {-22, -9, 4, 17};
  const double fy[] = {-30, -38, -36, -28};
  for (int i = 0; i < 4; ++i) a.rrect(fx[i], fy[i], 11, 34, 5.5).fill(kSkin);
  a.ellipse(-30, 12, 8, 17, -35).fill(kSkin);
  a.rrect(-26, -10, 50, 50, 18).fill_flat(kSkin);
  a.rrect(-22, 30, 42, 18, 4).fill(rgb(0xe53935));
}

void knee(Art& a) {
  a.svg("M-46,-30 L-10,-20 C2,-18 10,-8 8,4 L24,44 L6,48 L-8,12 L-46,2 Z").fill(kSkin);
  a.circle(0, -4, 12).fill(rgb(0xffab91));
  a.svg("M-48,-34 L-26,-28 L-34,4 L-48,2 Z").fill(kBlue);
  a.svg("M2,44 L26,40 C34,40 40,44 40,48 L4,50 Z").fill(kRed);
}

void leg(Art& a) {
  a.rrect(-18, -48, 36, 30, 4).fill(kBlue);
  a.rrect(-11, -22, 22, 60, 9).fill(kSkin);
  a.svg("M-13,34 L14,34 C30,34 40,40 40,46 L-13,46 Z").fill(kRed);
}

void foot(Art& a) {
  a.svg("M2,-24 C20,-24 28,-10 26,8 C24,24 16,46 0,46 C-14,46 -18,32 -18,16 C-18,2 -22,-24 2,-24 Z")
      .fill(kSkin);
  const double toes[][3] = {{-12, -33, 8}, {2, -40, 6.5}, {13, -38, 5.5}, {22, -32, 5}, {28, -23, 4.5}};
  for (auto& t : toes) a.circle(t[0], t[1], t[2]).fill(kSkin);
}

struct Entry {
  const char* name;
  void (*draw)(Art&);
};

const std::map<std::string, void (*)(Art&), std::less<>>& registry() {
  static const std::map<std::string, void (*)(Art&), std::less<>> m = {
      {"apple", apple},       {"mango", mango},       {"orange", orange},
      {"guava", guava},       {"pomegranate", pomegranate}, {"cherry", cherry},
      {"strawberry", strawberry}, {"grapes", grapes}, {"banana", banana},
      {"pineapple", pineapple},
      {"lion", lion},         {"cat", cat},           {"tiger", tiger},
      {"pig", pig},           {"deer", deer},         {"dog", dog},
      {"sheep", sheep},       {"elephant", elephant}, {"cow", cow},
      {"monkey", monkey},     {"goat", goat},         {"zebra", zebra},
      {"kangaroo", kangaroo}, {"owl", owl},           {"duck", duck},
      {"whale", whale},       {"fish", fish},         {"ladybug", ladybug},
      {"butterfly", butterfly},
      {"car", car},           {"bus", bus},           {"van", van},
      {"ambulance", ambulance}, {"truck", truck},     {"train", train},
      {"helicopter", helicopter}, {"airplane", airplane}, {"auto rickshaw", auto_rickshaw},
      {"scooter", scooter},   {"ship", ship},         {"yacht", yacht},
      {"rocket", rocket},
      {"flower", flower},     {"hat", hat},           {"ice cream", ice_cream},
      {"jam", jam},           {"nest", nest},         {"pizza", pizza},
      {"queen", queen},       {"sun", sun},           {"umbrella", umbrella},
      {"xylophone", xylophone}, {"house", house},     {"tree", tree},
      {"balloons", balloons},
      {"square", square},     {"oval", oval},         {"hexagon", hexagon},
      {"star", star},         {"pentagon", pentagon}, {"rhombus", rhombus},
      {"arrow", arrow},       {"circle", circle},     {"rectangle", rectangle},
      {"heart", heart},       {"cross", cross},       {"triangle", triangle},
      {"hair", hair},         {"eye", big_eye},       {"ear", ear},
      {"tummy", tummy},       {"arm", arm},           {"teeth", teeth},
      {"nose", nose},         {"mouth", mouth},       {"hand", hand},
      {"knee", knee},         {"leg", leg},           {"foot", foot},
  };
  return m;
}

}  // namespace

void eye(Art& a, double x, double y, double r) {
  a.circle(x, y, r).fill(kWhite);
  a.circle(x + r * 0.12, y + r * 0.1, r * 0.55).ink();
  a.circle(x + r * 0.3, y - r * 0.15, r * 0.2).shade(kWhite);
}

void dot_eye(Art& a, double x, double y, double r) {
  a.circle(x, y, r).ink();
  a.circle(x + r * 0.3, y - r * 0.3, r * 0.35).shade(kWhite);
}

void smile(Art& a, double x, double y, double r, double width) {
  cairo_new_path(a.cr);
  cairo_arc(a.cr, x, y - r * 0.6, r, 0.2 * M_PI, 0.8 * M_PI);
  a.stroke(kInk, width);
}

void wheel(Art& a, double x, double y, double r) {
  a.circle(x, y, r).fill(rgb(0x333333));
  a.circle(x, y, r * 0.45).fill(rgb(0xbdbdbd));
}

void jigsaw_piece(Art& a, double cx, double cy, double s) {
  // A square piece with a knob on the top and the right and holes on the others.
  double h = s / 2, k = s * 0.16;
  cairo_t* cr = a.cr;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - h, cy - h);
  cairo_line_to(cr, cx - k, cy - h);
  cairo_arc(cr, cx, cy - h - k * 0.6, k, M_PI * 0.75, M_PI * 2.25);
  cairo_line_to(cr, cx + h, cy - h);
  cairo_line_to(cr, cx + h, cy - k);
  cairo_arc(cr, cx + h + k * 0.6, cy, k, M_PI * 1.25, M_PI * 2.75);
  cairo_line_to(cr, cx + h, cy + h);
  cairo_line_to(cr, cx + k, cy + h);
  cairo_arc_negative(cr, cx, cy + h - k * 0.6, k, M_PI * 0.25, M_PI * 0.75);
  cairo_line_to(cr, cx - h, cy + h);
  cairo_line_to(cr, cx - h, cy + k);
  cairo_arc_negative(cr, cx - h + k * 0.6, cy, k, M_PI * 0.75, M_PI * 1.25);
  cairo_close_path(cr);
}

void draw_object(Art& a, std::string_view name) {
  auto it = registry().find(name);
  if (it == registry().end()) {
    std::fprintf(stderr, "packgen: no drawing for \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::exit(1);
  }
  it->second(a);
}

bool has_object(std::string_view name) { return registry().find(name) != registry().end(); }

void line_drawing_at(Art& a, std::string_view name, double cx, double cy, double size, double width) {
  // Drawn in a group: the line art clears the inside of its shapes, which must
  // not punch through what lies below.
  cairo_push_group(a.cr);
  {
    Art::Saved s(a);
    bool was = a.line_art;
    a.line_art = true;
    a.place(cx, cy, size);
    a.outline = width * 100 / size;
    draw_object(a, name);
    a.line_art = was;
  }
  cairo_pop_group_to_source(a.cr);
  cairo_paint(a.cr);
}

void object_at(Art& a, std::string_view name, double cx, double cy, double size) {
  Art::Saved s(a);
  a.place(cx, cy, size);
  draw_object(a, name);
}

}  // namespace pg
