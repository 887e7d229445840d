#pragma once
// Balloon pop: coloured balloons rise from below the screen, swaying, and a
// touch pops every balloon under the finger into pieces. No score, no end.
#include "kit/spawner.h"
#include "shell/ScreenLayer.h"

class Ballon_pop : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Ballon_pop>("Ballon_pop"); }
  Ballon_pop() : ScreenLayer(true) {}

  static constexpr float kInterval = 0.7f;  // one new balloon this often
  static constexpr float kTop = 900;        // where a balloon leaves
  static constexpr int kFirstTag = 501;

  // The balloons still in the scene, oldest first (popping ones included).
  std::vector<eng::Node*> balloons() const { return mSpawner.items(); }
  int counter() const { return mCounter; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  eng::Node* create_ballon();
  void Pop(eng::Node* balloon);

  eng::Sprite* mBack = nullptr;
  eng::Sprite* mFront = nullptr;  // drawn over the balloons
  int mCounter = kFirstTag;       // tag of the next balloon
  kit::Spawner mSpawner;
};
