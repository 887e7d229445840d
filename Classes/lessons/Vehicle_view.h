#pragma once
// The vehicles lesson: ten vehicles.
#include "lessons/LessonScreen.h"

class Vehicle_view : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Vehicle_view>("Vehicle_view"); }
  Vehicle_view();
};
