#pragma once
// The body-parts lesson: a body with blinking eyes in the middle and twelve
// part buttons around it. Touching a part says its name and wobbles it.
#include <array>

#include "shell/ScreenLayer.h"

class body_part : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene() { return makeScene<body_part>("body_part"); }
  body_part() : ScreenLayer(true) {}

  eng::Sprite* eyes() const { return mEyes; }
  eng::Sprite* part(int k) const { return mParts.at(k - 1); }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void wobble(eng::Sprite* part);

  eng::Sprite* mEyes = nullptr;
  std::array<eng::Sprite*, 12> mParts{};
};
