#pragma once
// The equation quiz: drag the tile with the result into the "?" box; the
// row slides down and is read aloud, then a fresh equation of the same kind
// (LevelNo 1 adds, 4 subtracts, from as much as 10).
#include "math/AnswerScreen.h"

class Quiz : public AnswerScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Quiz>("Quiz"); }
  Quiz();

 protected:
  std::shared_ptr<eng::Scene> freshScene() override { return createScene(); }
};
