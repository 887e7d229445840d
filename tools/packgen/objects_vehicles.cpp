// Object drawings: vehicles (side views, facing right).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Draws thirteen vehicles in a box of about 100 units around the origin, far parts first and
// overlapping parts after them. Three helpers are not in the table: car_body and van_body take the
// paint colour, which lets van and ambulance differ only in what they add, and water draws the sea
// for ship and yacht. Wheels follow the bodywork they overlap, and water comes last in its
// drawings. vehicle_objects lists the public names with their functions.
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
  // Windows start at -42, -25, -8 and 9; the last ends at 22, which leaves room for the door at
  // 28.
  for (int i = 0; i < 4; ++i) a.rrect(-42 + i * 17, -26, 13, 16, 2).fill(kGlass);
  a.rrect(28, -26, 14, 30, 2).fill(kGlass);
  // A flat fill, so the lower door panel gets no outline of its own in colour drawings.
  a.rrect(30, -8, 10, 26, 1.5).fill_flat(lighter(kGlass, 0.2));
  a.line(-46, 2, 26, 2, rgb(0xe53935), 3);
  a.circle(44, 12, 3).fill(kWhite);
  wheel(a, -28, 22, 10);
  wheel(a, 26, 22, 10);
}

// Paints the shell, windscreen, lamp and wheels. Side windows and stripes must be added after this
// call, as the shell would cover them.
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
  // The beacon is painted before the body so that the roof, whose top is at y = -32, hides its
  // lower edge.
  a.rrect(-10, -40, 14, 9, 3).fill(rgb(0x2196f3));
  van_body(a, kWhite);
  a.line(-46, 4, 45, 4, kRed, 4);
  // The two bars of the cross share the centre (-19, -21): one is 18 by 6, the other 6 by 18.
  a.rrect(-28, -24, 18, 6, 1).fill(kRed);
  a.rrect(-22, -30, 6, 18, 1).fill(kRed);
  a.rrect(-2, -25, 18, 14, 2).fill(kGlass);
}

void truck(Art& a) {
  a.rrect(-48, -36, 62, 48, 4).fill(kGreen);
  a.svg("M16,14 L16,-24 L32,-24 L46,-6 L46,14 Z").fill(kRed);
  a.poly({{20, -20}, {31, -20}, {41, -8}, {20, -8}}).fill(kGlass);
  // The chassis bar goes over the bottom of both load box and cab, joining them, and the wheels
  // then overlap the bar.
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
  // The cab follows the boiler and covers its rear end, which starts at x = -18 while the cab
  // reaches -16.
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
  // Only stroked, so the tail rotor is a ring with the tail showing through it.
  a.circle(-47, -6, 5).stroke(kDark, 2);
}

void airplane(Art& a) {
  const Rgb body = rgb(0x42a5f5);
  a.poly({{-44, -8}, {-46, -34}, {-34, -34}, {-24, -8}}).fill(kRed);
  a.svg("M-44,-10 L30,-10 C42,-10 48,-4 48,0 C48,4 42,10 30,10 L-44,10 C-48,10 -48,-10 -44,-10 Z").fill(body);
  a.svg("M33,-8 C40,-7 44,-4 45,-1 L33,-1 Z").fill(kGlass);
  for (int i = 0; i < 6; ++i) a.circle(-30 + i * 10, -2, 2.6).fill(kWhite);
  // The near wing and tailplane come after the fuselage, in a darker shade of its colour, so they
  // stand out in front of it.
  a.poly({{-8, 4}, {14, 4}, {-6, 32}, {-18, 32}}).fill(darker(body, 0.8));
  a.poly({{-44, 2}, {-30, 2}, {-40, 14}, {-48, 14}}).fill(darker(body, 0.8));
}

void auto_rickshaw(Art& a) {
  const Rgb green = rgb(0x2e7d32), canopy = rgb(0xffca28);
  a.svg("M-40,-4 C-42,-30 -30,-40 -4,-40 C18,-40 30,-32 34,-10 L34,-4 Z").fill(canopy);
  // The pale opening is laid over the yellow canopy so that only a rim of it shows; the seat is
  // then set inside the opening.
  a.svg("M-31,-6 C-31,-24 -22,-31 -8,-31 L8,-31 L8,-6 Z").fill(rgb(0xfff8e1));
  a.rrect(-26, -16, 18, 8, 3).fill(rgb(0x8d6e63));
  a.poly({{13, -31}, {24, -27}, {30, -8}, {13, -8}}).fill(kGlass);
  // The lower body is painted after the canopy, opening, seat and windscreen to give them one
  // clean bottom edge.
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

// Fills from a wavy line at height y down to the bottom of the box at 50. The wave spans the full
// width, -50 to 50.
void water(Art& a, double y) {
  cairo_t* cr = a.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, -50, y);
  // Each curve is 20 wide and returns to y. The control points 6 above and then 6 below give a
  // crest and a trough of only about 1.7 units, and the matching slopes make the five waves join
  // smoothly.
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
  // The hull covers the foot of the cabin, which reaches down to y = 2.
  a.poly({{-48, 0}, {48, 0}, {38, 26}, {-38, 26}}).fill(rgb(0xc62828));
  a.line(-46, 6, 46, 6, kWhite, 3);
  // The hull ends at y = 26, exactly at the water line, so the crests wash over its lower edge.
  water(a, 26);
}

void yacht(Art& a) {
  a.line(0, 10, 0, -46, kBrown, 3);
  a.poly({{2, -46}, {10, -42}, {2, -38}}).fill(kRed);
  // Both sails start 4 units away from the mast at x = 0, which keeps it visible between them.
  a.poly({{4, -36}, {4, 4}, {38, 4}}).fill(kWhite);
  a.poly({{-4, -32}, {-4, 4}, {-32, 4}}).fill(kYellow);
  a.svg("M-44,10 L44,10 L30,28 L-30,28 Z").fill(rgb(0x1565c0));
  a.line(-40, 15, 40, 15, kWhite, 2.5);
  water(a, 30);
}

void rocket(Art& a) {
  a.poly({{-10, 20}, {0, 48}, {10, 20}}).fill(kOrange);
  a.poly({{-5, 20}, {0, 38}, {5, 20}}).fill_flat(kYellow);
  // The fins reach slightly under the body, which is painted later and hides their roots.
  a.poly({{-18, 0}, {-32, 24}, {-16, 16}}).fill(kRed);
  a.poly({{18, 0}, {32, 24}, {16, 16}}).fill(kRed);
  a.rrect(-11, 12, 22, 8, 2).fill(kGrey);
  a.svg("M0,-48 C14,-36 18,-16 18,14 L-18,14 C-18,-16 -14,-36 0,-48 Z").fill(rgb(0xeceff1));
  // Starts at the same tip as the body and follows its sides closely, so the red reads as the
  // painted nose of one hull.
  a.svg("M0,-48 C8,-41 11,-36 13,-30 L-13,-30 C-11,-36 -8,-41 0,-48 Z").fill(kRed);
  a.circle(0, -10, 10).fill(rgb(0x90a4ae));
  a.circle(0, -10, 6.5).fill(kGlass);
}

}  // namespace

const ObjectTable& vehicle_objects() {
  static const ObjectTable t = {
      {"car", car},
      {"bus", bus},
      {"van", van},
      {"ambulance", ambulance},
      {"truck", truck},
      {"train", train},
      {"helicopter", helicopter},
      {"airplane", airplane},
      {"auto rickshaw", auto_rickshaw},
      {"scooter", scooter},
      {"ship", ship},
      {"yacht", yacht},
      {"rocket", rocket},
  };
  return t;
}

}  // namespace pg
