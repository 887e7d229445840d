#pragma once
// A push button: a picture that shows its pressed picture while held and
// reports every touch phase. Inside a scroll view a drag that starts on the
// button scrolls the view: the press is cancelled once the finger has moved
// more than a few units, and the button never hides the touch from the view.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/sprite.h"

namespace eng {

class ScrollView;

enum class ButtonEvent { Began, Moved, Ended, Cancelled };

class Button : public Sprite {
 public:
  using Callback = std::function<void(Node* sender, ButtonEvent event)>;
  // An empty pressed picture keeps the normal one while held.
  static std::shared_ptr<Button> create(const std::string& normalPicture, const std::string& pressedPicture = "");

  void setPictures(const std::string& normalPicture, const std::string& pressedPicture);
  // Drawn 10 % larger while held (the node's own scale is not touched).
  void setPressZoom(bool on) { pressZoom_ = on; }
  bool pressZoom() const { return pressZoom_; }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  bool isHighlighted() const { return highlighted_; }
  // Over the button's picture and, inside a scroll view, inside its visible rect.
  bool hit(Vec2 world) const;

  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "button"; }

  // How far a finger may travel inside a scroll view before the press is cancelled.
  static constexpr float kScrollSlop = 5;

 private:
  void listen();
  void setHighlighted(bool on);
  void report(ButtonEvent e);
  ScrollView* enclosingView() const;

  std::string normal_, pressed_;
  Callback callback_;
  bool pressZoom_ = true;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;
};

}  // namespace eng
