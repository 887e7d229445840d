/*
 * Runs the engine for a number of fixed steps and reports the mean and worst wall time in
 * milliseconds. Touches are queued before the frame they belong to.
 */
#include "host/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/engine.h"

namespace host {

FrameTimes measureFrames(eng::Engine& engine, int frames, bool paint, const std::function<void()>& present) {
  using Clock = std::chrono::steady_clock;
  const eng::Vec2 centre{512, 384};
  auto at = [&](int i) {
    double a = i * 0.1;
    // Radius 150 around the centre: at(0) is (662, 384), and with 0.1 radian a step a full circle
    // takes about 63 frames.
    return eng::Vec2{centre.x + 150 * static_cast<float>(std::cos(a)), centre.y + 150 * static_cast<float>(std::sin(a))};
  };
  if (paint) engine.input().queueTouch(eng::TouchPhase::Began, at(0));
  FrameTimes t;
  double total = 0;
  for (int i = 1; i <= frames; ++i) {
    if (paint) engine.input().queueTouch(eng::TouchPhase::Moved, at(i));
    // Started after the touch is queued, so queueing is not timed.
    auto start = Clock::now();
    engine.frame(1.0 / 60);
    if (present && engine.frameChanged()) present();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    t.worstMs = std::max(t.worstMs, ms);
  }
  if (paint) {
    engine.input().queueTouch(eng::TouchPhase::Ended, at(frames));
    // The lifting frame runs outside the timed loop and counts in neither figure.
    engine.frame(1.0 / 60);
  }
  t.meanMs = frames > 0 ? total / frames : 0;
  return t;
}

}  // namespace host
