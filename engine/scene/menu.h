#pragma once
// A menu of picture items. The menu sits at the window centre, so item
// positions are relative to (W/2, H/2). It claims a touch only on an enabled,
// visible item, swallows it, shows that item's pressed picture while the
// finger is on it and calls the item back when the touch ends over it.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/sprite.h"

namespace eng {

class MenuItemImage : public Sprite {
 public:
  using Callback = std::function<void(Node* sender)>;
  static std::shared_ptr<MenuItemImage> create(const std::string& normalPicture,
                                               const std::string& pressedPicture, Callback callback);

  void setPictures(const std::string& normalPicture, const std::string& pressedPicture);
  const std::string& normalPicture() const { return normal_; }
  const std::string& pressedPicture() const { return pressed_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // The menu drives these; they are public for menus of one's own.
  void selected();
  void unselected();
  bool isSelected() const { return selected_; }
  void activate();

  const char* typeName() const override { return "item"; }

 private:
  std::string normal_, pressed_;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class Menu : public Node {
 public:
  static std::shared_ptr<Menu> create();
  Menu();

  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  // The enabled, visible item under a window point, topmost first.
  MenuItemImage* itemAt(Vec2 world) const;

  const char* typeName() const override { return "menu"; }

 private:
  void listen();

  bool enabled_ = true;
  std::weak_ptr<Node> selected_;
};

}  // namespace eng
