// Object drawings: animals.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

void lion(Art& a) {
  const Rgb mane = rgb(0xd2691e);
  // Twelve tufts at steps of 30 degrees. Centre distance 34 plus radius 15 reaches 49, just inside
  // the 50 limit of the object box.
  for (int i = 0; i < 12; ++i) {
    double t = i * M_PI / 6;
    a.circle(34 * std::cos(t), 34 * std::sin(t), 15).fill(mane);
  }
  // Covers the inner parts of the tufts, so only what lies beyond radius 36 shows as a scalloped
  // rim.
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

// Painted from back to front: the ears come before the head, whose ellipse hides their bases, and
// the face goes on last.
void cat(Art& a) {
  const Rgb fur = rgb(0xffa040);
  a.poly({{-34, -10}, {-30, -46}, {-6, -28}}).fill(fur);
  a.poly({{34, -10}, {30, -46}, {6, -28}}).fill(fur);
  a.poly({{-28, -16}, {-27, -38}, {-13, -27}}).shade(kPink);
  a.poly({{28, -16}, {27, -38}, {13, -27}}).shade(kPink);
  a.ellipse(0, 4, 36, 31).fill(fur);
  // Three forehead stripes that lean inwards as they go down: the outer ones run from x = 8 to x =
  // 6 on either side, the middle one stays at 0.
  for (int i = -1; i <= 1; ++i) a.line(i * 8, -26, i * 6, -16, darker(fur, 0.75), 3);
  dot_eye(a, -13, -2, 5);
  dot_eye(a, 13, -2, 5);
  a.poly({{-5, 8}, {5, 8}, {0, 14}}).fill(rgb(0xf06292));
  // Two small arcs side by side almost meet under the tip of the nose and read as one curved cat's
  // mouth.
  smile(a, -4, 16, 4, 2);
  smile(a, 4, 16, 4, 2);
  // s mirrors the whiskers. They end at 42 from the middle, past the head's half width of 36, so
  // they stand out from the face.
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
    // The .0 is needed: s is an int variable, and turning it into a floating coordinate inside
    // braces would be a narrowing conversion that does not compile. The stripe's base is near the
    // head's edge at 38 and its point at 24.
    a.poly({{s * 38.0, -4}, {s * 24.0, 0}, {s * 38.0, 6}}).ink(kNearBlack);
    a.poly({{s * 36.0, 14}, {s * 24.0, 14}, {s * 34.0, 22}}).ink(kNearBlack);
  }
  a.poly({{-8, -34}, {0, -20}, {8, -34}}).ink(kNearBlack);
  a.poly({{-18, -30}, {-12, -20}, {-10, -32}}).ink(kNearBlack);
  a.poly({{18, -30}, {12, -20}, {10, -32}}).ink(kNearBlack);
  // The two cheeks overlap between x = -3 and 3. The flat fill keeps a seam from showing there, so
  // they look like a single muzzle.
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
  // The snout and both nostrils share the centre height 14, so they must be moved together.
  a.ellipse(0, 14, 16, 11).fill(kPink);
  a.ellipse(-5, 14, 2.6, 4.5).ink(rgb(0xad1457));
  a.ellipse(5, 14, 2.6, 4.5).ink(rgb(0xad1457));
  dot_eye(a, -13, -8, 4.5);
  dot_eye(a, 13, -8, 4.5);
}

void deer(Art& a) {
  const Rgb antler = rgb(0x6d4c41);
  // All antler pieces are gathered in one path and stroked once. Clearing the path first keeps
  // leftovers out, and each cairo_move_to starts a separate piece.
  cairo_new_path(a.cr);
  for (int s : {-1, 1}) {
    cairo_move_to(a.cr, s * 10, -28);
    cairo_line_to(a.cr, s * 22, -44);
    cairo_line_to(a.cr, s * 34, -48);
    // The side branches start on the main beam: the beam from (10, -28) to (22, -44) passes
    // exactly through (19, -40). Moving the beam means moving these points too.
    cairo_move_to(a.cr, s * 19, -40);
    cairo_line_to(a.cr, s * 13, -50);
    cairo_move_to(a.cr, s * 27, -46);
    cairo_line_to(a.cr, s * 30, -38);
  }
  a.stroke(antler, 5);
  const Rgb fur = rgb(0xb5651d);
  // A mirrored ear needs both its x and its angle negated; with x alone the two would lean the
  // same way.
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
  // The tongue spans y 22 to 36 and the muzzle painted next ends at 29, so only the lower half
  // hangs out.
  a.ellipse(0, 29, 5, 7).fill(rgb(0xf06292));
  a.ellipse(0, 16, 17, 13).fill_flat(rgb(0xfff3e0));
  // Filling uses up the path, so the same ellipse is built again for the outline to follow. The
  // three sets of numbers must stay equal.
  a.ellipse(0, 16, 17, 13);
  outline(a);
  a.ellipse(0, 8, 7, 5).ink();
  smile(a, -4, 16, 4, 2);
  smile(a, 4, 16, 4, 2);
  dot_eye(a, -12, -9, 4.5);
  dot_eye(a, 12, -9, 4.5);
}

void sheep(Art& a) {
  // Ten wool puffs, 36 degrees apart and turned by 0.3 radians. The disc of radius 32 below fills
  // the middle and leaves their outer bumps showing.
  for (int i = 0; i < 10; ++i) {
    double t = i * M_PI / 5 + 0.3;
    a.circle(31 * std::cos(t), 31 * std::sin(t) - 2, 14).fill(kWhite);
  }
  a.circle(0, -2, 32).fill_flat(kWhite);
  const Rgb face = rgb(0x5d4037);
  a.ellipse(-25, 0, 12, 6, 15).fill(face);
  a.ellipse(25, 0, 12, 6, -15).fill(face);
  a.ellipse(0, 8, 19, 25).fill(face);
  // This wool goes on after the face, so it hangs over the forehead, whose top is at y = -17.
  for (auto [x, y] : {Pt{-9, -20}, Pt{9, -20}, Pt{0, -26}}) a.circle(x, y, 9).fill(kWhite);
  eye(a, -8, 4, 5);
  eye(a, 8, 4, 5);
  a.ellipse(-4, 20, 2, 1.5).shade(kWhite);
  a.ellipse(4, 20, 2, 1.5).shade(kWhite);
}

void elephant(Art& a) {
  const Rgb skin = rgb(0x90a4ae);
  // The ears reach in to x = 9 on either side, well under the head of radius 27 painted after
  // them.
  a.ellipse(-30, -2, 21, 27).fill(skin);
  a.ellipse(30, -2, 21, 27).fill(skin);
  a.ellipse(-30, -2, 13, 18).shade(rgb(0xf8bbd0), 0.8);
  a.ellipse(30, -2, 13, 18).shade(rgb(0xf8bbd0), 0.8);
  a.circle(0, -6, 27).fill(skin);
  // The trunk starts and closes along y = 6 on the face and curls to the right at its tip, so
  // unlike the tusks it has no mirrored twin.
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
  // The muzzle reaches y = 37, one unit below the head, and so forms the chin.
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
  // The three shapes are chained into one path and filled together, so the two eye areas and the
  // muzzle join into one light patch.
  a.circle(-10, -4, 13).circle(10, -4, 13).ellipse(0, 13, 21, 16).fill_flat(face);
  dot_eye(a, -10, -5, 4.5);
  dot_eye(a, 10, -5, 4.5);
  a.circle(-3, 7, 1.8).ink();
  a.circle(3, 7, 1.8).ink();
  smile(a, 0, 14, 10, 2.5);
}

void goat(Art& a) {
  // The horns go first: their roots at y = -26 lie under the head, whose edge there is near -28.
  cairo_new_path(a.cr);
  cairo_move_to(a.cr, -8, -26);
  cairo_curve_to(a.cr, -14, -44, -28, -48, -34, -38);
  cairo_move_to(a.cr, 8, -26);
  cairo_curve_to(a.cr, 14, -44, 28, -48, 34, -38);
  a.stroke(rgb(0xa1887f), 6);
  a.ellipse(-30, -10, 14, 6, 25).fill(rgb(0xeeeeee));
  a.ellipse(30, -10, 14, 6, -25).fill(rgb(0xeeeeee));
  // Painted before the head, which hides the beard's straight top edge and leaves the point
  // hanging to y = 49.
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
    // The clip must hold for the stripes only; it ends with this block, or the muzzle and eyes
    // would be cut to the head's ellipse as well.
    Art::Saved s(a);
    a.ellipse(0, 2, 23, 40);
    clip(a);
    for (int i = 0; i < 5; ++i) {
      // Five stripe heights: -30, -19, -8, 3 and 14. Each pair starts at 26 from the middle,
      // outside the head's half width of 23, so the clip trims the ends along the edge.
      double y = -30 + i * 11;
      cairo_new_path(a.cr);
      for (int s : {-1, 1}) {
        cairo_move_to(a.cr, s * 26, y);
        cairo_curve_to(a.cr, s * 18, y + 2, s * 12, y + 6, s * 8, y + 5);
      }
      a.stroke(kNearBlack, 4.5);
    }
  }
  // The clip used up the earlier path and the stripes ran over the head's edge, so the ellipse is
  // built once more and outlined on top.
  a.ellipse(0, 2, 23, 40);
  outline(a);
  a.ellipse(0, 30, 18, 13).fill(rgb(0x424242));
  a.ellipse(-6, 30, 2, 3).shade(kWhite);
  a.ellipse(6, 30, 2, 3).shade(kWhite);
  eye(a, -11, -6, 5);
  eye(a, 11, -6, 5);
}

// A side view facing right, painted from the far parts to the near ones: tail, foot, haunch, body,
// belly, then arm and head.
void kangaroo(Art& a) {
  const Rgb fur = rgb(0xc68642);
  a.svg("M-8,28 C-28,32 -42,40 -50,47 C-36,48 -18,44 -2,38 Z").fill(fur);
  a.ellipse(12, 45, 20, 4.5).fill(darker(fur, 0.85));
  a.ellipse(-4, 30, 16, 14).fill(fur);
  a.ellipse(2, 6, 19, 29, 8).fill(fur);
  a.ellipse(8, 14, 11, 13).fill(lighter(fur, 0.45));
  // A second, small head with one ear and one eye, placed over the top of the belly patch; it has
  // to follow the patch to stay visible.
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
  // The wings come before the body, which covers their inner halves.
  a.ellipse(-31, 10, 9, 22, 10).fill(darker(body, 0.8));
  a.ellipse(31, 10, 9, 22, -10).fill(darker(body, 0.8));
  a.ellipse(0, 4, 32, 42).fill(body);
  a.ellipse(0, 18, 21, 24).fill(rgb(0xd7ccc8));
  // Feather marks, each a small V 8 wide and 3 deep, centred on the listed points.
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
    // The + 2 is not multiplied by s, so both highlights sit to the right of their pupils, as if
    // lit from one side.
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
  // The legs start at y = 34, inside the body that ends near 36 there, so their tops are hidden
  // once the body is painted.
  a.line(-10, 34, -10, 42, kOrange, 3);
  a.line(6, 34, 6, 42, kOrange, 3);
  a.poly({{-38, 6}, {-50, -6}, {-30, 0}}).fill(y);
  a.ellipse(-4, 16, 34, 21).fill(y);
  // The beak's base lies inside the head's circle, which is painted next and covers it; the tail
  // is tucked under the body in the same way.
  a.poly({{30, -20}, {50, -15}, {31, -9}}).fill(kOrange);
  a.circle(18, -18, 17).fill(y);
  a.ellipse(-8, 14, 17, 10, -10).fill(rgb(0xfbc02d));
  dot_eye(a, 22, -22, 3.5);
}

void whale(Art& a) {
  const Rgb blue = rgb(0x42a5f5);
  cairo_new_path(a.cr);
  // Three jets leave from nearly one place, x = -14, -12 and -10, and fan out to -28, -12 and 4 at
  // the top.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(a.cr, -12 + i * 2, -20);
    cairo_curve_to(a.cr, -12 + i * 8, -30, -12 + i * 14, -38, -12 + i * 16, -40);
  }
  a.stroke(rgb(0x4fc3f7), 3);
  a.poly({{26, 0}, {48, -22}, {44, -2}, {50, 16}, {30, 12}}).fill(blue);
  a.ellipse(-6, 8, 40, 24).fill(blue);
  a.ellipse(-10, 20, 26, 9).fill_flat(rgb(0xbbdefb));
  // The flat belly lies close to the body's lower edge, so the body's ellipse is built again and
  // outlined over it.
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
    // The two bars run from y = -24 to 24, past the body's 22, and bow towards the tail; the clip
    // cuts their ends to the body's curve.
    for (int x : {-2, 12}) {
      cairo_new_path(a.cr);
      cairo_move_to(a.cr, x, -24);
      cairo_curve_to(a.cr, x + 6, -8, x + 6, 8, x, 24);
      a.stroke(kWhite, 5);
    }
  }
  // Repeats the body's ellipse after the clip has ended, to draw its edge over the ends of the
  // bars.
  a.ellipse(-4, 0, 32, 22);
  outline(a);
  eye(a, -20, -4, 6);
  smile(a, -30, 4, 4, 2);
  a.circle(-40, -24, 4).stroke(kGlass, 2);
  a.circle(-46, -36, 3).stroke(kGlass, 2);
}

void ladybug(Art& a) {
  // Six legs and two feelers in one stroke. Their inner ends lie inside the head and body, so
  // these are painted afterwards to hide them.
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
  // The body's top is at y = -28, the middle of the head, so it covers the head's lower half; the
  // eyes at -32 stay clear.
  a.circle(0, 8, 36).fill(kRed);
  a.line(0, -27, 0, 44, kNearBlack, 2.5);
  for (auto [x, y] : {Pt{-16, -6}, Pt{16, -6}, Pt{-20, 18}, Pt{20, 18}, Pt{-8, 32}, Pt{8, 32}})
    a.circle(x, y, 6).fill(kNearBlack);
  a.circle(-6, -32, 3).shade(kWhite);
  a.circle(6, -32, 3).shade(kWhite);
}

void butterfly(Art& a) {
  for (int s : {-1, 1}) {
    // Multiplying both x and the angle by s makes the wing pairs true mirror images.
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
  // The body goes on last to cover the inner edges of the wings.
  a.ellipse(0, 2, 5, 28).fill(rgb(0x4e342e));
  a.circle(0, -29, 6).fill(rgb(0x4e342e));
}

}  // namespace

// The names here are the keys draw_object accepts. The drawings are private to this namespace
// block, so a new one can be reached by name only once it is listed.
const ObjectTable& animal_objects() {
  static const ObjectTable t = {
      {"lion", lion},
      {"cat", cat},
      {"tiger", tiger},
      {"pig", pig},
      {"deer", deer},
      {"dog", dog},
      {"sheep", sheep},
      {"elephant", elephant},
      {"cow", cow},
      {"monkey", monkey},
      {"goat", goat},
      {"zebra", zebra},
      {"kangaroo", kangaroo},
      {"owl", owl},
      {"duck", duck},
      {"whale", whale},
      {"fish", fish},
      {"ladybug", ladybug},
      {"butterfly", butterfly},
  };
  return t;
}

}  // namespace pg
