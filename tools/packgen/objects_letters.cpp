// Object drawings for the Arabic and Hindi letter words: the things of a
// child's first alphabet chart in those languages that no other drawing
// shows (a fox, a frog, a crescent moon, a kite, a damru ...).
#include <cmath>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Painted from back to front, as in the other drawings here: the body hides the root of the tail
// and the head covers part of the body. Moving a line changes what is hidden, even if its numbers
// stay the same.
void fox(Art& a) {
  const Rgb coat = rgb(0xf57c00), light = rgb(0xfff3e0);
  a.svg("M10,22 C30,30 50,10 46,-14 C40,4 26,12 12,10 Z").fill(coat);  // tail
  a.svg("M36,-10 C40,-6 44,-8 46,-14 C44,-2 40,2 36,-2 Z").fill_flat(light);
  a.ellipse(-2, 20, 26, 20).fill(coat);
  // Head and both ears are one polygon, with ear tips at (-36, -44) and (-4, -44) and the chin at
  // (-20, 10). The smaller dark triangles must stay inside those ears.
  a.poly({{-40, -10}, {-36, -44}, {-18, -24}, {-4, -44}, {0, -10}, {-20, 10}}).fill(coat);
  a.poly({{-33, -20}, {-34, -36}, {-24, -24}}).fill_flat(rgb(0x5d4037));
  a.poly({{-12, -24}, {-6, -36}, {-4, -20}}).fill_flat(rgb(0x5d4037));
  a.svg("M-40,-10 C-34,6 -6,6 0,-10 C-8,2 -32,2 -40,-10 Z").fill_flat(light);
  a.circle(-20, 6, 4).ink();
  dot_eye(a, -28, -14, 3);
  dot_eye(a, -12, -14, 3);
  for (double x : {-16.0, 8.0}) a.rrect(x - 5, 34, 10, 12, 4).fill(coat);
}

void frog(Art& a) {
  const Rgb skin = rgb(0x66bb6a), belly = rgb(0xc5e1a5);
  a.ellipse(-30, 34, 16, 8).fill(skin);
  a.ellipse(30, 34, 16, 8).fill(skin);
  a.ellipse(0, 12, 42, 30).fill(skin);
  a.ellipse(0, 20, 26, 18).fill_flat(belly);
  // The eyes straddle the top of the body, which lies at 12 - 30 = -18: each circle spans -34 to
  // -6. Both pupils shift by +1 rather than mirroring, so the frog looks one way.
  for (double x : {-20.0, 20.0}) {
    a.circle(x, -20, 14).fill(skin);
    a.circle(x, -20, 9).fill_flat(kWhite);
    a.circle(x + 1, -19, 5).ink();
  }
  a.svg("M-22,2 C-10,12 10,12 22,2").stroke(kInk, 2.5);
  a.circle(-26, 8, 4).shade(kPink, 0.7);
  a.circle(26, 8, 4).shade(kPink, 0.7);
}

void envelope(Art& a) {
  a.rrect(-46, -30, 92, 60, 6).fill(rgb(0xfff8e1));
  a.svg("M-44,-28 L0,6 L44,-28").stroke(kInk, 2.5);
  // The lower creases stop at x = -12 and 12, close to the flap's edge, which is at about y = -3.3
  // there.
  a.svg("M-44,28 L-12,-4 M44,28 L12,-4").stroke(rgb(0xbcaaa4), 2);
  a.circle(0, 6, 7).fill(kRed);  // the seal
}

void lemon(Art& a) {
  a.svg("M-44,4 C-40,-28 -10,-36 10,-32 C34,-28 46,-10 46,4 C44,28 14,38 -6,34 C-30,30 -48,22 -44,4 Z")
      .fill(rgb(0xffee58));
  a.ellipse(-46, 4, 6, 5).fill(rgb(0xfdd835));
  a.ellipse(48, 2, 6, 5).fill(rgb(0xfdd835));
  a.ellipse(-10, -16, 14, 6, -15).shade(kWhite, 0.6);
  a.ellipse(22, -36, 14, 6, -25).fill(kLeaf);
}

// The path runs down the outer edge from the upper horn to the lower one and returns along a
// shallower curve, leaving the moon about 22 units thick in the middle.
void crescent(Art& a) {
  // A thin moon, its horns to the right, with two small stars.
  a.svg("M10,-44 C-30,-40 -44,-8 -40,12 C-34,40 -4,50 16,44 C-10,34 -22,12 -18,-6 C-14,-26 -2,-40 10,-44 Z")
      .fill(rgb(0xffd54f));
  a.star(24, -16, 10, 4).fill(rgb(0xfff176));
  a.star(34, 18, 7, 3).fill(rgb(0xfff176));
}

void sugarcane(Art& a) {
  // The first pair is spelled out so that the list's type can be deduced; the bare braces then
  // convert to it.
  for (auto [x, tilt] : {std::pair{-18.0, -8.0}, {0.0, 0.0}, {18.0, 8.0}}) {
    Art::Saved s(a);
    // Moving before turning makes each stalk tilt about its own point (x, 8), not the middle of
    // the box. The outer two lean away from the centre, and Saved undoes both steps before the
    // next stalk.
    cairo_translate(a.cr, x, 8);
    cairo_rotate(a.cr, tilt * M_PI / 180);
    a.rrect(-6, -30, 12, 72, 5).fill(rgb(0x9ccc65));
    for (double y : {-12.0, 6.0, 24.0}) a.line(-6, y, 6, y, rgb(0x558b2f), 2.5);
    a.ellipse(-8, -38, 5, 14, -30).fill(kLeaf);
    a.ellipse(8, -40, 5, 14, 30).fill(kLeaf);
  }
}

void wool(Art& a) {
  const Rgb yarn = rgb(0xec407a), line = rgb(0xad1457);
  a.svg("M30,24 C40,34 30,44 44,46").stroke(yarn, 4);
  a.circle(0, 0, 38).fill(yarn);
  // Here r is no radius: it only picks one of three strands by being negative, zero or positive.
  // Comparing with 0 is exact because the values are literals.
  for (double r : {-20.0, 0.0, 20.0})
    a.svg(r < 0 ? "M-34,-14 C-10,-30 20,-26 34,-12" : r == 0 ? "M-38,4 C-12,-14 18,-10 38,6" : "M-30,22 C-8,6 18,10 30,24")
        .stroke(line, 2);
  a.svg("M-10,-36 C-26,-10 -24,16 -6,36").stroke(line, 2);
  a.svg("M14,-35 C0,-10 2,16 18,33").stroke(line, 2);
}

// The beard has to come after the head and the moustache after the beard, or each would be covered
// by the shape it lies on.
void sage(Art& a) {
  a.ellipse(0, 40, 36, 16).fill(rgb(0xff9800));  // saffron robe
  a.circle(0, -6, 26).fill(kSkin);
  a.ellipse(0, -36, 10, 8).fill(kWhite);  // the top-knot of white hair
  a.svg("M-22,0 C-24,30 -10,42 0,44 C10,42 24,30 22,0 C12,10 -12,10 -22,0 Z").fill(kWhite);  // beard
  a.svg("M-10,4 C-4,0 4,0 10,4").stroke(rgb(0xbdbdbd), 3);  // moustache
  a.line(-14, -12, -4, -12, kInk, 2.5);  // closed, calm eyes
  a.line(4, -12, 14, -12, kInk, 2.5);
  a.line(-8, -24, 8, -24, rgb(0xff7043), 3);  // the mark on the brow
}

void glasses(Art& a) {
  const Rgb frame = rgb(0x5d4037);
  a.line(-46, -6, -44, -18, frame, 4);
  a.line(46, -6, 44, -18, frame, 4);
  // The lenses hide the inner ends of the side arms. Their rims reach x = -5 and 5, so the bridge,
  // drawn from -6 to 6, overlaps both and leaves no gap.
  for (double x : {-24.0, 24.0}) {
    a.circle(x, 4, 19).fill(kGlass);
    a.ellipse(x - 6, -3, 6, 3, -30).shade(kWhite, 0.7);
  }
  a.svg("M-6,0 C-3,-6 3,-6 6,0").stroke(frame, 4);
}

void woman(Art& a) {
  a.ellipse(0, 46, 36, 16).fill(rgb(0x26a69a));  // the sari at the shoulders
  a.svg("M-36,44 C-20,30 10,30 30,40").stroke(rgb(0xffca28), 4);
  // Larger than the face painted over it: 30 against 22 across, so 8 units of hair show on each
  // side.
  a.ellipse(0, -2, 30, 34).fill(rgb(0x3e2723));  // hair
  a.circle(22, -26, 10).fill(rgb(0x3e2723));     // the bun
  a.circle(0, 2, 22).fill(kSkin);
  a.circle(0, -10, 2.5).fill(kRed);  // bindi
  dot_eye(a, -8, 2, 3.5);
  dot_eye(a, 8, 2, 3.5);
  a.circle(-13, 10, 4).shade(kPink, 0.7);
  a.circle(13, 10, 4).shade(kPink, 0.7);
  smile(a, 0, 11, 6, 2.5);
}

void rabbit(Art& a) {
  const Rgb fur = rgb(0xeeeeee);
  for (double x : {-12.0, 12.0}) {
    // x / 2 turns the ears by -6 and 6, so they lean apart evenly. Their lower ends, at about y =
    // -10, disappear behind the head drawn later.
    a.ellipse(x, -30, 8, 20, x / 2).fill(fur);
    a.ellipse(x, -30, 4, 14, x / 2).fill_flat(kPink);
  }
  a.ellipse(0, 30, 26, 18).fill(fur);
  a.circle(24, 36, 7).fill(kWhite);  // tail
  a.circle(0, 0, 20).fill(fur);
  dot_eye(a, -8, -2, 3);
  dot_eye(a, 8, -2, 3);
  a.ellipse(0, 7, 3.5, 2.5).fill_flat(kPink);
  a.svg("M-5,11 C-2,14 0,13 0,10 C0,13 2,14 5,11").stroke(kInk, 1.8);
}

void flag(Art& a) {
  a.rrect(-40, -44, 6, 90, 3).fill(kBrown);
  // The cloth starts at x = -34, the right edge of the pole (-40 + 6).
  a.svg("M-34,-40 C-10,-48 10,-32 40,-40 L40,4 C10,12 -10,-4 -34,4 Z").fill(rgb(0xff7043));
  a.circle(2, -18, 9).fill(rgb(0xfff176));
}

void handcart(Art& a) {
  a.line(26, 0, 48, -20, kBrown, 5);  // the handles
  a.poly({{-44, -16}, {30, -16}, {24, 14}, {-38, 14}}).fill(rgb(0x8d6e63));
  // The oranges reach down to y = -13, 3 units over the cart's upper edge at -16, so they look
  // heaped in front of it.
  for (double x : {-26.0, -6.0, 14.0}) a.circle(x, -22, 9).fill(rgb(0xff9800));  // a load of oranges
  wheel(a, -22, 26, 13);
  wheel(a, 12, 26, 13);
}

void damru(Art& a) {
  // The small hand drum: two cones joined at their tips, a bead on a string.
  const Rgb wood = rgb(0xa1662f), skin = rgb(0xfff3e0);
  a.poly({{-30, -40}, {30, -40}, {5, 0}, {-5, 0}}).fill(wood);
  a.poly({{-5, 0}, {5, 0}, {30, 40}, {-30, 40}}).fill(wood);
  a.ellipse(0, -40, 30, 6).fill(skin);
  a.ellipse(0, 40, 30, 6).fill(skin);
  // The band hides the seam at y = 0, where the two cones meet 10 units wide.
  a.rrect(-7, -4, 14, 8, 3).fill(kRed);
  a.svg("M6,0 C20,4 30,-6 40,-14").stroke(kInk, 2);
  a.circle(41, -15, 5).fill(kDark);
}

void dhol(Art& a) {
  const Rgb body = rgb(0xd84315), skin = rgb(0xfff3e0);
  a.rrect(-40, -24, 80, 48, 20).fill(body);
  // Five cords, at x = -26, -13, 0, 13 and 26, each slanting 12 units to the right on its way
  // down. The step is a whole number, so the last one is reached exactly.
  for (double x = -26; x <= 26; x += 13) a.line(x - 6, -22, x + 6, 22, rgb(0xffcc80), 3);
  a.ellipse(-40, 0, 8, 24).fill(skin);
  a.ellipse(40, 0, 8, 24).fill(skin);
  a.svg("M-36,-22 C-20,-44 20,-44 36,-22").stroke(rgb(0x5d4037), 3);  // the strap
}

void bag(Art& a) {
  // Drawn first, so the bag, whose top is at -20, covers the handle's ends at -18.
  a.svg("M-18,-18 C-18,-44 18,-44 18,-18").stroke(rgb(0x6d4c41), 6);
  a.rrect(-38, -20, 76, 62, 10).fill(rgb(0x7e57c2));
  a.rrect(-20, 2, 40, 22, 5).fill(rgb(0x9575cd));
  a.circle(0, 13, 3.5).fill(rgb(0xffca28));
}

void bow(Art& a) {
  a.svg("M-10,-46 C30,-30 30,30 -10,46").stroke(rgb(0x8d6e63), 7);
  a.line(-10, -46, -10, 46, kDark, 2);  // the string
  a.line(-40, 0, 34, 0, kBrown, 3.5);   // an arrow laid on it
  a.poly({{34, -6}, {46, 0}, {34, 6}}).fill(kGrey);
  a.poly({{-40, 0}, {-46, -7}, {-34, -7}}).fill(kRed);
  a.poly({{-40, 0}, {-46, 7}, {-34, 7}}).fill(kRed);
}

void kite(Art& a) {
  a.poly({{0, -46}, {30, -8}, {0, 30}, {-30, -8}}).fill(rgb(0xe91e63));
  // This triangle and the next recolour opposite quarters of the diamond, whose middle is (0, -8);
  // the two spars then cover the seams.
  a.poly({{0, -46}, {30, -8}, {0, -8}}).fill_flat(rgb(0xffeb3b));
  a.poly({{0, 30}, {-30, -8}, {0, -8}}).fill_flat(rgb(0xffeb3b));
  a.line(0, -46, 0, 30, kDark, 1.8);
  a.line(-30, -8, 30, -8, kDark, 1.8);
  a.svg("M0,30 C-10,38 10,42 0,48").stroke(kDark, 2);
  a.poly({{-6, 38}, {-14, 34}, {-12, 42}}).fill(kBlue);
}

void top(Art& a) {
  // The spinning top: a round wooden body, bands of colour, a point below.
  a.line(0, -46, 0, -30, kBrown, 6);
  a.svg("M-36,-18 C-36,-36 36,-36 36,-18 C36,4 10,26 0,46 C-10,26 -36,4 -36,-18 Z").fill(rgb(0xffb74d));
  a.svg("M-35,-12 C-12,-4 12,-4 35,-12").stroke(kRed, 5);
  a.svg("M-28,6 C-10,12 10,12 28,6").stroke(kBlue, 5);
  a.line(0, 40, 0, 48, kDark, 3);
}

}  // namespace

// Registers the drawings under the names draw_object looks up; a new function needs a row here to
// be found. The registry merges this table last, so a name already used by another kind would keep
// that kind's drawing.
const ObjectTable& letter_word_objects() {
  static const ObjectTable t = {
      {"fox", fox},         {"frog", frog},       {"envelope", envelope}, {"lemon", lemon},
      {"crescent", crescent}, {"sugarcane", sugarcane}, {"wool", wool},   {"sage", sage},
      {"glasses", glasses}, {"woman", woman},     {"rabbit", rabbit},     {"flag", flag},
      {"handcart", handcart}, {"damru", damru},   {"dhol", dhol},         {"bag", bag},
      {"bow", bow},         {"kite", kite},       {"top", top},
  };
  return t;
}

}  // namespace pg
