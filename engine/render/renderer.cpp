#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/bands.h"
#include "engine/render/software_device.h"
#include "engine/render/stretch.h"

namespace eng {
namespace {

uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (uint32_t(a) << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

bool nearly(float v, float target) { return std::fabs(v - target) < 1e-4f; }

// Pixel coordinates far beyond any target are clamped before they become
// ints: a node placed billions of units away is simply off the target.
constexpr float kFar = 1 << 24;
float nearField(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -kFar, kFar); }
int pixelFloor(float v) { return int(std::floor(nearField(v))); }
int pixelCeil(float v) { return int(std::ceil(nearField(v))); }
int pixelRound(float v) { return int(std::lround(nearField(v))); }

// A picture placed with NaN or infinite numbers, billions of pixels away or
// stretched ten thousand times draws nothing: such a transform comes only
// from absurd input, and its numbers would overflow the pixel casts.
bool drawable(const Affine& m) {
  constexpr float kStretch = 1e4f;
  for (float v : {m.a, m.b, m.c, m.d})
    if (!(std::fabs(v) <= kStretch)) return false;
  return std::fabs(m.tx) <= kFar && std::fabs(m.ty) <= kFar;
}

// A scaled but unturned picture is placed the way a plain one is: its centre
// on a whole pixel (a half pixel when its size is odd), so at scale 1 the
// corner lands where plain draws round it. The sub-pixel part left then
// depends on the scale alone, so a sprite that moves keeps one resampled
// copy; and a sprite whose scale animates grows evenly about its centre
// rather than wobbling with a rounded corner.
float snapped(float corner, float extent, int size) {
  float grid = size % 2 ? 0.5f : 0.0f;
  float centre = corner + extent / 2;
  return std::floor(centre - grid + 0.5f) + grid - extent / 2;
}

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

enum Kind : uint8_t { kQuad, kFill, kClear, kTriangles, kCustom };

struct Renderer::Command {
  uint8_t kind = kQuad;
  CompositeOp op = CompositeOp::Over;
  uint8_t opacity = 255;
  bool changing = false;
  bool plain = false;  // a whole-pixel translation: no filtering
  Color3 tint;
  uint32_t argb = 0;
  PixelRect box;  // the pixels touched, inside the clip
  Affine m;       // texel to target pixel
  uint32_t first = 0, count = 0;
  TexturePtr target, texture;
};

Renderer::Renderer() : frame_(std::make_shared<Texture>()), device_(std::make_unique<SoftwareDevice>()) {
  setFrameBufferSize(1024, 768);
}

Renderer::~Renderer() = default;

void Renderer::setBands(int n) {
  if (n < 0 || n > 16) {
    warn("ignored a band count of " + std::to_string(n));
    return;
  }
  flush();
  bands_ = n;
}

// Bands pay only on a large frame; below that, and with one core, the frame
// stays on the calling thread.
int Renderer::bandsForFrame() {
  int n = bands_ > 0 ? bands_ : defaultBandCount();
  if (n <= 1 || size_t(frame_->width) * size_t(frame_->height) < size_t(kBandedPixels)) return 1;
  if (!pool_ || pool_->size() < n) {
    pool_.reset();
    pool_ = std::make_unique<BandPool>(n - 1);
  }
  return n;
}

void Renderer::setFrameBufferSize(int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    warn("ignored a frame buffer size of " + std::to_string(w) + " x " + std::to_string(h));
    return;
  }
  flush();
  designW_ = w;
  designH_ = h;
  // Never past the largest buffer a side: the scale gives way instead.
  float sx = std::min(scale_.x, 8192.0f / float(w)), sy = std::min(scale_.y, 8192.0f / float(h));
  int pw = std::max(1, int(std::lround(w * sx))), ph = std::max(1, int(std::lround(h * sy)));
  frame_ = std::make_shared<Texture>();
  frame_->width = pw;
  frame_->height = ph;
  frame_->densityX = sx;
  frame_->densityY = sy;
  frame_->name = "frame";
  frame_->pixels.assign(size_t(pw) * ph, 0xff000000u);
  bindings_.resize(1);
  depth_ = 0;
  bindings_[0] = {frame_, Affine{sx, 0, 0, -sy, 0, float(ph)}, {PixelRect{0, 0, pw, ph}}};
}

void Renderer::setScale(Vec2 s) {
  if (!(s.x >= 1 && s.x <= 4 && s.y >= 1 && s.y <= 4)) {
    warn("ignored a composition scale of " + std::to_string(s.x) + " x " + std::to_string(s.y));
    return;
  }
  if (s == scale_) return;
  scale_ = s;
  setFrameBufferSize(designW_, designH_);
}

int Renderer::width() const { return frame_->width; }
int Renderer::height() const { return frame_->height; }
size_t Renderer::queued() const { return commands_.size(); }

void Renderer::beginFrame() {
  if (depth_ > 0) {
    warnOnce("renderer:unbalanced", "a render target was begun but not ended before the frame");
    while (depth_ > 0) popTarget();
  }
  bindings_[0].clips.resize(1);
  device_->newFrame();
  clear({0, 0, 0, 255});
}

void Renderer::endFrame() { flush(); }

bool Renderer::saveFrame(const std::string& path) { return saveFrame(path, frame_->width, frame_->height); }

bool Renderer::saveFrame(const std::string& path, int w, int h) {
  flush();
  std::string error;
  bool ok = w == frame_->width && h == frame_->height ? writePngFile(path, *frame_, &error)
                                                      : writePngFile(path, stretched(*frame_, w, h), &error);
  if (!ok) {
    warn("could not save the frame to " + quote(path) + ": " + error);
    return false;
  }
  return true;
}

Renderer::Command& Renderer::queue(int kind) {
  Command& c = commands_.emplace_back();
  c.kind = static_cast<uint8_t>(kind);
  c.target = bound().target;
  c.box = bound().clips.back();
  return c;
}

void Renderer::fillWindow(Color3 color, uint8_t alpha) {
  if (alpha == 0) return;
  Command& c = queue(kFill);
  c.argb = premultiply(color.r, color.g, color.b, alpha);
}

void Renderer::clear(Color4 color) {
  Command& c = queue(kClear);
  c.box = bound().clips.front();
  c.argb = premultiply(color.r, color.g, color.b, color.a);
}

void Renderer::drawTexture(const TexturePtr& texture, const Affine& world, const DrawStyle& style) {
  if (!texture || texture->width <= 0 || texture->height <= 0 || style.opacity == 0) return;
  const PixelRect& clip = bound().clips.back();
  if (clip.empty()) return;
  float w = float(texture->width), h = float(texture->height);
  // Texels to node space, where the picture is its shown (design) size.
  float kx = texture->densityX > 0 ? 1 / texture->densityX : 1;
  float ky = texture->densityY > 0 ? 1 / texture->densityY : 1;
  Affine toLocal = style.flippedY ? Affine{kx, 0, 0, ky, 0, 0} : Affine{kx, 0, 0, -ky, 0, h * ky};
  Affine m = view() * world * toLocal;
  if (!drawable(m)) return;
  PixelRect box;
  bool unturned = nearly(m.b, 0) && nearly(m.c, 0);
  bool plain = unturned && nearly(m.a, 1) && nearly(m.d, 1);
  if (plain) {
    int tx = pixelFloor(m.tx + 0.5f), ty = pixelFloor(m.ty + 0.5f);
    m.tx = float(tx);
    m.ty = float(ty);
    box = {tx, ty, tx + texture->width, ty + texture->height};
  } else {
    if (std::fabs(m.determinant()) < 1e-9f) return;
    // Only on the frame, where the same sprites come back every frame.
    // Particles and streaks keep their exact place: they are drawn anew each
    // time anyway, and streak segments must meet. Render targets too: the
    // pixel hit test reads the picture exactly under the finger, and stamps
    // into the canvas are drawn once.
    if (unturned && !style.changing && bound().target == frame_) {
      m.b = m.c = 0;
      m.tx = snapped(m.tx, m.a * w, texture->width);
      m.ty = snapped(m.ty, m.d * h, texture->height);
    }
    Rect r = m.applyRect({0, 0, w, h});
    // One pixel more all round: bilinear sampling softens the edges outward.
    box = {pixelFloor(r.minX()) - 1, pixelFloor(r.minY()) - 1, pixelCeil(r.maxX()) + 1, pixelCeil(r.maxY()) + 1};
  }
  box = box.intersect(clip);
  if (box.empty()) return;
  Command& c = queue(kQuad);
  c.box = box;
  c.m = m;
  c.plain = plain;
  c.op = style.op;
  c.opacity = style.opacity;
  c.tint = style.tint;
  c.changing = style.changing;
  c.texture = texture;
}

void Renderer::drawTriangles(const Vec2* points, size_t count, const Affine& world, Color4 color) {
  count -= count % 3;
  if (count == 0 || color.a == 0 || bound().clips.back().empty()) return;
  Command& c = queue(kTriangles);
  c.argb = premultiply(color.r, color.g, color.b, color.a);
  c.first = uint32_t(points_.size());
  c.count = uint32_t(count);
  Affine m = view() * world;
  for (size_t i = 0; i < count; ++i) {
    Vec2 p = m.apply(points[i]);
    points_.push_back({nearField(p.x), nearField(p.y)});
  }
}

void Renderer::addCustom(std::function<void()> fn) {
  if (!fn) return;
  Command& c = queue(kCustom);
  c.first = uint32_t(customs_.size());
  customs_.push_back(std::move(fn));
}

void Renderer::pushTarget(const TexturePtr& target, const Affine& givenView) {
  // A copy first: the view given may be the bound one's, which growing the
  // stack below would move.
  const Affine view = givenView;
  PixelRect whole;
  if (target && device_->canTarget(*target)) whole = {0, 0, target->width, target->height};
  else warnOnce("renderer:target", "ignored drawing into an empty render target");
  // An empty target still binds, so begin and end stay balanced; its draws go nowhere.
  if (++depth_ == bindings_.size()) bindings_.emplace_back();
  Binding& b = bound();
  b.target = target;
  b.view = view;
  b.clips.clear();
  b.clips.push_back(whole);
}

void Renderer::popTarget() {
  if (depth_ == 0) {
    warnOnce("renderer:pop", "ended a render target that was not begun");
    return;
  }
  bound().target.reset();
  --depth_;
}

void Renderer::pushClip(const Affine& world, const Rect& rect) {
  Rect r = (view() * world).applyRect(rect);
  PixelRect p{pixelRound(r.minX()), pixelRound(r.minY()), pixelRound(r.maxX()), pixelRound(r.maxY())};
  auto& clips = bound().clips;
  clips.push_back(p.intersect(clips.back()));
}

void Renderer::popClip() {
  auto& clips = bound().clips;
  if (clips.size() > 1) clips.pop_back();
}

void Renderer::flush() {
  if (flushing_) return;
  flushing_ = true;
  // Draws into the frame are kept and composed in bands; a custom command or
  // a draw into a render target first composes those kept before it (the
  // device does that), so it sees what one thread would have shown it.
  int bands = commands_.empty() ? 1 : bandsForFrame();
  bool recording = false;
  // Custom commands may queue more: index, never hold references across them.
  for (size_t i = 0; i < commands_.size(); ++i) {
    bool banded = bands > 1 && commands_[i].kind != kCustom && commands_[i].target == frame_;
    if (banded != recording) {
      device_->record(banded ? frame_.get() : nullptr, pool_.get(), bands);
      recording = banded;
    }
    if (commands_[i].kind == kCustom) {
      current_ = commands_[i].target.get();
      auto fn = std::move(customs_[commands_[i].first]);
      fn();
    } else if (!hiddenByNext(i)) {
      runCommand(commands_[i]);
    }
  }
  if (recording) device_->record(nullptr, nullptr, 1);
  commands_.clear();
  customs_.clear();
  points_.clear();
  current_ = nullptr;
  flushing_ = false;
}

// A clear right before an opaque picture that covers the whole target (the
// frame's clear, then the background) need not run.
bool Renderer::hiddenByNext(size_t i) {
  const Command& c = commands_[i];
  if (c.kind != kClear || i + 1 >= commands_.size() || !c.target) return false;
  const Command& n = commands_[i + 1];
  if (n.kind != kQuad || n.target != c.target || !n.plain || n.op != CompositeOp::Over || n.opacity != 255)
    return false;
  const PixelRect& b = n.box;
  if (b.x0 > 0 || b.y0 > 0 || b.x1 < c.target->width || b.y1 < c.target->height) return false;
  return device_->opaque(*n.texture);
}

void Renderer::runCommand(const Command& c) {
  current_ = c.target.get();
  if (!c.target) return;
  switch (c.kind) {
    case kQuad:
      // At 1x the frame keeps pixman's filter bit for bit, as the tours and
      // pixel tests pin it; above, the frame is several times the work.
      device_->quad({c.target.get(), &c.texture, c.m, c.box, c.plain, c.op, c.opacity, c.tint, c.changing,
                     c.target == frame_ && !atScale1()});
      break;
    case kTriangles: device_->triangles(*c.target, &points_[c.first], c.count, c.box, c.argb); break;
    case kFill: device_->fill(*c.target, c.box, c.argb, (c.argb >> 24) == 255); break;
    case kClear: device_->fill(*c.target, c.box, c.argb, true); break;
  }
}

Color4 Renderer::readPixel(int x, int y) const {
  const Texture* t = flushing_ && current_ ? current_ : bound().target.get();
  if (!t || x < 0 || y < 0 || x >= t->width || y >= t->height) return {};
  uint32_t p = t->pixel(x, t->height - 1 - y);
  uint32_t a = p >> 24;
  auto straight = [a](uint32_t c) -> uint8_t {
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
  };
  return {straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255), uint8_t(a)};
}

}  // namespace eng
