// Object drawings: shapes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Draws twelve plain shapes, most of them a single path with one fill, centred on or near the
// origin of a box of about 100 units. regular supplies the corners of the hexagon and pentagon: n
// points on a circle of radius r, clockwise on screen from rot_deg, and none when n is zero.
// shape_objects pairs the functions with their names.
std::vector<Pt> regular(int n, double r, double rot_deg = -90) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) {
    // With y pointing down, -90 degrees is the top. The pentagon therefore starts at (0, -46) and
    // goes on to about (44, -14), while the hexagon's 0 gives it flat top and bottom edges.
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
  // One outline of twelve corners rather than two crossed bars, so no edge runs through the
  // middle.
  a.poly({{-13, -44}, {13, -44}, {13, -13}, {44, -13}, {44, 13}, {13, 13}, {13, 44}, {-13, 44},
          {-13, 13}, {-44, 13}, {-44, -13}, {-13, -13}})
      .fill(rgb(0x7cb342));
}
void triangle(Art& a) { a.poly({{0, -42}, {47, 40}, {-47, 40}}).fill(rgb(0xf4511e)); }

}  // namespace

const ObjectTable& shape_objects() {
  static const ObjectTable t = {
      {"square", square},
      {"oval", oval},
      {"hexagon", hexagon},
      {"star", star},
      {"pentagon", pentagon},
      {"rhombus", rhombus},
      {"arrow", arrow},
      {"circle", circle},
      {"rectangle", rectangle},
      {"heart", heart},
      {"cross", cross},
      {"triangle", triangle},
  };
  return t;
}

}  // namespace pg
