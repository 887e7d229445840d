/*
 * Two plain 8-bit colour values, compared channel by channel; by default Color3 is white, while
 * Color4 is black with zero alpha.
 */
#pragma once
#include <cstdint>

namespace eng {

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3&) const = default;
  static constexpr Color3 white() { return {255, 255, 255}; }
  static constexpr Color3 black() { return {0, 0, 0}; }
  static constexpr Color3 gray() { return {166, 166, 166}; }
};

struct Color4 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color4&) const = default;
};

}  // namespace eng
