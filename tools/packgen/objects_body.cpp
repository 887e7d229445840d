// Object drawings: body parts.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

void hair(Art& a) {
  a.circle(0, 8, 30).fill(kSkin);
  // One closed shape goes over the top of the head and back along the fringe. It is painted over
  // the face, so the fringe must stay above the eyes at y = 10.
  a.svg("M-36,14 C-44,-30 -10,-48 8,-44 C34,-42 46,-20 36,14 C32,0 28,-10 20,-16 "
        "C8,-6 -14,-8 -26,-16 C-32,-8 -34,2 -36,14 Z")
      .fill(rgb(0x6d4c41));
  dot_eye(a, -10, 10, 3.5);
  dot_eye(a, 10, 10, 3.5);
  smile(a, 0, 20, 8, 2.5);
}

// Listed as "eye" in the table below; the shared eye() is a separate small piece for faces.
void big_eye(Art& a) {
  a.svg("M-46,0 C-26,-34 26,-34 46,0 C26,34 -26,34 -46,0 Z").fill(kWhite);
  a.circle(0, 0, 20).fill(rgb(0x1e88e5));
  a.circle(0, 0, 10).ink();
  a.circle(6, -7, 5).shade(kWhite);
  cairo_new_path(a.cr);
  for (int i = -2; i <= 2; ++i) {
    // Five lashes follow the lid and spread outwards: for i = 2 the root is (28, -18) and the tip
    // (33.6, -30), while the middle one stands upright.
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
  // The folds are open curves that are only stroked, so no area gets closed or filled.
  a.svg("M-12,-30 C8,-34 22,-18 16,0 C12,10 4,12 0,22").stroke(kSkinDark, 5);
  a.svg("M-10,-14 C0,-18 6,-8 2,2").stroke(kSkinDark, 4);
}

void tummy(Art& a) {
  a.svg("M-32,-44 L32,-44 C38,-10 44,10 36,30 L-36,30 C-44,10 -38,-10 -32,-44 Z").fill(kSkin);
  // Starts at y = 24 and so covers the straight lower edge of the skin at 30.
  a.rrect(-38, 24, 76, 24, 4).fill(rgb(0x1e88e5));
  a.circle(0, 4, 3.5).ink(kSkinDark);
  a.ellipse(0, -6, 24, 22).shade(kWhite, 0.18);
}

void arm(Art& a) {
  a.svg("M-46,20 C-30,10 -14,8 4,10 C10,-6 8,-22 2,-34 C10,-46 26,-44 30,-34 C36,-16 32,8 20,26 "
        "C4,34 -24,36 -46,36 Z")
      .fill(kSkin);
  a.svg("M-6,12 C-4,0 4,-8 14,-10").stroke(kSkinDark, 3);
  // The cuff spans x from -50 to -38 and hides the cut end of the arm at -46.
  a.rrect(-50, 16, 12, 24, 3).fill(rgb(0xe53935));
}

void teeth(Art& a) {
  a.svg("M-44,-14 C-20,-22 20,-22 44,-14 C40,22 18,38 0,38 C-18,38 -40,22 -44,-14 Z").fill(rgb(0xd32f2f));
  a.svg("M-38,-12 C-20,-18 20,-18 38,-12 L36,0 L-36,0 Z").fill(kWhite);
  // Five lines at x = -24, -12, 0, 12 and 24 split the white row into six teeth.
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
  // The parting of the lips, an open curve painted over the filled shape.
  a.svg("M-40,-3 C-20,4 20,4 40,-3").stroke(rgb(0x8e1b2b), 3);
  a.ellipse(-10, 10, 10, 3).shade(kWhite, 0.35);
}

void hand(Art& a) {
  a.rrect(-26, -10, 50, 50, 18).fill(kSkin);
  const double fx[] = {-22, -9, 4, 17};
  const double fy[] = {-30, -38, -36, -28};
  // Fingers 11 wide stand 13 apart, leaving gaps of 2. Their lower ends reach 6 to 16 units into
  // the palm.
  for (int i = 0; i < 4; ++i) a.rrect(fx[i], fy[i], 11, 34, 5.5).fill(kSkin);
  a.ellipse(-30, 12, 8, 17, -35).fill(kSkin);
  // The palm is painted a second time, flat, to hide the ends of the fingers and thumb lying over
  // it. Its numbers must match the first palm.
  a.rrect(-26, -10, 50, 50, 18).fill_flat(kSkin);
  a.rrect(-22, 30, 42, 18, 4).fill(rgb(0xe53935));
}

void knee(Art& a) {
  a.svg("M-46,-30 L-10,-20 C2,-18 10,-8 8,4 L24,44 L6,48 L-8,12 L-46,2 Z").fill(kSkin);
  a.circle(0, -4, 12).fill(rgb(0xffab91));
  // The trouser leg and the shoe come last to cover the two cut ends of the leg.
  a.svg("M-48,-34 L-26,-28 L-34,4 L-48,2 Z").fill(kBlue);
  a.svg("M2,44 L26,40 C34,40 40,44 40,48 L4,50 Z").fill(kRed);
}

void leg(Art& a) {
  a.rrect(-18, -48, 36, 30, 4).fill(kBlue);
  // Here the leg is painted over the shorts, overlapping them by 4 units, while the shoe goes over
  // the leg.
  a.rrect(-11, -22, 22, 60, 9).fill(kSkin);
  a.svg("M-13,34 L14,34 C30,34 40,40 40,46 L-13,46 Z").fill(kRed);
}

void foot(Art& a) {
  a.svg("M2,-24 C20,-24 28,-10 26,8 C24,24 16,46 0,46 C-14,46 -18,32 -18,16 C-18,2 -22,-24 2,-24 Z")
      .fill(kSkin);
  // Each row is a toe's x, y and radius, shrinking from 8 to 4.5 across the foot.
  const double toes[][3] = {{-12, -33, 8}, {2, -40, 6.5}, {13, -38, 5.5}, {22, -32, 5}, {28, -23, 4.5}};
  for (auto& t : toes) a.circle(t[0], t[1], t[2]).fill(kSkin);
}

}  // namespace

// As with the other kinds, these names share one map, so a name already used by an earlier table
// would not reach the drawing listed here.
const ObjectTable& body_part_objects() {
  static const ObjectTable t = {
      {"hair", hair},
      {"eye", big_eye},
      {"ear", ear},
      {"tummy", tummy},
      {"arm", arm},
      {"teeth", teeth},
      {"nose", nose},
      {"mouth", mouth},
      {"hand", hand},
      {"knee", knee},
      {"leg", leg},
      {"foot", foot},
  };
  return t;
}

}  // namespace pg
