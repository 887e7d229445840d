/*
 * Stores strokes and turns each into triangles when drawn: a rectangle for the body and a circle
 * at either end. Each stroke is a separate renderer call with its own colour.
 */
#include "engine/scene/line_node.h"

#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<LineNode> LineNode::create() { return std::make_shared<LineNode>(); }

void LineNode::drawSegment(Vec2 a, Vec2 b, float width, Color4 color) {
  // Written as a negation so that a NaN width is refused too.
  if (!(width > 0) || color.a == 0) return;
  segments_.push_back({a, b, width, color});
  noteChange();
}

void LineNode::draw(Renderer& r, const Affine& world) {
  for (const Segment& s : segments_) {
    float radius = s.width / 2;
    // Reused for each stroke, so its memory is not allocated anew every time.
    auto& t = scratch_;
    t.clear();
    // The body: a rectangle along the segment, as two triangles.
    float len = s.a.distance(s.b);
    if (len > 0) {
      // The normal scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2), so
      // the body spans y -2 to 2.
      Vec2 n{-(s.b.y - s.a.y) / len * radius, (s.b.x - s.a.x) / len * radius};
      Vec2 p[4] = {s.a + n, s.b + n, s.b - n, s.a - n};
      t.insert(t.end(), {p[0], p[1], p[2], p[0], p[2], p[3]});
    }
    // Round ends: a fan at each end (overlaps only saturate the coverage).
    int steps = std::clamp(int(radius), 12, 48);
    for (Vec2 c : {s.a, s.b}) {
      for (int i = 0; i < steps; ++i) {
        float a0 = 2 * std::numbers::pi_v<float> * float(i) / float(steps);
        float a1 = 2 * std::numbers::pi_v<float> * float(i + 1) / float(steps);
        t.insert(t.end(), {c, c + Vec2(std::cos(a0), std::sin(a0)) * radius, c + Vec2(std::cos(a1), std::sin(a1)) * radius});
      }
      // Both ends of a dot coincide, so one full circle is enough.
      if (len == 0) break;
    }
    Color4 color = s.color;
    color.a = uint8_t((color.a * opacity() + 127) / 255);
    r.drawTriangles(t.data(), t.size(), world, color);
  }
}

}  // namespace eng
