/*
 * Lays a trail of ageing points in the parent's space and draws it as fading strokes. A scheduled
 * update ages the points, drops the expired ones and records the node's position once it has moved
 * far enough. At drawing time, visit keeps the parent's transform and draw joins neighbouring
 * points, ending the newest stroke at the node itself.
 */
#include "engine/scene/motion_streak.h"

#include <algorithm>

#include "engine/scene/services.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth,
                                                   Color3 color, const std::string& texture) {
  auto s = std::make_shared<MotionStreak>();
  // Kept above zero because draw divides ages by it.
  s->fade_ = fadeSeconds > 0 ? fadeSeconds : 0.01f;
  s->minSegment_ = std::max(0.0f, minSegment);
  s->stroke_ = std::max(0.0f, strokeWidth);
  s->setColor(color);
  if (SceneServices* e = SceneServices::current(); e && !texture.empty()) s->texture_ = e->textures().get(texture);
  s->schedule("motion_streak", [p = s.get()](float dt) { p->update(dt); });
  return s;
}

void MotionStreak::reset() {
  if (!points_.empty()) noteChange();
  points_.clear();
}

void MotionStreak::update(float dt) {
  // Points age and fade, and a moved node lays new ones.
  if (!points_.empty()) noteChange();
  for (auto& p : points_) p.age += dt;
  // The oldest surviving point may still be marked joined; draw reads that flag only from a
  // segment's far end, so no stroke reaches back to a dropped point.
  std::erase_if(points_, [this](const Point& p) { return p.age >= fade_; });
  Vec2 at = position();
  if (!started_) {
    started_ = true;
    points_.push_back({at, 0, false});
    return;
  }
  // After a reset or a full fade there is nothing to join to, so the trail restarts unjoined.
  if (points_.empty()) points_.push_back({at, 0, false});
  else if (points_.back().at.distance(at) >= minSegment_) points_.push_back({at, 0, true});
}

void MotionStreak::visit(Renderer& r, const Affine& parentWorld) {
  // Must be stored before the base visit, which leads to draw.
  parentWorld_ = parentWorld;
  Node::visit(r, parentWorld);
}

void MotionStreak::draw(Renderer& r, const Affine& world) {
  if (points_.empty() || stroke_ <= 0) return;
  const Affine& parentWorld = parentWorld_;
  auto strength = [this](float age) { return std::clamp(1 - age / fade_, 0.0f, 1.0f); };
  for (size_t i = 0; i < points_.size(); ++i) {
    // An unjoined next point leaves a gap between strokes.
    if (i + 1 < points_.size() && !points_[i + 1].joined) continue;
    Vec2 a = points_[i].at;
    Vec2 b = i + 1 < points_.size() ? points_[i + 1].at : position();
    float len = a.distance(b);
    if (len <= 0) continue;
    float ageB = i + 1 < points_.size() ? points_[i + 1].age : 0;
    // With a fade of 0.5, ages 0.25 and 0 give strengths 0.5 and 1; at opacity 255 alpha is 191.25
    // and the width 0.875 of the stroke.
    float alpha = (strength(points_[i].age) + strength(ageB)) / 2 * float(opacity());
    uint8_t o = uint8_t(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
    if (o == 0) continue;
    Vec2 dir{(b.x - a.x) / len, (b.y - a.y) / len};
    Vec2 n{-dir.y, dir.x};
    float w = stroke_ * (0.5f + 0.5f * alpha / 255.0f);  // thins as it fades
    if (texture_) {
      // The picture stretched along the segment, its height across it.
      float tw = texture_->shownWidth(), th = texture_->shownHeight();
      Vec2 corner = a - n * (w / 2);
      // Maps the picture's width onto a to b and its height onto w along the normal, starting half
      // a width off a.
      Affine seg{(b.x - a.x) / tw, (b.y - a.y) / tw, n.x * w / th, n.y * w / th, corner.x, corner.y};
      DrawStyle style;
      style.opacity = o;
      style.tint = color();
      style.changing = true;
      r.drawTexture(texture_, parentWorld * seg, style);
    } else {
      Vec2 h = n * (w / 2);
      Vec2 q[6] = {a + h, b + h, b - h, a + h, b - h, a - h};
      r.drawTriangles(q, 6, parentWorld, {color().r, color().g, color().b, o});
    }
  }
}

}  // namespace eng
