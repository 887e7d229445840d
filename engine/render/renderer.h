#pragma once
// Placeholder until the software device lands: accepts the calls the core
// makes and draws nothing.
#include <cstdint>

#include "engine/base/color.h"

namespace eng {

class Renderer {
 public:
  void setFrameBufferSize(int w, int h) { width_ = w; height_ = h; }
  int width() const { return width_; }
  int height() const { return height_; }
  void beginFrame() {}
  void endFrame() {}
  // Covers the whole bound target with a colour at the given opacity.
  void fillWindow(Color3, uint8_t) {}

 private:
  int width_ = 1024, height_ = 768;
};

}  // namespace eng
