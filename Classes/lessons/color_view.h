#pragma once
// The colours lesson: twelve swatches. The quiet variant: no name on the
// monitor and no pop, the swatch simply changes when the finger lifts.
#include "lessons/LessonScreen.h"

class color_view : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<color_view>("color_view"); }
  color_view();
};
