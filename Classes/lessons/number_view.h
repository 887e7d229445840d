#pragma once
// The numbers lesson: 1 to 26, spoken and spelt.
#include "lessons/LessonScreen.h"

class number_view : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<number_view>("number_view"); }
  number_view();
};
