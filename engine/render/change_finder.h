#pragma once
// Which parts of the frame changed since the last one shown, as boxes in
// the frame's pixels, so that a present redraws (and scales) only those.
// Rows are compared in bands; each band's box spans its changed columns.
#include <cstdint>
#include <vector>

#include "engine/render/scaler.h"
#include "engine/render/texture.h"

namespace eng {

class ChangeFinder {
 public:
  // Takes the whole frame as the last one shown.
  void take(const Texture& frame);
  // The boxes (in the frame's pixels) that differ from the last frame
  // shown, with the last frame brought up to date. The frame must have the
  // size of the one taken.
  std::vector<PixelBox> changes(const Texture& frame);

 private:
  static constexpr int kBand = 16;
  std::vector<uint32_t> last_;
};

}  // namespace eng
