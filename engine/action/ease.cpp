/*
 * Wraps a timed action so that its progress passes through a curve before it reaches the action.
 * The factories at the end go through wrap(), which builds an Ease; the Ease keeps the time and
 * hands the reshaped progress to the inner action's update(). The curves are pure functions of
 * progress.
 */
#include "engine/action/ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/log.h"

namespace eng {

// The base is initialised first, so the duration is read before inner is moved from.
Ease::Ease(IntervalPtr inner, std::function<float(float)> curve)
    : IntervalAction(inner ? inner->duration() : 0), inner_(std::move(inner)), curve_(std::move(curve)) {}

void Ease::start(Node* t) {
  IntervalAction::start(t);
  // The inner action is started and updated but never stepped, so its own elapsed time stays at 0.
  inner_->start(t);
}

// The curve may leave 0..1 on the way (back, elastic); only the end is pinned.
void Ease::update(float p) { inner_->update(p == 1.0f ? 1.0f : curve_(p)); }

namespace curve {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
}  // namespace

// Four parabolas, each shifted to its own low point: t = 0.5 falls in the second and gives
// 0.765625.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
// Overshoots to about 1.1 near t = 0.58, then settles at 1.
float backOut(float t) {
  t -= 1.0f;
  return t * t * ((kBack + 1) * t + kBack) + 1.0f;
}
float backInOut(float t) {
  const float s = kBack * 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2.0f);
}
float elasticOut(float t) {
  // At t = 1 the formula would give about 1.0005, so the ends are returned directly.
  if (t <= 0.0f || t >= 1.0f) return t;
  const float period = 0.3f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1.0f;
}
float exponentialOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float exponentialInOut(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
  return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}
float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
}  // namespace curve

namespace {
// Sequence, Spawn and Repeat are not IntervalActions, so the cast fails and they come back
// unchanged. An Ease is one, so eases can be nested.
ActionPtr wrap(ActionPtr a, std::function<float(float)> f) {
  auto inner = std::dynamic_pointer_cast<IntervalAction>(a);
  if (!inner) {
    warn("an ease needs a timed action; the action runs uneased");
    return a;
  }
  return std::make_shared<Ease>(std::move(inner), std::move(f));
}
}  // namespace

ActionPtr bounceIn(ActionPtr a) { return wrap(std::move(a), curve::bounceIn); }
ActionPtr bounceOut(ActionPtr a) { return wrap(std::move(a), curve::bounceOut); }
ActionPtr backOut(ActionPtr a) { return wrap(std::move(a), curve::backOut); }
ActionPtr backInOut(ActionPtr a) { return wrap(std::move(a), curve::backInOut); }
ActionPtr elasticOut(ActionPtr a) { return wrap(std::move(a), curve::elasticOut); }
ActionPtr exponentialOut(ActionPtr a) { return wrap(std::move(a), curve::exponentialOut); }
ActionPtr exponentialInOut(ActionPtr a) { return wrap(std::move(a), curve::exponentialInOut); }
ActionPtr sineIn(ActionPtr a) { return wrap(std::move(a), curve::sineIn); }
ActionPtr sineOut(ActionPtr a) { return wrap(std::move(a), curve::sineOut); }
ActionPtr easeOut(ActionPtr a, float rate) {
  // With rate 2, progress 0.25 becomes 0.5.
  return wrap(std::move(a), [rate](float t) { return std::pow(t, 1.0f / rate); });
}

}  // namespace eng
