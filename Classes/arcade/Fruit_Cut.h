#pragma once
// Fruit cut: fruits and now and then a bomb are thrown up from below; a swipe
// across a fruit cuts it in two with a splash, across the bomb it makes a
// blast and shakes the screen. A white trail follows the finger.
#include "kit/spawner.h"
#include "shell/ScreenLayer.h"

class Fruit_Cut : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Fruit_Cut>("Fruit_Cut"); }
  Fruit_Cut() : ScreenLayer(true) {}

  static constexpr float kInterval = 0.7f;  // one new object this often
  static constexpr float kCutLength = 120;  // a cut needs a swipe longer than this
  static constexpr int kFirstTag = 101;
  static constexpr int kBomb = 11;

  // The thrown objects still in the scene, oldest first.
  std::vector<eng::Node*> objects() const { return mSpawner.items(); }
  eng::Sprite* background() const { return mBg; }
  eng::MotionStreak* trail() const { return mTrail; }
  int counter() const { return mCounter; }

 protected:
  void build() override;
  bool squeezeLast() const override { return true; }
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  eng::Node* AddFruit();
  void Cut(eng::Node* object);
  void Blast(eng::Vec2 at);
  void Halves(int k, eng::Vec2 at, float rotation);

  eng::Sprite* mBg = nullptr;  // also the slice sound's busy timer
  eng::MotionStreak* mTrail = nullptr;
  eng::Vec2 mCutStart;
  int mCounter = kFirstTag;  // tag of the next object
  kit::Spawner mSpawner;
};
