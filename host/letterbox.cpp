#include "host/letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

PixelRect fitRect(eng::Size content, int width, int height) {
  if (content.width <= 0 || content.height <= 0 || width <= 0 || height <= 0) return {};
  // Compare the two ratios by cross-multiplying, so that a window of the
  // content's own shape is filled exactly, without a rounding bar.
  double cw = content.width, ch = content.height;
  PixelRect r;
  if (width * ch <= height * cw) {  // the window is taller: bars above and below
    r.w = width;
    r.h = std::clamp(static_cast<int>(std::lround(width * ch / cw)), 1, height);
  } else {  // the window is wider: bars left and right
    r.h = height;
    r.w = std::clamp(static_cast<int>(std::lround(height * cw / ch)), 1, width);
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

std::optional<eng::Vec2> windowToFrame(eng::Vec2 window, const PixelRect& fit, eng::Size frame, bool clamp) {
  if (fit.w <= 0 || fit.h <= 0) return std::nullopt;
  float u = (window.x - fit.x) / fit.w, v = (window.y - fit.y) / fit.h;
  if (u < 0 || u > 1 || v < 0 || v > 1) {
    if (!clamp) return std::nullopt;
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
  }
  return eng::Vec2{u * frame.width, v * frame.height};
}

eng::Size landscapeFrame(eng::Size frame) {
  if (frame.height > frame.width) return {frame.height, frame.width};
  return frame;
}

eng::Size windowOnScreen(eng::Size wanted, int usableW, int usableH) {
  if (wanted.width <= 0 || wanted.height <= 0 || usableW <= 0 || usableH <= 0) return wanted;
  // Borders and a title bar take a little of the usable area.
  float roomW = std::max(1.0f, usableW * 0.95f), roomH = std::max(1.0f, usableH * 0.92f);
  if (wanted.width <= roomW && wanted.height <= roomH) return wanted;
  float scale = std::min(roomW / wanted.width, roomH / wanted.height);
  return {std::max(1.0f, std::floor(wanted.width * scale)), std::max(1.0f, std::floor(wanted.height * scale))};
}

}  // namespace host
