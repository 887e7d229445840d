#pragma once
// The listeners a node attaches for touches and keys (core/input.h says who
// is asked, and in which order).
#include <functional>

#include "engine/base/geometry.h"

namespace eng {

struct Touch {
  Vec2 location;          // design units, origin bottom left
  Vec2 previousLocation;
  Vec2 startLocation;
};

struct TouchListener {
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallow = false;
  bool enabled = true;
};

struct KeyListener {
  std::function<void(int code)> onReleased;
  // A swallowing listener keeps the keys it hears from the listeners below.
  bool swallow = false;
  bool enabled = true;
};

constexpr int kKeyBack = 6;
constexpr int kKeyEnter = 66;

}  // namespace eng
