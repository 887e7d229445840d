#pragma once
// Text kept inside a frame (the monitor, a board, a box) by where its
// letters are drawn (Label::inkBox), not by its line box. A face with tall
// line metrics and deep descenders (the Arabic one) leaves its letters well
// off the middle of the box, a Devanagari headline stands near its top; a
// Latin face keeps its letters about the middle.
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/label.h"

namespace kit {

// The ink's lowest and highest y in the label's parent, were the label's
// anchor at height y with the scale given.
struct InkSpan {
  float bottom = 0, top = 0;
};
InkSpan inkSpan(const eng::Label& label, const eng::Rect& ink, float y, float scale);

// A vertical place for ink spanning [bottom, top] (at the anchor's height y
// and the scale given) that keeps it within [low, high]: y and the scale
// unchanged where it fits; moved the least way in where it crosses an edge;
// shrunk about its middle, and set in the middle, only when it is taller
// than the room.
struct VerticalFit {
  float y = 0, scale = 1;
};
VerticalFit fitVertically(float y, float scale, InkSpan ink, float low, float high);

// One move up or down (and one shrink, where a label is taller than its
// room) for a row of labels, so their letters keep their common line: each
// label's ink stays within its own frame's [low, high]. Nothing moves where
// everything fits; else the least move that fits them all. Labels without
// ink are passed over. Returns the move and the factor the scales took.
struct Framed {
  eng::Label* label = nullptr;
  float low = 0, high = 0;
};
struct RowFit {
  float up = 0, factor = 1;
};
RowFit keepRowWithin(const std::vector<Framed>& row);

}  // namespace kit
