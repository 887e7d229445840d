#pragma once
// Eases reshape the progress of a timed action. A curve may leave 0..1 on
// the way (back, elastic): the value overshoots its target and settles,
// opacity and colour stay within 0..255, and the last update is still 1.
#include <functional>

#include "engine/action/action.h"

namespace eng {

using EaseCurve = float (*)(float);

class Ease : public IntervalAction {
 public:
  Ease(IntervalPtr inner, std::function<float(float)> curve);
  void start(Node* t) override;
  void update(float p) override;
  void stop() override { inner_->stop(); }

 private:
  IntervalPtr inner_;
  std::function<float(float)> curve_;
};

namespace curve {
float bounceIn(float t);
float bounceOut(float t);
float backOut(float t);
float backInOut(float t);
float elasticOut(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
}  // namespace curve

// Each takes a timed action (not a composite) and returns it eased.
ActionPtr bounceIn(ActionPtr a);
ActionPtr bounceOut(ActionPtr a);
ActionPtr backOut(ActionPtr a);
ActionPtr backInOut(ActionPtr a);
ActionPtr elasticOut(ActionPtr a);
ActionPtr exponentialOut(ActionPtr a);
ActionPtr exponentialInOut(ActionPtr a);
ActionPtr sineIn(ActionPtr a);
ActionPtr sineOut(ActionPtr a);
// Rate-based ease out: progress t becomes t to the power 1 / rate.
ActionPtr easeOut(ActionPtr a, float rate);

}  // namespace eng
