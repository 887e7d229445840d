/*
 * Turns touches on a sprite into a held state and ButtonEvent callbacks. The closures that listen
 * installs at creation drive it: a press that is accepted sets tracking_, and the later phases do
 * nothing unless that flag is set. setHighlighted swaps the picture, and draw reads the same
 * highlight flag for the zoom.
 */
#include "engine/scene/button.h"

#include "engine/scene/listeners.h"
#include "engine/render/renderer.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/widget_util.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& normalPicture, const std::string& pressedPicture) {
  auto b = std::make_shared<Button>();
  b->setPictures(normalPicture, pressedPicture);
  b->listen();
  return b;
}

void Button::setPictures(const std::string& normalPicture, const std::string& pressedPicture) {
  normal_ = normalPicture;
  pressed_ = pressedPicture;
  setPicture(highlighted_ && !pressed_.empty() ? pressed_ : normal_);
}

void Button::setEnabled(bool on) {
  enabled_ = on;
  if (!on) setHighlighted(false);
}

void Button::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  noteChange();  // the press zoom
  const std::string& want = on && !pressed_.empty() ? pressed_ : normal_;
  if (want != picture()) setPicture(want);
}

ScrollView* Button::enclosingView() const {
  for (Node* p = parent(); p; p = p->parent())
    if (auto* v = dynamic_cast<ScrollView*>(p)) return v;
  return nullptr;
}

bool Button::hit(Vec2 world) const {
  if (!overContent(this, world)) return false;
  ScrollView* view = enclosingView();
  return !view || view->containsWorld(world);
}

void Button::report(ButtonEvent e) {
  if (!callback_) return;
  auto keep = shared_from_this();  // the callback may remove us
  // Call a copy: the callback may set another callback on this button, which would destroy the
  // function while it runs.
  auto callback = callback_;
  callback(this, e);
}

void Button::listen() {
  auto l = std::make_shared<TouchListener>();
  // A raw pointer, because a shared one captured by the listener's own closure would keep the
  // listener alive for good.
  TouchListener* self = l.get();
  l->onBegan = [this, self](const Touch& t) {
    if (!enabled_ || !shownOnScreen(this) || !hit(t.location)) return false;
    // Inside a scroll view the view must see the touch too.
    self->swallow = enclosingView() == nullptr;
    tracking_ = true;
    setHighlighted(true);
    report(ButtonEvent::Began);
    return true;
  };
  l->onMoved = [this](const Touch& t) {
    if (!tracking_) return;
    // Measured from where the touch began, so slow drift adds up. From (100, 100), a finger at
    // (103, 104) is exactly 5 away and keeps the press; (100, 106) cancels it.
    if (enclosingView() && t.location.distance(t.startLocation) > kScrollSlop) {
      tracking_ = false;
      setHighlighted(false);
      report(ButtonEvent::Cancelled);
      return;
    }
    setHighlighted(hit(t.location));
    report(ButtonEvent::Moved);
  };
  l->onEnded = [this](const Touch& t) {
    if (!tracking_) return;
    tracking_ = false;
    // A button disabled during the press reports Cancelled even with the finger still over it.
    bool over = hit(t.location) && enabled_;
    setHighlighted(false);
    report(over ? ButtonEvent::Ended : ButtonEvent::Cancelled);
  };
  l->onCancelled = [this](const Touch&) {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    report(ButtonEvent::Cancelled);
  };
  addTouchListener(std::move(l));
}

void Button::draw(Renderer& r, const Affine& world) {
  if (!highlighted_ || !pressZoom_) {
    Sprite::draw(r, world);
    return;
  }
  Size s = contentSize();
  float cx = s.width / 2, cy = s.height / 2, k = 1.1f;
  // The offset c - k * c keeps the centre still: at width 100 it is 50 - 55 = -5, so the picture
  // spans -5 to 105.
  Sprite::draw(r, world * Affine{k, 0, 0, k, cx - k * cx, cy - k * cy});
}

}  // namespace eng
