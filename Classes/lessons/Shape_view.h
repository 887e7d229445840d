#pragma once
// The shapes lesson: twelve shapes.
#include "lessons/LessonScreen.h"

class Shape_view : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Shape_view>("Shape_view"); }
  Shape_view();
};
