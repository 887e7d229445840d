// The object drawings' own palette and small helpers, shared by the files of
// each kind of object (fruit, animals, vehicles, things, shapes, body parts).
#pragma once

#include <utility>
#include <vector>

#include "objects.h"

namespace pg {

// One kind of object: its names and drawings, in the order listed.
using ObjectTable = std::vector<std::pair<const char*, void (*)(Art&)>>;

const ObjectTable& fruit_objects();
const ObjectTable& animal_objects();
const ObjectTable& vehicle_objects();
const ObjectTable& thing_objects();
const ObjectTable& shape_objects();
const ObjectTable& body_part_objects();
const ObjectTable& word_objects();  // the other languages' letter words
const ObjectTable& letter_word_objects();  // Arabic's and Hindi's

namespace palette {

inline constexpr Rgb kRed = rgb(0xe53935);
inline constexpr Rgb kGreen = rgb(0x43a047);
inline constexpr Rgb kLeaf = rgb(0x66bb6a);
inline constexpr Rgb kBrown = rgb(0x795548);
inline constexpr Rgb kYellow = rgb(0xfdd835);
inline constexpr Rgb kOrange = rgb(0xfb8c00);
inline constexpr Rgb kBlue = rgb(0x1e88e5);
inline constexpr Rgb kPink = rgb(0xf48fb1);
inline constexpr Rgb kGrey = rgb(0x9e9e9e);
inline constexpr Rgb kDark = rgb(0x37474f);
inline constexpr Rgb kNearBlack = rgb(0x262626);

inline void clip(Art& a) { cairo_clip(a.cr); }
// Outlines the current path (the outline of a shape filled earlier in parts).
inline void outline(Art& a) { a.stroke(kInk, a.outline); }

}  // namespace palette
}  // namespace pg
