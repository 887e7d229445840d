/*
 * Plays scripted touches and keys by queueing them in the engine's input and then running frames
 * of a fixed length. Input is dropped while the engine is not animating, but the frame is still
 * asked for. Once stopped() is true, no more frames run.
 */
#include "engine/core/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {

// In the background the game runs no frames: a touch then would wait in the
// queue and land, with every other one, in the first frame back.
bool Driver::listening() const { return engine_.animating(); }

void Driver::frame() {
  if (!stopped()) engine_.frame(kFrame);
}

void Driver::frames(long n) {
  for (long i = 0; i < n && !stopped(); ++i) frame();
}

// Rounds to whole frames: 0.5 seconds is 30, and 0.008 is none.
void Driver::wait(double seconds) { frames(std::lround(seconds * 60.0)); }

void Driver::down(Vec2 p) {
  if (listening()) engine_.input().queueTouch(TouchPhase::Began, p);
  frame();
}

void Driver::move(Vec2 p) {
  if (listening()) engine_.input().queueTouch(TouchPhase::Moved, p);
  frame();
}

void Driver::up(Vec2 p) {
  if (listening()) engine_.input().queueTouch(TouchPhase::Ended, p);
  frame();
}

void Driver::tap(Vec2 p) {
  // Both phases are queued before a single frame, while down followed by up takes two.
  if (listening()) {
    engine_.input().queueTouch(TouchPhase::Began, p);
    engine_.input().queueTouch(TouchPhase::Ended, p);
  }
  frame();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  down(from);
  // At least one step, so the division below is never by zero. A drag of 0.1 seconds makes 6
  // moves, 8 frames with the press and release.
  long n = std::max(1L, std::lround(seconds * 60.0));
  for (long i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  up(to);
}

void Driver::key(int code) {
  if (listening()) engine_.input().queueKey(code);
  frame();
}

void Driver::stroke(int code) {
  if (listening()) {
    engine_.input().queueKeyPress(code);
    engine_.input().queueKey(code);
  }
  frame();
}

void Driver::keyDown(int code) {
  if (listening()) engine_.input().queueKeyPress(code);
  frame();
}

void Driver::keyUp(int code) {
  if (listening()) engine_.input().queueKey(code);
  frame();
}

void Driver::background() {
  if (Application* app = engine_.application()) app->onEnterBackground();
  frame();
}

void Driver::foreground() {
  if (Application* app = engine_.application()) app->onEnterForeground();
  frame();
}

}  // namespace eng
