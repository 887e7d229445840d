#pragma once
// Straight strokes with round ends, in the node's own space.
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace eng {

class LineNode : public Node {
 public:
  static std::shared_ptr<LineNode> create();

  // A stroke `width` units thick from a to b (round ends; a == b is a dot).
  void drawSegment(Vec2 a, Vec2 b, float width, Color4 color);
  void clear() {
    if (!segments_.empty()) noteChange();
    segments_.clear();
  }
  size_t segmentCount() const { return segments_.size(); }

  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "line"; }

 private:
  struct Segment {
    Vec2 a, b;
    float width;
    Color4 color;
  };
  std::vector<Segment> segments_;
  std::vector<Vec2> scratch_;
};

}  // namespace eng
