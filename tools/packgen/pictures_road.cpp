// The road puzzle: the field, the six road tiles and the car.
//
// Tiles are 169 x 169, the grid's cell size. Every road is 68 wide and meets
// a tile side centred on it, so any two tiles whose openings face each other
// join into one road. The field shows the road coming in at the left of the
// top row (design y 576.5) and leaving at the right of the middle row
// (design y 407.5); the grid spans x 159..835, y 154..661.
#include <cmath>

#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr int kTile = 169;
constexpr double kHalf = kTile / 2.0;
constexpr double kRoadHalf = 34;  // asphalt
constexpr double kKerb = 5;       // white kerb on each side
constexpr Rgb kAsphalt = rgb(0x5f6368);
constexpr Rgb kGrass = rgb(0x9ccc65);
constexpr Rgb kLine = rgb(0xffd54f);

// The field is shown at opacity 150 over black; its road is drawn lighter by
// that much, so the road in and out matches the tiles beside it.
constexpr double kDim = 150.0 / 255.0;
Rgb undimmed(Rgb c) { return {std::min(1.0, c.r / kDim), std::min(1.0, c.g / kDim), std::min(1.0, c.b / kDim)}; }

// Strokes the current path as a road of `length` with its centre line dashed
// so that it ends on half a gap at both ends (dashes line up across joins).
void road(Art& a, double length, const std::function<void()>& path, Rgb asphalt = kAsphalt,
          Rgb kerb = kWhite) {
  cairo_t* cr = a.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  path();
  cairo_set_source_rgb(cr, kerb.r, kerb.g, kerb.b);
  cairo_set_line_width(cr, 2 * (kRoadHalf + kKerb));
  cairo_stroke(cr);
  path();
  cairo_set_source_rgb(cr, asphalt.r, asphalt.g, asphalt.b);
  cairo_set_line_width(cr, 2 * kRoadHalf);
  cairo_stroke(cr);
  int n = std::max(1, static_cast<int>(std::lround(length / 28)));
  double d = length / n / 2;
  double dash[] = {d, d};
  cairo_set_dash(cr, dash, 2, 1.5 * d);
  path();
  cairo_set_source_rgb(cr, kLine.r, kLine.g, kLine.b);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void grass_tile(Art& a) {
  a.rrect(0, 0, kTile, kTile, 0).fill_flat(kGrass);
  a.rrect(1.5, 1.5, kTile - 3, kTile - 3, 10).stroke(darker(kGrass, 0.85), 3);
  // a few tufts in the corners, clear of any road
  for (auto [x, y] : {std::pair{22.0, 22.0}, {147.0, 22.0}, {22.0, 147.0}, {147.0, 147.0}}) {
    a.line(x - 5, y + 4, x - 2, y - 5, darker(kGrass, 0.7), 2.5);
    a.line(x + 1, y + 4, x + 3, y - 6, darker(kGrass, 0.7), 2.5);
  }
}

// Tile sides, y down: the opening at the middle of each.
enum Side { kLeft, kTop, kRight, kBottom };
Pt mid(Side s) {
  switch (s) {
    case kLeft: return {0, kHalf};
    case kTop: return {kHalf, 0};
    case kRight: return {kTile, kHalf};
    default: return {kHalf, kTile};
  }
}

void road_tile(Art& a, Side s1, Side s2) {
  grass_tile(a);
  cairo_t* cr = a.cr;
  bool straight = (s1 == kLeft && s2 == kRight) || (s1 == kTop && s2 == kBottom);
  if (straight) {
    Pt p = mid(s1), q = mid(s2);
    road(a, kTile, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, q.x, q.y);
    });
    return;
  }
  // A bend: a quarter circle about the corner where the two sides meet.
  double cx = (s1 == kRight || s2 == kRight) ? kTile : 0;
  double cy = (s1 == kBottom || s2 == kBottom) ? kTile : 0;
  road(a, kHalf * M_PI / 2, [&] {
    cairo_new_path(cr);
    double a0 = std::atan2(mid(s1).y - cy, mid(s1).x - cx);
    double a1 = std::atan2(mid(s2).y - cy, mid(s2).x - cx);
    if (std::remainder(a1 - a0, 2 * M_PI) < 0) std::swap(a0, a1);
    cairo_arc(cr, cx, cy, kHalf, a0, a0 + M_PI / 2);
  });
}

void tree(Art& a, double x, double y, double size) {
  Art::Saved s(a);
  a.place(x, y, size);
  a.rrect(-6, 10, 12, 34, 4).fill(rgb(0x8d6e63));
  a.circle(0, -6, 30).fill(rgb(0x66bb6a));
  a.circle(-12, -12, 9).shade(kWhite, 0.25);
}

void flower(Art& a, double x, double y, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    double t = i * 2 * M_PI / 5;
    a.circle(x + 7 * std::cos(t), y + 7 * std::sin(t), 5.5).fill_flat(petal);
  }
  a.circle(x, y, 4).fill_flat(rgb(0xffee58));
}

void field(Art& a) {
  gradient_rect(a.cr, kWideScreen, undimmed(rgb(0x5a8296)), undimmed(rgb(0x6e8c96)));
  a.rrect(-kSide, 160, kWideW, 608, 0).fill_flat(undimmed(rgb(0x699146)));
  // The board: a low wooden frame with an empty slot for each cell.
  double x0 = 159, y0 = screen_y(661), w = 4 * kTile, h = 3 * kTile;
  a.outline = 4;
  a.rrect(x0 - 16, y0 - 16, w + 32, h + 32, 18).fill(undimmed(rgb(0x96734b)));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) a.rrect(x0 + c * kTile + 4, y0 + r * kTile + 4, kTile - 8, kTile - 8, 10).fill_flat(undimmed(rgb(0x7d6450)));
  // The road in (left of the top row) and out (right of the middle row).
  cairo_t* cr = a.cr;
  Rgb asphalt = undimmed(kAsphalt);
  double yin = screen_y(576.5), yout = screen_y(407.5);
  road(a, x0, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, yin);
    cairo_line_to(cr, x0, yin);
  }, asphalt);
  road(a, 1024 - (x0 + w), [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + w, yout);
    cairo_line_to(cr, 1024, yout);
  }, asphalt);
  on_sides(a, [&] {
    road(a, kSide, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, -kSide, yin);
      cairo_line_to(cr, 0, yin);
    }, asphalt);
    road(a, kSide, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, 1024, yout);
      cairo_line_to(cr, 1024 + kSide, yout);
    }, asphalt);
  });
  // The finish: a chequered flag beside the way out.
  a.rrect(930, yout - 150, 7, 105, 3).fill(rgb(0x795548));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      a.rrect(937 + i * 14, yout - 148 + j * 14, 14, 14, 0).fill_flat((i + j) % 2 ? kInk : kWhite);
  a.outline = 3;
  for (auto [x, y] : {std::pair{60.0, 330.0}, {95.0, 600.0}, {930.0, 600.0}, {985.0, 480.0}, {40.0, 480.0}})
    tree(a, x, y, 90);
  for (auto [x, y] : {std::pair{-80.0, 300.0}, {-115.0, 560.0}, {1100.0, 200.0}, {1130.0, 690.0}}) tree(a, x, y, 90);  // clear of the say-again button
  for (int i = 0; i < 14; ++i) flower(a, 150 + i * 55 + (i % 3) * 9, 720 + (i % 2) * 22, rainbow(i));
}

// Seen from above, nose to the right (the direction it drives at rotation 0).
void car(Art& a) {
  a.outline = 2.5;
  for (double x : {16.0, 56.0})
    for (double y : {3.0, 35.0}) a.rrect(x - 8, y, 16, 8, 3).fill(rgb(0x263238));
  a.rrect(3, 7, 70, 32, 11).fill(rgb(0xe53935));
  a.rrect(40, 11, 13, 24, 4).fill(kGlass);
  a.rrect(14, 12, 10, 22, 3).fill(kGlass);
  a.rrect(25, 12, 14, 22, 3).shade(kWhite, 0.25);
  a.circle(71, 13, 3).fill_flat(rgb(0xfff59d));
  a.circle(71, 33, 3).fill_flat(rgb(0xfff59d));
}

}  // namespace

Pictures road_pictures() {
  const std::string tile_fits = "the grid's cell, 169 x 169";
  return {
      wide_background("pipe_bg.png", field, "full screen; the grid x 159..835, y 154..661 left as slots"),
      {"Road_Object_1.png", kTile, kTile, [](Art& a) { road_tile(a, kLeft, kRight); }, tile_fits},
      {"Road_Object_2.png", kTile, kTile, [](Art& a) { road_tile(a, kTop, kBottom); }, tile_fits},
      {"Road_Object_3.png", kTile, kTile, [](Art& a) { road_tile(a, kTop, kRight); }, tile_fits},
      {"Road_Object_4.png", kTile, kTile, [](Art& a) { road_tile(a, kLeft, kTop); }, tile_fits},
      {"Road_Object_5.png", kTile, kTile, [](Art& a) { road_tile(a, kLeft, kBottom); }, tile_fits},
      {"Road_Object_6.png", kTile, kTile, [](Art& a) { road_tile(a, kRight, kBottom); }, tile_fits},
      {"Car.png", 76, 46, car, "within the 68-wide road, facing right"},
  };
}

}  // namespace pg
