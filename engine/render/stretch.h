#pragma once
// Pictures of the frame as a player sees them. The frame buffer holds the
// design area; a window stretches it over its whole surface (exact fit), so a
// wide window widens everything. Saved pictures do the same.
#include "engine/render/texture.h"

namespace eng {

// The size to save a design-sized frame at, shown in a w x h window: the
// window's aspect ratio, and no smaller than the frame buffer on either axis,
// so no design pixel is lost (16:9 gives 1365 x 768; 4:3 keeps 1024 x 768).
// Each side stays within kMaxPictureSide. A window without area keeps the
// buffer's size.
struct PictureSize {
  int width = 0, height = 0;
};
PictureSize shownSize(int bufferW, int bufferH, int windowW, int windowH);

// `from` resampled (bilinear) to w x h; a plain copy when the size is the same.
Texture stretched(const Texture& from, int w, int h);

}  // namespace eng
