// Named object drawings (apple, bus, lion ...), shared by the lesson pictures,
// the buttons, the hub thumbnails and the colouring pages.
#pragma once

#include <string_view>

#include "paint.h"

namespace pg {

// Draws the object into the 100 x 100 object box (-50..50, y down) of the
// current transform (see Art::place). Exits with a message for an unknown name.
void draw_object(Art& a, std::string_view name);
bool has_object(std::string_view name);

// Draws `name` fitted into a square of `size` centred at (cx, cy).
void object_at(Art& a, std::string_view name, double cx, double cy, double size);

// The object as a colouring-page line drawing (bold black lines, transparent
// inside), composited over whatever is already drawn. `width` is the line width
// in pixels.
void line_drawing_at(Art& a, std::string_view name, double cx, double cy, double size, double width);

// Small shared pieces.
void eye(Art& a, double x, double y, double r);
void dot_eye(Art& a, double x, double y, double r);
void smile(Art& a, double x, double y, double r, double width = 2.5);
void wheel(Art& a, double x, double y, double r);
void jigsaw_piece(Art& a, double cx, double cy, double s);

inline constexpr Rgb kSkin = rgb(0xffd2a6);
inline constexpr Rgb kSkinDark = rgb(0xe8a878);
inline constexpr Rgb kGlass = rgb(0xb3e5fc);

}  // namespace pg
