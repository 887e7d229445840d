// The car run: sky, road, the scrolling strips (mountains, two garden
// strips), the car with its lights and tyre, fruit and obstacles.
//
// Every strip copy is a full 1024 x 768 picture, transparent outside its band,
// whose left and right edges match any other copy of the same strip (the same
// height at both edges, repeating bumps whose period divides 1024, and
// nothing else drawn across an edge), so the copies tile in any order.
//
// Heights in design units (origin bottom): the front garden 0..90, the road
// 75..255 (the car's wheels touch it at 184, the obstacles stand from 110),
// the back garden 245..380, the mountains from 255 up to about 560.
//
// The sky and the road do not scroll; they are wider than the design area
// (centred, 171 more each side) so that they still fill a wide screen, where
// the layer is squeezed to 0.75 and the strips run on past 0..1024.
#include <cmath>

#include "items.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr int kW = 1024, kH = 768;
constexpr Rgb kGrass = rgb(0x66bb6a);
constexpr Rgb kGrassDark = rgb(0x388e3c);
constexpr Rgb kAsphalt = rgb(0x5d6670);
constexpr Rgb kCarRed = rgb(0xe53935);
constexpr Rgb kLamp = rgb(0xfff176);

double y_of(double design_y) { return screen_y(design_y); }

void cloud(Art& a, double x, double y, double s) {
  a.circle(x, y, s).fill_flat(kWhite);
  a.circle(x + s * 1.1, y - s * 0.5, s * 1.2).fill_flat(kWhite);
  a.circle(x + s * 2.3, y, s * 0.95).fill_flat(kWhite);
  a.rrect(x - s * 0.2, y - s * 0.2, s * 2.7, s * 1.1, s * 0.5).fill_flat(kWhite);
}

void sky(Art& a) {
  gradient_rect(a.cr, {0, 0, kWideW, kH}, rgb(0x4fc3f7), rgb(0xe1f5fe));
  cairo_translate(a.cr, kSide, 0);
  a.circle(880, 110, 62).fill_flat(rgb(0xffe082));
  a.circle(880, 110, 48).fill_flat(rgb(0xffd54f));
  cloud(a, 90, 120, 30);
  cloud(a, 430, 70, 24);
  cloud(a, 640, 170, 20);
}

void road(Art& a) {
  cairo_scale(a.cr, static_cast<double>(kWideW) / kW, 1);  // plain bands: stretched across
  a.rrect(0, y_of(275), kW, 40, 0).fill_flat(kGrass);
  a.rrect(0, y_of(255), kW, 180, 0).fill_flat(kAsphalt);
  a.rrect(0, y_of(255), kW, 8, 0).fill_flat(rgb(0x8d97a1));      // kerb
  a.rrect(0, y_of(244), kW, 5, 0).fill_flat(kWhite);             // edge lines
  a.rrect(0, y_of(88), kW, 5, 0).fill_flat(kWhite);
  a.rrect(0, y_of(75), kW, 75, 0).fill_flat(kGrass);
}

// A ridge across the whole copy: `peaks` are (x, design height) between the
// two edges, which stay at design height `edge` (level for a little way, so
// the copies also meet pixel for pixel).
void ridge(Art& a, std::initializer_list<Pt> peaks, double edge, double base, Rgb c, bool snow) {
  std::vector<Pt> pts = {{0, y_of(base)}, {0, y_of(edge)}, {16, y_of(edge)}};
  for (Pt p : peaks) pts.push_back({p.x, y_of(p.y)});
  pts.push_back({kW - 16, y_of(edge)});
  pts.push_back({kW, y_of(edge)});
  pts.push_back({kW, y_of(base)});
  a.poly(pts).fill_flat(c);
  if (!snow) return;
  for (Pt p : peaks) {
    if (p.y < 470) continue;
    double t = y_of(p.y), d = (p.y - 470) * 0.35 + 20;
    a.poly({{p.x, t}, {p.x - d * 0.9, t + d}, {p.x - d * 0.3, t + d * 0.8}, {p.x, t + d * 1.05},
            {p.x + d * 0.35, t + d * 0.8}, {p.x + d * 0.9, t + d}})
        .fill_flat(kWhite);
  }
}

void mountains(Art& a, int k) {
  if (k == 1) {
    ridge(a, {{150, 430}, {330, 545}, {520, 420}, {700, 500}, {880, 400}}, 360, 255, rgb(0x9fa8da), true);
    ridge(a, {{260, 390}, {610, 360}, {820, 410}}, 320, 255, rgb(0x7986cb), false);
  } else if (k == 2) {
    ridge(a, {{120, 400}, {300, 470}, {470, 560}, {640, 440}, {860, 520}}, 360, 255, rgb(0x9fa8da), true);
    ridge(a, {{200, 380}, {480, 400}, {760, 350}}, 320, 255, rgb(0x7986cb), false);
  } else {
    ridge(a, {{180, 520}, {380, 420}, {560, 480}, {760, 420}, {900, 450}}, 360, 255, rgb(0x9fa8da), true);
    ridge(a, {{130, 360}, {420, 410}, {700, 380}}, 320, 255, rgb(0x7986cb), false);
  }
}

// A band from design height `base` up to `top` whose upper edge has round
// bumps every `period` units (1024 / period copies fit exactly).
void bumpy_band(Art& a, double base, double top, double period, double bump, Rgb c) {
  a.rrect(0, y_of(top), kW, top - base, 0).fill_flat(c);
  for (double x = 0; x <= kW; x += period) a.circle(x, y_of(top), bump).fill_flat(c);
}

void tree(Art& a, double x, double ground, double h) {
  double g = y_of(ground);
  a.rrect(x - h * 0.07, g - h * 0.45, h * 0.14, h * 0.45, 3).fill(rgb(0x8d6e63));
  a.circle(x, g - h * 0.7, h * 0.3).fill(rgb(0x43a047));
  a.circle(x - h * 0.18, g - h * 0.55, h * 0.2).fill(rgb(0x4caf50));
  a.circle(x + h * 0.2, g - h * 0.58, h * 0.2).fill(rgb(0x4caf50));
}

void bush_flowers(Art& a, double x, double ground, int colour) {
  for (int i = 0; i < 3; ++i) a.circle(x - 16 + i * 16, y_of(ground + 12 + (i % 2) * 4), 6).fill(rainbow(colour + i));
}

void garden_back(Art& a, int k) {
  a.outline = 2;
  // The same hedge under every copy; what stands on it keeps clear of the edges.
  if (k == 1) {
    tree(a, 170, 290, 120);
    tree(a, 520, 290, 90);
    tree(a, 820, 290, 130);
  } else if (k == 2) {
    double g = y_of(290);
    a.rrect(380, g - 80, 140, 80, 3).fill(rgb(0xffe0b2));
    a.poly({{366, g - 78}, {450, g - 140}, {534, g - 78}}).fill(rgb(0xd84315));
    a.rrect(436, g - 48, 28, 48, 3).fill(rgb(0x8d6e63));
    a.rrect(396, g - 66, 28, 24, 3).fill(kGlass);
    a.rrect(478, g - 66, 28, 24, 3).fill(kGlass);
    tree(a, 160, 290, 110);
    tree(a, 720, 290, 100);
    tree(a, 890, 290, 120);
  } else {
    for (double x = 32; x < kW; x += 64) a.rrect(x - 5, y_of(330), 10, 45, 2).fill(kWhite);
    a.rrect(27, y_of(322), 970, 7, 0).fill_flat(kWhite);  // rails from the first post to the last
    a.rrect(27, y_of(304), 970, 7, 0).fill_flat(kWhite);
    tree(a, 300, 290, 125);
    tree(a, 760, 290, 95);
  }
  bumpy_band(a, 245, 290, 64, 22, kGrassDark);
  for (double x = 100; x < 900; x += 170) bush_flowers(a, x + 20 * k, 262, k * 3 + static_cast<int>(x) / 170);
}

void garden_front(Art& a, int k) {
  a.outline = 2;
  bumpy_band(a, 0, 72, 32, 12, rgb(0x43a047));
  for (double x = 16; x < kW; x += 32) a.poly({{x - 5, y_of(60)}, {x, y_of(92)}, {x + 5, y_of(60)}}).fill_flat(kGrassDark);
  for (int i = 0; i < 6; ++i) {
    double x = 90 + i * 160 + (k * 37 + i * 23) % 50, y = y_of(40 + (i + k) % 3 * 10);
    Art::Saved s(a);
    a.place(x, y, 42);
    for (int p = 0; p < 5; ++p) {
      double t = p * 2 * M_PI / 5;
      a.circle(14 * std::cos(t), 14 * std::sin(t), 11).fill(rainbow(i + k * 2));
    }
    a.circle(0, 0, 9).fill(kLamp);
  }
}

// ---- the car: 400 x 240, facing right. Its wheels are separate pictures,
// centred 5 units above the body's bottom edge at x = 80 and x = 316.
constexpr int kCarW = 400, kCarH = 240;
constexpr Pt kRearWheel{80, 235}, kFrontWheel{316, 235};

void car_on(Art& a) {
  a.outline = 4;
  a.svg("M100,118 L140,36 C144,28 150,24 160,24 L270,24 C282,24 288,28 294,36 L340,118 Z").fill(kCarRed);
  a.poly({{152, 110}, {178, 44}, {224, 44}, {224, 110}}).fill(kGlass);
  a.poly({{240, 110}, {240, 44}, {276, 44}, {316, 110}}).fill(kGlass);
  a.svg("M18,118 L370,118 C388,118 396,130 396,146 L396,206 C396,216 390,222 380,222 "
        "L12,222 C6,222 4,216 4,206 L4,134 C4,124 10,118 18,118 Z")
      .fill(kCarRed);
  a.rrect(20, 138, 360, 10, 5).shade(kWhite, 0.35);
  a.line(232, 122, 232, 214, darker(kCarRed, 0.7), 3);
  a.rrect(250, 150, 30, 8, 4).ink(darker(kCarRed, 0.6));
  a.rrect(376, 146, 20, 24, 6).fill(kLamp);           // headlight
  a.rrect(4, 142, 14, 22, 5).fill(rgb(0xff8a65));     // tail light
  a.rrect(360, 196, 40, 20, 6).fill(rgb(0x9e9e9e));   // bumpers
  a.rrect(0, 196, 30, 20, 6).fill(rgb(0x9e9e9e));
  for (Pt w : {kRearWheel, kFrontWheel}) a.circle(w.x, w.y, 64).ink(kInk);  // wheel arches
}

// The lamps lit, drawn over the car; clear everywhere else.
void car_lights(Art& a) {
  cairo_t* cr = a.cr;
  auto glow = [cr](double x, double y, double r, Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  glow(386, 158, 44, rgb(0xffff8d));
  glow(10, 153, 34, rgb(0xff1744));
  a.rrect(376, 146, 20, 24, 6).fill(kWhite);
  a.rrect(4, 142, 14, 22, 5).fill(rgb(0xff1744));
}

void tyre(Art& a) {
  a.outline = 3;
  a.circle(55, 55, 53).fill(rgb(0x263238));
  a.circle(55, 55, 30).fill(rgb(0xcfd8dc));
  for (int i = 0; i < 5; ++i) {
    double t = i * 2 * M_PI / 5;
    a.line(55, 55, 55 + 26 * std::cos(t), 55 + 26 * std::sin(t), rgb(0x78909c), 6);
  }
  a.circle(55, 55, 9).fill(rgb(0x90a4ae));
  for (int i = 0; i < 10; ++i) {  // tread, so the turning shows
    double t = i * 2 * M_PI / 10;
    a.circle(55 + 45 * std::cos(t), 55 + 45 * std::sin(t), 4).shade(kWhite, 0.25);
  }
}

// ---- obstacles, all 130 tall so they reach up into the car's box ----
void cone(Art& a) {
  a.outline = 3;
  a.rrect(6, 112, 108, 16, 5).fill(rgb(0xef6c00));
  a.poly({{60, 4}, {98, 114}, {22, 114}}).fill(rgb(0xff9800));
  a.poly({{46, 46}, {74, 46}, {82, 70}, {38, 70}}).fill_flat(kWhite);
  a.poly({{32, 88}, {88, 88}, {94, 104}, {26, 104}}).fill_flat(kWhite);
}

void hay_bale(Art& a) {
  a.outline = 3;
  a.rrect(4, 20, 132, 106, 16).fill(rgb(0xffd54f));
  for (int i = 0; i < 5; ++i) a.line(12, 36 + i * 18, 128, 36 + i * 18, rgb(0xf9a825), 3);
  a.rrect(40, 20, 10, 106, 2).fill_flat(rgb(0x8d6e63));
  a.rrect(90, 20, 10, 106, 2).fill_flat(rgb(0x8d6e63));
}

void rock(Art& a) {
  a.outline = 3;
  a.svg("M10,126 C4,96 14,62 40,40 C58,22 84,8 108,20 C132,34 146,70 144,98 C143,112 140,122 134,126 Z")
      .fill(rgb(0x9e9e9e));
  a.ellipse(62, 60, 18, 10, -30).shade(kWhite, 0.35);
  a.ellipse(100, 96, 22, 10, 10).shade(rgb(0x616161), 0.4);
}

Picture full(std::string name, std::function<void(Art&)> draw, std::string fits) {
  return {std::move(name), kW, kH, std::move(draw), std::move(fits)};
}

}  // namespace

Pictures car_pictures() {
  Pictures p;
  p.push_back({"CarSky.png", kWideW, kH, sky, "full screen, also on a wide screen"});
  p.push_back({"Car_road.png", kWideW, kH, road, "road 75..255 under the car and obstacles, also on a wide screen"});
  for (int k = 1; k <= 3; ++k) {
    p.push_back(full(fmt("Car_Mountain_%d.png", k), [k](Art& a) { mountains(a, k); },
                     "1024 wide: three copies tile edge to edge"));
    p.push_back(full(fmt("Car_Garden_1_%d.png", k), [k](Art& a) { garden_back(a, k); },
                     "1024 wide: three copies tile edge to edge"));
    p.push_back(full(fmt("Car_Garden_2_%d.png", k), [k](Art& a) { garden_front(a, k); },
                     "1024 wide: three copies tile edge to edge"));
  }
  p.push_back({"Car_on.png", kCarW, kCarH, car_on, "wheels at x 80 and 316, 5 above the bottom"});
  p.push_back({"Car_off.png", kCarW, kCarH, car_lights, "over the car, same size"});
  p.push_back({"Car_Tyar.png", 110, 110, tyre, "wheel under the car's arches"});
  for (int k = 1; k <= 10; ++k)
    p.push_back(object_picture(fmt("Car_Fruit_%d.png", k), 110, 110, kFruits[k - 1].art,
                               "fruit floating at y 600..688, scaled 0.75..0.81"));
  p.push_back({"carObj_1.png", 120, 130, cone, "stands at y 175, top reaches the car's box"});
  p.push_back({"carObj_2.png", 140, 130, hay_bale, "stands at y 175, top reaches the car's box"});
  p.push_back({"carObj_3.png", 150, 130, rock, "stands at y 175, top reaches the car's box"});
  return p;
}

}  // namespace pg
