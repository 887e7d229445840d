// Object drawings for the letter words of the other languages: what a
// French, Spanish, German, Portuguese or Italian child says for a letter
// where none of the other drawings fits (igloo, kiwi, dolphin ...).
#include <cmath>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// The drawings share one frame: the origin is the middle, y grows downwards, and a picture reaches
// about 50 units each way, which suits Art::place(), where a size of 100 means scale 1. Shapes are
// painted in the order written and later ones cover earlier ones, so moving a line can hide a
// part.
void igloo(Art& a) {
  const Rgb ice = rgb(0xe3f2fd), line = rgb(0x90caf9);
  a.svg("M-46,36 C-46,-34 46,-34 46,36 Z").fill(ice);
  for (double y : {-10.0, 12.0}) a.line(-40 + (y < 0 ? 10 : 0), y, 40 - (y < 0 ? 10 : 0), y, line, 2.5);
  for (double x : {-24.0, 0.0, 24.0}) a.line(x, -10, x, 12, line, 2.5);
  a.svg("M-14,36 C-14,8 14,8 14,36 Z").fill(rgb(0x37474f));
  // Painted last, from y 34 to 42, so that it covers the bottom edges of the dome and the door,
  // which both end at 36.
  a.rrect(-50, 34, 100, 8, 4).fill(rgb(0xbbdefb));
}

void kiwi(Art& a) {
  a.circle(-10, 4, 38).fill(rgb(0x8d6e63));
  a.circle(14, -2, 30).fill(rgb(0x7cb342));
  a.circle(14, -2, 22).fill_flat(rgb(0xaed581));
  a.circle(14, -2, 9).fill_flat(rgb(0xf1f8e9));
  for (int i = 0; i < 10; ++i) {
    double t = i * 2 * M_PI / 10;
    // Ten seeds, 36 degrees apart, at radius 15, between the pale core (9) and the rim of the
    // flesh (22). Each is turned by its own angle, so its long axis points away from the centre;
    // the sine and cosine take radians while ellipse() wants degrees.
    a.ellipse(14 + 15 * std::cos(t), -2 + 15 * std::sin(t), 2.2, 1.4, t * 180 / M_PI).ink();
  }
}

void dolphin(Art& a) {
  const Rgb body = rgb(0x4fc3f7);
  a.svg("M-48,10 C-30,-30 20,-34 40,-6 C46,2 48,8 36,8 C20,8 0,14 -20,22 Z").fill(body);
  a.svg("M-6,-24 L4,-42 L14,-26 Z").fill(body);
  a.svg("M-44,12 L-50,-6 L-36,4 Z").fill(body);
  a.svg("M-44,14 L-52,28 L-34,18 Z").fill(body);
  a.svg("M-2,14 L4,30 L12,10 Z").fill(body);
  // A flat marking with no outline of its own, painted after the lower fin so that it covers the
  // fin's top edge and the fin seems to come from under the belly.
  a.svg("M-34,14 C-12,6 14,4 36,8 C14,14 -8,18 -34,14 Z").fill_flat(rgb(0xe1f5fe));
  dot_eye(a, 22, -8, 3.5);
  a.svg("M30,2 C34,5 38,5 41,3").stroke(kInk, 2);
}

void giraffe(Art& a) {
  const Rgb coat = rgb(0xffca28), spot = rgb(0xa1662f);
  // The legs go first: their tops at y 14 disappear under the body, which is painted next.
  for (double x : {-24.0, -12.0, 12.0, 24.0}) a.rrect(x - 4, 14, 8, 34, 3).fill(coat);
  a.ellipse(0, 12, 32, 16).fill(coat);
  a.svg("M14,6 L22,-36 L32,-34 L28,8 Z").fill(coat);
  a.ellipse(30, -38, 14, 9, 20).fill(coat);
  a.line(24, -46, 22, -52, kInk, 2.5);
  a.line(30, -46, 30, -52, kInk, 2.5);
  // The first entry fixes the type for the whole list, so it must keep its doubles. With whole
  // numbers there, the radius 3.5 further on would be cut to 3.
  for (auto [x, y, r] : {std::tuple{-14.0, 10.0, 5.0}, {2, 14, 4}, {-4, 4, 3.5}, {16, 10, 4}, {23, -14, 3}, {20, -26, 2.6}})
    a.circle(x, y, r).fill_flat(spot);
  dot_eye(a, 32, -41, 2.5);
}

void cheese(Art& a) {
  const Rgb c = rgb(0xffd54f);
  a.poly({{-44, 30}, {44, 30}, {44, -4}, {-44, -4}}).fill(c);
  // Shares the edge at y -4 with the front face, so the two read as one solid wedge; the holes
  // below all lie on the front face.
  a.poly({{-44, -4}, {44, -4}, {30, -30}}).fill(rgb(0xffe082));
  for (auto [x, y, r] : {std::tuple{-26.0, 10.0, 7.0}, {4, 18, 5}, {26, 6, 8}, {-6, 2, 4}})
    a.circle(x, y, r).fill(rgb(0xf9a825));
}

void waffle(Art& a) {
  a.rrect(-40, -40, 80, 80, 14).fill(rgb(0xf4b860));
  // Grooves at -30, -15, 0, 15 and 30 both ways. They stop at 36, and with their round ends reach
  // 38, which keeps them inside the 80 wide plate.
  for (int i = -2; i <= 2; ++i) {
    a.line(i * 15, -36, i * 15, 36, rgb(0xc98a34), 4);
    a.line(-36, i * 15, 36, i * 15, rgb(0xc98a34), 4);
  }
  a.rrect(-8, -20, 22, 14, 5).fill(rgb(0xfff3c4));
}

void yogurt(Art& a) {
  a.poly({{-30, -22}, {30, -22}, {22, 44}, {-22, 44}}).fill(kWhite);
  a.poly({{-28, -4}, {28, -4}, {25, 22}, {-25, 22}}).fill_flat(rgb(0xf48fb1));
  a.rrect(-36, -34, 72, 14, 5).fill(rgb(0xb0bec5));
  Art::Saved s(a);
  // Puts the middle of the strawberry's frame at (0, 9), halfway down the pink band (-4 to 22), at
  // 22/100 of its size. place() does not undo itself, so a shape added after it in this scope
  // would come out small and shifted too.
  a.place(0, 9, 22);
  draw_object(a, "strawberry");
}

void volcano(Art& a) {
  a.poly({{-48, 44}, {-12, -20}, {12, -20}, {48, 44}}).fill(rgb(0x8d6e63));
  // Starts on the cone's rim, from -12 to 12 at y -20, and spreads to 16 each side at y -10, where
  // the cone is about 17.6 wide each side, so the lava stays on the slope.
  a.svg("M-12,-20 L12,-20 L16,-10 C8,-2 4,-12 0,-4 C-4,-12 -8,-2 -16,-10 Z").fill(rgb(0xff7043));
  a.circle(-6, -32, 8).fill(rgb(0xbdbdbd));
  a.circle(6, -40, 10).fill(rgb(0xbdbdbd));
  a.circle(-2, -48, 6).fill(rgb(0xbdbdbd));
}

void skittle(Art& a) {
  a.svg("M0,-46 C12,-46 12,-26 6,-18 C20,-4 20,30 12,44 L-12,44 C-20,30 -20,-4 -6,-18 C-12,-26 -12,-46 0,-46 Z")
      .fill(kWhite);
  a.rrect(-9, -20, 18, 5, 2).fill_flat(kRed);
  a.rrect(-9, -13, 18, 5, 2).fill_flat(kRed);
}

void factory(Art& a) {
  a.rrect(-46, -4, 92, 48, 4).fill(rgb(0xef6c00));
  // Two saw teeth, each 24 wide: a slope up to the right, then a straight drop back to the top of
  // the wall at y -4.
  a.poly({{-46, -4}, {-22, -20}, {-22, -4}, {2, -20}, {2, -4}}).fill(rgb(0xef6c00));
  a.rrect(20, -44, 14, 40, 2).fill(rgb(0x78909c));
  a.circle(30, -46, 6).fill(rgb(0xcfd8dc));
  for (double x : {-36.0, -14.0, 8.0}) a.rrect(x, 8, 14, 12, 2).fill(kGlass);
  a.rrect(22, 16, 16, 28, 2).fill(rgb(0x5d4037));
}

void wagon(Art& a) {
  a.rrect(-44, -26, 88, 48, 8).fill(rgb(0x43a047));
  // Windows 18 wide every 26 units, which leaves 8 between them.
  for (double x : {-34.0, -8.0, 18.0}) a.rrect(x, -18, 18, 16, 3).fill(kGlass);
  a.rrect(-48, 20, 96, 6, 3).fill(kDark);
  wheel(a, -26, 32, 10);
  wheel(a, 26, 32, 10);
}

void carrot(Art& a) {
  a.poly({{-16, -22}, {16, -22}, {0, 48}}).fill(kOrange);
  // The marks start further right the lower they are, because the carrot narrows: x -7.25 at y -8,
  // -5.25 at y 8 and -3.25 at y 24. All end at -2, so they stay on the left half.
  for (double y : {-8.0, 8.0, 24.0}) a.line(-9 + (y + 22) / 8, y, -2, y, rgb(0xe65100), 2);
  a.ellipse(-8, -34, 6, 14, -25).fill(kLeaf);
  a.ellipse(8, -34, 6, 14, 25).fill(kLeaf);
  a.ellipse(0, -38, 6, 15).fill(kGreen);
}

void clown(Art& a) {
  a.circle(-30, -12, 16).fill(rgb(0xff7043));
  a.circle(30, -12, 16).fill(rgb(0xff7043));
  // Covers the inner parts of the two tufts of hair; the hat comes after it and hides the top of
  // the head.
  a.circle(0, 4, 34).fill(kWhite);
  a.poly({{-20, -26}, {20, -26}, {0, -52}}).fill(kBlue);
  a.circle(0, -52, 5).fill(kYellow);
  eye(a, -12, -6, 7);
  eye(a, 12, -6, 7);
  a.circle(0, 8, 8).fill(kRed);
  smile(a, 0, 20, 14, 4);
}

void jellyfish(Art& a) {
  const Rgb pink = rgb(0xce93d8);
  for (int i = 0; i < 5; ++i) {
    double x = -24 + i * 12;
    // The tentacles stand at x -24, -12, 0, 12 and 24, each bending 8 to the left and then 8 to
    // the right, and are drawn before the bell so that it lies on top where they meet. The joined
    // string is a temporary, but it lives until the statement ends and svg() reads it at once.
    a.svg(("M" + std::to_string(x) + ",0 C" + std::to_string(x - 8) + ",16 " + std::to_string(x + 8) + ",28 " +
           std::to_string(x) + ",46").c_str())
        .stroke(rgb(0xab47bc), 4);
  }
  a.svg("M-38,2 C-38,-46 38,-46 38,2 C26,-4 14,4 0,-2 C-14,4 -26,-4 -38,2 Z").fill(pink);
  dot_eye(a, -10, -16, 3.5);
  dot_eye(a, 10, -16, 3.5);
}

void clock(Art& a) {
  a.circle(0, 0, 44).fill(kRed);
  a.circle(0, 0, 36).fill(kWhite);
  for (int i = 0; i < 12; ++i) {
    double t = i * M_PI / 6;
    // Sine for x and minus cosine for y put i = 0 at the top and go clockwise. Every third dot is
    // larger: i = 3 gives a dot of radius 3 at (30, 0), the three o'clock place.
    a.circle(30 * std::sin(t), -30 * std::cos(t), i % 3 ? 1.8 : 3).ink();
  }
  a.line(0, 0, 0, -24, kInk, 4);
  a.line(0, 0, 16, 6, kInk, 4);
  a.circle(0, 0, 4).ink();
}

void hamburger(Art& a) {
  a.svg("M-44,-6 C-44,-44 44,-44 44,-6 Z").fill(rgb(0xf6b35a));
  for (auto [x, y] : {std::pair{-18.0, -26.0}, {0, -32}, {18, -24}, {-6, -18}}) a.ellipse(x, y, 3, 1.8).fill_flat(kWhite);
  // The layers are painted from the top down and overlap a little: the meat covers the straight
  // lower edge of the leaf at y 2, and the lower bun covers the last 2 units of the cheese.
  a.svg("M-48,-4 C-36,6 -24,-6 -12,4 C0,-6 12,6 24,-4 C36,6 42,-4 48,-4 L48,2 L-48,2 Z").fill(kLeaf);
  a.rrect(-46, 2, 92, 14, 7).fill(rgb(0x6d4c41));
  a.poly({{-44, 16}, {44, 16}, {36, 24}, {-36, 24}}).fill(kYellow);
  a.rrect(-44, 22, 88, 18, 8).fill(rgb(0xf6b35a));
}

void sausage(Art& a) {
  a.rrect(-48, -14, 96, 28, 14).fill(rgb(0xd84315));
  // shade() paints nothing in line art, so the highlight vanishes there, while the yellow wave
  // below stays as a black line.
  a.rrect(-36, -8, 40, 5, 2.5).shade(kWhite, 0.35);
  a.svg("M-40,0 C-28,-8 -16,8 -4,0 C8,-8 20,8 32,0").stroke(kYellow, 3.5);
}

// A yo-yo on its string: two round halves seen from the side, the string
// looped round the finger at the top.
void yoyo(Art& a) {
  // The string runs on to y -2, inside the red disc that starts at -24, so its lower end is hidden
  // once the disc is painted.
  a.line(0, -46, 0, -2, kInk, 2.5);
  a.circle(0, -46, 5).fill(kSkin);
  a.circle(0, 12, 36).fill(kRed);
  a.circle(0, 12, 24).fill_flat(rgb(0xef5350));
  // fill_flat() has used up the path, so the same circle is laid again for outline() to work on.
  a.circle(0, 12, 24);
  outline(a);
  a.circle(0, 12, 8).fill(kYellow);
  a.ellipse(-14, -4, 8, 4, -40).shade(kWhite, 0.5);
}

// The little long-haired terrier: steel-blue back, tan face and paws, a bow
// holding the top-knot up. Not the plain dog: Brazilian children know the breed.
void yorkshire(Art& a) {
  const Rgb tan = rgb(0xd9a566), steel = rgb(0x607d8b);
  a.svg("M-34,40 C-40,10 -30,-8 0,-8 C30,-8 40,10 34,40 Z").fill(steel);
  for (double x : {-22.0, -8.0, 8.0, 22.0}) a.ellipse(x, 40, 7, 5).fill(tan);
  // The ears go before the head, which covers their lower ends.
  a.svg("M-26,-10 L-34,-38 L-14,-24 Z").fill(tan);
  a.svg("M26,-10 L34,-38 L14,-24 Z").fill(tan);
  a.svg("M-24,-20 C-26,4 -16,18 0,20 C16,18 26,4 24,-20 C14,-30 -14,-30 -24,-20 Z").fill(tan);
  a.svg("M-20,8 C-16,24 -6,28 0,22 C6,28 16,24 20,8 C10,16 -10,16 -20,8 Z").fill_flat(rgb(0xc28a4c));
  a.svg("M-10,-26 L-16,-38 L0,-32 L16,-38 L10,-26 L0,-30 Z").fill(kPink);
  // The knot sits where the two halves of the bow narrow to meet, between y -32 and -30, and
  // covers that join.
  a.circle(0, -31, 3.5).fill(rgb(0xec407a));
  a.ellipse(0, 4, 5, 4).ink();
  dot_eye(a, -9, -10, 3.5);
  dot_eye(a, 9, -10, 3.5);
  smile(a, 0, 9, 4, 2);
}

}  // namespace

// The way to reach these drawings from outside: the functions are local to this file, so a new one
// needs an entry here under the name it is asked for. The table is built on the first call and
// lives until the program ends, so the returned reference may be kept.
const ObjectTable& word_objects() {
  static const ObjectTable t = {
      {"igloo", igloo},     {"kiwi", kiwi},           {"dolphin", dolphin},     {"giraffe", giraffe},
      {"cheese", cheese},   {"waffle", waffle},       {"yogurt", yogurt},       {"volcano", volcano},
      {"skittle", skittle}, {"factory", factory},     {"wagon", wagon},         {"carrot", carrot},
      {"clown", clown},     {"jellyfish", jellyfish}, {"clock", clock},         {"hamburger", hamburger},
      {"sausage", sausage}, {"yoyo", yoyo},         {"yorkshire", yorkshire},
  };
  return t;
}

}  // namespace pg
