#pragma once
// The scale a window composes its frames at: the screen's own (its pixels
// over the design size), unless a frame at that scale costs more than one
// core can give. Then the scale steps down, frame by frame, never below 1,
// and goes back up once the screen is still or frames are cheap again.
namespace host {

// The screen's scale for a picture area of fitW x fitH pixels showing a
// design area of designW x designH: in quarter steps (the present then
// scales by what is left, within an eighth either way), 1 to 4.
float screenScale(int fitW, int fitH, int designW, int designH);

class ScaleChooser {
 public:
  // The milliseconds a frame may take to compose, leaving the rest of the
  // 1/60 s for the present and the event loop.
  explicit ScaleChooser(double budgetMs = 9.0) : budget_(budgetMs) {}
  // The scale for the next frame, after one composed at `current` took `ms`
  // (`drew`: whether it drew at all; a still screen draws nothing).
  float next(float target, float current, double ms, bool drew);

 private:
  double budget_;
  double cost_ = 0;     // smoothed milliseconds of a drawn frame at `current`
  int over_ = 0;        // drawn frames in a row over the budget
  int cheap_ = 0;       // drawn frames in a row cheap enough to step up
  int still_ = 0;       // frames in a row that drew nothing
};

}  // namespace host
