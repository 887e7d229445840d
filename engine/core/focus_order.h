#pragma once
// The geometry of moving a highlight, on plain boxes and points: reading
// order, and the nearest point an arrow's way. Nothing here knows nodes.
#include <algorithm>
#include <vector>

#include "engine/base/geometry.h"

namespace eng::focus {

inline Vec2 centre(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }

inline Rect overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline Vec2 clampTo(Vec2 p, const Rect& r) { return {std::clamp(p.x, r.minX(), r.maxX()), std::clamp(p.y, r.minY(), r.maxY())}; }

// Top to bottom in rows, each row left to right (right to left in a language
// that reads so). A node joins the row above when its centre lies within
// half the smaller height of the row's first.
template <class T, class Box>
void readingOrder(std::vector<T>& v, Box box, bool rightToLeft = false) {
  struct Entry {
    Rect box;
    size_t index;
  };
  std::vector<Entry> e;
  e.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) e.push_back({box(v[i]), i});
  std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return centre(a.box).y > centre(b.box).y; });
  size_t rowStart = 0;
  for (size_t i = 0; i <= e.size(); ++i) {
    bool newRow = i == e.size();
    if (!newRow && i > rowStart) {
      const Rect &first = e[rowStart].box, &r = e[i].box;
      float tolerance = std::min(first.size.height, r.size.height) / 2;
      newRow = centre(first).y - centre(r).y > tolerance;
    }
    if (!newRow) continue;
    std::stable_sort(e.begin() + rowStart, e.begin() + i,
                     [rightToLeft](const Entry& a, const Entry& b) {
                       return rightToLeft ? centre(a.box).x > centre(b.box).x : centre(a.box).x < centre(b.box).x;
                     });
    rowStart = i;
  }
  std::vector<T> out;
  out.reserve(v.size());
  for (const Entry& x : e) out.push_back(std::move(v[x.index]));
  v = std::move(out);
}

// The nearest of `points` in the direction d from `from` (within a
// wide cone about it): distance along d, with a sideways step
// counting double. -1 when none lies that way.
int nearestToward(const std::vector<Vec2>& points, Vec2 from, Vec2 d, int skip);

}  // namespace eng::focus
