/*
 * Implements the actions behind the factories at the end of the file: timed ones turn a progress
 * into node properties, instant ones act once, and composites drive other actions. A run begins
 * with start(), which stores the target, reads the node's current values and resets progress, and
 * goes on with step() each frame. A negative result from step() means still running; zero or more
 * is the unused time, which a sequence or repeat hands to what follows. Composites call start,
 * step and stop on their children themselves. Target and progress live in the action object, so
 * one object serves one run at a time.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace eng {
namespace {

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
  // Progress already applied; each update adds only the difference from it.
  float last_ = 0;
};

// Hops along parabolas. Like MoveBy it adds the change in offset since the last update, so other
// motion of the node is kept.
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

// Passes an empty displacement to JumpBy because the real one depends on where the node stands at
// start. Unlike JumpBy it writes absolute positions, which override other motion.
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

// The end scale handed to the base is overwritten in start(), once the node's scale is known.
class ScaleBy : public ScaleTo {
 public:
  ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
  void start(Node* t) override;
 private:
  float byX_, byY_;
};

// Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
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

// Relies on the empty base update: time passes and nothing on the node changes.
class Delay : public IntervalAction {
 public:
  explicit Delay(double d) : IntervalAction(d) {}
};

// Shows the frames in turn, `delay` seconds each (the target must be a sprite).
class Animate : public IntervalAction {
 public:
  // The base is initialised before frames_, so frames.size() is read before the vector is moved
  // from.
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
  // Calling an empty std::function throws, so an empty one is skipped.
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
  // The step now running; those before it have finished and had their stop hook called.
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
  // Parts that are done, so that they are not stepped or stopped again while longer ones run.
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

// Exact at the end; an eased progress may run past 1 (or below 0) on the
// way, and the value follows it there: that is the overshoot of a pop-in.
float lerp(float a, float b, float p) { return p == 1.0f ? b : a + (b - a) * p; }

// Rounds, then clamps before narrowing: an overshoot to 280 becomes 255, where a bare cast would
// wrap it to 24.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

void MoveTo::start(Node* t) { IntervalAction::start(t); from_ = t->position(); }
// Sets an absolute position computed from the start point, so any other motion made in the
// meantime is overwritten.
void MoveTo::update(float p) { target_->setPosition(lerp(from_.x, to_.x, p), lerp(from_.y, to_.y, p)); }

void MoveBy::start(Node* t) { IntervalAction::start(t); last_ = 0; }
void MoveBy::update(float p) {
  // With a delta of 100, going from progress 0.25 to 0.5 adds 25. The last progress is exactly 1,
  // so the shares add up to the whole delta; an eased progress that falls back moves the node
  // back.
  target_->setPosition(target_->position() + delta_ * (p - last_));
  last_ = p;
}

// Each hop lifts by 4 * height * frac * (1 - frac), which is 0 at both ends and equals height in
// the middle. With 2 jumps of height 40, progress 0.125 gives frac 0.25 and a lift of 30, and
// progress 0.25 gives frac 0.5 and the full 40.
Vec2 JumpBy::offsetAt(float p) const {
  float frac = std::fmod(p * static_cast<float>(jumps_), 1.0f);
  // Keeps the node on the ground line at the end and while an eased progress overshoots 1;
  // otherwise 1.1 with 2 jumps would begin a third hop.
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
  // offsetAt() reads delta_, so it must be set here, before the first update.
  delta_ = to_ - from_;
}
void JumpTo::update(float p) {
  // Uses the target itself at the end, so rounding in from_ plus the offset cannot leave the node
  // slightly off.
  target_->setPosition(p == 1.0f ? to_ : from_ + offsetAt(p));
}

void ScaleTo::start(Node* t) {
  IntervalAction::start(t);
  startX_ = t->scaleX();
  startY_ = t->scaleY();
}
void ScaleTo::update(float p) { target_->setScale(lerp(startX_, endX_, p), lerp(startY_, endY_, p)); }
void ScaleBy::start(Node* t) {
  ScaleTo::start(t);
  // Needs the start scale the base has just read. Each restart multiplies anew: a factor of 2 run
  // twice takes scale 1 to 2 and then 4.
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

void RotateTo::start(Node* t) { IntervalAction::start(t); start_ = t->rotation(); }
void RotateTo::update(float p) { target_->setRotation(lerp(start_, end_, p)); }
// The base must run first, as it reads start_. A repeated turn therefore goes on from the angle
// reached.
void RotateBy::start(Node* t) { RotateTo::start(t); end_ = start_ + by_; }

void SkewTo::start(Node* t) {
  IntervalAction::start(t);
  startX_ = t->skewX();
  startY_ = t->skewY();
}
void SkewTo::update(float p) { target_->setSkew(lerp(startX_, endX_, p), lerp(startY_, endY_, p)); }
void SkewBy::start(Node* t) {
  SkewTo::start(t);
  endX_ = startX_ + byX_;
  endY_ = startY_ + byY_;
}

void FadeTo::start(Node* t) { IntervalAction::start(t); start_ = t->opacity(); }
void FadeTo::update(float p) {
  target_->setOpacity(channel(lerp(start_, end_, p)));
}

void TintTo::start(Node* t) { IntervalAction::start(t); start_ = t->color(); }
void TintTo::update(float p) {
  auto ch = [&](uint8_t a, uint8_t b) { return channel(lerp(a, b, p)); };
  target_->setColor({ch(start_.r, end_.r), ch(start_.g, end_.g), ch(start_.b, end_.b)});
}

// Forgets the last picture, so a repeated run sets its first frame again.
void Animate::start(Node* t) { IntervalAction::start(t); shown_ = -1; }
void Animate::update(float p) {
  if (frames_.empty()) return;
  int n = static_cast<int>(frames_.size());
  // With 4 frames, progress 0.3 gives index 1. Progress 1 gives 4, one past the end, and is
  // clamped to 3; the clamp also covers eased values outside 0..1.
  int i = std::clamp(static_cast<int>(p * static_cast<float>(n)), 0, n - 1);
  if (i == shown_) return;
  shown_ = i;
  // On a target that is not a Sprite no picture is set, but the action still takes its full time.
  if (auto* s = dynamic_cast<Sprite*>(target_)) s->setPicture(frames_[i]);
}

void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
// ActionManager::update holds a shared pointer to the node during the step, so leaving the parent
// does not destroy it while this action is running.
void RemoveSelf::execute() { target_->removeFromParent(); }
void Place::execute() { target_->setPosition(p_); }

// --- composites ------------------------------------------------------------
void Sequence::start(Node* t) {
  Action::start(t);
  index_ = 0;
  // Only the first step starts here. Later ones start when reached, so they read the values their
  // predecessors left on the node.
  if (!steps_.empty()) steps_[0]->start(t);
}

// Runs as many steps as dt covers. With steps of 0.1 s and 0.5 s and dt 0.25, the first returns
// 0.15, and the second starts and advances by 0.15 in the same frame.
double Sequence::step(double dt) {
  if (steps_.empty()) { done_ = true; return dt; }
  double left = dt;
  while (true) {
    double rest = steps_[index_]->step(left);
    // A step may have removed this sequence, for instance from a callback; then neither its stop
    // hook nor any later step runs.
    if (cancelled_ || rest < 0) return -1;
    steps_[index_]->stop();
    // The stop hook can cancel the sequence too, so the check is repeated before the next step
    // starts.
    if (cancelled_) return -1;
    left = rest;
    if (++index_ == steps_.size()) break;
    steps_[index_]->start(target_);
  }
  done_ = true;
  return left;
}

// Nothing is left to do: step() has already stopped each child as it passed it.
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
  // All parts start before any of them steps, so they read the node as it was before the spawn
  // changed it.
  for (auto& p : parts_) p->start(t);
}

double Spawn::step(double dt) {
  elapsed_ += dt;
  bool all = true;
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i]) continue;
    // Each part gets the whole dt. A part's own leftover serves only as the sign that it has
    // finished.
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
  // The time left counts from the longest part: parts of 0.2 s and 0.5 s with 0.6 s elapsed leave
  // 0.1. The max is needed because a part may finish a tiny epsilon early. With no parts, the
  // whole dt is returned.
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

// Carries leftover time into the next round: with a 0.1 s inner action and dt 0.25, two rounds
// finish and the third begins with 0.05 s.
double Repeat::step(double dt) {
  double left = dt;
  // An endless repeat of a zero-length step runs once per frame, not forever.
  int guard = times_ == 0 && inner_->duration() <= 0 ? 1 : std::numeric_limits<int>::max();
  while (guard-- > 0) {
    double rest = inner_->step(left);
    if (cancelled_ || rest < 0) return -1;
    inner_->stop();
    if (cancelled_) return -1;
    ++count_;
    if (times_ != 0 && count_ >= times_) { done_ = true; return rest; }
    // The same object is used for every round, so an action's start() must reset all its progress
    // state.
    inner_->start(target_);
    left = rest;
    // The new round is started but waits for the next frame when no time is left. A zero-length
    // inner action goes on, so a finite repeat of it completes within one frame.
    if (left <= 0 && inner_->duration() > 0) return -1;
  }
  // Reached when the endless zero-length case has used its one round; the next is already started.
  return -1;
}

void Repeat::stop() {}

double Repeat::duration() const {
  // Infinity carries through the sums and maxima of enclosing composites, so they count as endless
  // too.
  if (times_ == 0) return std::numeric_limits<double>::infinity();
  return inner_->duration() * times_;
}

// --- factories ---------------------------------------------------------------
ActionPtr moveTo(double d, Vec2 to) { return std::make_shared<MoveTo>(d, to); }
ActionPtr moveBy(double d, Vec2 delta) { return std::make_shared<MoveBy>(d, delta); }
ActionPtr jumpTo(double d, Vec2 to, float h, int n) { return std::make_shared<JumpTo>(d, to, h, n); }
ActionPtr jumpBy(double d, Vec2 delta, float h, int n) { return std::make_shared<JumpBy>(d, delta, h, n); }
ActionPtr scaleTo(double d, float s) { return std::make_shared<ScaleTo>(d, s, s); }
ActionPtr scaleTo(double d, float sx, float sy) { return std::make_shared<ScaleTo>(d, sx, sy); }
ActionPtr scaleBy(double d, float s) { return std::make_shared<ScaleBy>(d, s, s); }
ActionPtr rotateTo(double d, float a) { return std::make_shared<RotateTo>(d, a); }
ActionPtr rotateBy(double d, float a) { return std::make_shared<RotateBy>(d, a); }
ActionPtr skewTo(double d, float x, float y) { return std::make_shared<SkewTo>(d, x, y); }
ActionPtr skewBy(double d, float x, float y) { return std::make_shared<SkewBy>(d, x, y); }
ActionPtr fadeTo(double d, uint8_t o) { return std::make_shared<FadeTo>(d, o); }
// Fades from the opacity the node has at start, so a node already at 255 shows no change.
ActionPtr fadeIn(double d) { return fadeTo(d, 255); }
ActionPtr fadeOut(double d) { return fadeTo(d, 0); }
ActionPtr tintTo(double d, Color3 c) { return std::make_shared<TintTo>(d, c); }
ActionPtr delay(double d) { return std::make_shared<Delay>(d); }
ActionPtr animate(std::vector<std::string> f, double dpf) { return std::make_shared<Animate>(std::move(f), dpf); }
ActionPtr call(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
ActionPtr show() { return std::make_shared<Show>(); }
ActionPtr hide() { return std::make_shared<Hide>(); }
ActionPtr removeSelf() { return std::make_shared<RemoveSelf>(); }
ActionPtr place(Vec2 p) { return std::make_shared<Place>(p); }
ActionPtr sequence(std::vector<ActionPtr> s) { return std::make_shared<Sequence>(std::move(s)); }
ActionPtr spawn(std::vector<ActionPtr> p) { return std::make_shared<Spawn>(std::move(p)); }
// Repeat takes 0 as endless, so a count of 0 is turned into one run here.
ActionPtr repeat(ActionPtr a, unsigned n) { return std::make_shared<Repeat>(std::move(a), n == 0 ? 1 : n); }
ActionPtr repeatForever(ActionPtr a) { return std::make_shared<Repeat>(std::move(a), 0); }

}  // namespace eng
