#pragma once
// Whether a point lies on a drawn (non-transparent) pixel of a sprite. The
// sprite is drawn, shifted so the point lands on the window's bottom-left
// pixel, into one shared 1 x 1 render target, and that pixel is read back.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/all.h"
#include "engine/scene/render_target.h"

// Reads one pixel of the bound target from inside the command stream, so the
// read sees everything queued before it.
class HitDetectHelperNode : public eng::Node {
 public:
  static std::shared_ptr<HitDetectHelperNode> create(eng::Vec2 pixelPoint);
  explicit HitDetectHelperNode(eng::Vec2 pixelPoint) : mPixelPoint(pixelPoint) {}

  void reset();
  bool getPixelRead() const { return mPixelRead; }
  void setPixelRead(bool read) { mPixelRead = read; }
  eng::Vec2 getPixelPoint() const { return mPixelPoint; }
  void setPixelPoint(eng::Vec2 p) { mPixelPoint = p; }
  // Byte i of the pixel (0 red, 1 green, 2 blue, 3 alpha); 0 with a warning
  // when nothing was read yet or i is not a byte of it.
  uint8_t getPixelValue(int i) const;

  // Queues readPixel after whatever was drawn before this node.
  void draw(eng::Renderer& r, const eng::Affine& world) override;
  void readPixel();

 private:
  std::array<uint8_t, 4> mBuffer{};
  bool mPixelRead = false;
  eng::Vec2 mPixelPoint;
};

class HitDetectHelper {
 public:
  // `point` is in the sprite's own space (origin at its bottom-left corner).
  // A sprite keeps its scale, so the texel tested is the one at point / scale.
  static bool hitTest(eng::Sprite* sprite, eng::Vec2 point);

 private:
  static void prepare();

  // Made on first use and kept: no allocation per test after that.
  static std::shared_ptr<eng::RenderTarget> _sharedRenderTexture;
  static std::shared_ptr<HitDetectHelperNode> _helperNode;
};
