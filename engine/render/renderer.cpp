#include "engine/render/renderer.h"

#include <pixman.h>

#include <array>
#include <cstring>
#include <unordered_map>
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

// Two pixman views of one set of pixels: `plain` for whole-pixel
// placement, x8r8g8b8 when every pixel is opaque so that "over" becomes a
// copy; `smooth`, always a8r8g8b8, for filtered draws (pixman's fast
// bilinear paths want it, and the edges of a turned picture are soft).
struct Picture {
  pixman_image_t* plain = nullptr;
  pixman_image_t* smooth = nullptr;
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() { reset(); }
  void reset() {
    if (plain) pixman_image_unref(plain);
    if (smooth && smooth != plain) pixman_image_unref(smooth);
    plain = smooth = nullptr;
  }
  bool make(uint32_t* pixels, int w, int h, bool opaque) {
    reset();
    smooth = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels, w * 4);
    plain = opaque ? pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, pixels, w * 4) : smooth;
    return plain && smooth;
  }
};

// The pixman side of a texture, kept in its deviceImage slot.
struct Surface {
  struct Tinted {
    Color3 color;
    std::vector<uint32_t> pixels;
    Picture picture;
  };
  Picture picture;
  const uint32_t* data = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  bool target = false;  // drawn into: its pixels change, so nothing is cached
  std::vector<std::unique_ptr<Tinted>> tinted;  // a few copies for big pictures, more for small ones
  unsigned nextTint = 0;
};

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
  if (!made->picture.make(t.pixels.data(), t.width, t.height, made->opaque)) return nullptr;
  s = made.get();
  t.deviceImage = std::move(made);
  return s;
}

// A copy of the picture multiplied by `color`, kept for the next draws.
Picture& tintedPicture(Surface& s, const Texture& t, Color3 color) {
  for (auto& k : s.tinted)
    if (k->color == color) return k->picture;
  // Twenty pencils share one picture, each in its own colour: keep up to 32
  // copies, within 8 MB a picture.
  size_t most = std::clamp<size_t>((8u << 20) / (t.pixels.size() * 4 + 1), 2, 32);
  Surface::Tinted* slot;
  if (s.tinted.size() < most) {
    slot = s.tinted.emplace_back(std::make_unique<Surface::Tinted>()).get();
  } else {
    slot = s.tinted[s.nextTint].get();
    s.nextTint = (s.nextTint + 1) % unsigned(s.tinted.size());
  }
  auto& k = *slot;
  k.color = color;
  k.pixels.resize(t.pixels.size());
  uint32_t mr = color.r, mg = color.g, mb = color.b;
  auto mul = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255; };
  for (size_t i = 0; i < t.pixels.size(); ++i) {
    uint32_t p = t.pixels[i];
    k.pixels[i] = (p & 0xff000000u) | (mul((p >> 16) & 255, mr) << 16) | (mul((p >> 8) & 255, mg) << 8) |
                  mul(p & 255, mb);
  }
  k.picture.make(k.pixels.data(), t.width, t.height, s.opaque);
  return k.picture;
}

bool setTransform(pixman_image_t* img, const Affine& textureToTarget, int dx = 0, int dy = 0) {
  Affine inv = (Affine::translation(float(-dx), float(-dy)) * textureToTarget).inverse();
  pixman_f_transform ft{};
  ft.m[0][0] = inv.a; ft.m[0][1] = inv.c; ft.m[0][2] = inv.tx;
  ft.m[1][0] = inv.b; ft.m[1][1] = inv.d; ft.m[1][2] = inv.ty;
  ft.m[2][2] = 1;
  pixman_transform t;
  if (!pixman_transform_from_pixman_f_transform(&t, &ft)) return false;
  pixman_image_set_transform(img, &t);
  pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  return true;
}

void setPlain(pixman_image_t* img) {
  pixman_image_set_transform(img, nullptr);
  pixman_image_set_filter(img, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

bool nearly(float v, float target) { return std::fabs(v - target) < 1e-4f; }

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// Solid-colour images for opacity masks, made once per alpha value, and the
// cache of turned and scaled pictures.
struct Renderer::Device {
  std::array<pixman_image_t*, 256> alpha{};
  std::vector<pixman_triangle_t> triangles;

  // Bilinear sampling under a general affine transform is pixman's slow
  // path (several times the cost of a plain copy), yet most turned or scaled
  // sprites keep their transform from frame to frame. A picture drawn twice
  // with the same tint, linear part and sub-pixel offset is resampled once
  // into a copy of its own, which later frames place with a plain copy.
  struct CopyKey {
    const Texture* texture;
    Color3 tint;
    float a, b, c, d;
    int fx, fy;  // sub-pixel offset, 1/64 pixel
    bool operator==(const CopyKey&) const = default;
  };
  struct CopyHash {
    size_t operator()(const CopyKey& k) const {
      auto h = std::hash<const void*>()(k.texture);
      auto mix = [&h](uint32_t v) { h ^= v + 0x9e3779b9 + (h << 6) + (h >> 2); };
      uint32_t bits[4];
      std::memcpy(bits, &k.a, sizeof bits);
      for (uint32_t v : bits) mix(v);
      mix(uint32_t(k.fx) << 16 ^ uint32_t(k.fy));
      mix(uint32_t(k.tint.r) << 16 | uint32_t(k.tint.g) << 8 | k.tint.b);
      return h;
    }
  };
  struct Copy {
    TexturePtr keep;  // the source stays alive while the key names it
    uint64_t lastUsed = 0;
    int uses = 0;
    int x0 = 0, y0 = 0;  // the copy's corner relative to the whole-pixel offset
    std::vector<uint32_t> pixels;
    Picture picture;
  };
  std::unordered_map<CopyKey, Copy, CopyHash> copies;
  size_t copyBytes = 0;
  uint64_t frame = 1;
  static constexpr size_t kCopyBudget = 48u << 20;

  Picture* copyFor(const Command& c, Picture& source, int* ox, int* oy);

  // Copies unused in the last frame go.
  void newFrame() {
    ++frame;
    for (auto it = copies.begin(); it != copies.end();) {
      if (it->second.lastUsed + 1 < frame) {
        copyBytes -= it->second.pixels.size() * 4;
        it = copies.erase(it);
      } else {
        ++it;
      }
    }
  }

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
  bool changing = false;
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
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    warn("ignored a frame buffer size of " + std::to_string(w) + " x " + std::to_string(h));
    return;
  }
  flush();
  frame_ = std::make_shared<Texture>();
  frame_->width = w;
  frame_->height = h;
  frame_->name = "frame";
  frame_->pixels.assign(size_t(w) * h, 0xff000000u);
  bindings_.resize(1);
  depth_ = 0;
  bindings_[0] = {frame_, Affine{1, 0, 0, -1, 0, float(h)}, {PixelRect{0, 0, w, h}}};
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
  for (size_t i = 0; i < count; ++i) points_.push_back(m.apply(points[i]));
}

void Renderer::addCustom(std::function<void()> fn) {
  if (!fn) return;
  Command& c = queue(kCustom);
  c.first = uint32_t(customs_.size());
  customs_.push_back(std::move(fn));
}

void Renderer::pushTarget(const TexturePtr& target, const Affine& view) {
  PixelRect whole;
  if (target && surfaceOf(*target, true)) whole = {0, 0, target->width, target->height};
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
  PixelRect p{int(std::lround(r.minX())), int(std::lround(r.minY())), int(std::lround(r.maxX())),
              int(std::lround(r.maxY()))};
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
  // Custom commands may queue more: index, never hold references across them.
  for (size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].kind == kCustom) {
      current_ = commands_[i].target.get();
      auto fn = std::move(customs_[commands_[i].first]);
      fn();
    } else if (!hiddenByNext(i)) {
      runCommand(commands_[i]);
    }
  }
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
  Surface* s = surfaceOf(*n.texture, false);
  return s && s->opaque;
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
  pixman_box32_t box{b.x0, b.y0, b.x1, b.y1};
  bool replace = c.kind == kClear || (c.argb >> 24) == 255;
  pixman_image_fill_boxes(replace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, d->picture.smooth, &color, 1, &box);
}

void Renderer::runQuad(const Command& c) {
  Surface* d = c.target ? surfaceOf(*c.target, true) : nullptr;
  Surface* s = surfaceOf(*c.texture, false);
  if (!d || !s || c.texture == c.target) return;
  pixman_image_t* dst = d->picture.smooth;
  const PixelRect& b = c.box;
  bool tinted = !(c.tint == Color3::white()) && c.op != CompositeOp::Erase;
  bool onTheFly = tinted && (s->target || c.changing);
  Picture& pic = tinted && !onTheFly ? tintedPicture(*s, *c.texture, c.tint) : s->picture;

  // The source, placed so that source coordinates = target coordinates - (ox, oy).
  pixman_image_t* src = pic.plain;
  int ox = 0, oy = 0;
  if (c.plain) {
    setPlain(src);
    ox = int(c.m.tx);
    oy = int(c.m.ty);
  } else if (Picture* copy = (onTheFly || c.changing || s->target) ? nullptr : device_->copyFor(c, pic, &ox, &oy)) {
    src = copy->plain;
  } else {
    src = pic.smooth;
    if (!setTransform(src, c.m)) return;
  }
  auto composite = [&](pixman_op_t op, pixman_image_t* mask) {
    pixman_image_composite32(op, src, mask, dst, b.x0 - ox, b.y0 - oy, 0, 0, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  };
  if (!onTheFly) {
    composite(pixmanOp(c.op), device_->alphaMask(c.opacity));
    return;
  }
  // Tint on the fly: clear the destination under the picture's alpha, then
  // add the picture multiplied per channel by the tint (a component-alpha
  // mask); together that is "tinted picture over destination".
  uint32_t o = c.opacity;
  auto scale = [o](uint32_t v) { return (v * o + 127) / 255; };
  uint32_t argb = (o << 24) | (scale(c.tint.r) << 16) | (scale(c.tint.g) << 8) | scale(c.tint.b);
  pixman_color_t color = pixmanColor(argb);
  pixman_image_t* mask = pixman_image_create_solid_fill(&color);
  pixman_image_set_component_alpha(mask, 1);
  if (c.op == CompositeOp::Over) composite(PIXMAN_OP_OUT_REVERSE, device_->alphaMask(c.opacity));
  composite(PIXMAN_OP_ADD, mask);
  pixman_image_unref(mask);
}

// The resampled copy for this draw once the same draw has been seen before,
// else null (draw directly). (ox, oy): where the copy's corner goes.
Picture* Renderer::Device::copyFor(const Command& c, Picture& source, int* ox, int* oy) {
  int ix = int(std::floor(c.m.tx)), iy = int(std::floor(c.m.ty));
  CopyKey key{c.texture.get(), c.tint, c.m.a, c.m.b, c.m.c, c.m.d,
              int(std::lround((c.m.tx - float(ix)) * 64)), int(std::lround((c.m.ty - float(iy)) * 64))};
  if (c.op == CompositeOp::Erase) key.tint = Color3::white();
  // Without frames (drawing only into targets) nothing ages: keep the count bounded.
  if (copies.size() > 4096) {
    copies.clear();
    copyBytes = 0;
  }
  auto [it, fresh] = copies.try_emplace(key);
  Copy& k = it->second;
  k.lastUsed = frame;
  if (fresh) k.keep = c.texture;
  if (++k.uses < 2) return nullptr;
  if (!k.picture.plain) {
    Affine local = c.m;
    local.tx = float(key.fx) / 64;
    local.ty = float(key.fy) / 64;
    Rect r = local.applyRect({0, 0, float(c.texture->width), float(c.texture->height)});
    int x0 = int(std::floor(r.minX())) - 1, y0 = int(std::floor(r.minY())) - 1;
    int w = int(std::ceil(r.maxX())) + 1 - x0, h = int(std::ceil(r.maxY())) + 1 - y0;
    size_t bytes = size_t(w) * h * 4;
    if (copyBytes + bytes > kCopyBudget) return nullptr;
    k.pixels.assign(size_t(w) * h, 0);
    if (!k.picture.make(k.pixels.data(), w, h, false)) return nullptr;
    copyBytes += bytes;
    k.x0 = x0;
    k.y0 = y0;
    if (!setTransform(source.smooth, local, x0, y0)) return nullptr;
    pixman_image_composite32(PIXMAN_OP_SRC, source.smooth, nullptr, k.picture.plain, 0, 0, 0, 0, 0, 0, w, h);
  }
  setPlain(k.picture.plain);
  *ox = ix + k.x0;
  *oy = iy + k.y0;
  return &k.picture;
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
    pixman_image_set_clip_region32(d->picture.smooth, &region);
    pixman_region32_fini(&region);
  }
  pixman_color_t color = pixmanColor(c.argb);
  pixman_image_t* src = pixman_image_create_solid_fill(&color);
  pixman_composite_triangles(PIXMAN_OP_OVER, src, d->picture.smooth, PIXMAN_a8, 0, 0, 0, 0, int(tris.size()), tris.data());
  pixman_image_unref(src);
  if (clipped) pixman_image_set_clip_region32(d->picture.smooth, nullptr);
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
