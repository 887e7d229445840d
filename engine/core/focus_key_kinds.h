#pragma once
// The keys focus hears, by kind, and an arrow's direction on the screen.
#include "engine/base/geometry.h"
#include "engine/core/input.h"

namespace eng::focus {

inline bool isArrow(int code) { return code == kKeyLeft || code == kKeyRight || code == kKeyUp || code == kKeyDown; }
inline bool isNav(int code) { return isArrow(code) || code == kKeyTab || code == kKeyBackTab; }
inline bool isSelect(int code) { return code == kKeyEnter || code == kKeySpace; }

inline Vec2 direction(int code) {
  switch (code) {
    case kKeyLeft: return {-1, 0};
    case kKeyRight: return {1, 0};
    case kKeyUp: return {0, 1};
    default: return {0, -1};
  }
}

}  // namespace eng::focus
