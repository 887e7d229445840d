// The seven toy-computer lessons and the body-parts screen.
//
// The lesson screens draw "Computer_Bg.png" (the room), "Computer_Main.png"
// (the computer, 8 units higher), the monitor picture and name label on the
// monitor, and the item buttons on the keyboard:
//   monitor pictures at (391..507, 560..610), labels at y 452 or beside the
//   picture at x 627..637, y 559..562; the screen spans x 170..854, y 414..732.
//   button grids span x 89..935, y 97..347; the key well spans x 78..946, y 66..354.
#include <cmath>
#include <tuple>

#include "items.h"
#include "languages.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr Rgb kScreen = rgb(0xfffdf2);
constexpr Rgb kCase = rgb(0x1e88e5);
constexpr Rgb kBase = rgb(0xff8f00);
constexpr Rgb kWell = rgb(0xfff3e0);

// The animal picture: centred at design x 425, the animal itself at x 345.
constexpr int kAnimalW = 450, kAnimalH = 210;
constexpr double kAnimalCx = 145;

void room(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xfff4d6), rgb(0xffe0b2));
  auto stars = [&](int from, int to) {
    for (int y = 0; y < 9; ++y)
      for (int x = from; x < to; ++x) {
        double px = 40 + x * 88 + (y % 2) * 44, py = 30 + y * 80;
        if ((x < 0 || x >= 12) && px > -12 && px < 1036) continue;  // no star cut by the middle's edge
        a.star(px, py, 9, 4).shade(rainbow(x + y), 0.25);
      }
  };
  stars(0, 12);
  on_sides(a, [&] {
    stars(-2, 0);
    stars(12, 14);
  });
  // the desk the computer stands on
  a.rrect(-kSide, 768 - 70, kWideW, 70, 0).fill_flat(rgb(0xb97a45));
  a.rrect(-kSide, 768 - 70, kWideW, 10, 0).fill_flat(rgb(0xd69a62));
}

// Drawn 8 units higher than the window centre, so picture y = 776 - design y.
double cy(double design_y) { return screen_y(design_y, 8); }

void computer(Art& a) {
  a.outline = 5;
  // keyboard base: a trapezoid, wider at the bottom (design y 366 at the top,
  // 36 at the bottom), its bottom corners rounded wide enough to leave the
  // say-again button at (40, 40) its corner of the window.
  {
    constexpr double r = 110, deg = M_PI / 180, tilt = 15.2 * deg;  // the sides lean 4.2 degrees
    cairo_t* cr = a.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 410);
    cairo_line_to(cr, 964, 410);
    cairo_arc(cr, 1024 - 154.3, 630, r, -tilt, 90 * deg);
    cairo_arc(cr, 154.3, 630, r, 90 * deg, M_PI + tilt);
    cairo_close_path(cr);
    a.fill(kBase);
  }
  a.rrect(78, cy(354), 868, 354 - 66, 22).fill(kWell);
  a.rrect(84, cy(350), 856, 30, 14).shade(kWhite, 0.5);
  for (int i = 0; i < 4; ++i) a.circle(170 + i * 228, cy(50), 7).fill(rainbow(i * 3));  // on the straight bottom
  // neck
  a.rrect(452, cy(392), 120, 392 - 360, 6).fill(rgb(0x90a4ae));
  // monitor
  a.rrect(140, cy(752), 744, 752 - 380, 46).fill(kCase);
  a.rrect(150, cy(744), 724, 30, 30).shade(kWhite, 0.25);
  a.rrect(170, cy(732), 684, 732 - 414, 26).fill(rgb(0x0d47a1));
  a.rrect(176, cy(726), 672, 726 - 420, 22).fill_flat(kScreen);
  a.rrect(196, cy(718), 220, 26, 13).shade(kWhite, 0.8);
  text(a, "Playdesk", 512, cy(397), {22, kWhite, rgb(0x0d47a1), 2});
  a.circle(830, cy(397), 7).fill(rgb(0x76ff03));
  a.circle(194, cy(397), 5).fill(rgb(0xffeb3b));
  a.circle(212, cy(397), 5).fill(rgb(0xff5252));
}

// A tile colour for item k of a screen, bright and varied.
Rgb key_colour(int k) { return rainbow(k - 1); }
Rgb pastel(int k) { return lighter(rainbow(k - 1), 0.7); }

void add_pair(Pictures& p, const char* normal, const char* pressed, int k, int w, int h,
              std::function<void(Art&, Rect)> content, Rgb face, const char* fits) {
  for (bool down : {false, true})
    p.push_back({fmt(down ? pressed : normal, k), w, h,
                 [=](Art& a) {
                   Rect f = tile(a, w, h, face, down);
                   content(a, f);
                 },
                 fits});
}

void label_on(Art& a, Rect f, const std::string& s, double size) {
  text(a, s, f.cx(), f.cy(), {size, kWhite, kInk, 3, f.w - 12});
}

void object_in(Art& a, Rect f, const char* art, double scale = 0.94) {
  object_at(a, art, f.cx(), f.cy(), std::min(f.w, f.h) * scale);
}

void number_picture(Art& a, int k) {
  text(a, shown_number(k), 125, 66, {120, rainbow(k - 1), kInk, 5});
  for (int i = 0; i < k; ++i) {
    int row = i / 10, col = i % 10, in_row = std::min(10, k - row * 10);
    double x = 125 + (col - (in_row - 1) / 2.0) * 22, y = 134 + row * 22;
    a.circle(x, y, 8).fill(rainbow(row * 4 + 1));
  }
}

void colour_picture(Art& a, const Colour& c, int k) {
  std::vector<Pt> blob;
  for (int i = 0; i < 72; ++i) {
    double t = i * 2 * M_PI / 72;
    double r = 84 + 10 * std::sin(7 * t) + 5 * std::sin(3 * t + 1);
    blob.push_back({150 + r * std::cos(t), 100 + r * std::sin(t)});
  }
  a.outline = 4;
  a.poly(blob).fill(c.rgb);
  a.ellipse(118, 66, 22, 14, -30).shade(kWhite, 0.35);
  for (auto [x, y, r] : {std::tuple{40.0, 40.0, 10.0}, {262, 54, 8}, {252, 170, 12}, {48, 172, 7}})
    a.circle(x, y, r).fill(c.rgb);
  text(a, word(fmt("colour.%d", k), c.name), 150, 232, {40, c.rgb, kInk, 3, 290});
}

void body(Art& a) {
  auto Y = [](double y) { return screen_y(y); };
  a.outline = 5;
  // legs and shoes
  for (double x : {458.0, 524.0}) a.rrect(x, Y(262), 42, 262 - 104, 14).fill(kSkin);
  a.ellipse(474, Y(100), 40, 18).fill(rgb(0xe53935));
  a.ellipse(550, Y(100), 40, 18).fill(rgb(0xe53935));
  a.rrect(436, Y(318), 152, 318 - 238, 18).fill(rgb(0x1e88e5));
  // arms
  for (int s : {-1, 1}) {
    double sx = 512 + s * 78, hx = 512 + s * 132;
    cairo_new_path(a.cr);
    cairo_move_to(a.cr, sx, Y(470));
    cairo_line_to(a.cr, hx, Y(330));
    a.stroke(kInk, 42);
    cairo_new_path(a.cr);
    cairo_move_to(a.cr, sx, Y(470));
    cairo_line_to(a.cr, hx, Y(330));
    a.stroke(kSkin, 32);
    a.circle(hx, Y(318), 24).fill(kSkin);
  }
  // shirt with short sleeves
  a.svg("M430,468 L430,318 L400,338 L384,300 L446,262 L578,262 L640,300 L624,338 L594,318 L594,468 Z")
      .fill(rgb(0xfdd835));
  a.star(512, Y(410), 34, 15).fill(rgb(0xff7043));
  a.rrect(494, Y(528), 36, 30, 8).fill(kSkin);
  // head: ears, face, hair, nose, mouth (the eyes are separate pictures)
  a.circle(426, Y(586), 22).fill(kSkin);
  a.circle(598, Y(586), 22).fill(kSkin);
  a.circle(512, Y(590), 88).fill(kSkin);
  a.svg("M424,168 C416,68 608,68 600,168 C580,118 530,128 500,108 C470,128 440,128 424,168 Z")
      .fill(rgb(0x6d4c41));
  a.ellipse(512, Y(570), 9, 7).fill(kSkinDark);
  a.circle(466, Y(556), 12).shade(rgb(0xff8a80), 0.45);
  a.circle(558, Y(556), 12).shade(rgb(0xff8a80), 0.45);
  cairo_new_path(a.cr);
  cairo_arc(a.cr, 512, Y(560), 30, 0.2 * M_PI, 0.8 * M_PI);
  a.stroke(rgb(0xc62828), 6);
}

void eyes(Art& a, bool open) {
  for (double x : {480.0, 544.0}) {
    double y = screen_y(604);
    if (open) {
      a.outline = 3;
      a.ellipse(x, y, 15, 18).fill(kWhite);
      a.circle(x + 2, y + 3, 9).ink();
      a.circle(x + 5, y - 1, 3).shade(kWhite);
    } else {
      // closed: the lid line, lashes down, over a patch of skin
      a.ellipse(x, y, 17, 20).fill_flat(kSkin);
      cairo_new_path(a.cr);
      cairo_arc(a.cr, x, y - 6, 15, 0.15 * M_PI, 0.85 * M_PI);
      a.stroke(kInk, 4);
      for (int i = -1; i <= 1; ++i) a.line(x + i * 8, y + 8, x + i * 10, y + 15, kInk, 3);
    }
  }
}

void kids_room(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xd7f1ff), rgb(0xf1fbff));
  for (int i = 0; i < 7; ++i) a.circle(80 + i * 150, 60 + (i % 2) * 40, 14).shade(rainbow(i), 0.25);
  on_sides(a, [&] {
    for (int i : {-1, 7}) a.circle(80 + i * 150, 60 + (i + 2) % 2 * 40, 14).shade(rainbow(i + 7), 0.25);
  });
  a.ellipse(512, 700, 330, 70).fill_flat(rgb(0xb2dfdb));
  a.ellipse(512, 700, 280, 52).fill_flat(rgb(0x80cbc4));
  a.rrect(-kSide, 740, kWideW, 28, 0).fill_flat(rgb(0xc8e6c9));
}

const char* const kGrid26 =
    "26-key grid: 115 apart in x, rows 57 apart and offset by 51, so keys under 115 x 57 never overlap";

// A language's own letter on its key, centred by its ink and small enough
// to fit: Arabic's and Devanagari's letters reach far below the line (ي, ج)
// or above it (ई, औ), where a capital sits on it.
void own_letter_on(Art& a, Rect f, const std::string& s, double size) {
  auto ink = [&](double sz, double& y, double& h) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    Art probe(cr);
    text(probe, s, 0, 0, {sz, kWhite, kInk, 3, f.w - 12});
    double x, w;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_destroy(cr);
    cairo_surface_destroy(rec);
  };
  double y = 0, h = 0;
  ink(size, y, h);
  if (h > f.h - 6) {
    size *= (f.h - 6) / h;
    ink(size, y, h);
  }
  text(a, s, f.cx(), f.cy() - (y + h / 2), {size, kWhite, kInk, 3, f.w - 12});
}

// A letter's key, normal and pressed: the language's own letter where it
// has one ("letter.K", in its isolated form), else the capital.
void add_letter_keys(Pictures& p, int k, const std::string& capital) {
  const std::string key = fmt("letter.%d", k);
  add_pair(p, "Alpha_Main_%d.png", "Alpha_Press_%d.png", k, 106, 54,
           [capital, key](Art& a, Rect f) {
             const std::string own = optional_word(key, "");
             if (own.empty()) label_on(a, f, capital, 38);
             else own_letter_on(a, f, own, 38);
           },
           key_colour(k), kGrid26);
  for (size_t i = p.size() - 2; i < p.size(); ++i) p[i].words = {key};
}

}  // namespace

Pictures letter_pictures_beyond_z(const Language& l) {
  Pictures p;
  for (int k = 27; k <= l.letter_count(); ++k) {
    const std::string art = l.words.count(fmt("art.%d", k)) ? l.words.at(fmt("art.%d", k)) : "star";
    p.push_back(object_picture(fmt("Alpha_Object_%d.png", k), 200, 200, art,
                               "as Alpha_Object_1..26: the letters a language has past 26"));
    add_letter_keys(p, k, "");
  }
  for (Picture& q : p) {
    q.name = l.folder() + q.name;
    q.draw = [draw = q.draw, &l](Art& a) {
      DrawingIn in(l);
      draw(a);
    };
    q.words.clear();
  }
  return p;
}

Pictures lesson_pictures() {
  Pictures p = {
      wide_background("Computer_Bg.png", room, "full screen behind the computer"),
      {"Computer_Main.png", 1024, 768, computer,
       "full screen at (W/2, H/2 + 8): monitor screen x 170..854, y 414..732 holds the pictures and "
       "labels; key well x 78..946, y 66..354 holds every button grid"},
      wide_background("Bg.png", kids_room, "full screen"),
      {"Body.png", 1024, 768, body,
       "full screen; the child stays within x 358..666, between the inner button columns (x 229 and 794, "
       "65 each side)"},
      {"Body_eye_Off.png", 1024, 768, [](Art& a) { eyes(a, true); }, "full screen over Body.png: eyes open"},
      {"Body_eye_On.png", 1024, 768, [](Art& a) { eyes(a, false); }, "full screen over Body.png: the blink"},
  };

  const char* grid26 = kGrid26;
  for (int k = 1; k <= 26; ++k) {
    const Item& it = kAbc[k - 1];
    const std::string capital = letter(k);
    const std::string both = capital + static_cast<char>('a' + k - 1);
    // The thing alone, filling its square: the lesson shows the letter on
    // its keys, and the other screens use the picture as a silhouette, a
    // riddle in letter pairs and a thing to count. Each language draws its
    // own word's thing.
    Picture object = object_picture(fmt("Alpha_Object_%d.png", k), 200, 200, it.art,
                                    "monitor at (391, 574): x 291..491, y 474..674 (+20 jump), left of the label at "
                                    "x 637; a silhouette at 0.8, in a letter-pairs box at 0.42, counted at 0.22..0.75");
    object.draw = [art = std::string(it.art), key = fmt("art.%d", k)](Art& a) {
      object_at(a, word(key, art), 100, 100, 200 * 0.98);
    };
    p.push_back(with_words(std::move(object), {fmt("art.%d", k)}));
    // A language with letters of its own shows them on its keys.
    add_letter_keys(p, k, capital);
    p.push_back(with_words({fmt("Number_%d.png", k), 250, 200, [k](Art& a) { number_picture(a, k); },
                            "monitor at (495, 610): y 510..710 (+20 jump), above the label at y 452"},
                           {"digits"}));
    add_pair(p, "Number_Main_%d.png", "Number_Press_%d.png", k, 106, 54,
             [k](Art& a, Rect f) { label_on(a, f, shown_number(k), 36); }, key_colour(k + 3), grid26);
    for (size_t i = p.size() - 2; i < p.size(); ++i) p[i].words = {"digits"};
  }

  const char* grid6 = "2 rows of 6: 135 apart in x, rows 97 apart; 124 x 88";
  for (int k = 1; k <= 12; ++k) {
    const Item& s = kShapes[k - 1];
    p.push_back(object_picture(fmt("shape_main_%d.png", k), 220, 180, s.art,
                               "monitor at (495, 610): y 520..700, above the label at y 452"));
    add_pair(p, "Shape_Main_Btn_%d.png", "Shape_Press_Btn_%d.png", k, 124, 88,
             [art = s.art](Art& a, Rect f) { object_in(a, f, art, 0.86); }, rgb(0xe3f2fd), grid6);
    const Colour& c = kColours[k - 1];
    p.push_back(with_words({fmt("Color_Main_%d.png", k), 300, 260, [c, k](Art& a) { colour_picture(a, c, k); },
                 "monitor at (507, 571), no label: x 357..657, y 441..701"}, {fmt("colour.%d", k)}));
    add_pair(p, "Color_Main_Btn_%d.png", "Color_Press_Btn_%d.png", k, 124, 88,
             [](Art&, Rect) {}, c.rgb, grid6);
  }

  struct Row {
    const std::array<Item, 10>& items;
    const char *monitor, *normal, *pressed;
    int mw, mh, bw, bh;
    const char *monitor_fits, *grid_fits;
  };
  const Row rows[] = {
      {kVehicles, "Vehicles_Main_%d.png", "Vehicle_Main_Btn_%d.png", "Vehicle_Press_Btn_%d.png", 240, 200,
       150, 88, "monitor at (495, 600): y 500..700 (+20 jump), above the label at y 452",
       "2 rows of 5: 170 apart in x, rows 97 apart; 150 x 88"},
      {kFruits, "Fruite_img_%d.png", "Fruits_Main_Btn_%d.png", "Fruits_Press_Btn_%d.png", 210, 190, 150,
       88, "monitor at (495, 610): y 515..705 (+20 jump), above the label at y 452",
       "2 rows of 5: 165 apart in x, rows 97 apart; 150 x 88"},
      {kAnimals, "Main_Animal_%d.png", "Animal_Main_Btn_%d.png", "Animal_Press_Btn_%d.png", kAnimalW,
       kAnimalH, 148, 104,
       "monitor at (425, 560): x 200..650, the animal in x 245..445, clear of the widest name "
       "(\"Elephant\" starts near x 487)",
       "2 rows of 5: 161 apart in x, rows 115 apart; 148 x 104"},
  };
  for (const Row& r : rows)
    for (int k = 1; k <= 10; ++k) {
      const Item& it = r.items[k - 1];
      if (&r.items == &kAnimals) {
        // The name stands beside the animal, right of the picture's centre:
        // the animal is drawn as big as the other lessons' items, left of
        // the centre, and the rest of the picture stays clear.
        p.push_back({fmt(r.monitor, k), r.mw, r.mh,
                     [art = it.art](Art& a) { object_at(a, art, kAnimalCx, kAnimalH / 2.0, kAnimalH - 10); },
                     r.monitor_fits});
      } else {
        p.push_back(object_picture(fmt(r.monitor, k), r.mw, r.mh, it.art, r.monitor_fits));
      }
      add_pair(p, r.normal, r.pressed, k, r.bw, r.bh,
               [art = it.art](Art& a, Rect f) { object_in(a, f, art); }, pastel(k), r.grid_fits);
    }

  for (int k = 1; k <= 12; ++k) {
    const Item& part = kBodyParts[k - 1];
    p.push_back(with_words({fmt("bodypart_%d.png", k), 130, 130,
                 [part, k](Art& a) {
                   // The part above, its name below, clear of each other.
                   Rect f = disc(a, 130, pastel(k * 5), false);
                   object_at(a, part.art, f.cx(), f.cy() - 15, 60);
                   text(a, word(fmt("body.%d", k), part.label), f.cx(), f.y + f.h - 23, {19, kWhite, kInk, 2.5, f.w - 34});
                 },
                 "columns 142 apart (x 87/229, 794/937), 206 apart within a column: 130 x 130"}, {fmt("body.%d", k)}));
  }
  return p;
}

}  // namespace pg
