#include "kit/ink.h"

#include <algorithm>

using namespace eng;

namespace kit {

InkSpan inkSpan(const Label& label, const Rect& ink, float y, float scale) {
  const float anchorY = label.anchor().y * label.contentSize().height;
  return {y + scale * (ink.minY() - anchorY), y + scale * (ink.maxY() - anchorY)};
}

VerticalFit fitVertically(float y, float scale, InkSpan ink, float low, float high) {
  if (ink.bottom >= low && ink.top <= high) return {y, scale};
  const float tall = ink.top - ink.bottom, room = high - low;
  if (tall > room && tall > 0) {
    const float f = room / tall;
    // The ink's middle goes to the room's middle; the anchor keeps its
    // distance from it, scaled.
    const float middle = (ink.bottom + ink.top) / 2;
    return {(low + high) / 2 + (y - middle) * f, scale * f};
  }
  if (ink.bottom < low) return {y + (low - ink.bottom), scale};
  return {y - (ink.top - high), scale};
}

RowFit keepRowWithin(const std::vector<Framed>& row) {
  struct Measured {
    Label* label;
    InkSpan ink;
    float low, high;
  };
  std::vector<Measured> m;
  for (const Framed& f : row) {
    if (!f.label) continue;
    if (std::optional<Rect> ink = f.label->inkBox())
      m.push_back({f.label, inkSpan(*f.label, *ink, f.label->positionY(), f.label->scaleY()), f.low, f.high});
  }
  RowFit out;
  // Only a label taller than its room shrinks the row, about each anchor.
  for (const Measured& x : m) {
    const float tall = x.ink.top - x.ink.bottom, room = x.high - x.low;
    if (tall > room && tall > 0) out.factor = std::min(out.factor, room / tall);
  }
  // The moves that keep every label inside: [lowest, highest].
  float lowest = -1e9f, highest = 1e9f;
  for (Measured& x : m) {
    const float y = x.label->positionY();
    x.ink = {y + (x.ink.bottom - y) * out.factor, y + (x.ink.top - y) * out.factor};
    lowest = std::max(lowest, x.low - x.ink.bottom);
    highest = std::min(highest, x.high - x.ink.top);
  }
  if (m.empty()) return out;
  if (lowest > highest) out.up = (lowest + highest) / 2;  // frames that disagree: halfway
  else if (lowest > 0) out.up = lowest;
  else if (highest < 0) out.up = highest;
  if (out.up == 0 && out.factor == 1) return out;
  for (const Measured& x : m) {
    x.label->setPositionY(x.label->positionY() + out.up);
    x.label->setScale(x.label->scaleX() * out.factor, x.label->scaleY() * out.factor);
  }
  return out;
}

}  // namespace kit
