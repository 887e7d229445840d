// The jigsaw picker and board.
//
// Board layout: the full picture (618 x 580) is centred at (439.12, 398.98),
// cut into 4 x 3 cells of 154.5 x 193.3 with a round knob on every inner
// edge. Each part picture is centred on its ghost slot (the board's table),
// so a part shown at its slot lands exactly on its cell of the picture. The
// tray on the right holds three parts at 0.7 around x 912.
// Picker layout: thumbnails flow from (195, 594), spaced by their own size:
// 204 x 212 gives rows of four 204 apart and rows 192 apart, shown at 0.85.
#include <cmath>
#include <vector>

#include "languages.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr double kBoardW = 618, kBoardH = 580;
constexpr double kCellW = kBoardW / 4, kCellH = kBoardH / 3;
constexpr double kCentreX = 439.12, kCentreY = 398.98;         // design units
constexpr double kLeft = kCentreX - kBoardW / 2;               // design x of the board's left edge
constexpr double kTop = kCentreY + kBoardH / 2;                // design y of its top edge
constexpr double kKnobR = 22, kKnobAt = 34, kNeck = 13;        // knob radius, its centre out from the edge, neck half-width
constexpr double kKnob = kKnobAt + kKnobR;                     // how far a knob stands out
constexpr double kLine = 3;                                    // the cut outline

// The ghost slots of the board (design units), part j = 1..12.
constexpr Pt kSlots[12] = {{235, 594.5}, {361, 560.5}, {515.5, 594.5}, {668, 560.5},
                           {209, 401},   {361, 403.5}, {515.5, 400},   {641, 401.5},
                           {236, 207.5}, {361, 243},   {515.5, 208.5}, {668, 243}};

// Knob directions. On a vertical cut, +1: the knob of the left part goes into
// the right one; on a horizontal cut, +1: the upper part's knob goes down.
int vertical_cut(int row, int col) { return (row + col) % 2 == 0 ? 1 : -1; }
int horizontal_cut(int row, int col) { return (row + col) % 2 == 0 ? -1 : 1; }

// Sides of a part: +1 knob out, -1 hole, 0 the board's edge.
struct Sides {
  int top, right, bottom, left;
};

Sides sides(int part) {
  int row = (part - 1) / 4, col = (part - 1) % 4;
  return {row > 0 ? -horizontal_cut(row - 1, col) : 0, col < 3 ? vertical_cut(row, col) : 0,
          row < 2 ? horizontal_cut(row, col) : 0, col > 0 ? -vertical_cut(row, col - 1) : 0};
}

// One side from p to q (board coordinates, y down), walking the part
// clockwise, so the outward normal is (dy, -dx). Both parts of a cut get the
// same points, since the knob is symmetric about the middle of the side.
void side(std::vector<Pt>& out, Pt p, Pt q, int s) {
  double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len, nx = uy, ny = -ux;
  auto at = [&](double along, double outward) {
    out.push_back({p.x + along * ux + s * outward * nx, p.y + along * uy + s * outward * ny});
  };
  at(0, 0);
  if (s == 0) return;
  double mid = len / 2, join = kKnobAt - std::sqrt(kKnobR * kKnobR - kNeck * kNeck);
  // into the neck along a gentle curve
  Pt a{mid - kNeck - 12, 0}, c{mid - kNeck + 2, 0}, b{mid - kNeck, join};
  for (int i = 0; i <= 6; ++i) {
    double t = i / 6.0, u = 1 - t;
    at(u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y);
  }
  // round the knob, the long way, to the other side of the neck
  double from = std::atan2(join - kKnobAt, -kNeck), sweep = 3 * M_PI + 2 * from;
  for (int i = 1; i < 40; ++i) {
    double f = from - sweep * i / 40;
    at(mid + kKnobR * std::cos(f), kKnobAt + kKnobR * std::sin(f));
  }
  for (int i = 0; i <= 6; ++i) {
    double t = i / 6.0, u = 1 - t;
    Pt a2{mid + kNeck, join}, c2{mid + kNeck - 2, 0}, b2{mid + kNeck + 12, 0};
    at(u * u * a2.x + 2 * u * t * c2.x + t * t * b2.x, u * u * a2.y + 2 * u * t * c2.y + t * t * b2.y);
  }
}

// The outline of a part in board coordinates.
std::vector<Pt> outline(int part) {
  int row = (part - 1) / 4, col = (part - 1) % 4;
  double x0 = col * kCellW, y0 = row * kCellH, x1 = x0 + kCellW, y1 = y0 + kCellH;
  Sides s = sides(part);
  std::vector<Pt> pts;
  side(pts, {x0, y0}, {x1, y0}, s.top);
  side(pts, {x1, y0}, {x1, y1}, s.right);
  side(pts, {x1, y1}, {x0, y1}, s.bottom);
  side(pts, {x0, y1}, {x0, y0}, s.left);
  return pts;
}

// A part picture's size: centred on its slot, it holds the cell and its knobs.
struct Cut {
  int w, h;
  double dx, dy;  // board coordinates to picture coordinates
};

Cut cut(int part) {
  int row = (part - 1) / 4, col = (part - 1) % 4;
  Sides s = sides(part);
  double x0 = col * kCellW - (s.left > 0 ? kKnob : 0), x1 = (col + 1) * kCellW + (s.right > 0 ? kKnob : 0);
  double y0 = row * kCellH - (s.top > 0 ? kKnob : 0), y1 = (row + 1) * kCellH + (s.bottom > 0 ? kKnob : 0);
  double sx = kSlots[part - 1].x - kLeft, sy = kTop - kSlots[part - 1].y;  // the slot on the board
  double hw = std::max(sx - x0, x1 - sx) + kLine, hh = std::max(sy - y0, y1 - sy) + kLine;
  int w = static_cast<int>(std::ceil(2 * hw)), h = static_cast<int>(std::ceil(2 * hh));
  return {w, h, w / 2.0 - sx, h / 2.0 - sy};
}

// --- the ten pictures, drawn on the 618 x 580 board ------------------------

void sky(Art& a, Rgb top, Rgb bottom) { gradient_rect(a.cr, {0, 0, kBoardW, kBoardH}, top, bottom); }

void ground(Art& a, double y, Rgb c) {
  cairo_new_path(a.cr);
  a.ellipse(kBoardW / 2, y + 260, kBoardW * 0.9, 280).fill_flat(c);
}

void puff(Art& a, double x, double y, double s) {
  cairo_new_path(a.cr);
  a.circle(x, y, s).circle(x + s * 1.1, y - s * 0.5, s * 1.2).circle(x + s * 2.3, y, s * 0.95).fill_flat(kWhite);
}

void sparkles(Art& a, int n, Rgb c, double alpha, int seed) {
  for (int i = 0; i < n; ++i) {
    double x = std::fmod(37 + (i + seed) * 167.3, kBoardW), y = std::fmod(29 + (i + seed) * 97.7, kBoardH);
    cairo_new_path(a.cr);
    a.star(x, y, 9 + i % 3 * 3, 4).shade(c, alpha);
  }
}

void waves(Art& a, double y, Rgb c) {
  cairo_new_path(a.cr);
  a.rrect(-10, y, kBoardW + 20, kBoardH - y + 10, 0).fill_flat(c);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(a.cr);
    cairo_move_to(a.cr, 0, y + 40 + i * 55);
    for (double x = 0; x <= kBoardW; x += 6) cairo_line_to(a.cr, x, y + 40 + i * 55 + 6 * std::sin(x / 28 + i));
    a.stroke(lighter(c, 0.35), 4);
  }
}

void scene(Art& a, int k) {
  cairo_new_path(a.cr);
  switch (k) {
    case 1:  // the farm
      sky(a, rgb(0x81d4fa), rgb(0xe1f5fe));
      puff(a, 60, 90, 30);
      puff(a, 380, 60, 24);
      object_at(a, "sun", 530, 90, 150);
      ground(a, 330, rgb(0x8bc34a));
      object_at(a, "tree", 95, 300, 240);
      object_at(a, "cow", 330, 420, 280);
      object_at(a, "sheep", 520, 470, 170);
      break;
    case 2:  // the sea
      sky(a, rgb(0x4fc3f7), rgb(0xb3e5fc));
      puff(a, 300, 70, 26);
      object_at(a, "sun", 90, 90, 130);
      waves(a, 240, rgb(0x1e88e5));
      object_at(a, "ship", 430, 190, 230);
      object_at(a, "whale", 200, 420, 300);
      object_at(a, "fish", 500, 470, 130);
      break;
    case 3:  // the jungle
      sky(a, rgb(0xc5e1a5), rgb(0xf1f8e9));
      for (int i = 0; i < 5; ++i) object_at(a, "tree", 40 + i * 135, 200 + (i % 2) * 30, 250);
      ground(a, 380, rgb(0x558b2f));
      object_at(a, "lion", 190, 420, 270);
      object_at(a, "monkey", 470, 390, 230);
      object_at(a, "butterfly", 540, 120, 100);
      break;
    case 4:  // the town
      sky(a, rgb(0xffe082), rgb(0xfff8e1));
      puff(a, 420, 70, 26);
      object_at(a, "house", 130, 220, 240);
      object_at(a, "tree", 330, 230, 190);
      object_at(a, "house", 500, 210, 210);
      cairo_new_path(a.cr);
      a.rrect(-10, 360, kBoardW + 20, 240, 0).fill_flat(rgb(0x78909c));
      for (int i = 0; i < 6; ++i) {
        cairo_new_path(a.cr);
        a.rrect(20 + i * 110, 470, 60, 12, 6).fill_flat(kWhite);
      }
      object_at(a, "bus", 180, 430, 250);
      object_at(a, "car", 470, 490, 190);
      break;
    case 5:  // the sky
      sky(a, rgb(0x42a5f5), rgb(0xe3f2fd));
      puff(a, 40, 430, 40);
      puff(a, 360, 500, 36);
      puff(a, 230, 250, 26);
      object_at(a, "airplane", 190, 140, 290);
      object_at(a, "helicopter", 460, 330, 230);
      object_at(a, "balloons", 120, 420, 200);
      object_at(a, "sun", 540, 80, 120);
      break;
    case 6:  // the fruit basket
      sky(a, rgb(0xf8bbd0), rgb(0xfce4ec));
      sparkles(a, 14, kWhite, 0.5, 3);
      cairo_new_path(a.cr);
      a.rrect(-10, 400, kBoardW + 20, 200, 0).fill_flat(rgb(0xa1887f));
      object_at(a, "pineapple", 90, 260, 250);
      object_at(a, "banana", 270, 300, 220);
      object_at(a, "grapes", 450, 270, 210);
      object_at(a, "apple", 160, 460, 170);
      object_at(a, "strawberry", 330, 470, 140);
      object_at(a, "orange", 500, 460, 160);
      break;
    case 7:  // the pond
      sky(a, rgb(0xb2ebf2), rgb(0xe0f7fa));
      ground(a, 250, rgb(0x9ccc65));
      cairo_new_path(a.cr);
      a.ellipse(320, 430, 260, 110).fill(rgb(0x4fc3f7));
      object_at(a, "duck", 250, 390, 200);
      object_at(a, "fish", 440, 460, 110);
      object_at(a, "flower", 70, 330, 150);
      object_at(a, "flower", 560, 320, 130);
      object_at(a, "butterfly", 420, 140, 150);
      object_at(a, "ladybug", 110, 130, 90);
      break;
    case 8:  // space
      sky(a, rgb(0x1a237e), rgb(0x3949ab));
      sparkles(a, 26, rgb(0xfff59d), 0.9, 7);
      cairo_new_path(a.cr);
      a.circle(500, 460, 120).fill(rgb(0x9575cd));
      cairo_new_path(a.cr);
      a.ellipse(500, 460, 190, 30, -12).stroke(rgb(0xffcc80), 10);
      object_at(a, "rocket", 230, 290, 340);
      object_at(a, "star", 500, 130, 130);
      object_at(a, "sun", 80, 80, 110);
      break;
    case 9:  // the savanna
      sky(a, rgb(0xffb74d), rgb(0xfff3e0));
      object_at(a, "sun", 310, 150, 190);
      ground(a, 320, rgb(0xd4a85a));
      object_at(a, "elephant", 170, 380, 300);
      object_at(a, "zebra", 450, 400, 240);
      object_at(a, "kangaroo", 560, 250, 140);
      break;
    default:  // the party
      sky(a, rgb(0xce93d8), rgb(0xf3e5f5));
      sparkles(a, 18, rainbow(2), 0.6, 11);
      object_at(a, "balloons", 100, 170, 230);
      object_at(a, "balloons", 520, 150, 200);
      cairo_new_path(a.cr);
      a.rrect(-10, 420, kBoardW + 20, 180, 0).fill_flat(rgb(0xffcc80));
      object_at(a, "cat", 200, 390, 230);
      object_at(a, "dog", 410, 390, 240);
      object_at(a, "ice cream", 300, 180, 150);
      object_at(a, "pizza", 560, 470, 120);
      break;
  }
}

void full_picture(Art& a, int k) {
  Art::Saved s(a);
  cairo_rectangle(a.cr, 0, 0, kBoardW, kBoardH);
  cairo_clip(a.cr);
  cairo_new_path(a.cr);
  scene(a, k);
}

void part(Art& a, int k, int j) {
  Cut c = cut(j);
  cairo_translate(a.cr, c.dx, c.dy);
  std::vector<Pt> pts = outline(j);
  {
    Art::Saved s(a);
    cairo_new_path(a.cr);
    a.poly(pts);
    cairo_clip(a.cr);
    cairo_new_path(a.cr);
    scene(a, k);
  }
  cairo_new_path(a.cr);
  a.poly(pts).stroke(kInk, kLine);
}

// Every cut of the board, and its frame; clear inside so the parts show through.
void cuts(Art& a, double width) {
  for (int j = 1; j <= 12; ++j) {
    cairo_new_path(a.cr);
    a.poly(outline(j)).stroke(kInk, width);
  }
}

void wireframe(Art& a) {
  cairo_translate(a.cr, 4, 4);
  for (int j = 1; j <= 12; ++j) {
    cairo_new_path(a.cr);
    a.poly(outline(j)).stroke(kWhite, kLine + 3);
  }
  cuts(a, kLine);
}

void board_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x80cbc4), rgb(0xe0f2f1));
  for (int i = 0; i < 18; ++i) {
    double x = std::fmod(40 + i * 263.0, 1024), y = std::fmod(30 + i * 151.0, 768);
    cairo_new_path(a.cr);
    jigsaw_piece(a, x, y, 40 + (i % 3) * 10);
    a.shade(kWhite, 0.25);
  }
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(a.cr);
    jigsaw_piece(a, i % 2 ? 1110 : -90, 90 + i * 110, 40 + (i % 3) * 10);
    a.shade(kWhite, 0.25);
  }
  // the board: a wooden frame around a light sheet where the ghosts show
  double x = kLeft, y = screen_y(kTop);
  cairo_new_path(a.cr);
  a.outline = 4;
  a.rrect(x - 18, y - 18, kBoardW + 36, kBoardH + 36, 22).fill(rgb(0xa1887f));
  cairo_new_path(a.cr);
  a.rrect(x - 4, y - 4, kBoardW + 8, kBoardH + 8, 8).fill(rgb(0xfffdf5));
  // the tray
  cairo_new_path(a.cr);
  a.rrect(818, 60, 190, 650, 28).fill(rgb(0xfff3e0));
  for (int n = 0; n < 3; ++n) {
    double cy = screen_y(n == 0 ? 608.63 : n == 1 ? 408.96 : 189.32);
    cairo_new_path(a.cr);
    a.circle(912.34, cy, 62).shade(rgb(0xffcc80), 0.6);
  }
}

void level_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x4db6ac), rgb(0xb2dfdb));
  for (int i = 0; i < 26; ++i) {
    double x = std::fmod(25 + i * 197.0, 1024), y = std::fmod(45 + i * 113.0, 768);
    cairo_new_path(a.cr);
    jigsaw_piece(a, x, y, 36 + (i % 4) * 12);
    a.shade(rainbow(i), 0.3);
  }
  for (int i = 0; i < 8; ++i) {
    cairo_new_path(a.cr);
    jigsaw_piece(a, i % 2 ? 1105 : -85, 60 + i * 90, 36 + (i % 4) * 12);
    a.shade(rainbow(i + 5), 0.3);
  }
  TextStyle st;
  st.size = 46;
  st.outline = rgb(0x00695c);
  st.outline_w = 6;
  st.max_w = 420;
  text(a, word("picture.jigsaw", "Jigsaw"), 560, 48, st);
}

void thumb(Art& a, int k) {
  Rect f = tile(a, 204, 212, rainbow(k + 3), false, 24);
  double s = (f.w - 24) / kBoardW, w = kBoardW * s, h = kBoardH * s;
  double x = f.cx() - w / 2, y = f.cy() - h / 2 - 10;
  cairo_new_path(a.cr);
  a.rrect(x - 5, y - 5, w + 10, h + 10, 8).fill(kWhite);
  {
    Art::Saved sv(a);
    cairo_translate(a.cr, x, y);
    cairo_scale(a.cr, s, s);
    full_picture(a, k);
    cuts(a, 2.5 / s * 0.6);
  }
  TextStyle st;
  st.size = 26;
  st.outline = kInk;
  st.outline_w = 4;
  text(a, std::to_string(k), f.cx(), f.y + f.h - 17, st);
}

}  // namespace

Pictures jigsaw_pictures() {
  Pictures p = {
      with_words(wide_background("Puzzle_BG_level.png", level_bg, "full screen"), {"picture.jigsaw"}),
      wide_background("Puzzle_BG.png", board_bg,
       "full screen; the board's frame around x 130..748, y 109..689 and the tray at x 818..1008"),
      {"Puzzle_Main_Wireframe.png", static_cast<int>(kBoardW) + 8, static_cast<int>(kBoardH) + 8, wireframe,
       "centred at (439.12, 398.98): the cuts of the 618 x 580 board, clear inside"},
  };
  for (int k = 1; k <= 10; ++k) {
    p.push_back({fmt("Puzzle_Thumb_%d.png", k), 204, 212, [k](Art& a) { thumb(a, k); },
                 "rows of four from (195, 594), 204 apart and 192 down, shown at 0.85"});
    p.push_back({fmt("Puzzle_Main_Img_%d.png", k), static_cast<int>(kBoardW), static_cast<int>(kBoardH),
                 [k](Art& a) { full_picture(a, k); }, "centred at (439.12, 398.98), the whole board"});
    for (int j = 1; j <= 12; ++j) {
      Cut c = cut(j);
      p.push_back({"PUZZLE_" + std::to_string(k) + "_" + std::to_string(j) + ".png", c.w, c.h,
                   [k, j](Art& a) { part(a, k, j); },
                   "centred on its ghost slot it covers its cell of the board; 0.7 in the tray"});
    }
  }
  return p;
}

}  // namespace pg
