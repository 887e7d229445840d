#pragma once
// The command stream. Draws are queued in order and run by flush() (the end
// of a frame flushes too). Every draw goes to the target that was bound when
// it was queued: the frame buffer, or a render target between its begin and
// end. Coordinates handed in are design units (origin bottom left, y up); the
// bound target's view turns them into its pixels (rows top first).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace eng {

enum class CompositeOp : uint8_t {
  Over,   // premultiplied source over
  Erase,  // source zero, destination one minus source alpha
  Add,    // source plus destination (glowing particles)
};

// Pixels [x0, x1) x [y0, y1), rows top first.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect intersect(const PixelRect& o) const;
};

// How a textured draw looks; the defaults draw the picture as it is.
struct DrawStyle {
  uint8_t opacity = 255;
  Color3 tint = Color3::white();
  CompositeOp op = CompositeOp::Over;
  bool flippedY = false;
  // Tint and transform change from draw to draw (particles): composite
  // directly, keeping no tinted or transformed copy of the picture.
  bool changing = false;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- the frame buffer (premultiplied ARGB) --------------------------------
  // The design size w x h; the buffer holds it at the composition scale.
  void setFrameBufferSize(int w, int h);
  // Pixels per design unit of the frame buffer, across and down (each 1 to
  // 4; default 1): positions stay design units, only the pixels composed
  // change. A frame composed at the window's own size on each axis is shown
  // pixel for pixel; letters and 2x pictures then keep their own sharpness.
  void setScale(Vec2 s);
  void setScale(float s) { setScale(Vec2{s, s}); }
  Vec2 scale() const { return scale_; }
  // Whether the frame is composed at its design size.
  bool atScale1() const { return scale_ == Vec2{1, 1}; }
  // The frame buffer in pixels, and the design size it holds.
  int width() const;
  int height() const;
  int designWidth() const { return designW_; }
  int designHeight() const { return designH_; }
  // Binds the frame buffer and queues clearing it to opaque black.
  void beginFrame();
  // Flushes the frame; frameBuffer() then holds it for the host.
  void endFrame();
  const Texture& frameBuffer() const { return *frame_; }
  // Flushes, then writes the frame buffer as a PNG. False (one warning) on failure.
  bool saveFrame(const std::string& path);
  // The same, stretched to w x h as a window of that shape shows it.
  bool saveFrame(const std::string& path, int w, int h);

  // --- drawing into the bound target ----------------------------------------
  // Covers the whole bound target with a colour at the given opacity.
  void fillWindow(Color3 color, uint8_t alpha);
  // Replaces every pixel of the bound target (straight RGBA).
  void clear(Color4 color);
  // The picture with its pixel size as content rectangle, placed by `world`
  // (node space to design units).
  void drawTexture(const TexturePtr& texture, const Affine& world, const DrawStyle& style = {});
  // Solid triangles (three points each, node space), antialiased edges.
  void drawTriangles(const Vec2* points, size_t count, const Affine& world, Color4 color);
  // Runs fn inside the stream, after everything queued before it.
  void addCustom(std::function<void()> fn);
  // Runs the queued commands now. A flush from inside a command does nothing.
  void flush();
  bool flushing() const { return flushing_; }
  // A frame buffer of kBandedPixels or more is composed in `n` horizontal
  // bands at once, on worker threads beside the caller (0: the default,
  // defaultBandCount(); 1: one thread). Each band runs the frame's draws
  // clipped to its rows, so the frame is the same to the byte; custom
  // commands and draws into render targets run alone, in their turn.
  void setBands(int n);
  static constexpr int kBandedPixels = 1'500'000;
  size_t queued() const;

  // One straight RGBA pixel of the bound target, (0, 0) = bottom left: the
  // target of the running command during a flush, else the last one bound.
  // Outside the target: all zero.
  Color4 readPixel(int x, int y) const;

  // --- targets and clipping (render targets and scroll views use these) ------
  // Binds `target` until popTarget; `view` maps design units to its pixels.
  void pushTarget(const TexturePtr& target, const Affine& view);
  void popTarget();
  // The design-to-pixel map of the bound target.
  const Affine& view() const { return bound().view; }
  // Clips later draws to the box of `rect` (node space under `world`).
  void pushClip(const Affine& world, const Rect& rect);
  void popClip();

 private:
  struct Command;
  struct Binding {
    TexturePtr target;
    Affine view;
    std::vector<PixelRect> clips;  // back() applies; the first is the whole target
  };
  void runCommand(const Command& c);
  int bandsForFrame();
  bool hiddenByNext(size_t i);
  Command& queue(int kind);
  Binding& bound() { return bindings_[depth_]; }
  const Binding& bound() const { return bindings_[depth_]; }

  TexturePtr frame_;
  int designW_ = 0, designH_ = 0;
  Vec2 scale_{1, 1};
  // A stack that never shrinks, so binding a target allocates nothing.
  std::vector<Binding> bindings_;
  size_t depth_ = 0;
  std::vector<Command> commands_;
  std::vector<std::function<void()>> customs_;
  std::vector<Vec2> points_;  // triangle corners in target pixels
  const Texture* current_ = nullptr;  // the target of the running command
  bool flushing_ = false;
  std::unique_ptr<class SoftwareDevice> device_;
  int bands_ = 0;  // 0: the default
  std::unique_ptr<class BandPool> pool_;  // started by the first banded frame
};

}  // namespace eng
