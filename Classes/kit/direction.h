#pragma once
// Which way the running language reads. Screens lay out left to right; where
// the order carries meaning (reading order, next and previous, a name beside
// its picture, a box's buttons) they place through mirrored(), which turns
// the layout round in a right-to-left language and leaves it as it is in the
// others. Pictures of things (a car driving, a road, a keyboard's low and
// high notes) are placed directly and never turn.
namespace kit {

// The running language reads right to left.
bool rightToLeft();
// x across the window (0 .. its width): the same place seen in a mirror in
// a right-to-left language, else x.
float mirrored(float x);
// x across a span of `width` starting at 0; mirrored(x, 0) turns a position
// about 0, for a node laid out about its centre.
float mirrored(float x, float width);
// +1, or -1 in a right-to-left language: the sign of "onwards" along x.
float onwards();

}  // namespace kit
