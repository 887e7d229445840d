#pragma once
// Times whole frames of a running game as a host shows them: each frame
// runs, is drawn, and is handed to `present`. The browser build and the
// native benchmark measure with the same code, so their times compare.
#include <functional>

namespace eng {
class Engine;
}

namespace host {

struct FrameTimes {
  double meanMs = 0;
  double worstMs = 0;
};

// `frames` frames of 1/60 s. With `paint`, a finger goes round a circle in
// the middle of the screen, one move a frame (and lifts at the end).
FrameTimes measureFrames(eng::Engine& engine, int frames, bool paint, const std::function<void()>& present);

}  // namespace host
