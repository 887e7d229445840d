#pragma once
// The software device behind the renderer: pixman images for textures, the
// composites themselves, and the copies kept to make repeated draws cheap
// (a tinted copy per colour; a turned or scaled picture that keeps its
// transform is resampled once and then placed with plain copies).
//
// Each draw is made ready first (kept copies, tints, pixman transforms, all
// on the calling thread), then composited. Draws into the target being
// recorded are only made ready and kept; composeBands composites them in
// horizontal bands at once, each band on its own thread with its own pixman
// images over the shared pixels (pixman images are plain data: their counts
// and cached flags change as they are used), which gives the same bytes as
// compositing them one after another.
#include <cstdint>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

typedef union pixman_image pixman_image_t;

namespace eng {

struct QuadDraw {
  Texture* target;
  const TexturePtr* texture;
  Affine m;        // texel to target pixel
  PixelRect box;   // the target pixels touched
  bool plain;      // m is a whole-pixel translation
  CompositeOp op;
  uint8_t opacity;
  Color3 tint;
  bool changing;
  // A picture scaled across and sheared up or down but never turned (the
  // title's swaying logo) may be filtered by our own loop: the same to the
  // eye as pixman's general path, several times cheaper. Off, pixman draws
  // it, bit for bit as ever.
  bool ownShear = false;
};

// Filtering a turned picture costs by the pixel, and its box is up to twice
// its area: split `box` into at most `most` horizontal bands, each only as
// wide as the picture (w x h texels under m) is there, plus a pixel for the
// filter. Returns the number of bands written to `out`.
int coverBands(const Affine& m, int w, int h, const PixelRect& box, PixelRect* out, int most);

// Samples the picture `img` through textureToTarget (texel to target pixel),
// shifted by (-dx, -dy), filtered bilinearly. False when the matrix cannot
// be inverted.
bool setTransform(pixman_image_t* img, const Affine& textureToTarget, int dx = 0, int dy = 0);

class BandPool;

class SoftwareDevice {
 public:
  SoftwareDevice();
  ~SoftwareDevice();
  SoftwareDevice(const SoftwareDevice&) = delete;
  SoftwareDevice& operator=(const SoftwareDevice&) = delete;

  // Ages the kept copies: those unused in the last frame go.
  void newFrame();
  // False when the texture has no pixels to draw into.
  bool canTarget(Texture& t);
  // Every pixel of the picture is opaque.
  bool opaque(Texture& t);

  // `argb` premultiplied; `replace` writes it instead of blending it over.
  void fill(Texture& target, const PixelRect& box, uint32_t argb, bool replace);
  void quad(const QuadDraw& q);
  // Triangles in target pixels, clipped to `clip`.
  void triangles(Texture& target, const Vec2* points, size_t count, const PixelRect& clip, uint32_t argb);

  // From now on draws into `target` are kept for composeBands, to run in up
  // to `bands` bands on `pool` (null: one thread); draws into anything else
  // compose the kept ones first, then run at once. Null target: stop
  // recording (after composing what was kept).
  void record(Texture* target, BandPool* pool, int bands);
  // Composites the kept draws, in their order, into the recorded target.
  void composeBands();

 private:
  struct State;
  struct Across;
  struct Op;
  struct Band;
  struct Shear;
  void settle(const Texture& target);
  void submit(Op& op, Texture& target);
  bool prepareSheared(const QuadDraw& q, Op& op);
  static void runOp(const State& s, const Op& op, Band& band);
  std::unique_ptr<State> s_;
};

}  // namespace eng
