/*
 * Lets a finger choose among picture items. The menu's touch closures look up the item under the
 * finger with itemAt, remember it weakly in selected_ and drive its selected, unselected and
 * activate. The finger may slide from item to item while the touch lasts.
 */
#include "engine/scene/menu.h"

#include "engine/scene/services.h"
#include "engine/scene/listeners.h"
#include "engine/scene/widget_util.h"

namespace eng {

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalPicture,
                                                     const std::string& pressedPicture, Callback callback) {
  auto item = std::make_shared<MenuItemImage>();
  item->callback_ = std::move(callback);
  item->setPictures(normalPicture, pressedPicture);
  return item;
}

void MenuItemImage::setPictures(const std::string& normalPicture, const std::string& pressedPicture) {
  normal_ = normalPicture;
  pressed_ = pressedPicture;
  setPicture(selected_ && !pressed_.empty() ? pressed_ : normal_);
}

void MenuItemImage::selected() {
  selected_ = true;
  if (!pressed_.empty() && pressed_ != picture()) setPicture(pressed_);
}

void MenuItemImage::unselected() {
  selected_ = false;
  if (normal_ != picture()) setPicture(normal_);
}

void MenuItemImage::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may replace the scene or remove us: keep ourselves alive.
  auto keep = shared_from_this();
  // Call a copy, since the callback may give this item a new one while it runs.
  auto callback = callback_;
  callback(this);
}

std::shared_ptr<Menu> Menu::create() {
  auto menu = std::make_shared<Menu>();
  menu->listen();
  return menu;
}

Menu::Menu() {
  SceneServices* e = SceneServices::current();
  Size win = e ? e->winSize() : Size(1024, 768);
  setPosition(win.width / 2, win.height / 2);
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
  // An item's bounding box is in its parent's space, which is the menu's, so the point is
  // converted once for all items.
  Vec2 local = toNodeSpace(world);
  auto kids = sortedChildren();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(*it);
    if (item && item->isEnabled() && item->visible() && item->boundingBox().contains(local)) return item;
  }
  return nullptr;
}

void Menu::listen() {
  auto l = std::make_shared<TouchListener>();
  l->swallow = true;
  // Null once the item is gone. The cast holds because only MenuItemImage pointers are ever stored
  // in selected_.
  auto current = [this]() { return static_cast<MenuItemImage*>(selected_.lock().get()); };
  l->onBegan = [this](const Touch& t) {
    if (!enabled_ || !shownOnScreen(this)) return false;
    MenuItemImage* item = itemAt(t.location);
    if (!item) return false;
    item->selected();
    selected_ = item->weak_from_this();
    return true;
  };
  l->onMoved = [this, current](const Touch& t) {
    MenuItemImage* now = itemAt(t.location);
    MenuItemImage* was = current();
    // Staying on one item, or off them all, changes nothing. Sliding off leaves selected_ empty
    // but keeps the touch, so sliding back on selects again.
    if (now == was) return;
    if (was) was->unselected();
    if (now) now->selected();
    selected_ = now ? now->weak_from_this() : std::weak_ptr<Node>();
  };
  l->onEnded = [this, current](const Touch& t) {
    MenuItemImage* was = current();
    // Cleared before activate, whose callback may remove this menu; the closure uses none of its
    // members after that call.
    selected_.reset();
    if (!was) return;
    was->unselected();
    // Looking the item up again skips one that was disabled or hidden while it was held.
    if (itemAt(t.location) == was) was->activate();
  };
  l->onCancelled = [this, current](const Touch&) {
    if (MenuItemImage* was = current()) was->unselected();
    selected_.reset();
  };
  addTouchListener(std::move(l));
}

}  // namespace eng
