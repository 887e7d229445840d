/*
 * Compares each frame with a kept copy of the last one and updates that copy in the same pass, so
 * asking again with an unchanged frame gives no boxes.
 */
#include "engine/render/change_finder.h"

#include <algorithm>
#include <cstring>

namespace eng {

void ChangeFinder::take(const Texture& frame) {
  last_.assign(frame.pixels.begin(), frame.pixels.begin() + size_t(frame.width) * frame.height);
}

std::vector<PixelBox> ChangeFinder::changes(const Texture& frame) {
  std::vector<PixelBox> out;
  const int w = frame.width;
  for (int band = 0; band < frame.height; band += kBand) {
    int x0 = w, x1 = 0, y0 = -1, y1 = 0;
    for (int y = band; y < std::min(band + kBand, frame.height); ++y) {
      const uint32_t* now = frame.pixels.data() + size_t(y) * w;
      uint32_t* was = last_.data() + size_t(y) * w;
      if (std::memcmp(now, was, size_t(w) * 4) == 0) continue;
      // The rows are known to differ, so both scans stop without a bounds check: if only pixels 3
      // and 7 changed, a is 3 and b is 8.
      int a = 0, b = w;
      while (now[a] == was[a]) ++a;
      while (now[b - 1] == was[b - 1]) --b;
      std::memcpy(was + a, now + a, size_t(b - a) * 4);
      x0 = std::min(x0, a);
      x1 = std::max(x1, b);
      if (y0 < 0) y0 = y;
      y1 = y + 1;
    }
    if (y0 < 0) continue;
    PixelBox box{x0, y0, x1 - x0, y1 - y0};
    // A change that runs on from the band above joins its box when their
    // columns overlap, so the filter's margin is not drawn twice.
    if (!out.empty()) {
      PixelBox& prev = out.back();
      // Touching needs a change in the last row above and the first row here: rows 10 to 15 and 16
      // to 19 join as y 10, height 10.
      if (prev.y + prev.h == box.y && prev.x < x1 && x0 < prev.x + prev.w) {
        int px0 = std::min(prev.x, x0), px1 = std::max(prev.x + prev.w, x1);
        prev = {px0, prev.y, px1 - px0, y1 - prev.y};
        continue;
      }
    }
    out.push_back(box);
  }
  return out;
}

}  // namespace eng
