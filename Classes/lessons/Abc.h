#pragma once
// The alphabet lesson: 26 letters and their objects; tapping the monitor
// says the letter's phrase ("A for apple") with a wiggle.
#include "lessons/LessonScreen.h"

class Abc : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Abc>("Abc"); }
  Abc();
};
