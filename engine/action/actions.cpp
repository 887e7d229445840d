/*
 * Builds the actions that change a node over time: tweens, relative moves, jumps, picture
 * sequences, instant steps and the composites that chain them. The factories at the end return
 * them as shared pointers, and the classes stay private to this code. A run begins with start(),
 * which reads the node's current values, and step() then turns frame time into progress that
 * update() applies to the node. Composites drive their children by the same calls and pass
 * leftover time on through the return value of step(), where a negative number means still
 * running. An action holds the state of its own run, so one object must not run in two places at
 * once.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace eng {
namespace {

// Exact at the end; an eased progress may run past 1 (or below 0) on the
// way, and the value follows it there: that is the overshoot of a pop-in.
float lerp(float a, float b, float p) { return p == 1.0f ? b : a + (b - a) * p; }

// Rounds before clamping, so a progress past the ends saturates instead of wrapping: fading 0 to
// 255 at progress 1.1 gives 280.5, stored as 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// --- timed actions -------------------------------------------------------
// A timed change of one property: from the value the node has when the
// action starts to an end (given, or the start moved by a step), eased on
// the way. `Prop` reads and writes the property and says how its values mix.
enum class End { To, Add, Times };

// Prop needs get, set and mix; add or times is needed only with the matching End, because the
// other branches in start() are discarded at compile time.
template <class Prop, End E = End::To>
class Tween : public IntervalAction {
 public:
  using Value = typename Prop::Value;
  Tween(double d, Value arg) : IntervalAction(d), arg_(arg) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    // Read at start and not in the constructor, so a tween inside a sequence or repeat begins
    // where the steps before it left the node. A repeated Add therefore moves on each round, while
    // a repeated To finds itself already at its end.
    from_ = Prop::get(t);
    if constexpr (E == End::To) to_ = arg_;
    else if constexpr (E == End::Add) to_ = Prop::add(from_, arg_);
    else to_ = Prop::times(from_, arg_);
  }
  // Writes an absolute value computed from the start value, so rounding does not build up over
  // frames, but changes made to the same property by others meanwhile are overwritten.
  void update(float p) override { Prop::set(target_, Prop::mix(from_, to_, p)); }
 private:
  Value arg_, from_{}, to_{};
};

// The properties the tweens change.
struct Pair {  // two floats eased together
  using Value = Vec2;
  static Vec2 mix(Vec2 a, Vec2 b, float p) { return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)}; }
  static Vec2 add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  static Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};
struct Position : Pair {
  static Vec2 get(const Node* n) { return n->position(); }
  static void set(Node* n, Vec2 v) { n->setPosition(v); }
};
struct Scale : Pair {
  static Vec2 get(const Node* n) { return {n->scaleX(), n->scaleY()}; }
  static void set(Node* n, Vec2 v) { n->setScale(v.x, v.y); }
};
struct Skew : Pair {
  static Vec2 get(const Node* n) { return {n->skewX(), n->skewY()}; }
  static void set(Node* n, Vec2 v) { n->setSkew(v.x, v.y); }
};
// Angles are mixed as plain numbers with no wrap-around: going from 350 to 10 turns back through
// 340 degrees.
struct Rotation {
  using Value = float;
  static float get(const Node* n) { return n->rotation(); }
  static void set(Node* n, float v) { n->setRotation(v); }
  static float mix(float a, float b, float p) { return lerp(a, b, p); }
  static float add(float a, float b) { return a + b; }
};
struct Opacity {
  using Value = uint8_t;
  static uint8_t get(const Node* n) { return n->opacity(); }
  static void set(Node* n, uint8_t v) { n->setOpacity(v); }
  static uint8_t mix(uint8_t a, uint8_t b, float p) { return channel(lerp(a, b, p)); }
};
struct Tint {
  using Value = Color3;
  static Color3 get(const Node* n) { return n->color(); }
  static void set(Node* n, Color3 v) { n->setColor(v); }
  static Color3 mix(Color3 a, Color3 b, float p) {
    return {channel(lerp(a.r, b.r, p)), channel(lerp(a.g, b.g, p)), channel(lerp(a.b, b.b, p))};
  }
};

// Adds its own displacement each frame, on top of any other motion.
class MoveBy : public IntervalAction {
 public:
  MoveBy(double d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Vec2 delta_;
  // Progress already applied to the node; the next update adds only the difference.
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
  // Offset already applied to the node, hop included.
  Vec2 last_;
};

class JumpTo : public JumpBy {
 public:
  // The delta is left empty here because it depends on where the node stands when the action
  // starts.
  JumpTo(double d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  Vec2 to_, from_;
};

class Delay : public IntervalAction {
 public:
  explicit Delay(double d) : IntervalAction(d) {}
};

// Shows the frames in turn, `delay` seconds each (the target must be a sprite).
class Animate : public IntervalAction {
 public:
  // The base class is initialised before frames_, so the size is read before the vector is moved
  // from. Six frames at 0.5 s last 3 s.
  Animate(std::vector<std::string> frames, double delay)
      : IntervalAction(delay * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
  void start(Node* t) override;
  void update(float p) override;
 private:
  std::vector<std::string> frames_;
  // Index of the picture last set; -1 makes the first update of a run set one.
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
  // Marks parts that have ended, so they are neither stepped nor stopped again while longer ones
  // go on.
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

}  // namespace

void MoveBy::start(Node* t) { IntervalAction::start(t); last_ = 0; }
void MoveBy::update(float p) {
  // With a delta of 100, going from progress 0.25 to 0.5 adds 25 to whatever position the node has
  // now, so two such moves can run at once and sum up.
  target_->setPosition(target_->position() + delta_ * (p - last_));
  last_ = p;
}

// A straight line plus a parabola per hop, which peaks at height_ halfway through. With 2 jumps,
// height 50 and delta (100, 0), progress 0.25 gives frac 0.5 and the offset (25, 50).
Vec2 JumpBy::offsetAt(float p) const {
  float frac = std::fmod(p * static_cast<float>(jumps_), 1.0f);
  // Keeps the node on the line at the end and during an overshoot; progress 1.1 would otherwise
  // begin another hop.
  if (p >= 1.0f) frac = 0;
  float lift = height_ * 4.0f * frac * (1.0f - frac);
  return {delta_.x * p, delta_.y * p + lift};
}
void JumpBy::start(Node* t) { IntervalAction::start(t); last_ = {}; }
void JumpBy::update(float p) {
  Vec2 now = offsetAt(p);
  target_->setPosition(target_->position() + (now - last_));
  last_ = now;
}

void JumpTo::start(Node* t) {
  JumpBy::start(t);
  from_ = t->position();
  // offsetAt() reads delta_, so it must be set before the first update.
  delta_ = to_ - from_;
}
void JumpTo::update(float p) {
  // Ends on to_ itself, free of the rounding in from_ + delta_. Unlike JumpBy, this sets the
  // position outright.
  target_->setPosition(p == 1.0f ? to_ : from_ + offsetAt(p));
}

void Animate::start(Node* t) { IntervalAction::start(t); shown_ = -1; }
void Animate::update(float p) {
  if (frames_.empty()) return;
  int n = static_cast<int>(frames_.size());
  // With 4 frames, progress 0.5 picks index 2; progress 1 gives 4, which the clamp brings back to
  // the last frame, 3.
  int i = std::clamp(static_cast<int>(p * static_cast<float>(n)), 0, n - 1);
  if (i == shown_) return;
  shown_ = i;
  if (auto* s = dynamic_cast<Sprite*>(target_)) s->setPicture(frames_[i]);
}

void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
// The action manager holds a reference to the node during the step, so the node outlives its own
// removal here.
void RemoveSelf::execute() { target_->removeFromParent(); }
void Place::execute() { target_->setPosition(p_); }

// --- composites ------------------------------------------------------------
void Sequence::start(Node* t) {
  Action::start(t);
  index_ = 0;
  // Later steps are started only when reached, so that they read the values left by their
  // predecessors.
  if (!steps_.empty()) steps_[0]->start(t);
}

double Sequence::step(double dt) {
  // An empty sequence takes no time and hands the whole frame on.
  if (steps_.empty()) { done_ = true; return dt; }
  double left = dt;
  while (true) {
    // If a step has 0.01 s to go and the frame brings 0.03 s, it returns 0.02 s, which the next
    // step gets in this same frame.
    double rest = steps_[index_]->step(left);
    // A step may run a callback that removes this very action; the check here and the one after
    // stop() keep the following steps from starting then.
    if (cancelled_ || rest < 0) return -1;
    steps_[index_]->stop();
    if (cancelled_) return -1;
    left = rest;
    if (++index_ == steps_.size()) break;
    steps_[index_]->start(target_);
  }
  done_ = true;
  return left;
}

// Nothing to do: step() has already stopped each child as it finished.
void Sequence::stop() {}

double Sequence::duration() const {
  double d = 0;
  for (auto& s : steps_) d += s->duration();
  return d;
}

void Spawn::start(Node* t) {
  Action::start(t);
  elapsed_ = 0;
  finished_.assign(parts_.size(), false);
  // Parts start together, so they read the node before any of them has changed it.
  for (auto& p : parts_) p->start(t);
}

double Spawn::step(double dt) {
  elapsed_ += dt;
  bool all = true;
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i]) continue;
    // Each unfinished part gets the full frame time, not what a neighbour left over.
    double rest = parts_[i]->step(dt);
    if (cancelled_) return -1;
    if (rest >= 0) {
      finished_[i] = true;
      parts_[i]->stop();
      if (cancelled_) return -1;
    } else {
      all = false;
    }
  }
  if (!all) return -1;
  done_ = true;
  // The leftover counts from the longest part: with parts of 0.3 s and 0.5 s and 0.51 s elapsed,
  // 0.01 s remains. A part may finish a hair early by the time tolerance, and the floor of 0 keeps
  // that from reading as still running.
  return std::max(0.0, elapsed_ - duration());
}

void Spawn::stop() {}

double Spawn::duration() const {
  double d = 0;
  for (auto& p : parts_) d = std::max(d, p->duration());
  return d;
}

void Repeat::start(Node* t) {
  Action::start(t);
  count_ = 0;
  inner_->start(t);
}

double Repeat::step(double dt) {
  double left = dt;
  // An endless repeat of a zero-length step runs once per frame, not forever.
  int guard = times_ == 0 && inner_->duration() <= 0 ? 1 : std::numeric_limits<int>::max();
  while (guard-- > 0) {
    // Several rounds can fit in one frame: an inner action of 0.01 s given 0.025 s finishes twice
    // and begins its third round with 0.005 s.
    double rest = inner_->step(left);
    if (cancelled_ || rest < 0) return -1;
    inner_->stop();
    if (cancelled_) return -1;
    ++count_;
    // Checked before the restart, so the inner action is not started once too often; the leftover
    // goes to the enclosing composite.
    if (times_ != 0 && count_ >= times_) { done_ = true; return rest; }
    inner_->start(target_);
    left = rest;
    // The next round is already started and waits for the next frame. Zero-length inner actions
    // pass this line, so a counted repeat of them finishes within one frame.
    if (left <= 0 && inner_->duration() > 0) return -1;
  }
  return -1;
}

void Repeat::stop() {}

double Repeat::duration() const {
  // Infinity carries through the sums and maxima of enclosing composites, which are then endless
  // too.
  if (times_ == 0) return std::numeric_limits<double>::infinity();
  return inner_->duration() * times_;
}

// --- factories ---------------------------------------------------------------
ActionPtr moveTo(double d, Vec2 to) { return std::make_shared<Tween<Position>>(d, to); }
// Uses MoveBy rather than an Add tween so that it combines with other motion of the node.
ActionPtr moveBy(double d, Vec2 delta) { return std::make_shared<MoveBy>(d, delta); }
ActionPtr jumpTo(double d, Vec2 to, float h, int n) { return std::make_shared<JumpTo>(d, to, h, n); }
ActionPtr jumpBy(double d, Vec2 delta, float h, int n) { return std::make_shared<JumpBy>(d, delta, h, n); }
ActionPtr scaleTo(double d, float s) { return std::make_shared<Tween<Scale>>(d, Vec2{s, s}); }
ActionPtr scaleTo(double d, float sx, float sy) { return std::make_shared<Tween<Scale>>(d, Vec2{sx, sy}); }
// Multiplies the scale found at start: a node at 0.5 scaled by 2 ends at 1.
ActionPtr scaleBy(double d, float s) { return std::make_shared<Tween<Scale, End::Times>>(d, Vec2{s, s}); }
ActionPtr rotateTo(double d, float a) { return std::make_shared<Tween<Rotation>>(d, a); }
ActionPtr rotateBy(double d, float a) { return std::make_shared<Tween<Rotation, End::Add>>(d, a); }
ActionPtr skewTo(double d, float x, float y) { return std::make_shared<Tween<Skew>>(d, Vec2{x, y}); }
ActionPtr skewBy(double d, float x, float y) { return std::make_shared<Tween<Skew, End::Add>>(d, Vec2{x, y}); }
ActionPtr fadeTo(double d, uint8_t o) { return std::make_shared<Tween<Opacity>>(d, o); }
// Fades from the node's current opacity, so a node already at 255 shows no change.
ActionPtr fadeIn(double d) { return fadeTo(d, 255); }
ActionPtr fadeOut(double d) { return fadeTo(d, 0); }
ActionPtr tintTo(double d, Color3 c) { return std::make_shared<Tween<Tint>>(d, c); }
ActionPtr delay(double d) { return std::make_shared<Delay>(d); }
ActionPtr animate(std::vector<std::string> f, double dpf) { return std::make_shared<Animate>(std::move(f), dpf); }
ActionPtr call(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
ActionPtr show() { return std::make_shared<Show>(); }
ActionPtr hide() { return std::make_shared<Hide>(); }
ActionPtr removeSelf() { return std::make_shared<RemoveSelf>(); }
ActionPtr place(Vec2 p) { return std::make_shared<Place>(p); }
ActionPtr sequence(std::vector<ActionPtr> s) { return std::make_shared<Sequence>(std::move(s)); }
ActionPtr spawn(std::vector<ActionPtr> p) { return std::make_shared<Spawn>(std::move(p)); }
// A count of 0 means endless inside Repeat, so it is raised to 1 here; only repeatForever passes
// 0.
ActionPtr repeat(ActionPtr a, unsigned n) { return std::make_shared<Repeat>(std::move(a), n == 0 ? 1 : n); }
ActionPtr repeatForever(ActionPtr a) { return std::make_shared<Repeat>(std::move(a), 0); }

}  // namespace eng
