#pragma once
// The animals lesson: ten animals, the name beside the picture.
#include "lessons/LessonScreen.h"

class Animal_View : public LessonScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Animal_View>("Animal_View"); }
  Animal_View();
};
