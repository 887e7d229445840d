#pragma once
// The fruits lesson: ten fruits.
#include "lessons/LessonScreen.h"

class Fruit_view : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Fruit_view>("Fruit_view"); }
  Fruit_view();
};
