#pragma once
// The overlay every activity carries in its top-left corner: a gear that
// unfolds level (leave), sound (mute or unmute) and share (a picture of the
// screen).
#include <memory>

#include "engine/all.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

class SettingPanel : public eng::Layer {
 public:
  static std::shared_ptr<SettingPanel> create();

  void menuItemFunction(eng::Node* sender);
  bool isOpen() const { return mOpen == 1; }

 private:
  void setUp();
  void pulse(eng::Node* item);
  void unfold();
  void fold();
  void flipSound();
  void share();

  eng::Menu* mMenu = nullptr;
  eng::MenuItemImage* mGear = nullptr;
  eng::MenuItemImage* mLevel = nullptr;
  eng::MenuItemImage* mSound = nullptr;
  eng::MenuItemImage* mShare = nullptr;
  eng::Sprite* mTray = nullptr;  // the shelf under the unfolded row
  int mOpen = 0;
  float mScale = 1;  // (fx + fy) / 2
  float mScaleX = 1, mScaleY = 1;
};
