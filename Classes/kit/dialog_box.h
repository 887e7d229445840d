#pragma once
// The game's own box: a card over the running scene with a title, a few
// lines and big buttons. While it is open it takes every touch and key, so
// the screen below cannot be played by accident; the back key presses the
// `back` button and Enter the `enter` button. One box at a time: a new one
// replaces the open one. Pressing a button closes the box, then runs it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/scene.h"

namespace eng {
class Sprite;
}

namespace kit {

inline constexpr int kBoxZ = 10000;  // above everything a screen puts up

struct BoxButton {
  std::string text;
  eng::Color3 colour{67, 160, 71};
  std::function<void()> pressed;  // may be empty: the button only closes
  std::optional<bool> rightToLeft = std::nullopt;  // its word's own direction; unset: the language's
};

struct BoxContent {
  std::string title;
  std::vector<std::string> lines;
  std::vector<BoxButton> buttons;  // in reading order (right to left in such a language)
  int enter = 0;                   // the button Enter presses
  int back = -1;                   // the button the back key presses (-1: the last)
  double closeAfter = 0;           // seconds until it closes by itself; 0: never
  int perRow = 0;                  // buttons a row, rows top down; 0: one row
  int pathLine = -1;               // the line that is a folder's path: left to right in every language
};

class DialogBox : public eng::Layer {
 public:
  // Opens the box on the running scene; null without one.
  static DialogBox* show(BoxContent content);
  // The box open on the running scene, or null.
  static DialogBox* open();

  const BoxContent& content() const { return content_; }
  // Closes the box and runs button i (out of range: only closes).
  void press(int index);
  void close();
  // The button sprites, in the order of content().buttons (tests tap them).
  const std::vector<eng::Sprite*>& buttons() const { return buttons_; }

  const char* typeName() const override { return "layer"; }

 private:
  void build();
  int buttonAt(eng::Vec2 world) const;

  BoxContent content_;
  eng::Node* card_ = nullptr;
  std::vector<eng::Sprite*> buttons_;
  int held_ = -1;
};

}  // namespace kit
