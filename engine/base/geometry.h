/*
 * Plain float values for positions, extents, boxes and transforms, with no shared state. A
 * rectangle derives its far edges from origin plus size, and its hit tests reject boxes without
 * area first. Transforms map points, compose and invert; a box goes through one corner by corner
 * and comes back as its axis-aligned bounds.
 */
#pragma once
// Value types for design-space geometry: points, sizes, rectangles and 2-D
// affine transforms. Design units, origin bottom left, y up.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  bool empty() const { return size.width <= 0 || size.height <= 0; }
  // Edges count as inside; an empty box contains nothing.
  bool contains(Vec2 p) const {
    return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Touching edges count: boxes spanning x 0 to 10 and x 10 to 15 intersect if their y ranges also
  // meet.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && minX() <= o.maxX() && o.minX() <= maxX() &&
           minY() <= o.maxY() && o.minY() <= maxY();
  }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out tx and ty, because a direction or a difference between two points must not shift
  // with the origin.
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (*this * o) applies o first, then this.
  Affine operator*(const Affine& o) const {
    // Translating by (10, 0) times scaling by 2 sends (1, 0) to (12, 0); the opposite order gives
    // (22, 0).
    return {a * o.a + c * o.b,       b * o.a + d * o.b,
            a * o.c + c * o.d,       b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float determinant() const { return a * d - b * c; }

  Affine inverse() const {
    float det = determinant();
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // (0, 0) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv,
            (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }

  // The axis-aligned box around r under this transform.
  Rect applyRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                 apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    // Any corner can become the extreme one. The quarter turn x' = -y, y' = x takes a 2 by 1 box
    // at (0, 0) to a 1 by 2 box at (-1, 0).
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
      x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace eng
