// Title screen, hub, settings panel and the particle textures.
#include <cmath>

#include "languages.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

constexpr Rgb kSky = rgb(0x8fd8ff);
// The hills of the title screen and the hub's road tiles share this green.
constexpr Rgb kGrass = rgb(0x7cc442);

// The point (x, y) is the centre of the left puff and s is its radius, so the cloud grows to the
// right: with s 34 at x 110 it spans about 76 to 220. The flat bar underneath joins the puffs into
// one base. There is no outline, so the overlapping white parts read as one shape.
void cloud(Art& a, double x, double y, double s) {
  a.circle(x, y, s).circle(x + s * 1.1, y - s * 0.5, s * 1.2).circle(x + s * 2.3, y, s * 0.95).fill_flat(kWhite);
  a.rrect(x - s * 0.2, y - s * 0.2, s * 2.7, s * 1.1, s * 0.5).fill_flat(kWhite);
}

// Lips open wide, and two waves of sound from them. At 72 across only big
// shapes read: the lips take most of the disc, the waves keep to its edge.
void icon_mouth(Art& a) {
  // The mouth sits left of centre to make room for the waves. The lips then span -49 to 23, and
  // the outer wave ends at 17 + 28 + 3.5 = 48.5, so the whole icon stays balanced about 0.
  constexpr double cx = -13;
  a.ellipse(cx, 0, 36, 27).fill(rgb(0xe53935));               // the lips
  a.ellipse(cx, 0, 23, 12).fill_flat(rgb(0x4a1010));          // the open mouth
  a.ellipse(cx, 6, 12, 5).fill_flat(rgb(0xff8a80));           // the tongue
  a.rrect(cx - 11, -10.5, 22, 5, 2).fill_flat(kWhite);        // the top teeth
  cairo_new_path(a.cr);
  cairo_arc(a.cr, 17, 0, 16, -0.28 * M_PI, 0.28 * M_PI);
  // Without a new sub-path, cairo_arc would draw a straight line from the end of the first wave to
  // the start of the second. Both waves stay in one path and share the stroke below.
  cairo_new_sub_path(a.cr);
  cairo_arc(a.cr, 17, 0, 28, -0.28 * M_PI, 0.28 * M_PI);
  a.stroke(kWhite, 7);
}

// Painted from back to front: sky, rainbow, clouds, side scenery, hills, flowers. The hills have
// to follow the rainbow, because they hide the cut ends of its bands at y 600.
void main_bg(Art& a) {
  cairo_t* cr = a.cr;
  gradient_rect(cr, kWideScreen, rgb(0x6cc8ff), rgb(0xe6f7ff));
  // a rainbow behind the title
  const Rgb bands[] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffe066), rgb(0x8ce99a), rgb(0x74c0fc), rgb(0xb197fc)};
  // The radius shrinks by 22 a band, which is also the line width, so the bands touch without
  // overlapping. At 0.55 opacity an overlap would show as a darker strip. The radii run from 430
  // down to 320, and the angles from pi to 2 pi give the upper half because y points down.
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 512, 600, 430 - i * 22, M_PI, 2 * M_PI);
    cairo_set_source_rgba(cr, bands[i].r, bands[i].g, bands[i].b, 0.55);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
  }
  cloud(a, 110, 200, 34);
  cloud(a, 760, 150, 30);
  cloud(a, 420, 90, 22);
  // The sides: hills behind the middle's, so they run on under them.
  on_sides(a, [&] {
    // Both side clouds lie wholly outside the middle's 0 to 1024: this one spans about -166 to
    // -55, the other 1046 to 1148.
    cloud(a, -140, 120, 26);
    cloud(a, 1070, 240, 24);
    a.ellipse(-80, 770, 300, 150).fill_flat(rgb(0x9bd770));
    a.ellipse(1120, 780, 300, 170).fill_flat(kGrass);
  });
  // hills
  a.ellipse(220, 760, 420, 190).fill_flat(rgb(0x9bd770));
  a.ellipse(830, 770, 420, 210).fill_flat(kGrass);
  a.ellipse(512, 820, 620, 170).fill_flat(rgb(0x5fb336));
  // The remainders stagger the row so that it does not look ruled: flower 5 stands at x 40 + 365 +
  // 18 = 423, y 700 + 14 = 714. The saved state is restored after each flower, so the placements
  // do not add up.
  for (int i = 0; i < 14; ++i) {
    double x = 40 + i * 73 + (i % 3) * 9, y = 700 + (i % 4) * 14;
    Art::Saved s(a);
    a.place(x, y, 90);
    // Five petals sit 72 degrees apart, 12 from the centre. Neighbouring centres are about 14
    // apart and the petals 18 across, so they overlap into a ring, and the yellow disc drawn last
    // covers its middle.
    for (int p = 0; p < 5; ++p) {
      double t = p * 2 * M_PI / 5;
      a.circle(12 * std::cos(t), 12 * std::sin(t), 9).fill_flat(rainbow(i));
    }
    a.circle(0, 0, 7).fill_flat(rgb(0xfff176));
  }
  on_sides(a, [&] {
    for (int i = 0; i < 4; ++i) {
      // Flowers 0 and 1 stand on the left at x -140 and -70, flowers 2 and 3 on the right at 1090
      // and 1160.
      double x = i < 2 ? -140 + i * 70 : 1020 + (i - 1) * 70, y = 700 + (i % 2) * 28;
      Art::Saved s(a);
      a.place(x, y, 90);
      for (int p = 0; p < 5; ++p) {
        double t = p * 2 * M_PI / 5;
        a.circle(12 * std::cos(t), 12 * std::sin(t), 9).fill_flat(rainbow(i + 5));
      }
      a.circle(0, 0, 7).fill_flat(rgb(0xfff176));
    }
  });
}

void title(Art& a) {
  // This blue plate lies 4 right of and 12 below the white one drawn next, so only its lower and
  // right edge shows, as a thick rim.
  a.rrect(14, 22, 612, 196, 70).fill_flat(rgb(0x1565c0));
  a.rrect(10, 10, 612, 196, 70).fill(kWhite);
  // The name is the game's own mark, in the game's face in every language;
  // only the tagline takes the language's.
  const LanguageFont* own = drawing_font();
  // The drawing font is shared state. It is switched before the name is measured, so that widths
  // and letters come from the same face, and has to be put back before the tagline, or the tagline
  // and whatever is drawn later would lose the language's font.
  set_drawing_font(nullptr);
  const std::string brand = "Playdesk";
  // The 8 is the number of letters in the name and the 6 is the gap the loop adds after each one.
  // A change to the name or the gap has to be made here too, or the row drifts off centre.
  double size = 118, total = text_width(a.cr, brand, size) + 8 * 6;
  double x = 320 - total / 2;
  for (size_t i = 0; i < brand.size(); ++i) {
    // The name is taken apart byte by byte, which works because each of its letters is a single
    // byte; an accented letter in UTF-8 would be split.
    std::string ch(1, brand[i]);
    double w = text_width(a.cr, ch, size);
    // text() centres on the x it is given, hence the half width. Letters 1 and 3 stand 4 lower
    // than the rest, which makes the row bounce.
    text(a, ch, x + w / 2, i == 1 || i == 3 ? 90 : 86, {size, rainbow(static_cast<int>(i)), kInk, 5});
    x += w + 6;
  }
  set_drawing_font(own);
  text(a, word("picture.tagline", "learn and play"), 320, 178, {34, rgb(0x1565c0), kInk, 0, 600});
}

// Parts drawn later cover earlier ones: the antenna's foot goes under the head, and the arms start
// inside the body's outline, so the body hides their shoulder ends.
void robot(Art& a) {
  const Rgb body = rgb(0x26c6da), dark = rgb(0x00838f);
  a.line(105, 40, 105, 14, kInk, 4);
  a.circle(105, 12, 9).fill(rgb(0xff5252));
  a.rrect(40, 38, 130, 100, 28).fill(body);
  a.rrect(58, 56, 94, 64, 18).fill(rgb(0xe0f7fa));
  dot_eye(a, 86, 84, 9);
  dot_eye(a, 124, 84, 9);
  smile(a, 105, 104, 14, 4);
  a.rrect(28, 68, 14, 30, 6).fill(dark);
  a.rrect(168, 68, 14, 30, 6).fill(dark);
  a.rrect(82, 138, 46, 12, 4).fill(dark);
  // waving arm up on the right, the other down
  a.svg("M164,170 L196,112").stroke(kInk, 19);
  // Each arm is stroked twice along the same path, 19 wide in ink and then 13 wide in colour,
  // which leaves an outline of 3 on either side. Both path strings have to change together when an
  // arm is moved.
  a.svg("M164,170 L196,112").stroke(dark, 13);
  a.circle(196, 108, 12).fill(rgb(0xffb300));
  a.svg("M46,170 L22,222").stroke(kInk, 19);
  a.svg("M46,170 L22,222").stroke(dark, 13);
  a.circle(20, 226, 12).fill(rgb(0xffb300));
  a.rrect(44, 148, 122, 96, 24).fill(body);
  a.heart(105, 190, 40).fill(rgb(0xff5252));
  a.circle(70, 224, 6).fill(rgb(0xfdd835));
  a.circle(140, 224, 6).fill(rgb(0x66bb6a));
  a.rrect(66, 240, 26, 34, 8).fill(dark);
  a.rrect(118, 240, 26, 34, 8).fill(dark);
  a.rrect(56, 266, 44, 18, 9).fill(rgb(0xffb300));
  a.rrect(110, 266, 44, 18, 9).fill(rgb(0xffb300));
}

// The order makes the joints: the ears go under the head, the feet and arms under the body, and
// the head over the top of the body. The face and the bow tie come last.
void bear(Art& a) {
  const Rgb fur = rgb(0xb07040), light = rgb(0xf0cfa0);
  a.circle(52, 36, 22).fill(fur);
  a.circle(148, 36, 22).fill(fur);
  a.circle(52, 36, 11).fill_flat(light);
  a.circle(148, 36, 11).fill_flat(light);
  a.ellipse(62, 250, 30, 16).fill(fur);
  a.ellipse(138, 250, 30, 16).fill(fur);
  a.ellipse(30, 160, 16, 38, 20).fill(fur);
  a.ellipse(170, 150, 16, 38, -35).fill(fur);
  a.ellipse(100, 180, 62, 72).fill(fur);
  a.ellipse(100, 192, 38, 46).fill_flat(light);
  a.circle(100, 80, 58).fill(fur);
  a.ellipse(100, 100, 26, 20).fill(light);
  a.ellipse(100, 90, 9, 7).ink();
  smile(a, 100, 106, 9, 3);
  dot_eye(a, 78, 70, 7);
  dot_eye(a, 122, 70, 7);
  a.circle(64, 96, 8).shade(rgb(0xff8a80), 0.5);
  a.circle(136, 96, 8).shade(rgb(0xff8a80), 0.5);
  // a bow tie
  a.poly({{100, 136}, {76, 124}, {76, 150}}).fill(rgb(0xe53935));
  a.poly({{100, 136}, {124, 124}, {124, 150}}).fill(rgb(0xe53935));
  a.circle(100, 137, 7).fill(rgb(0xc62828));
}

// Eight planks of 128 fill the middle's 1024 exactly. Knots and grain are worked out from the
// plank's index, not from random numbers, so the picture comes out the same on each run.
void wood_bg(Art& a) {
  cairo_t* cr = a.cr;
  const Rgb planks[] = {rgb(0xc8894e), rgb(0xbd7d44), rgb(0xd09458), rgb(0xc2824a)};
  // Planks -2, -1, 8 and 9 are the sides' (each side shows 171 of their 256).
  for (int i = -2; i < 10; ++i) {
    double x = i * 128;
    if (i < 0 || i >= 8) {
      on_sides(a, [&, i] {
        // In C++ the remainder of a negative number is negative, so planks[-2 % 4] would read
        // outside the array. Adding 8, a multiple of 4, also keeps the colour sequence running on
        // from the middle: plank -2 gets k 6 and colour 2, plank -1 gets colour 3, and plank 0
        // follows with colour 0.
        int k = i + 8;  // positive, so the patterns below stay in range
        a.rrect(x, 0, 128, 768, 0).fill_flat(planks[k % 4]);
        a.ellipse(x + 40 + (k % 3) * 20, 150 + (k * 211) % 500, 9, 14).shade(rgb(0x8a5a2c), 0.35);
        a.rrect(x - 2, 0, 4, 768, 0).shade(rgb(0x6b4423), 0.6);
        a.rrect(x + 126, 0, 4, 768, 0).shade(rgb(0x6b4423), 0.6);
        for (int y : {40, 728}) a.circle(x + 64, y, 5).shade(rgb(0x6b4423), 0.7);
      });
      continue;
    }
    a.rrect(x, 0, 128, 768, 0).fill_flat(planks[i % 4]);
    for (int g = 0; g < 5; ++g) {
      cairo_new_path(cr);
      // The five grain lines start 18 to 110 into the plank, so they keep clear of its seams.
      double gx = x + 18 + g * 23;
      cairo_move_to(cr, gx, 0);
      // Each step of 96 bends right and then left, and ends -2, 0 or 2 off the line: at y 96 with
      // g 1 and i 0, (1 + 1 + 0) % 3 - 1 = 1, so it ends 2 to the right. The last step starts at
      // 768 and runs off the bottom edge.
      for (int y = 0; y <= 768; y += 96)
        cairo_curve_to(cr, gx + 6, y + 32, gx - 6, y + 64, gx + ((y / 96 + g + i) % 3 - 1) * 2, y + 96);
      cairo_set_source_rgba(cr, 0.45, 0.25, 0.1, 0.18);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    // The multiplication scatters the knots by height: plank 3 gets 633 % 500 = 133, so its knot
    // lies at y 283.
    a.ellipse(x + 40 + (i % 3) * 20, 150 + (i * 211) % 500, 9, 14).shade(rgb(0x8a5a2c), 0.35);
    // The seam straddles the join, with 2 units on the plank to the left. It survives because the
    // planks are painted from left to right; in the other order the neighbour would cover half of
    // it.
    a.rrect(x - 2, 0, 4, 768, 0).shade(rgb(0x6b4423), 0.6);
    for (int y : {40, 728}) a.circle(x + 64, y, 5).shade(rgb(0x6b4423), 0.7);
  }
}

// Hub thumbnail icons, drawn into the 100-unit object box.
// Letters or digits on tiles, in reading order (right to left for a
// right-to-left language's letters; numbers read left to right).
void letters(Art& a, const std::vector<std::string>& s, double size, double spacing, bool reading = false) {
  int n = static_cast<int>(s.size());
  const bool mirrored = reading && drawing_language().right_to_left;
  for (int i = 0; i < n; ++i) {
    // Centres the row on 0: three tiles 33 apart stand at -33, 0 and 33. When mirrored, the first
    // letter takes the place at 33 and the last the one at -33. Digits leave the flag off and so
    // keep their order in every language.
    double x = ((mirrored ? n - 1 - i : i) - (n - 1) / 2.0) * spacing;
    a.rrect(x - size / 2, -size / 2 + (i % 2 ? 6 : -6), size, size, size * 0.2).fill(rainbow(i * 2));
    text(a, s[i], x, (i % 2 ? 6 : -6), {size * 0.72, kWhite, kInk, 2.5});
  }
}

// The language's first letter ("A", "ا", "अ") and its first three.
std::string first_letter() { return optional_word("letter.1", "A"); }
// The icons call this while they are being drawn, so the letters are those of the language in
// force at that moment, not when the list of thumbnails was built.
std::vector<std::string> first_letters() {
  return {first_letter(), optional_word("letter.2", "B"), optional_word("letter.3", "C")};
}

// Legs and arms are drawn first so that the shirt covers their upper ends. The arms use two
// strokes, 10 and 6 wide, for an outline of 2.
void kid(Art& a) {
  a.rrect(-16, 22, 12, 26, 5).fill(kSkin);
  a.rrect(4, 22, 12, 26, 5).fill(kSkin);
  a.svg("M-26,0 L-38,26").stroke(kInk, 10);
  a.svg("M-26,0 L-38,26").stroke(kSkin, 6);
  a.svg("M26,0 L38,26").stroke(kInk, 10);
  a.svg("M26,0 L38,26").stroke(kSkin, 6);
  a.rrect(-24, -8, 48, 38, 10).fill(rgb(0xe53935));
  a.circle(0, -26, 20).fill(kSkin);
  a.svg("M-21,-26 C-24,-50 24,-50 21,-26 C14,-36 -14,-36 -21,-26 Z").fill(rgb(0x6d4c41));
  dot_eye(a, -7, -24, 2.8);
  dot_eye(a, 7, -24, 2.8);
  smile(a, 0, -16, 6, 2);
}

// The origin moves to the card's centre before the turn, so the card tilts about its own middle
// and not about the icon's. The angle is in degrees, and positive values turn clockwise because y
// points down.
void card(Art& a, double x, double y, double angle, bool face_up) {
  Art::Saved s(a);
  cairo_translate(a.cr, x, y);
  cairo_rotate(a.cr, angle * M_PI / 180);
  a.rrect(-17, -24, 34, 48, 5).fill(face_up ? kWhite : rgb(0x5c6bc0));
  if (face_up) a.star(0, 1, 13, 6).fill(rgb(0xffc107));
  else a.circle(0, 0, 8).fill(rgb(0x9fa8da));
}

// A turn of 0 runs straight from left to right, 1 joins the bottom and right edges, and any other
// value joins the left and bottom edges. Each road ends at the middle of an edge, so neighbouring
// tiles of the same size connect.
void road_tile(Art& a, double x, double y, double s, int turn) {
  a.rrect(x, y, s, s, 3).fill(kGrass);
  cairo_t* cr = a.cr;
  cairo_new_path(cr);
  if (turn == 0) {
    cairo_move_to(cr, x, y + s / 2);
    cairo_line_to(cr, x + s, y + s / 2);
  } else {
    // The bend is a quarter circle around a lower corner with a radius of half the tile, which is
    // what brings both ends to the middle of an edge.
    double cx = turn == 1 ? x + s : x, cy = y + s;
    cairo_arc(cr, cx, cy, s / 2, turn == 1 ? M_PI : 1.5 * M_PI, turn == 1 ? 1.5 * M_PI : 2 * M_PI);
  }
  cairo_set_line_width(cr, s * 0.42);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.38);
  // The path is kept, so the white centre line follows exactly the same course as the tarmac.
  cairo_stroke_preserve(cr);
  // A single dash length serves for both marks and gaps: a tile of 40 gets 3.2 on and 3.2 off.
  double dash = s * 0.08;
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_set_line_width(cr, s * 0.05);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  // Dashes belong to the cairo state and this function does not save it, so later strokes would
  // come out dashed without the reset.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The icon draws around (0, 0); thumbnail() sets its place, scale and clipping beforehand. The
// title is the label's fallback text, as the language's word is looked up by number.
struct Thumb {
  const char* title;
  Rgb face;
  std::function<void(Art&)> icon;
};

// The position in this list is the thumbnail's number, which fixes both its file name and its word
// key: the first entry becomes Level_Main_Thumb_1.png with picture.hub.1. Moving an entry
// therefore changes which file its icon goes to and which translated label it gets.
std::vector<Thumb> thumbs() {
  auto obj = [](const char* name, double x, double y, double s) {
    // The returned function outlives this call, so it takes its values by copy.
    return [=](Art& a) { object_at(a, name, x, y, s); };
  };
  auto both = [](std::function<void(Art&)> f, std::function<void(Art&)> g) {
    // The second drawing lands on top of the first. Icons of three objects nest two calls, and the
    // outermost second one ends up in front.
    return [=](Art& a) { f(a); g(a); };
  };
  return {
      {"ABC", rgb(0xe53935), [](Art& a) { letters(a, first_letters(), 34, 33, true); }},
      {"123", rgb(0x1e88e5), [](Art& a) { letters(a, {shown_number(1), shown_number(2), shown_number(3)}, 34, 33); }},
      {"Shapes", rgb(0x43a047),
       both(both(obj("circle", -30, 10, 40), obj("triangle", 0, -14, 42)), obj("square", 30, 12, 36))},
      {"Colours", rgb(0x8e24aa),
       [](Art& a) {
         a.svg("M-40,10 C-48,-30 10,-44 38,-22 C52,-10 44,16 24,14 C10,12 14,30 0,36 C-20,44 -36,30 -40,10 Z")
             .fill(rgb(0xfff3e0));
         const Rgb blobs[] = {rgb(0xe53935), rgb(0xfdd835), rgb(0x1e88e5), rgb(0x43a047), rgb(0xfb8c00)};
         const Pt at[] = {{-24, -12}, {-4, -24}, {18, -16}, {-26, 12}, {-8, 20}};
         for (int i = 0; i < 5; ++i) a.circle(at[i].x, at[i].y, 8).fill(blobs[i]);
       }},
      {"Vehicles", rgb(0xfb8c00), both(obj("bus", -10, -10, 70), obj("car", 16, 18, 56))},
      {"Fruits", rgb(0x7cb342),
       both(both(obj("banana", 16, -6, 56), obj("apple", -22, 4, 52)), obj("grapes", 22, 16, 36))},
      {"Animals", rgb(0xf4511e), obj("lion", 0, 0, 92)},
      {"Balloons", rgb(0x00acc1), obj("balloons", 0, 0, 96)},
      {"Piano", rgb(0x3949ab), icon_piano},
      {"Drawing", rgb(0xec407a),
       [](Art& a) {
         a.rrect(-42, -36, 64, 72, 4).fill(kWhite);
         line_drawing_at(a, "flower", -10, 0, 56, 2.5);
         // The paper and flower are finished before the origin moves and turns, so only the pencil
         // is tilted, by 0.6 radians or about 34 degrees.
         Art::Saved s(a);
         cairo_translate(a.cr, 26, 4);
         cairo_rotate(a.cr, 0.6);
         a.rrect(-7, -36, 14, 56, 2).fill(rgb(0xfdd835));
         a.poly({{-7, 20}, {7, 20}, {0, 36}}).fill(rgb(0xffcc80));
         a.poly({{-2.5, 30}, {2.5, 30}, {0, 36}}).ink();
       }},
      {"Shadows", rgb(0xffb300),
       [](Art& a) {
         // A letter of another script stands taller than a capital (अ's
         // headline, ا's height): smaller, so the card does not cut it.
         const double k = optional_word("letter.1", "").empty() ? 1 : 0.72;
         // The shift is 0 at full size and 8 for the reduced one: with k 0.72 the term is 8 * 0.28
         // / 0.28, so the shadow is 64.8 high at y 14. The grey letter comes first because the red
         // one has to lie over it.
         text(a, first_letter(), 10, 6 + 8 * (1 - k) / 0.28, {90 * k, rgb(0x424242), rgb(0x424242), 2});
         text(a, first_letter(), -12, -4 + 8 * (1 - k) / 0.28, {80 * k, rgb(0xe53935), kInk, 3});
       }},
      {"Memory", rgb(0x5e35b1),
       [](Art& a) {
         card(a, -28, 0, -12, false);
         card(a, 0, -4, 0, false);
         card(a, 28, 0, 12, true);
       }},
      {"Jigsaw", rgb(0x00897b),
       [](Art& a) {
         // jigsaw_piece only lays down the outline, so each piece needs its own fill before the
         // next one is started.
         jigsaw_piece(a, -14, 6, 42);
         a.fill(rgb(0xffb300));
         jigsaw_piece(a, 26, -10, 30);
         a.fill(rgb(0xe53935));
       }},
      {"Body", rgb(0xd81b60), kid},
      {"Fruit Cut", rgb(0x2e7d32),
       [](Art& a) {
         object_at(a, "orange", -18, 6, 56);
         a.circle(24, 10, 22).fill(rgb(0xfb8c00));
         a.circle(24, 10, 17).fill(rgb(0xffcc80));
         for (int i = 0; i < 6; ++i) {
           double t = i * M_PI / 3;
           a.line(24, 10, 24 + 15 * std::cos(t), 10 + 15 * std::sin(t), rgb(0xfb8c00), 2);
         }
         // The white slash comes last so that it crosses both pieces of fruit.
         a.line(-40, 36, 42, -36, kWhite, 5);
       }},
      {"Car Run", rgb(0x546e7a),
       [](Art& a) {
         a.rrect(-50, 24, 100, 18, 0).fill_flat(rgb(0x424242));
         for (int x = -44; x < 50; x += 24) a.rrect(x, 31, 12, 4, 1).fill_flat(kWhite);
         object_at(a, "car", -8, 6, 60);
         a.poly({{34, 24}, {46, 24}, {40, 2}}).fill(rgb(0xff7043));
         object_at(a, "strawberry", 30, -26, 22);
       }},
      {"Pairs", rgb(0x039be5),
       [](Art& a) {
         // The string runs between the centres of the two boxes and is drawn first, so the boxes
         // cover its ends.
         a.svg("M-26,-10 C0,-40 4,30 26,10").stroke(rgb(0xe53935), 4);
         a.rrect(-44, -28, 36, 36, 8).fill(rgb(0xfdd835));
         text(a, first_letter(), -26, -10, {28, rgb(0xe53935)});
         a.rrect(8, -8, 36, 36, 8).fill(rgb(0xfdd835));
         // Only the fallback differs from the other box: without a letter.1 the pair reads "A" and
         // "a", otherwise both boxes show the language's first letter.
         text(a, optional_word("letter.1", "a"), 26, 10, {28, rgb(0x1e88e5)});
       }},
      {"Math", rgb(0xf4511e), [](Art& a) { letters(a, {shown_number(1), "+", shown_number(2)}, 28, 29); }},
      {"Roads", rgb(0x6d4c41),
       [](Art& a) {
         // The two upper bends meet at (0, -20) and form an arch; the two lower tiles make one
         // straight road.
         road_tile(a, -40, -40, 40, 1);
         road_tile(a, 0, -40, 40, 2);
         road_tile(a, -40, 0, 40, 0);
         road_tile(a, 0, 0, 40, 0);
       }},
      {"More Apps", rgb(0xffffff),
       [](Art& a) {
         for (int i = 0; i < 4; ++i) {
           double x = -22 + (i % 2) * 44, y = -22 + (i / 2) * 44;
           a.rrect(x - 17, y - 17, 34, 34, 9).fill(rainbow(i * 3 + 1));
         }
         a.circle(0, 0, 15).fill(kWhite);
         a.line(-8, 0, 8, 0, rgb(0x43a047), 5);
         a.line(0, -8, 0, 8, rgb(0x43a047), 5);
       }},
  };
}

// The drawing function copies t and key because it is stored in the picture and runs later, when
// the list that t refers to is gone.
Picture thumbnail(int n, const Thumb& t) {
  const std::string key = fmt("picture.hub.%d", n);
  return with_words({fmt("Level_Main_Thumb_%d.png", n), 220, 170,
          [t, key](Art& a) {
            // The components run from 0 to 1, so the sum reaches 3 for white. Only the white last
            // entry passes 2.7; it gets a grey tile and dark lettering without an outline, since
            // white words would vanish on it.
            bool light = t.face.r + t.face.g + t.face.b > 2.7;
            Rect f = tile(a, 220, 170, light ? rgb(0xeceff1) : t.face, false, 26);
            a.rrect(f.x + 12, f.y + 10, f.w - 24, f.h - 52, 16).fill(rgb(0xfffdf5));
            {
              // The card's shape is laid down again as a clip, because the icon is scaled to 1.08
              // of the card's height and may reach past it. The scope ends the clip before the
              // label, which lies below the card and would otherwise be cut away.
              Art::Saved s(a);
              a.rrect(f.x + 12, f.y + 10, f.w - 24, f.h - 52, 16);
              cairo_clip(a.cr);
              a.place(f.cx(), f.y + 10 + (f.h - 52) / 2, (f.h - 52) * 1.08);
              a.outline = 2.5;
              t.icon(a);
            }
            // The card ends 42 above the bottom of the face, so 21 puts the label in the middle of
            // the strip that is left.
            text(a, word(key, t.title), f.cx(), f.y + f.h - 21,
                 {26, light ? rgb(0x37474f) : kWhite, kInk, light ? 0.0 : 2.5, f.w - 20});
          },
          "hub grid slots are 250 x 200 apart (x 140..890, y 184..584): 220 x 170 leaves gaps and "
          "clears the home button at (58, 713) and the arrows at x 120 / 884, y 204"},
          {key, "letter.1", "digits"});  // some icons show the language's letters or digits
}

}  // namespace

// Each entry gives a file name, a size in pixels, a drawing function and a note on where the
// picture has to fit. Nothing is drawn here. with_words names the language rows a picture's text
// depends on, so that list has to follow the words its function draws.
Pictures menu_pictures() {
  Pictures p = {
      // Title screen
      wide_background("Main_Bg.png", main_bg, "full screen"),
      with_words({"Learning_Title.png", 640, 230, title,
       "top-centre anchor at (W/2, H/2 + 150): spans y 304..534 (to 281 at its 1.1 bounce), above Play"},
                 {"picture.tagline"}),
      with_words({"Button_Play.png", 240, 110,
       [](Art& a) {
         Rect f = tile(a, 240, 110, rgb(0x43a047), false, 40);
         // The triangle points the way the language reads: in a right-to-left
         // one it stands on the right, pointing left, the word on its left.
         const bool rtl = text_shaping().right_to_left;
         // Turns a distance from the side where reading starts into an x. The triangle's corners
         // at 36 and 76 thus mirror themselves for a right-to-left language, and its point turns
         // with them.
         auto x = [&](double fromStart) { return rtl ? f.x + f.w - fromStart : f.x + fromStart; };
         a.poly({{x(36), f.y + 22}, {x(36), f.y + f.h - 22}, {x(76), f.cy()}}).fill(kWhite);
         // The word keeps a clear gap from the triangle, its outline included.
         const double left = rtl ? f.x + 14 : f.x + 76 + 14, right = rtl ? f.x + f.w - 76 - 14 : f.x + f.w - 14;
         // The word is centred in the space left beside the triangle. Its width limit is 6 less
         // than that space, for an outline of 3 on each side.
         text(a, word("picture.play", "Play"), (left + right) / 2, f.cy(), {50, kWhite, kInk, 3, right - left - 6});
       },
       "centred at (W/2, H/2 - 150): spans y 179..289, clear of the title and both characters"},
                 {"picture.play"}),
      with_words(icon_disc("Button_Language.png", 110, rgb(0x1e88e5),
                           [](Art& a) {
                             icon_globe(a);
                             text(a, word("picture.code", "EN"), 0, 30, {26, kWhite, kInk, 2.5});
                           },
                           "top-right corner, left of More: at (830, 705), 110 across, 10 clear of it"),
                 {"picture.code"}),
      icon_disc("Button_More.png", 110, rgb(0x8e24aa), icon_info,
                "top-right corner at (950, 705): 110 fits between x 895 and the edge"),
      icon_disc("Button_Sound_ON.png", 110, rgb(0x43a047), [](Art& a) { icon_speaker(a, true); },
                "top-left corner at (70, 705)"),
      icon_disc("Button_Sound_OFF.png", 110, rgb(0x78909c), [](Art& a) { icon_speaker(a, false); },
                "same place and size as the sound-on button"),
      // Every screen's say-again button: a mouth speaking
      icon_disc("Button_Say.png", 72, rgb(0xfb8c00), icon_mouth,
                "bottom-left corner at (40, 40) of the window on every screen, 72 across"),
      {"Charater_1.png", 210, 290, robot, "at (W/2 + 400, H/2 - 230): x 807..1017, y 9..299, right of Play"},
      {"Charater_2.png", 200, 270, bear, "at (W/2 - 400, H/2 - 210): x 12..212, y 39..309, left of Play"},
      // Hub
      wide_background("Wood_Bg.png", wood_bg, "full screen"),
      icon_disc("Button_Home.png", 120, rgb(0xe53935), icon_home,
                "at (58, 713) scaled 0.7: 84 across, inside the top-left corner"),
      {"Button_Next_y.png", 150, 110,
       [](Art& a) {
         Rect f = tile(a, 150, 110, rgb(0xfdd835), false, 34);
         Art::Saved s(a);
         a.place(f.cx(), f.cy(), 80);
         // The flag, true here and false for the Previous button, is the only difference between
         // the two drawings.
         icon_arrow(a, true);
       },
       "hub (884, 204): x 809..959, right of thumbnail slot 10 (ends at 750); picker at 0.8: "
       "(929, 209), x 869..989"},
      {"Button_Previous_y.png", 150, 110,
       [](Art& a) {
         Rect f = tile(a, 150, 110, rgb(0xfdd835), false, 34);
         Art::Saved s(a);
         a.place(f.cx(), f.cy(), 80);
         icon_arrow(a, false);
       },
       "hub (120, 204): x 45..195, left of slot 9 (starts at 280); picker at 0.8: (75, 209)"},
      // Settings panel: the row unfolds 95 apart from the gear at (57, 707)
      icon_disc("setting.png", 86, rgb(0x78909c), icon_gear, "gear at (57, 707); row items 95 apart"),
      icon_disc("level.png", 86, rgb(0xfb8c00), icon_grid,
                "95 apart in the settings row; also the picker's hub button at (58, 713)"),
      icon_disc("sound_on.png", 86, rgb(0x43a047), [](Art& a) { icon_speaker(a, true); },
                "95 apart in the settings row"),
      icon_disc("sound_off.png", 86, rgb(0x90a4ae), [](Art& a) { icon_speaker(a, false); },
                "95 apart in the settings row"),
      icon_disc("share.png", 86, rgb(0x1e88e5), icon_share, "95 apart in the settings row"),
      // The shelf the unfolded row stands on, so the row reads as a toolbar
      // laid over the screen rather than buttons dropped on its art.
      {"Setting_Tray.png", 392, 104,
       [](Art& a) {
         // The shadow reaches y 102 in a picture 104 high, so a deeper tray or shadow needs a
         // taller picture.
         a.rrect(2, 4, 388, 98, 49).shade(kInk, 0.25);
         a.outline = 3;
         a.rrect(2, 2, 388, 96, 48).fill(rgb(0xfffdf7));
       },
       "behind the gear and the unfolded row: from the gear's left edge to the share button's right"},
      // Particle textures (white: the particle colours tint them)
      {"particle_star.png", 32, 32, [](Art& a) { a.star(16, 17, 15, 6.5).fill_flat(kWhite); },
       "star particle texture"},
      {"particle_dot.png", 16, 16, [](Art& a) { soft_disc(a.cr, 16, 0); },
       "soft dot particle texture"},
  };
  auto t = thumbs();
  // Numbers start at 1 and the list at 0. The 20 has to match the number of entries in thumbs(),
  // as t[n - 1] is not range-checked and a shorter list would be read past its end.
  for (int n = 1; n <= 20; ++n) p.push_back(thumbnail(n, t[n - 1]));
  return p;
}

}  // namespace pg
