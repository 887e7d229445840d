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
// The keys the focus highlight answers to (core/focus.h); the host maps the
// keyboard and game controllers onto these.
constexpr int kKeyUp = 19, kKeyDown = 20, kKeyLeft = 21, kKeyRight = 22;
constexpr int kKeyTab = 61, kKeySpace = 62;
constexpr int kKeyBackTab = 161;              // Shift+Tab
constexpr int kKeyDigit1 = 8;                 // digits 1..9 are 8..16
constexpr int keyDigit(int n) { return kKeyDigit1 + n - 1; }

}  // namespace eng
