// Piano, xylophone and drum kit.
#include <cmath>

#include "languages.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr Rgb kGold = rgb(0xffca28);
constexpr Rgb kMetal = rgb(0xb0bec5);
constexpr Rgb kPianoRed = rgb(0xd32f2f);

// ---- backgrounds ----

void music_room(Art& a, Rgb top, Rgb bottom) {
  // The backdrop goes down first; the notes after it are white at 0.18 opacity, so they only tint
  // the gradient.
  gradient_rect(a.cr, kWideScreen, top, bottom);
  const Pt sides[] = {{-130, 80}, {-70, 250}, {1090, 60}, {1150, 220}, {-110, 470}, {1120, 430}};
  for (int i = 0; i < 20; ++i) {
    // The first 14 notes are scattered by stepping x and y with different moduli, which keeps the
    // picture the same on every run: i = 7 gives x = 40 + 1099 % 980 = 159 and y = 30 + 679 % 300
    // = 109. The last six come from sides[], so the loop bound must stay 14 plus the length of
    // that table.
    double x = i < 14 ? 40 + (i * 157) % 980 : sides[i - 14].x, y = i < 14 ? 30 + (i * 97) % 300 : sides[i - 14].y;
    Art::Saved s(a);
    a.place(x, y, 40);
    a.ellipse(-8, 20, 12, 9, -20).shade(kWhite, 0.18);
    a.rrect(2, -30, 5, 50, 2).shade(kWhite, 0.18);
  }
}

void stage(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0x311b92), rgb(0x7e57c2));
  for (int i = 0; i < 3; ++i) {
    double x = 200 + i * 312;
    // Each beam widens from 40 at the top to 320 at y 600. Neighbours are 312 apart and would
    // overlap there, but the floor painted next starts at y 560 and covers their ends.
    a.poly({{x - 20, 0}, {x + 20, 0}, {x + 160, 600}, {x - 160, 600}}).shade(kWhite, 0.07);
  }
  a.rrect(-kSide, 560, kWideW, 208, 0).fill_flat(rgb(0xa1683a));
  // Nine seams 24 apart run from y 560 to 752; a tenth, at 776, would fall below the floor, which
  // ends at 560 + 208 = 768. The rug is painted afterwards so that it hides the seams under it.
  for (int i = 0; i < 9; ++i) a.rrect(-kSide, 560 + i * 24, kWideW, 2, 0).shade(rgb(0x6d4323), 0.5);
  a.ellipse(512, 660, 470, 95).fill_flat(rgb(0xc62828));
  a.ellipse(512, 660, 430, 78).fill_flat(rgb(0xe53935));
}

// ---- piano ----
// Main_Piano.png and Piano_Top.png share one frame of 1000 x 460 centred at
// (512, 330): picture x = design x - 12, picture y = 560 - design y.
double px(double x) { return x - 12; }
// The y axis is flipped, so a rectangle's top-left corner needs its highest design y: py(548) = 12
// lies above py(130) = 430.
double py(double y) { return 560 - y; }

void piano_body(Art& a) {
  a.outline = 4;
  // The legs are painted before the case, which ends at picture y 440 and hides their upper 10
  // units; only y 440..460 shows.
  for (double x : {70.0, 954.0}) a.rrect(px(x) - 14, py(130), 28, 30, 6).fill(rgb(0x4e342e));
  a.rrect(px(30), py(548), 964, 548 - 120, 26).fill(kPianoRed);
  a.rrect(px(44), py(200), 936, 60, 14).shade(darker(kPianoRed, 0.8));
  // The key bed comes after the front panel and overlaps its top 8 units. It is a little larger
  // than the white keys' y 200..500, so a dark margin stays visible around them.
  a.rrect(px(48), py(505), 928, 505 - 192, 8).fill(rgb(0x212121));
  text(a, "Playdesk", px(512), py(160), {30, kGold, rgb(0x7f0000), 2});
}

void piano_top(Art& a) {
  a.outline = 4;
  a.rrect(px(30), py(560), 964, 90, 24).fill(kPianoRed);
  a.rrect(px(40), py(552), 944, 22, 11).shade(kWhite, 0.25);
  // The gold strip covers picture y 78..92, so it hides the lid's own lower edge at y 90.
  a.rrect(px(40), py(482), 944, 14, 4).fill(kGold);
}

const char* kNoteNames[] = {"C", "D", "E", "F", "G", "A", "B", "C"};

void white_key(Art& a, int k) {
  a.outline = 3;
  // The sides are inset by 2 to leave room for half of the 3-wide outline. The top corners are
  // square and reach y 0 because the piano top, a separate picture, overlaps the upper 30 units of
  // the key.
  a.svg("M2,0 L108,0 L108,282 C108,292 102,298 92,298 L18,298 C8,298 2,292 2,282 Z").fill(kWhite);
  a.rrect(8, 250, 94, 40, 12).shade(rgb(0xeceff1));
  // The disc starts at y 226. The black keys end at design y 291, which is y 209 in this picture,
  // so they never cover the note name.
  a.circle(55, 246, 20).fill(rainbow(k - 1));
  // music_pictures() repeats this word key when it registers the picture; change both together. k
  // must be 1..8, the size of kNoteNames.
  text(a, word(fmt("picture.note.%d", k), kNoteNames[k - 1]), 55, 246, {24, kWhite, kInk, 2, 34});
}

void black_key(Art& a) {
  a.outline = 3;
  a.svg("M2,0 L68,0 L68,166 C68,174 62,178 56,178 L14,178 C8,178 2,174 2,166 Z").fill(rgb(0x263238));
  a.rrect(12, 10, 12, 150, 6).shade(kWhite, 0.22);
}

void song_button(Art& a, int n) {
  // Indexed by n - 1, so n must be 1..4. The null entry selects the hand-drawn bell below instead
  // of a named object.
  static const char* art[] = {"star", "sheep", "yacht", nullptr};
  Rect f = tile(a, 130, 96, rainbow(n * 3), false, 26);
  if (art[n - 1]) {
    object_at(a, art[n - 1], f.cx(), f.cy(), f.h * 0.86);
  } else {  // a bell for "Frere Jacques"
    Art::Saved s(a);
    a.place(f.cx(), f.cy(), f.h * 0.86);
    a.svg("M0,-40 C-22,-40 -26,-16 -28,10 C-30,22 -40,26 -40,32 L40,32 C40,26 30,22 28,10 C26,-16 22,-40 0,-40 Z")
        .fill(kGold);
    a.circle(0, 38, 8).fill(rgb(0xff8f00));
    a.circle(0, -44, 5).fill(rgb(0xff8f00));
  }
  a.circle(f.x + 18, f.y + 18, 13).fill(kWhite);
  text(a, shown_number(n), f.x + 18, f.y + 18, {18, rgb(0x37474f)});
}

void music_note(Art& a, int n) {
  // The note head sits near the bottom: the sprite is anchored at (0.5, 0.1).
  Rgb c = rainbow(n * 2);
  a.outline = 3;
  // Odd n gives a single note with a flag, even n two heads under a beam, so the eight sprites
  // alternate between the two shapes.
  if (n % 2) {
    a.ellipse(24, 66, 15, 11, -20).fill(c);
    a.rrect(35, 6, 6, 60, 2).fill(c);
    a.svg("M41,6 C52,14 60,24 56,40 C54,30 48,24 41,22 Z").fill(c);
  } else {
    a.ellipse(14, 68, 12, 9, -20).fill(c);
    a.ellipse(46, 60, 12, 9, -20).fill(c);
    a.poly({{22, 16}, {56, 6}, {56, 16}, {22, 26}}).fill(c);
    // Both stems start just inside the sloping beam, at y 18 on the left and y 8 on the right, so
    // no gap shows where they join it.
    a.rrect(22, 18, 5, 50, 2).fill(c);
    a.rrect(53, 8, 5, 52, 2).fill(c);
  }
}

// ---- xylophone ----
// Bar k is 120 wide and 460 - 25 (k - 1) tall, centred at y 345; the stand's
// rails cross every bar at 0.32 of its height above and below the centre.
int bar_height(int k) { return 460 - 25 * (k - 1); }
const double kBarX[] = {95, 238, 382, 525, 665, 808, 948};
const Rgb kBarColours[] = {rgb(0xe53935), rgb(0xfb8c00), rgb(0xfdd835), rgb(0x43a047),
                           rgb(0x1e88e5), rgb(0x3949ab), rgb(0x8e24aa)};

void xylo_bar(Art& a, int k) {
  int h = bar_height(k);
  a.outline = 4;
  a.rrect(3, 3, 114, h - 6, 26).fill(kBarColours[k - 1]);
  a.rrect(16, 14, 22, h - 28, 11).shade(kWhite, 0.3);
  // The screws use the same 0.32 as the rails in xylo_stand, so change both together. Bar 1 is 460
  // tall, which puts them at y 230 ± 147.2, or 82.8 and 377.2.
  for (double y : {h / 2.0 - 0.32 * h, h / 2.0 + 0.32 * h}) a.circle(60, y, 8).fill(kMetal);
}

void xylo_stand(Art& a) {
  // picture 1024 x 560 centred at (512, 354): picture y = 634 - design y
  auto Y = [](double y) { return 634 - y; };
  a.outline = 5;
  for (int s : {1, -1}) {
    // Each rail is fixed by its two ends, taken from the heights of bars 1 and 7. For the upper
    // rail (s = 1) these are 345 + 147.2 = 492.2 and 345 + 99.2 = 444.2, so it slopes with the
    // shrinking bars.
    double y1 = 345 + s * 0.32 * bar_height(1), y7 = 345 + s * 0.32 * bar_height(7);
    a.poly({{20, Y(y1) - 16}, {1004, Y(y7) - 16}, {1004, Y(y7) + 16}, {20, Y(y1) + 16}}).fill(rgb(0x8d5524));
  }
  a.rrect(40, Y(120), 36, 120 - 80, 8).fill(rgb(0x6d4c41));
  a.rrect(948, Y(190), 36, 190 - 80, 8).fill(rgb(0x6d4c41));
  a.rrect(20, Y(84), 984, 24, 12).fill(rgb(0x6d4c41));
}

// ---- drum kit ----
// Each piece is anchored at its bottom centre and drawn with transparent
// surroundings: the pixel test decides where pieces overlap.

void shell(Art& a, double cx, double top, double rx, double ry, double height, Rgb colour, Rgb head) {
  cairo_t* cr = a.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, top + height);
  // The scale turns a unit circle into the elliptical bottom edge. It is undone before filling, so
  // it cannot stretch the outline; the path keeps its shape. rx and ry must not be zero, since
  // cairo rejects such a scale.
  cairo_save(cr);
  cairo_translate(cr, cx, top + height);
  cairo_scale(cr, rx, ry);
  // With y pointing down, going from pi back to 0 passes through pi / 2, the lowest point, so this
  // adds the front half of the rim. It starts exactly where the left side ended.
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  a.fill(colour);
  a.rrect(cx - rx * 0.75, top + ry * 0.6, rx * 0.18, height * 0.9, rx * 0.09).shade(kWhite, 0.25);
  for (int i = 0; i < 5; ++i) {
    double x = cx - rx * 0.8 + i * rx * 0.4;
    a.rrect(x - 3, top + height * 0.35, 6, height * 0.3, 3).fill(kMetal);
  }
  // The rim must follow the shell, because it hides the straight edge that closes the path across
  // the top. The drum reaches from top - ry to top + height + ry, and callers need to leave that
  // much room.
  a.ellipse(cx, top, rx, ry).fill(kMetal);
  a.ellipse(cx, top, rx * 0.92, ry * 0.8).fill(head);
}

void cymbal(Art& a, double cx, double cy, double rx, double ry) {
  a.ellipse(cx, cy, rx, ry).fill(kGold);
  a.ellipse(cx, cy, rx * 0.7, ry * 0.7).stroke(rgb(0xe0a800), 2);
  a.ellipse(cx, cy, rx * 0.4, ry * 0.4).stroke(rgb(0xe0a800), 2);
  a.ellipse(cx, cy - ry * 0.15, rx * 0.16, ry * 0.3).fill(rgb(0xffe082));
}

void pole(Art& a, double x, double top, double bottom) { a.rrect(x - 5, top, 10, bottom - top, 4).fill(kMetal); }

// A leg: a metal rod with the ink outline of the sticker style.
void rod(Art& a, double x1, double y1, double x2, double y2) {
  // The wide ink line must come first: the narrower metal line then leaves 1.75 of ink showing on
  // each side.
  a.line(x1, y1, x2, y2, kInk, 8);
  a.line(x1, y1, x2, y2, kMetal, 4.5);
}

void tripod(Art& a, double x, double top, double bottom, double spread) {
  // The callers pass their picture's height as bottom; stopping 5 short keeps the thick feet from
  // being cut at the edge.
  rod(a, x, top, x - spread, bottom - 5);
  rod(a, x, top, x + spread, bottom - 5);
  rod(a, x, top, x, bottom - 5);
}

const Rgb kShell = rgb(0x1e88e5);

void hi_hat(Art& a) {  // 200 x 250
  tripod(a, 100, 190, 250, 70);
  pole(a, 100, 40, 200);
  // Pieces are painted from back to front. The upper cymbal comes last and covers both the pole's
  // tip at y 40 and part of the lower cymbal.
  cymbal(a, 100, 62, 92, 18);
  cymbal(a, 100, 44, 92, 18);
}

void ride(Art& a) {  // 200 x 250
  tripod(a, 100, 190, 250, 70);
  pole(a, 100, 60, 200);
  cymbal(a, 100, 56, 96, 32);
}

void toms(Art& a) {  // 260 x 170
  a.rrect(116, 70, 28, 100, 8).fill(rgb(0x78909c));
  shell(a, 66, 40, 60, 22, 64, kShell, kWhite);
  shell(a, 194, 40, 60, 22, 64, kShell, kWhite);
}

void bongos(Art& a) {  // 180 x 200
  tripod(a, 90, 130, 200, 60);
  // The two shells are 8 apart, at x 90 and 98; this block is painted before them and bridges the
  // gap from behind.
  a.rrect(70, 70, 40, 70, 8).fill(rgb(0x6d4c41));
  shell(a, 48, 40, 42, 16, 70, rgb(0xa1683a), rgb(0xfff3e0));
  shell(a, 134, 52, 36, 14, 60, rgb(0xa1683a), rgb(0xfff3e0));
}

void snare(Art& a) {  // 200 x 180
  tripod(a, 100, 110, 180, 62);
  shell(a, 100, 30, 70, 24, 60, rgb(0xe53935), kWhite);
}

void floor_tom(Art& a) {  // 200 x 210
  rod(a, 42, 120, 30, 205);
  rod(a, 158, 120, 170, 205);
  shell(a, 100, 30, 66, 24, 120, kShell, kWhite);
}

void tambourine(Art& a) {  // 170 x 220
  tripod(a, 85, 170, 220, 55);
  pole(a, 85, 120, 180);
  a.circle(85, 70, 62).fill(rgb(0xa1683a));
  a.circle(85, 70, 48).fill(rgb(0xfff3e0));
  for (int i = 0; i < 8; ++i) {
    double t = i * M_PI / 4;
    // Radius 55 is midway between the frame's 62 and the skin's 48. Position uses radians and tilt
    // uses degrees; the extra 90 turns each jingle along the rim, so the one at the far right
    // stands upright.
    a.ellipse(85 + 55 * std::cos(t), 70 + 55 * std::sin(t), 8, 5, i * 45.0 + 90).fill(kGold);
  }
}

void kick(Art& a) {  // 280 x 290
  rod(a, 70, 230, 40, 285);
  rod(a, 210, 230, 240, 285);
  a.circle(140, 140, 132).fill(kShell);
  a.circle(140, 140, 114).fill(rgb(0xfff8e1));
  for (int i = 0; i < 10; ++i) {
    double t = i * M_PI / 5;
    a.circle(140 + 123 * std::cos(t), 140 + 123 * std::sin(t), 5).fill(kMetal);
  }
  a.star(140, 128, 48, 20).fill(rgb(0xffc107));
  text(a, "Playdesk", 140, 200, {28, kShell});
}

void crash(Art& a, double w, double h) {  // w x h
  // h is the picture's height, so the pole reaches its bottom edge, and the cymbal hides the
  // pole's top. The lambdas in pieces[] repeat the sizes listed beside them and must be kept equal
  // to them.
  pole(a, w / 2, 70, h);
  cymbal(a, w / 2, 72, w / 2 - 4, 36);
}

using DrawFn = std::function<void(Art&)>;
// A row of the drum table. what and fits only form the description; the file number comes from the
// row's position.
struct DrumPiece {
  const char* what;
  int w, h;
  DrawFn draw;
  const char* fits;
};

}  // namespace

// Nothing is drawn here directly: each entry stores a function for later use. The lambdas
// therefore capture loop counters and colours by value, as references would dangle after the
// return.
Pictures music_pictures() {
  const char* switch_fits = "switch buttons at x 783.55 and 920.31, y 702.48: 137 apart, 124 x 104";
  auto switch_button = [switch_fits](const char* name, Rgb face, std::function<void(Art&)> icon) {
    return Picture{name, 124, 104,
                   [face, icon](Art& a) {
                     Rect f = tile(a, 124, 104, face, false, 28);
                     Art::Saved s(a);
                     a.place(f.cx(), f.cy(), f.h * 0.82);
                     a.outline = 3;
                     icon(a);
                   },
                   switch_fits};
  };
  Pictures p = {
      wide_background("Piano_Bg.png", [](Art& a) { music_room(a, rgb(0xffd54f), rgb(0xfff8e1)); }, "full screen"),
      switch_button("Drum_Btn.png", rgb(0xe53935), icon_drum),
      switch_button("Xylo_Btn.png", rgb(0x43a047), icon_xylophone),
      switch_button("Piano_Btn.png", rgb(0x3949ab), icon_piano),
      {"Main_Piano.png", 1000, 460, piano_body,
       "at (512, 330): x 12..1012, y 100..560; the key bed x 48..976, y 192..505 lies under the keys"},
      {"Piano_Top.png", 1000, 460, piano_top,
       "same frame as the body, drawn over the keys: covers y 470..560, so the keys show below 470"},
      {"Black_Main_Btn.png", 70, 178, [](Art& a) { black_key(a); },
       "black key k at (170 + 115 (k - 1), 380): y 291..469, between white keys 115 apart"},
      wide_background("Xylo_Bg.png", [](Art& a) { music_room(a, rgb(0x81d4fa), rgb(0xe1f5fe)); }, "full screen"),
      {"Xylo_Stand.png", 1024, 560, xylo_stand,
       "at (512, 354): y 74..634; the rails cross each bar at 0.32 of its height from its centre"},
      wide_background("Drum_Bg.png", stage, "full screen"),
  };
  for (int k = 1; k <= 8; ++k)
    p.push_back(with_words({fmt("Piano_Btn_%d.png", k), 110, 300, [k](Art& a) { white_key(a, k); },
                 "white key k at (110 + 115 (k - 1), 350): x ±55, y 200..500; its hit area (scale 0.67 "
                 "at y - 63) is the lower 200 units"}, {fmt("picture.note.%d", k)}));
  for (int b = 1; b <= 4; ++b)
    p.push_back(with_words({fmt("Music_Btn_%d.png", b), 130, 96, [b](Art& a) { song_button(a, b); },
                            "song buttons 150 apart at y 532.81 on the piano top"},
                           {"digits"}));
  for (int n = 1; n <= 8; ++n)
    p.push_back({fmt("Music_Nota%d.png", n), 64, 84, [n](Art& a) { music_note(a, n); },
                 "flying notes, anchor (0.5, 0.1) at the note head, scale 0.7"});
  // bar_height() sets both the sprite's height and the shape drawn in it, so the two cannot drift
  // apart.
  for (int k = 1; k <= 7; ++k)
    p.push_back({fmt("Xylo_Btn_%d.png", k), 120, bar_height(k), [k](Art& a) { xylo_bar(a, k); },
                 "bars 143 apart at y 345: 120 wide, 460 down to 310 tall (bar 1 spans y 115..575)"});

  // The order matters: row 1 becomes Drum_Btn_1.png, so inserting or moving a row renames the
  // pictures after it. The loop below expects exactly ten rows.
  const DrumPiece pieces[] = {
      {"hi-hat", 200, 250, hi_hat, "(216, 303): x 116..316, y 303..553"},
      {"ride cymbal", 200, 250, ride, "(808, 303): x 708..908, y 303..553"},
      {"tom-toms", 260, 170, toms, "(514, 262): x 384..644, y 262..432, mounted on the kick"},
      {"bongos", 180, 200, bongos, "(100, 115): x 10..190, y 115..315, under the hi-hat's legs"},
      {"snare drum", 200, 180, snare, "(329, 138): x 229..429, y 138..318, beside the kick"},
      {"floor tom", 200, 210, floor_tom, "(694, 138): x 594..794, y 138..348, beside the kick"},
      {"tambourine", 170, 220, tambourine, "(931, 115): x 846..1016, y 115..335"},
      {"kick drum", 280, 290, kick, "(522, 45): x 382..662, y 45..335, under the toms"},
      {"crash cymbal", 200, 190, [](Art& a) { crash(a, 200, 190); }, "(393, 498): x 293..493, y 498..688"},
      {"splash cymbal", 180, 180, [](Art& a) { crash(a, 180, 180); },
       "(631, 498): x 541..721, y 498..678, left of the switch buttons"},
  };
  for (int k = 1; k <= 10; ++k) {
    const DrumPiece& d = pieces[k - 1];
    p.push_back({fmt("Drum_Btn_%d.png", k), d.w, d.h,
                 [draw = d.draw](Art& a) {
                   // The drum functions never set an outline themselves, so this one value gives
                   // the whole kit the same line width. draw is copied into the lambda because
                   // pieces[] is local to this function.
                   a.outline = 3.5;
                   draw(a);
                 },
                 std::string(d.what) + " at bottom centre " + d.fits + "; transparent corners"});
  }
  return p;
}

}  // namespace pg
