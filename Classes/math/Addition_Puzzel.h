#pragma once
// The addition puzzle: the equation with a "?" box, two groups of objects
// that show the two numbers, and three tiles to answer with. Tapping objects
// counts them aloud with a floating number; the count starts again 4 s after
// the last counting tap. LevelNo 1 adds, 4 subtracts.
#include <vector>

#include "math/AnswerScreen.h"

class Addition_Puzzel : public AnswerScreen {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Addition_Puzzel>("Addition_Puzzel"); }
  Addition_Puzzel();

  void Reset();

  int count() const { return mCount; }
  const std::vector<eng::Sprite*>& group(int g) const { return g == 1 ? mGroup1 : mGroup2; }
  bool solved() const { return background()->tag() == 1; }

 protected:
  std::shared_ptr<eng::Scene> freshScene() override { return createScene(); }
  void buildMore() override;
  bool refusesTouches() const override { return solved(); }
  void onTap(eng::Vec2 p) override;
  void onSolved() override;
  void focusMore(kit::Focusables& f) override;

 private:
  struct Object {
    eng::Sprite* sprite;
    float scale;  // its full size once popped up
  };
  void addGroup(int g, int n);
  void count(const Object& o);

  std::vector<Object> mObjects;  // group 1, then group 2: the counting order
  std::vector<eng::Sprite*> mGroup1, mGroup2;
  int mCount = 0;
};
