#pragma once
// A fading trail behind a moving node: every time the node has travelled at
// least `minSegment` units from the last point a new point is laid; points
// fade out over `fadeSeconds`. The trail lives in the parent's space, so it
// stays where it was drawn while the node moves on.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class MotionStreak : public Node {
 public:
  static std::shared_ptr<MotionStreak> create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                              const std::string& texture);

  // False: the next position starts a new stroke, not joined to the old one
  // (which fades out as usual).
  void setStartingPositionInitialized(bool on) { started_ = on; }
  // Drops the trail.
  void reset();
  size_t pointCount() const { return points_.size(); }

  void visit(Renderer& r, const Affine& parentWorld) override;
  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "motion_streak"; }

 private:
  void update(float dt);

  struct Point {
    Vec2 at;
    float age;
    bool joined;  // a stroke runs to it from the point before
  };
  float fade_ = 0.5f, minSegment_ = 1, stroke_ = 1;
  TexturePtr texture_;
  std::vector<Point> points_;
  bool started_ = false;
  Affine parentWorld_;  // set by visit: the points live in the parent's space
};

}  // namespace eng
