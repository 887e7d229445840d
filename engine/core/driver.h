#pragma once
// Scripted input: fixed 1/60 s frames, and touches and keys at window
// coordinates (design units, origin bottom left). Each input is delivered and
// then one frame runs, so a tap lands in exactly one frame. The test harness
// and the headless host both drive the engine through this. Touches and keys
// given while the application is in the background are dropped.
#include <csignal>

#include "engine/base/geometry.h"

namespace eng {

class Engine;

class Driver {
 public:
  explicit Driver(Engine& engine) : engine_(engine) {}

  static constexpr double kFrame = 1.0 / 60.0;
  void frame();
  void frames(long n);
  // Runs the frames of `seconds` of game time, rounded to the nearest frame.
  void wait(double seconds);

  void down(Vec2 p);
  void move(Vec2 p);
  void up(Vec2 p);
  // Down and up in the same frame.
  void tap(Vec2 p);
  // Down, one move a frame along the line for `seconds`, up at the end.
  void drag(Vec2 from, Vec2 to, double seconds);
  void key(int code);  // released only (the back key)
  // A key pressed and released in one frame, as one keystroke.
  void stroke(int code);
  // Held down until keyUp, with a frame after each.
  void keyDown(int code);
  void keyUp(int code);
  // The application loses or regains the foreground.
  void background();
  void foreground();

  Engine& engine() const { return engine_; }
  // Once *flag is set no further frame runs (a stop asked by a signal).
  void setStopFlag(const volatile std::sig_atomic_t* flag) { stop_ = flag; }
  bool stopped() const { return stop_ && *stop_; }

 private:
  bool listening() const;
  Engine& engine_;
  const volatile std::sig_atomic_t* stop_ = nullptr;
};

}  // namespace eng
