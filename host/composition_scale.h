#pragma once
// The scale a window composes its frames at: the screen's own on each axis
// (its pixels over the design size), unless a frame at that scale costs more
// than one core can give. Then the scale steps down, frame by frame, never
// below 1, and goes back up once the screen is still or frames are cheap
// again.
#include "engine/base/geometry.h"

namespace host {

// The screen's scale across and down for a picture area of fitW x fitH
// pixels showing a design area of designW x designH: the frame then has the
// area's own size and is shown pixel for pixel. Each is 1 to 4: a window
// smaller than the design size shows a frame composed at 1, scaled down.
eng::Vec2 screenScale(int fitW, int fitH, int designW, int designH);

// The scale on each axis while the chooser holds the larger one at `level`
// (the screen's own, `target`, or less while frames cost too much): both
// lowered alike, neither below 1.
eng::Vec2 atLevel(eng::Vec2 target, float level);

class ScaleChooser {
 public:
  // The milliseconds a frame may take to compose, leaving the rest of the
  // 1/60 s for the present and the event loop.
  explicit ScaleChooser(double budgetMs = 9.0) : budget_(budgetMs) {}
  // The scale for the next frame, after one composed at `current` took `ms`
  // (`drew`: whether it drew at all; a still screen draws nothing). The
  // scales are the larger axis's (see atLevel); `target` is the screen's.
  float next(float target, float current, double ms, bool drew);

 private:
  double budget_;
  double cost_ = 0;     // smoothed milliseconds of a drawn frame at `current`
  int over_ = 0;        // drawn frames in a row over the budget
  int cheap_ = 0;       // drawn frames in a row cheap enough to step up
  int still_ = 0;       // frames in a row that drew nothing
};

}  // namespace host
