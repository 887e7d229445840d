#pragma once
// Where the game's picture sits in the window: the launch frame's aspect
// ratio kept, as large as the window allows, centred, with bars around it;
// window positions mapped back through the same fit; the sizes the desktop
// host gives its window.
#include <optional>

#include "engine/base/geometry.h"

namespace host {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of `content`'s aspect ratio inside a window of
// `width` x `height` pixels, centred; empty when either is empty.
PixelRect fitRect(eng::Size content, int width, int height);

// A window position (origin top left) to a position in the frame of size
// `frame` shown in `fit`. Outside the picture: nullopt, unless `clamp`, which
// pins it to the nearest edge (a drag that runs into a bar).
std::optional<eng::Vec2> windowToFrame(eng::Vec2 window, const PixelRect& fit, eng::Size frame, bool clamp);

// The game is landscape: the desktop host launches it with the longer side
// across, whatever the window's shape.
eng::Size landscapeFrame(eng::Size frame);

// A window size for `wanted` that fits inside the screen's usable area
// (`usableW` x `usableH`, leaving room for the window's borders): `wanted`
// itself when it fits, else shrunk with its aspect ratio kept.
eng::Size windowOnScreen(eng::Size wanted, int usableW, int usableH);

}  // namespace host
