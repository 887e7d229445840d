#pragma once
// Drawing into a picture of its own (render to texture). Placed like a
// sprite (anchor 0.5); between begin() and end() every draw goes into it.
// Target pixel (0, 0) is its bottom-left corner and one design unit is
// `density` pixels across and down (1 unless asked; its content size is the
// design size),
// unless the window's transform is kept (setKeepMatrix): then it receives
// the part of the window that its virtual viewport names.
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class RenderTarget : public Node {
 public:
  static std::shared_ptr<RenderTarget> create(int widthPx, int heightPx);
  // width x height design units held at `density` pixels per unit across
  // and down (each 1 to 4), as a frame composed at that scale holds them.
  static std::shared_ptr<RenderTarget> create(int width, int height, Vec2 density);
  static std::shared_ptr<RenderTarget> create(int width, int height, float density) {
    return create(width, height, Vec2{density, density});
  }
  RenderTarget(int widthPx, int heightPx, Vec2 density = {1, 1});

  void begin();
  void beginWithClear(Color4 color);
  void end();
  // Clears the picture now, also outside begin/end (queued in the stream).
  void clear(Color4 color);
  // Draws a node with its subtree at its world transform.
  void drawNode(Node* node);

  void setKeepMatrix(bool keep) { keepMatrix_ = keep; }
  bool keepMatrix() const { return keepMatrix_; }
  // `start`: where the target's corner sits in window units; `fullRect`: the
  // window in window units; `fullViewport`: the window in pixels.
  void setVirtualViewport(Vec2 start, Rect fullRect, Rect fullViewport);

  // Writes the picture as a PNG with alpha into the writable directory when
  // the renderer next flushes. False when the name is empty.
  bool saveToFile(const std::string& name);

  // Holds the same design area at `density` pixels a unit from now on,
  // with what was drawn so far resampled into it (queued in the stream,
  // behind whatever was drawn before). Out of range: one warning, kept.
  void setDensity(Vec2 density);
  void setDensity(float density) { setDensity(Vec2{density, density}); }

  TexturePtr texture() const { return texture_; }
  int pixelWidth() const { return texture_->width; }
  int pixelHeight() const { return texture_->height; }
  Vec2 density() const { return {texture_->densityX, texture_->densityY}; }

  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "render_target"; }

 private:
  Affine view() const;

  TexturePtr texture_;
  bool keepMatrix_ = false;
  bool viewport_ = false;
  Vec2 start_;
  Rect fullRect_, fullViewport_;
  int depth_ = 0;  // begin/end nesting, so that an unbalanced end is harmless
};

}  // namespace eng
