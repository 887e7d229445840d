#pragma once
// The car run: an endless drive. The car stays at the left while mountains
// and two garden strips scroll past; fruit floats high up and obstacles stand
// on the road. A tap jumps, a second tap during the jump jumps higher; fruit
// is caught by passing near it, and each obstacle has its own crash.
#include <array>
#include <vector>

#include "kit/spawner.h"
#include "shell/ScreenLayer.h"

class Car_Run : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<Car_Run>("Car_Run"); }
  Car_Run() : ScreenLayer(true) {}

  // An item's kind is its opacity; a handled item is neither caught nor hit again.
  static constexpr uint8_t kFruit = 255, kObstacleA = 254, kObstacleB = 253, kObstacleC = 252, kHandled = 250;
  static constexpr int kFullSpeed = 9, kSlowSpeed = 5;

  eng::Sprite* car() const { return mCar; }
  eng::Sprite* catchPoint() const { return mCatch; }
  eng::Sprite* lights() const { return mLights; }
  eng::Sprite* wheel(int k) const { return mWheels.at(k); }
  eng::Sprite* jumpTimer() const { return mSky1; }
  // The three copies of each scrolling strip, left to right at the start.
  const std::array<eng::Sprite*, 3>& mountains() const { return mMountains; }
  const std::array<eng::Sprite*, 3>& gardenBack() const { return mGardenA; }
  const std::array<eng::Sprite*, 3>& gardenFront() const { return mGardenB; }
  int speed() const { return mSpeed; }
  // The items still in the scene, oldest first.
  std::vector<eng::Node*> items() const { return mItems.items(); }

 protected:
  void build() override;
  void onTouchEnded(eng::Vec2 p) override { Jump(); }
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void placeStrip(std::array<eng::Sprite*, 3>& copies, const char* pattern, bool byOwnWidth);
  eng::Node* PutFruit();
  float nextItemWait();
  void MoveBackgroun();
  void Crash(eng::Node* item);
  void SetSpeed() { mSpeed = kFullSpeed; }
  void Jump();
  bool offWindowLeft(const eng::Node* item) const;

  int mSpeed = kFullSpeed;
  int mItemCounter = 1;
  kit::Spawner mItems;

  eng::Sprite* mSky1 = nullptr;  // its running actions are the jump's busy timer
  eng::Sprite* mCar = nullptr;
  eng::Sprite* mCatch = nullptr;
  eng::Sprite* mLights = nullptr;
  std::array<eng::Sprite*, 2> mWheels{};
  std::array<eng::Sprite*, 3> mMountains{};
  std::array<eng::Sprite*, 3> mGardenA{};
  std::array<eng::Sprite*, 3> mGardenB{};
};
