#include "engine/render/renderer.h"

#include <pixman.h>

#include <array>
#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (uint32_t(a) << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

pixman_color_t pixmanColor(uint32_t argb) {
  auto w = [](uint32_t c) { return static_cast<uint16_t>((c & 255) * 257); };
  return {w(argb >> 16), w(argb >> 8), w(argb), w(argb >> 24)};
}

pixman_op_t pixmanOp(CompositeOp op) {
  switch (op) {
    case CompositeOp::Erase: return PIXMAN_OP_OUT_REVERSE;
    case CompositeOp::Add: return PIXMAN_OP_ADD;
    default: return PIXMAN_OP_OVER;
  }
}

// The pixman side of a texture, kept in its deviceImage slot. Pictures that
// are opaque everywhere are wrapped as x8r8g8b8, so "over" becomes a copy.
struct Surface {
  struct Tinted {
    Color3 color;
    std::vector<uint32_t> pixels;
    pixman_image_t* image = nullptr;
  };
  pixman_image_t* image = nullptr;
  const uint32_t* data = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  bool target = false;  // drawn into: its pixels change, never cache a tint
  std::array<Tinted, 4> tinted;
  unsigned nextTint = 0;

  ~Surface() {
    if (image) pixman_image_unref(image);
    for (auto& t : tinted)
      if (t.image) pixman_image_unref(t.image);
  }
};

pixman_image_t* wrap(uint32_t* pixels, int w, int h, bool opaque) {
  return pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, w, h, pixels, w * 4);
}

Surface* surfaceOf(Texture& t, bool asTarget) {
  if (t.width <= 0 || t.height <= 0 || t.pixels.size() < size_t(t.width) * t.height) return nullptr;
  auto* s = static_cast<Surface*>(t.deviceImage.get());
  bool valid = s && s->data == t.pixels.data() && s->width == t.width && s->height == t.height &&
               (!asTarget || s->target);
  if (valid) return s;
  bool target = asTarget || (s && s->target);
  auto made = std::make_shared<Surface>();
  made->data = t.pixels.data();
  made->width = t.width;
  made->height = t.height;
  made->target = target;
  if (!target) {
    made->opaque = true;
    for (uint32_t p : t.pixels)
      if ((p >> 24) != 255) { made->opaque = false; break; }
  }
  made->image = wrap(t.pixels.data(), t.width, t.height, made->opaque);
  if (!made->image) return nullptr;
  s = made.get();
  t.deviceImage = std::move(made);
  return s;
}

// A copy of the picture multiplied by `color`, kept for the next draws.
pixman_image_t* tintedImage(Surface& s, const Texture& t, Color3 color) {
  for (auto& k : s.tinted)
    if (k.image && k.color == color) return k.image;
  auto& k = s.tinted[s.nextTint++ % s.tinted.size()];
  if (k.image) pixman_image_unref(k.image);
  k.color = color;
  k.pixels.resize(t.pixels.size());
  uint32_t mr = color.r, mg = color.g, mb = color.b;
  auto mul = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255; };
  for (size_t i = 0; i < t.pixels.size(); ++i) {
    uint32_t p = t.pixels[i];
    k.pixels[i] = (p & 0xff000000u) | (mul((p >> 16) & 255, mr) << 16) | (mul((p >> 8) & 255, mg) << 8) |
                  mul(p & 255, mb);
  }
  k.image = wrap(k.pixels.data(), t.width, t.height, s.opaque);
  return k.image;
}

bool nearly(float v, float target) { return std::fabs(v - target) < 1e-4f; }

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// Solid-colour images for opacity masks, made once per alpha value.
struct Renderer::Device {
  std::array<pixman_image_t*, 256> alpha{};
  std::vector<pixman_triangle_t> triangles;

  ~Device() {
    for (auto* a : alpha)
      if (a) pixman_image_unref(a);
  }
  pixman_image_t* alphaMask(uint8_t a) {
    if (a == 255) return nullptr;
    if (!alpha[a]) {
      pixman_color_t c{0, 0, 0, static_cast<uint16_t>(a * 257)};
      alpha[a] = pixman_image_create_solid_fill(&c);
    }
    return alpha[a];
  }
};

enum Kind : uint8_t { kQuad, kFill, kClear, kTriangles, kCustom };

struct Renderer::Command {
  uint8_t kind = kQuad;
  CompositeOp op = CompositeOp::Over;
  uint8_t opacity = 255;
  bool changingTint = false;
  bool plain = false;  // a whole-pixel translation: no filtering
  Color3 tint;
  uint32_t argb = 0;
  PixelRect box;  // the pixels touched, inside the clip
  Affine m;       // texel to target pixel
  uint32_t first = 0, count = 0;
  TexturePtr target, texture;
};

Renderer::Renderer() : frame_(std::make_shared<Texture>()), device_(std::make_unique<Device>()) {
  setFrameBufferSize(1024, 768);
}

Renderer::~Renderer() = default;

void Renderer::setFrameBufferSize(int w, int h) {
  if (w <= 0 || h <= 0) {
    warn("ignored an empty frame buffer size");
    return;
  }
  flush();
  frame_ = std::make_shared<Texture>();
  frame_->width = w;
  frame_->height = h;
  frame_->name = "frame";
  frame_->pixels.assign(size_t(w) * h, 0xff000000u);
  bindings_.clear();
  bindings_.push_back({frame_, Affine{1, 0, 0, -1, 0, float(h)}, {PixelRect{0, 0, w, h}}});
}

int Renderer::width() const { return frame_->width; }
int Renderer::height() const { return frame_->height; }
size_t Renderer::queued() const { return commands_.size(); }

void Renderer::beginFrame() {
  if (bindings_.size() > 1) {
    warnOnce("renderer:unbalanced", "a render target was begun but not ended before the frame");
    bindings_.resize(1);
  }
  bindings_[0].clips.resize(1);
  clear({0, 0, 0, 255});
}

void Renderer::endFrame() { flush(); }

bool Renderer::saveFrame(const std::string& path) {
  flush();
  std::string error;
  if (!writePngFile(path, *frame_, &error)) {
    warn("could not save the frame to \"" + path + "\": " + error);
    return false;
  }
  return true;
}

Renderer::Command& Renderer::queue(int kind) {
  Command& c = commands_.emplace_back();
  c.kind = static_cast<uint8_t>(kind);
  c.target = bindings_.back().target;
  c.box = bindings_.back().clips.back();
  return c;
}

void Renderer::fillWindow(Color3 color, uint8_t alpha) {
  if (alpha == 0) return;
  Command& c = queue(kFill);
  c.argb = premultiply(color.r, color.g, color.b, alpha);
}

void Renderer::clear(Color4 color) {
  Command& c = queue(kClear);
  c.box = bindings_.back().clips.front();
  c.argb = premultiply(color.r, color.g, color.b, color.a);
}

void Renderer::drawTexture(const TexturePtr& texture, const Affine& world, const DrawStyle& style) {
  if (!texture || texture->width <= 0 || texture->height <= 0 || style.opacity == 0) return;
  const PixelRect& clip = bindings_.back().clips.back();
  if (clip.empty()) return;
  float w = float(texture->width), h = float(texture->height);
  Affine toLocal = style.flippedY ? Affine{} : Affine{1, 0, 0, -1, 0, h};
  Affine m = view() * world * toLocal;
  PixelRect box;
  bool plain = nearly(m.a, 1) && nearly(m.b, 0) && nearly(m.c, 0) && nearly(m.d, 1);
  if (plain) {
    int tx = int(std::floor(m.tx + 0.5f)), ty = int(std::floor(m.ty + 0.5f));
    m.tx = float(tx);
    m.ty = float(ty);
    box = {tx, ty, tx + texture->width, ty + texture->height};
  } else {
    if (std::fabs(m.determinant()) < 1e-9f) return;
    Rect r = m.applyRect({0, 0, w, h});
    // One pixel more all round: bilinear sampling softens the edges outward.
    box = {int(std::floor(r.minX())) - 1, int(std::floor(r.minY())) - 1, int(std::ceil(r.maxX())) + 1,
           int(std::ceil(r.maxY())) + 1};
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
  c.changingTint = style.changingTint;
  c.texture = texture;
}

void Renderer::drawTriangles(const Vec2* points, size_t count, const Affine& world, Color4 color) {
  count -= count % 3;
  if (count == 0 || color.a == 0 || bindings_.back().clips.back().empty()) return;
  Command& c = queue(kTriangles);
  c.argb = premultiply(color.r, color.g, color.b, color.a);
  c.first = uint32_t(points_.size());
  c.count = uint32_t(count);
  Affine m = view() * world;
  for (size_t i = 0; i < count; ++i) points_.push_back(m.apply(points[i]));
}

void Renderer::addCustom(std::function<void()> fn) {
  if (!fn) return;
  Command& c = queue(kCustom);
  c.first = uint32_t(customs_.size());
  customs_.push_back(std::move(fn));
}

void Renderer::pushTarget(const TexturePtr& target, const Affine& view) {
  if (!target || !surfaceOf(*target, true)) {
    warnOnce("renderer:target", "ignored drawing into an empty render target");
    // Still balanced: the draws go nowhere.
    bindings_.push_back({target, view, {PixelRect{}}});
    return;
  }
  bindings_.push_back({target, view, {PixelRect{0, 0, target->width, target->height}}});
}

void Renderer::popTarget() {
  if (bindings_.size() > 1) bindings_.pop_back();
  else warnOnce("renderer:pop", "ended a render target that was not begun");
}

void Renderer::pushClip(const Affine& world, const Rect& rect) {
  Rect r = (view() * world).applyRect(rect);
  PixelRect p{int(std::lround(r.minX())), int(std::lround(r.minY())), int(std::lround(r.maxX())),
              int(std::lround(r.maxY()))};
  auto& clips = bindings_.back().clips;
  clips.push_back(p.intersect(clips.back()));
}

void Renderer::popClip() {
  auto& clips = bindings_.back().clips;
  if (clips.size() > 1) clips.pop_back();
}

void Renderer::flush() {
  if (flushing_) return;
  flushing_ = true;
  // Custom commands may queue more: index, never hold references across them.
  for (size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].kind == kCustom) {
      current_ = commands_[i].target.get();
      auto fn = std::move(customs_[commands_[i].first]);
      fn();
    } else {
      runCommand(commands_[i]);
    }
  }
  commands_.clear();
  customs_.clear();
  points_.clear();
  current_ = nullptr;
  flushing_ = false;
}

void Renderer::runCommand(const Command& c) {
  current_ = c.target.get();
  switch (c.kind) {
    case kQuad: runQuad(c); break;
    case kTriangles: runTriangles(c); break;
    case kFill:
    case kClear: runFill(c); break;
  }
}

void Renderer::runFill(const Command& c) {
  Surface* d = c.target ? surfaceOf(*c.target, true) : nullptr;
  PixelRect b = c.box;
  if (!d || b.empty()) return;
  pixman_color_t color = pixmanColor(c.argb);
  pixman_rectangle16_t rect{int16_t(b.x0), int16_t(b.y0), uint16_t(b.x1 - b.x0), uint16_t(b.y1 - b.y0)};
  bool replace = c.kind == kClear || (c.argb >> 24) == 255;
  pixman_image_fill_rectangles(replace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, d->image, &color, 1, &rect);
}

void Renderer::runQuad(const Command& c) {
  Surface* d = c.target ? surfaceOf(*c.target, true) : nullptr;
  Surface* s = surfaceOf(*c.texture, false);
  if (!d || !s || c.texture == c.target) return;
  const PixelRect& b = c.box;
  bool tinted = !(c.tint == Color3::white()) && c.op != CompositeOp::Erase;
  bool onTheFly = tinted && (s->target || c.changingTint);
  pixman_image_t* src = tinted && !onTheFly ? tintedImage(*s, *c.texture, c.tint) : s->image;

  int sx = b.x0, sy = b.y0;
  if (c.plain) {
    pixman_image_set_transform(src, nullptr);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    sx = b.x0 - int(c.m.tx);
    sy = b.y0 - int(c.m.ty);
  } else {
    Affine inv = c.m.inverse();
    pixman_f_transform ft{};
    ft.m[0][0] = inv.a; ft.m[0][1] = inv.c; ft.m[0][2] = inv.tx;
    ft.m[1][0] = inv.b; ft.m[1][1] = inv.d; ft.m[1][2] = inv.ty;
    ft.m[2][2] = 1;
    pixman_transform t;
    if (!pixman_transform_from_pixman_f_transform(&t, &ft)) return;
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  auto composite = [&](pixman_op_t op, pixman_image_t* mask) {
    pixman_image_composite32(op, src, mask, d->image, sx, sy, 0, 0, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  };
  if (!onTheFly) {
    composite(pixmanOp(c.op), device_->alphaMask(c.opacity));
    return;
  }
  // Tint on the fly: clear the destination under the picture's alpha, then
  // add the picture multiplied per channel by the tint (a component-alpha
  // mask); together that is "tinted picture over destination".
  uint32_t o = c.opacity;
  uint32_t ca = premultiply(c.tint.r, c.tint.g, c.tint.b, 255);
  auto scale = [o](uint32_t v) { return (v * o + 127) / 255; };
  uint32_t argb = (o << 24) | (scale((ca >> 16) & 255) << 16) | (scale((ca >> 8) & 255) << 8) | scale(ca & 255);
  pixman_color_t color = pixmanColor(argb);
  pixman_image_t* mask = pixman_image_create_solid_fill(&color);
  pixman_image_set_component_alpha(mask, 1);
  if (c.op == CompositeOp::Over) composite(PIXMAN_OP_OUT_REVERSE, device_->alphaMask(c.opacity));
  composite(PIXMAN_OP_ADD, mask);
  pixman_image_unref(mask);
}

void Renderer::runTriangles(const Command& c) {
  Surface* d = c.target ? surfaceOf(*c.target, true) : nullptr;
  if (!d || c.box.empty()) return;
  auto& tris = device_->triangles;
  tris.clear();
  auto fx = [](float v) { return pixman_double_to_fixed(v); };
  for (uint32_t i = 0; i < c.count; i += 3) {
    const Vec2* p = &points_[c.first + i];
    tris.push_back({{fx(p[0].x), fx(p[0].y)}, {fx(p[1].x), fx(p[1].y)}, {fx(p[2].x), fx(p[2].y)}});
  }
  const PixelRect& b = c.box;
  bool clipped = b.x0 > 0 || b.y0 > 0 || b.x1 < c.target->width || b.y1 < c.target->height;
  if (clipped) {
    pixman_region32_t region;
    pixman_region32_init_rect(&region, b.x0, b.y0, unsigned(b.x1 - b.x0), unsigned(b.y1 - b.y0));
    pixman_image_set_clip_region32(d->image, &region);
    pixman_region32_fini(&region);
  }
  pixman_color_t color = pixmanColor(c.argb);
  pixman_image_t* src = pixman_image_create_solid_fill(&color);
  pixman_composite_triangles(PIXMAN_OP_OVER, src, d->image, PIXMAN_a8, 0, 0, 0, 0, int(tris.size()), tris.data());
  pixman_image_unref(src);
  if (clipped) pixman_image_set_clip_region32(d->image, nullptr);
}

Color4 Renderer::readPixel(int x, int y) const {
  const Texture* t = flushing_ && current_ ? current_ : bindings_.back().target.get();
  if (!t || x < 0 || y < 0 || x >= t->width || y >= t->height) return {};
  uint32_t p = t->pixel(x, t->height - 1 - y);
  uint32_t a = p >> 24;
  auto straight = [a](uint32_t c) -> uint8_t {
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
  };
  return {straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255), uint8_t(a)};
}

}  // namespace eng
