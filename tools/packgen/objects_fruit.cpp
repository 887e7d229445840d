// Object drawings: fruit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Draws ten fruits, each from a few simple shapes in a box of about 100 units centred on the
// origin, with y growing downwards. The shape calls only build a path; the fill, shade, ink or
// stroke that follows paints it and uses it up, so later calls cover earlier ones and the order
// decides what lies in front. In line art shade paints nothing, so details that must survive there
// use fill, ink or stroke. fruit_objects hands the functions out under their names.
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
  // The cut half comes after the whole fruit and its highlight, because it overlaps them on the
  // right.
  a.circle(18, 16, 27).fill(rgb(0x9ccc65));
  a.circle(18, 16, 21).fill_flat(rgb(0xff8a80));
  a.circle(18, 16, 9).shade(rgb(0xffab91));
  for (int i = 0; i < 8; ++i) {
    // Eight seeds at 45 degree steps on a ring of radius 14, midway between the core (9) and the
    // edge of the flesh (21); i = 0 lands at (32, 16).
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
  // Both stems go into one path and one stroke. Their lower ends lie inside the cherries, which
  // are painted later and hide them.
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
      // Odd rows shift by half a column, so the seeds are staggered: row 0 starts at x = -27, row
      // 1 at -21.
      double x = col * 12 + (row % 2) * 6 - 3, y = -14 + row * 12;
      // The allowed half-width shrinks by 6 per row to follow the taper: 32, 26, 20, 14. That
      // leaves 5, 4, 3 and 2 seeds.
      if (std::abs(x) < 32 - row * 6) a.ellipse(x, y, 1.6, 2.6).ink(rgb(0xffee58));
    }
  a.star(0, -30, 22, 8, 6, -90).fill(kGreen);
  a.line(0, -32, 2, -44, kGreen, 4);
}

void grapes(Art& a) {
  a.line(0, -30, 4, -45, kBrown, 4);
  a.ellipse(17, -37, 14, 7, -20).fill(kLeaf);
  // Rows of 4, 3, 2 and 1. Centres are 18 apart but the grapes are 22 wide, so they overlap and
  // the lower rows lie in front.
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
    // The scope keeps the clip to the hatching; the outline below needs to paint outside the
    // ellipse too.
    Art::Saved s(a);
    a.ellipse(0, 14, 27, 34);
    clip(a);
    for (int i = -6; i <= 6; ++i) {
      a.line(i * 10 - 40, -30, i * 10 + 40, 60, rgb(0xe65100), 1.8);
      a.line(i * 10 + 40, -30, i * 10 - 40, 60, rgb(0xe65100), 1.8);
    }
  }
  // The hatching has covered the inner half of the first outline, so the edge is drawn again.
  a.ellipse(0, 14, 27, 34);
  outline(a);
}

}  // namespace

const ObjectTable& fruit_objects() {
  static const ObjectTable t = {
      {"apple", apple},
      {"mango", mango},
      {"orange", orange},
      {"guava", guava},
      {"pomegranate", pomegranate},
      {"cherry", cherry},
      {"strawberry", strawberry},
      {"grapes", grapes},
      {"banana", banana},
      {"pineapple", pineapple},
  };
  return t;
}

}  // namespace pg
