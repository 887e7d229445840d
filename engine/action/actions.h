#pragma once
// The timed and instant actions the screens compose, and their factories.
// Factories return shared actions ready for Node::runAction.
#include <functional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace eng {

// --- timed actions -------------------------------------------------------
class MoveTo : public IntervalAction {
 public:
  MoveTo(double d, Vec2 to) : IntervalAction(d), to_(to) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Vec2 from_, to_;
};

// Adds its own displacement each frame, on top of any other motion.
class MoveBy : public IntervalAction {
 public:
  MoveBy(double d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Vec2 delta_;
  float last_ = 0;
};

class JumpBy : public IntervalAction {
 public:
  JumpBy(double d, Vec2 delta, float height, int jumps)
      : IntervalAction(d), delta_(delta), height_(height), jumps_(jumps) {}
  void start(Node* t) override;
  void update(float p) override;
 protected:
  Vec2 offsetAt(float p) const;
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 last_;
};

class JumpTo : public JumpBy {
 public:
  JumpTo(double d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Vec2 to_, from_;
};

class ScaleTo : public IntervalAction {
 public:
  ScaleTo(double d, float sx, float sy) : IntervalAction(d), endX_(sx), endY_(sy) {}
  void start(Node* t) override;
  void update(float p) override;
 protected:
  float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ScaleTo {
 public:
  ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
  void start(Node* t) override;
 private:
  float byX_, byY_;
};

class RotateTo : public IntervalAction {
 public:
  RotateTo(double d, float angle) : IntervalAction(d), end_(angle) {}
  void start(Node* t) override;
  void update(float p) override;
 protected:
  float start_ = 0, end_;
};

class RotateBy : public RotateTo {
 public:
  RotateBy(double d, float delta) : RotateTo(d, delta), by_(delta) {}
  void start(Node* t) override;
 private:
  float by_;
};

class SkewTo : public IntervalAction {
 public:
  SkewTo(double d, float sx, float sy) : IntervalAction(d), endX_(sx), endY_(sy) {}
  void start(Node* t) override;
  void update(float p) override;
 protected:
  float startX_ = 0, startY_ = 0, endX_, endY_;
};

class SkewBy : public SkewTo {
 public:
  SkewBy(double d, float dx, float dy) : SkewTo(d, dx, dy), byX_(dx), byY_(dy) {}
  void start(Node* t) override;
 private:
  float byX_, byY_;
};

class FadeTo : public IntervalAction {
 public:
  FadeTo(double d, uint8_t opacity) : IntervalAction(d), end_(opacity) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  uint8_t start_ = 255, end_;
};

class TintTo : public IntervalAction {
 public:
  TintTo(double d, Color3 c) : IntervalAction(d), end_(c) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Color3 start_, end_;
};

class Delay : public IntervalAction {
 public:
  explicit Delay(double d) : IntervalAction(d) {}
};

// Shows the frames in turn, `delay` seconds each (the target must be a sprite).
class Animate : public IntervalAction {
 public:
  Animate(std::vector<std::string> frames, double delay)
      : IntervalAction(delay * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  std::vector<std::string> frames_;
  int shown_ = -1;
};

// --- instant actions -----------------------------------------------------
class CallFunc : public InstantAction {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  void execute() override { if (fn_) fn_(); }
 private:
  std::function<void()> fn_;
};

class Show : public InstantAction { public: void execute() override; };
class Hide : public InstantAction { public: void execute() override; };
class RemoveSelf : public InstantAction { public: void execute() override; };
class Place : public InstantAction {
 public:
  explicit Place(Vec2 p) : p_(p) {}
  void execute() override;
 private:
  Vec2 p_;
};

// --- composites ------------------------------------------------------------
// Steps one after another; time left over by a finished step flows into the
// next one in the same frame.
class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
  void start(Node* t) override;
  double step(double dt) override;
  void stop() override;
  double duration() const override;
 private:
  std::vector<ActionPtr> steps_;
  size_t index_ = 0;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
  void start(Node* t) override;
  double step(double dt) override;
  void stop() override;
  double duration() const override;
 private:
  std::vector<ActionPtr> parts_;
  std::vector<bool> finished_;
  double elapsed_ = 0;
};

class Repeat : public Action {
 public:
  // times == 0 repeats forever.
  Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
  void start(Node* t) override;
  double step(double dt) override;
  void stop() override;
  double duration() const override;
 private:
  ActionPtr inner_;
  unsigned times_;
  unsigned count_ = 0;
};

// --- factories ---------------------------------------------------------------
ActionPtr moveTo(double d, Vec2 to);
ActionPtr moveBy(double d, Vec2 delta);
ActionPtr jumpTo(double d, Vec2 to, float height, int jumps);
ActionPtr jumpBy(double d, Vec2 delta, float height, int jumps);
ActionPtr scaleTo(double d, float s);
ActionPtr scaleTo(double d, float sx, float sy);
ActionPtr scaleBy(double d, float s);
ActionPtr rotateTo(double d, float angle);
ActionPtr rotateBy(double d, float delta);
ActionPtr skewTo(double d, float sx, float sy);
ActionPtr skewBy(double d, float dx, float dy);
ActionPtr fadeTo(double d, uint8_t opacity);
ActionPtr fadeIn(double d);
ActionPtr fadeOut(double d);
ActionPtr tintTo(double d, Color3 c);
ActionPtr delay(double d);
ActionPtr animate(std::vector<std::string> frames, double delayPerFrame);
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr place(Vec2 p);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr inner, unsigned times);
ActionPtr repeatForever(ActionPtr inner);

template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
  return sequence(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
template <class... A>
ActionPtr spawn(ActionPtr first, A... rest) {
  return spawn(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

}  // namespace eng
