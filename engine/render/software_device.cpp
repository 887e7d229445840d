#include "engine/render/software_device.h"

#include <pixman.h>

#include "engine/render/bands.h"

#include <algorithm>
#include <atomic>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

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
    // Shared with the draws kept for the bands: a slot tinted anew takes
    // fresh pixels, so a draw kept earlier still reads its own colour.
    std::shared_ptr<std::vector<uint32_t>> pixels;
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
  // A picture still decoding is waited for here, the first time it is drawn.
  if (!t.ready()) return nullptr;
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
  if (!target && t.opaque) {
    made->opaque = *t.opaque;  // the decoder looked already
  } else if (!target) {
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
Surface::Tinted& tintedPicture(Surface& s, const Texture& t, Color3 color) {
  for (auto& k : s.tinted)
    if (k->color == color) return *k;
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
  k.pixels = std::make_shared<std::vector<uint32_t>>(t.pixels.size());
  auto& out = *k.pixels;
  uint32_t mr = color.r, mg = color.g, mb = color.b;
  auto mul = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255; };
  for (size_t i = 0; i < t.pixels.size(); ++i) {
    uint32_t p = t.pixels[i];
    out[i] = (p & 0xff000000u) | (mul((p >> 16) & 255, mr) << 16) | (mul((p >> 8) & 255, mg) << 8) |
             mul(p & 255, mb);
  }
  k.picture.make(out.data(), t.width, t.height, s.opaque);
  return k;
}

bool pixmanTransform(const Affine& textureToTarget, int dx, int dy, pixman_transform* out) {
  Affine inv = (Affine::translation(float(-dx), float(-dy)) * textureToTarget).inverse();
  pixman_f_transform ft{};
  ft.m[0][0] = inv.a; ft.m[0][1] = inv.c; ft.m[0][2] = inv.tx;
  ft.m[1][0] = inv.b; ft.m[1][1] = inv.d; ft.m[1][2] = inv.ty;
  ft.m[2][2] = 1;
  return pixman_transform_from_pixman_f_transform(out, &ft);
}

void setFiltered(pixman_image_t* img, const pixman_transform& t) {
  pixman_image_set_transform(img, &t);
  pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

}  // namespace

bool setTransform(pixman_image_t* img, const Affine& textureToTarget, int dx, int dy) {
  pixman_transform t;
  if (!pixmanTransform(textureToTarget, dx, dy, &t)) return false;
  setFiltered(img, t);
  return true;
}

namespace {

// Texel x goes to a x + tx whatever its y, and y is moved by an amount that
// changes along the row: scaled across, sheared up or down, never turned.
bool shearedOnly(const Affine& m) {
  return std::fabs(m.b) > 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 1e-3f && std::fabs(m.d) > 1e-3f;
}

// Two premultiplied pixels blended, `f` (0..128) of the second, two
// channels at a time.
inline uint32_t mix(uint32_t p, uint32_t q, uint32_t f) {
  uint32_t g = 128 - f;
  uint32_t rb = ((p & 0x00ff00ffu) * g + (q & 0x00ff00ffu) * f + 0x00400040u) >> 7 & 0x00ff00ffu;
  uint32_t ag = (((p >> 8) & 0x00ff00ffu) * g + ((q >> 8) & 0x00ff00ffu) * f + 0x00400040u) >> 7 & 0x00ff00ffu;
  return rb | ag << 8;
}

// Premultiplied `s` over `d`.
inline uint32_t over(uint32_t s, uint32_t d) {
  uint32_t keep = 255 - (s >> 24);
  auto scaled = [keep](uint32_t v) {
    uint32_t t = v * keep + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  };
  return s + (scaled(d & 0x00ff00ffu) | scaled((d >> 8) & 0x00ff00ffu) << 8);
}

}  // namespace

// A sheared picture's columns, each already filtered across for the target
// column it lands on (w target columns by the picture's rows, with a clear
// row above and below), kept while the picture keeps its scale and place
// across: a sway changes the shear alone.
struct SoftwareDevice::Across {
  TexturePtr keep;
  float a = 0, tx = 0;
  int x0 = 0, w = 0, h = 0;
  // Rows top first, (h + 2) x w; shared with the draws kept for the bands.
  std::shared_ptr<const std::vector<uint32_t>> pixels;
  uint64_t lastUsed = 0;
};

// A sheared draw made ready: the columns and, per target column, where its
// texel rows start.
struct SoftwareDevice::Shear {
  std::shared_ptr<const std::vector<uint32_t>> columns;
  int kx0 = 0, kw = 0, kh = 0;
  double d = 1;
  int x0 = 0;  // the first target column of `start`
  std::vector<int64_t> start;
};

// A draw made ready on the calling thread: what it reads is settled and kept
// alive here, so that any thread may composite it into any of its rows.
struct SoftwareDevice::Op {
  enum Kind : uint8_t { kFill, kComposite, kTriangles, kSheared };
  Kind kind = kFill;
  PixelRect box;      // every pixel it may touch
  uint32_t cost = 1;  // rough work per pixel, to share the rows out evenly
  // kFill
  uint32_t argb = 0;
  bool replace = false;
  // kComposite: source = target - (ox, oy), or through `transform`.
  const uint32_t* src = nullptr;
  int sw = 0, sh = 0;
  pixman_format_code_t format = PIXMAN_a8r8g8b8;
  bool transformed = false;
  pixman_transform transform{};
  int ox = 0, oy = 0;
  pixman_op_t op = PIXMAN_OP_OVER;
  uint8_t opacity = 255;
  bool tintOnTheFly = false;
  bool clearUnder = false;  // tinted "over": clear under the alpha, then add
  uint32_t tintArgb = 0;
  // kComposite: the parts of `box` to composite, in State::rects;
  // kTriangles: the triangles, in State::tris.
  uint32_t first = 0, count = 0;
  PixelRect rectClip;  // kTriangles: the clip (box is what they can touch)
  std::shared_ptr<const void> keep;  // the pixels read: a picture, a kept copy
  std::shared_ptr<const Shear> shear;
};

// Where a thread composites: rows [y0, y1) of the target through its own
// pixman images.
struct SoftwareDevice::Band {
  int y0 = 0, y1 = 0;
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  pixman_image_t* dst = nullptr;
  std::array<pixman_image_t*, 256> alpha{};  // solid masks, one per opacity
  std::vector<pixman_triangle_t> triangles;
  Band() = default;
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;
  ~Band() {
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

// The copies of turned and scaled pictures, the sheared columns, and the
// draws kept for the bands.
struct SoftwareDevice::State {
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
    int w = 0, h = 0;
    std::shared_ptr<std::vector<uint32_t>> pixels;  // shared with kept draws
    Picture picture;
  };
  std::unordered_map<CopyKey, Copy, CopyHash> copies;
  std::unordered_map<const Texture*, Across> across;
  size_t copyBytes = 0;
  uint64_t frame = 1;
  static constexpr size_t kCopyBudget = 48u << 20;

  // Draws run at once go through `here`; kept ones wait in `ops`.
  Band here;
  Texture* recording = nullptr;
  BandPool* pool = nullptr;
  int bandCount = 1;
  std::vector<Op> ops;
  std::vector<PixelRect> rects;
  std::vector<pixman_triangle_t> tris;
  std::vector<std::unique_ptr<Band>> bands;
  std::vector<int64_t> rowWork;

  Copy* copyFor(const QuadDraw& q, Picture& source, int* ox, int* oy);

  // Copies unused in the last frame go.
  void newFrame() {
    ++frame;
    std::erase_if(across, [this](const auto& kv) { return kv.second.lastUsed + 1 < frame; });
    for (auto it = copies.begin(); it != copies.end();) {
      if (it->second.lastUsed + 1 < frame) {
        copyBytes -= it->second.pixels ? it->second.pixels->size() * 4 : 0;
        it = copies.erase(it);
      } else {
        ++it;
      }
    }
  }
};

int coverBands(const Affine& m, int w, int h, const PixelRect& box, PixelRect* out, int most) {
  int rows = box.y1 - box.y0;
  int n = std::clamp(rows / 24, 1, most);
  bool turned = std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f;
  if (!turned || n == 1) {
    out[0] = box;
    return 1;
  }
  Vec2 q[4] = {m.apply({0, 0}), m.apply({float(w), 0}), m.apply({float(w), float(h)}), m.apply({0, float(h)})};
  int count = 0;
  for (int i = 0; i < n; ++i) {
    int y0 = box.y0 + rows * i / n, y1 = box.y0 + rows * (i + 1) / n;
    // The quad's extent across this band (one pixel more each way for the filter).
    float ya = float(y0 - 1), yb = float(y1 + 1), lo = 1e30f, hi = -1e30f;
    for (int k = 0; k < 4; ++k) {
      Vec2 a = q[k], b = q[(k + 1) % 4];
      if (a.y >= ya && a.y <= yb) { lo = std::min(lo, a.x); hi = std::max(hi, a.x); }
      for (float y : {ya, yb}) {
        if ((a.y - y) * (b.y - y) >= 0 || a.y == b.y) continue;
        float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    if (lo > hi) continue;
    PixelRect band{std::max(box.x0, int(std::floor(lo)) - 1), y0, std::min(box.x1, int(std::ceil(hi)) + 1), y1};
    if (!band.empty()) out[count++] = band;
  }
  return count;
}

SoftwareDevice::SoftwareDevice() : s_(std::make_unique<State>()) {}
SoftwareDevice::~SoftwareDevice() = default;

void SoftwareDevice::newFrame() { s_->newFrame(); }
bool SoftwareDevice::canTarget(Texture& t) { return surfaceOf(t, true) != nullptr; }
bool SoftwareDevice::opaque(Texture& t) {
  Surface* s = surfaceOf(t, false);
  return s && s->opaque;
}

// A draw into anything but the recorded target comes after the kept draws.
void SoftwareDevice::settle(const Texture& target) {
  if (s_->recording && s_->recording != &target) composeBands();
}

void SoftwareDevice::submit(Op& op, Texture& target) {
  State& st = *s_;
  if (st.recording == &target) {
    st.ops.push_back(std::move(op));
    return;
  }
  Surface* d = surfaceOf(target, true);
  if (d) {
    Band& b = st.here;
    b.y0 = 0;
    b.y1 = target.height;
    b.pixels = target.pixels.data();
    b.width = target.width;
    b.height = target.height;
    b.dst = d->picture.smooth;
    runOp(st, op, b);
    b.dst = nullptr;
  }
  st.rects.clear();
  st.tris.clear();
}

void SoftwareDevice::record(Texture* target, BandPool* pool, int bands) {
  if (s_->recording != target) composeBands();
  s_->recording = target;
  s_->pool = pool;
  s_->bandCount = std::clamp(bands, 1, 16);
}

constexpr int kMostPieces = 48;

void SoftwareDevice::composeBands() {
  State& st = *s_;
  Texture* t = st.recording;
  if (!t || st.ops.empty() || !surfaceOf(*t, true)) {
    st.ops.clear();
    st.rects.clear();
    st.tris.clear();
    return;
  }
  int h = t->height;
  // The rows shared out by the work in them, so that a band of sky does not
  // wait for a band full of sprites.
  auto& work = st.rowWork;
  work.assign(size_t(h) + 1, 0);
  for (const Op& op : st.ops) {
    int y0 = std::clamp(op.box.y0, 0, h), y1 = std::clamp(op.box.y1, 0, h);
    if (y1 <= y0) continue;
    int64_t w = int64_t(std::max(0, op.box.x1 - op.box.x0)) * op.cost;
    work[y0] += w;
    work[y1] -= w;
  }
  int64_t total = 0, run = 0;
  for (int y = 0; y < h; ++y) total += (run += work[y]);
  // Under this much, waking the threads costs more than they save.
  constexpr int64_t kWorthSharing = 1 << 18;
  int n = st.pool && total >= kWorthSharing ? std::min(st.bandCount, st.pool->size()) : 1;
  // A few bands a thread, taken in turn: one that meets more work than its
  // share of the rows promised does not hold the others up.
  int pieces = n == 1 ? 1 : std::min(n * 3, kMostPieces);
  std::array<int, kMostPieces + 1> edge{};
  edge[size_t(pieces)] = h;
  if (pieces > 1) {
    int64_t sum = 0;
    run = 0;
    int i = 1;
    for (int y = 0; y < h && i < pieces; ++y) {
      sum += (run += work[y]);
      while (i < pieces && sum * pieces >= total * i) edge[size_t(i++)] = y + 1;
    }
    while (i < pieces) edge[size_t(i++)] = h;
  }
  while (int(st.bands.size()) < n) st.bands.push_back(std::make_unique<Band>());
  std::atomic<int> next{0};
  auto compose = [&](int thread) {
    Band& b = *st.bands[size_t(thread)];
    b.pixels = t->pixels.data();
    b.width = t->width;
    b.height = t->height;
    // Each thread its own view of the target: pixman images are not shared.
    b.dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, b.width, b.height, b.pixels, b.width * 4);
    for (int k; (k = next.fetch_add(1, std::memory_order_relaxed)) < pieces;) {
      b.y0 = edge[size_t(k)];
      b.y1 = edge[size_t(k) + 1];
      if (b.y1 <= b.y0 || !b.dst) continue;
      for (const Op& op : st.ops)
        if (op.box.y0 < b.y1 && op.box.y1 > b.y0) runOp(st, op, b);
    }
    if (b.dst) pixman_image_unref(b.dst);
    b.dst = nullptr;
  };
  if (n == 1) compose(0);
  else st.pool->run(n, compose);
  st.ops.clear();
  st.rects.clear();
  st.tris.clear();
}

void SoftwareDevice::fill(Texture& target, const PixelRect& b, uint32_t argb, bool replace) {
  settle(target);
  if (!surfaceOf(target, true) || b.empty()) return;
  Op op;
  op.kind = Op::kFill;
  op.box = b;
  op.argb = argb;
  op.replace = replace;
  submit(op, target);
}

void SoftwareDevice::quad(const QuadDraw& c) {
  settle(*c.target);
  Surface* d = surfaceOf(*c.target, true);
  Surface* s = surfaceOf(**c.texture, false);
  if (!d || !s || c.texture->get() == c.target) return;
  const Texture& t = **c.texture;
  const PixelRect& b = c.box;
  bool tinted = !(c.tint == Color3::white()) && c.op != CompositeOp::Erase;
  bool onTheFly = tinted && (s->target || c.changing);

  Op op;
  op.kind = Op::kComposite;
  op.box = b;
  op.op = pixmanOp(c.op);
  op.opacity = c.opacity;
  op.sw = t.width;
  op.sh = t.height;
  Picture* pic = &s->picture;
  if (tinted && !onTheFly) {
    Surface::Tinted& k = tintedPicture(*s, t, c.tint);
    pic = &k.picture;
    op.src = k.pixels->data();
    op.keep = k.pixels;
  } else {
    op.src = t.pixels.data();
    op.keep = *c.texture;
  }
  // The source, placed so that source coordinates = target coordinates - (ox, oy).
  PixelRect parts[16];
  int partCount = 1;
  parts[0] = b;
  if (c.plain) {
    op.format = s->opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;  // opaque: "over" is a copy
    op.ox = int(c.m.tx);
    op.oy = int(c.m.ty);
  } else if (c.ownShear && !tinted && !s->target && c.op == CompositeOp::Over && c.opacity == 255 && shearedOnly(c.m)) {
    if (prepareSheared(c, op)) submit(op, *c.target);
    return;
  } else if (State::Copy* copy = (onTheFly || c.changing || s->target) ? nullptr : s_->copyFor(c, *pic, &op.ox, &op.oy)) {
    op.src = copy->pixels->data();
    op.sw = copy->w;
    op.sh = copy->h;
    op.keep = copy->pixels;
  } else {
    if (!pixmanTransform(c.m, 0, 0, &op.transform)) return;
    op.transformed = true;
    op.cost = 6;
    partCount = coverBands(c.m, t.width, t.height, b, parts, 16);
  }
  if (c.opacity != 255) op.cost += 1;
  if (onTheFly) {
    // Tint on the fly: clear the destination under the picture's alpha, then
    // add the picture multiplied per channel by the tint (a component-alpha
    // mask); together that is "tinted picture over destination".
    uint32_t o = c.opacity;
    auto scale = [o](uint32_t v) { return (v * o + 127) / 255; };
    op.tintOnTheFly = true;
    op.clearUnder = c.op == CompositeOp::Over;
    op.tintArgb = (o << 24) | (scale(c.tint.r) << 16) | (scale(c.tint.g) << 8) | scale(c.tint.b);
    op.cost *= 2;
  }
  op.first = uint32_t(s_->rects.size());
  op.count = uint32_t(partCount);
  s_->rects.insert(s_->rects.end(), parts, parts + partCount);
  submit(op, *c.target);
}

// The resampled copy for this draw once the same draw has been seen before,
// else null (draw directly). (ox, oy): where the copy's corner goes.
SoftwareDevice::State::Copy* SoftwareDevice::State::copyFor(const QuadDraw& c, Picture& source, int* ox, int* oy) {
  // Whole and sub-pixel parts from one rounding, so that an offset a hair
  // under a whole pixel keys the same copy as one a hair over it.
  long qx = std::lround(c.m.tx * 64), qy = std::lround(c.m.ty * 64);
  auto whole = [](long q) { return int(q >= 0 ? q / 64 : -((63 - q) / 64)); };
  int ix = whole(qx), iy = whole(qy);
  CopyKey key{c.texture->get(), c.tint, c.m.a, c.m.b, c.m.c, c.m.d, int(qx - ix * 64L), int(qy - iy * 64L)};
  if (c.op == CompositeOp::Erase) key.tint = Color3::white();
  // Without frames (drawing only into targets) nothing ages: keep the count bounded.
  if (copies.size() > 4096) {
    copies.clear();
    copyBytes = 0;
  }
  auto [it, fresh] = copies.try_emplace(key);
  Copy& k = it->second;
  k.lastUsed = frame;
  if (fresh) k.keep = *c.texture;
  if (++k.uses < 2) return nullptr;
  if (!k.picture.plain) {
    Affine local = c.m;
    local.tx = float(key.fx) / 64;
    local.ty = float(key.fy) / 64;
    Rect r = local.applyRect({0, 0, float((*c.texture)->width), float((*c.texture)->height)});
    int x0 = int(std::floor(r.minX())) - 1, y0 = int(std::floor(r.minY())) - 1;
    int w = int(std::ceil(r.maxX())) + 1 - x0, h = int(std::ceil(r.maxY())) + 1 - y0;
    size_t bytes = size_t(w) * h * 4;
    if (copyBytes + bytes > kCopyBudget) return nullptr;
    k.pixels = std::make_shared<std::vector<uint32_t>>(size_t(w) * h, 0);
    if (!k.picture.make(k.pixels->data(), w, h, false)) return nullptr;
    copyBytes += bytes;
    k.x0 = x0;
    k.y0 = y0;
    k.w = w;
    k.h = h;
    if (!setTransform(source.smooth, local, x0, y0)) return nullptr;
    pixman_image_composite32(PIXMAN_OP_SRC, source.smooth, nullptr, k.picture.plain, 0, 0, 0, 0, 0, 0, w, h);
  }
  *ox = ix + k.x0;
  *oy = iy + k.y0;
  return &k;
}

void SoftwareDevice::triangles(Texture& target, const Vec2* points, size_t count, const PixelRect& b, uint32_t argb) {
  settle(target);
  if (!surfaceOf(target, true) || b.empty()) return;
  auto& tris = s_->tris;
  Op op;
  op.kind = Op::kTriangles;
  op.first = uint32_t(tris.size());
  op.argb = argb;
  op.cost = 3;
  auto fx = [](float v) { return pixman_double_to_fixed(v); };
  float lo = 1e30f, hi = -1e30f, left = 1e30f, right = -1e30f;
  for (size_t i = 0; i + 2 < count; i += 3) {
    const Vec2* p = &points[i];
    tris.push_back({{fx(p[0].x), fx(p[0].y)}, {fx(p[1].x), fx(p[1].y)}, {fx(p[2].x), fx(p[2].y)}});
    for (int k = 0; k < 3; ++k) {
      lo = std::min(lo, p[k].y);
      hi = std::max(hi, p[k].y);
      left = std::min(left, p[k].x);
      right = std::max(right, p[k].x);
    }
  }
  op.count = uint32_t(tris.size() - op.first);
  // The clip, kept in `box` as it is; the pixels they can touch share the rows out.
  op.box = b;
  PixelRect touched = PixelRect{int(std::floor(left)) - 1, int(std::floor(lo)) - 1, int(std::ceil(right)) + 1,
                                int(std::ceil(hi)) + 1}
                          .intersect(b);
  if (op.count == 0 || touched.empty()) {
    tris.resize(op.first);
    return;
  }
  op.box = touched;
  op.rectClip = b;
  submit(op, target);
}

// The columns for a sheared draw (filtered across once and kept for as long
// as the scale and the place across stay), and where each starts.
bool SoftwareDevice::prepareSheared(const QuadDraw& c, Op& op) {
  const Texture& t = **c.texture;
  const Affine& m = c.m;
  const PixelRect& b = c.box;
  constexpr int kFrac = 16;
  // Texel column x is centred on target column a (x + 0.5) + tx.
  Across& k = s_->across[&t];
  k.lastUsed = s_->frame;
  int x0 = std::max(b.x0, int(std::floor(m.tx)) - 1), x1 = std::min(b.x1, int(std::ceil(m.tx + m.a * t.width)) + 1);
  if (x1 <= x0) return false;
  if (!k.pixels || !k.keep || k.keep.get() != &t || k.a != m.a || k.tx != m.tx || k.x0 > x0 || k.x0 + k.w < x1 ||
      k.h != t.height) {
    k.keep = *c.texture;
    k.a = m.a;
    k.tx = m.tx;
    k.x0 = x0;
    k.w = x1 - x0;
    k.h = t.height;
    auto pixels = std::make_shared<std::vector<uint32_t>>(size_t(k.w) * (k.h + 2), 0);
    for (int i = 0; i < k.w; ++i) {
      double u = (double(x0 + i) + 0.5 - m.tx) / m.a - 0.5, whole = std::floor(u);
      int left = int(std::clamp(whole, -2.0, double(t.width) + 1));
      uint32_t f = uint32_t((u - whole) * 128) & 127;
      for (int y = 0; y < t.height; ++y) {
        const uint32_t* row = &t.pixels[size_t(y) * t.width];
        uint32_t p = left >= 0 && left < t.width ? row[left] : 0;
        uint32_t q = left + 1 >= 0 && left + 1 < t.width ? row[left + 1] : 0;
        (*pixels)[size_t(y + 1) * k.w + i] = mix(p, q, f);
      }
    }
    k.pixels = std::move(pixels);
  }
  // Down each column the texel row read moves by 1 / d a target row; along
  // a row it moves by -b / (a d) a column: s = row part + column part, in
  // 16.16, less half a texel as the bilinear filter samples.
  const double one = 1 << kFrac;
  auto shear = std::make_shared<Shear>();
  shear->columns = k.pixels;
  shear->kx0 = k.x0;
  shear->kw = k.w;
  shear->kh = k.h;
  shear->d = m.d;
  shear->x0 = x0;
  shear->start.resize(size_t(x1 - x0));
  for (int x = x0; x < x1; ++x)
    shear->start[size_t(x - x0)] = std::llround((-m.b * ((double(x) + 0.5 - m.tx) / m.a) - m.ty) / m.d * one);
  op.kind = Op::kSheared;
  op.box = {x0, b.y0, x1, b.y1};
  op.cost = 2;
  op.shear = std::move(shear);
  return true;
}

// Composites one draw into the band's rows; touches nothing shared but the
// target's pixels in those rows.
void SoftwareDevice::runOp(const State& st, const Op& op, Band& band) {
  auto rows = [&band](PixelRect r) {
    r.y0 = std::max(r.y0, band.y0);
    r.y1 = std::min(r.y1, band.y1);
    return r;
  };
  switch (op.kind) {
    case Op::kFill: {
      PixelRect r = rows(op.box);
      if (r.empty()) return;
      pixman_color_t color = pixmanColor(op.argb);
      pixman_box32_t box{r.x0, r.y0, r.x1, r.y1};
      pixman_image_fill_boxes(op.replace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, band.dst, &color, 1, &box);
      return;
    }
    case Op::kComposite: {
      pixman_image_t* src =
          pixman_image_create_bits(op.format, op.sw, op.sh, const_cast<uint32_t*>(op.src), op.sw * 4);
      if (!src) return;
      if (op.transformed) setFiltered(src, op.transform);
      auto composite = [&](pixman_op_t pop, pixman_image_t* mask) {
        for (uint32_t i = 0; i < op.count; ++i) {
          PixelRect r = rows(st.rects[op.first + i]);
          if (r.empty()) continue;
          pixman_image_composite32(pop, src, mask, band.dst, r.x0 - op.ox, r.y0 - op.oy, 0, 0, r.x0, r.y0, r.x1 - r.x0,
                                   r.y1 - r.y0);
        }
      };
      if (!op.tintOnTheFly) {
        composite(op.op, band.alphaMask(op.opacity));
      } else {
        pixman_color_t color = pixmanColor(op.tintArgb);
        pixman_image_t* mask = pixman_image_create_solid_fill(&color);
        pixman_image_set_component_alpha(mask, 1);
        if (op.clearUnder) composite(PIXMAN_OP_OUT_REVERSE, band.alphaMask(op.opacity));
        composite(PIXMAN_OP_ADD, mask);
        pixman_image_unref(mask);
      }
      pixman_image_unref(src);
      return;
    }
    case Op::kTriangles: {
      PixelRect clip = rows(op.rectClip);
      if (clip.empty()) return;
      // Only the triangles that reach these rows. Each adds its coverage to
      // a mask of their common bounding box, saturating, and the mask sits on
      // whole pixels, so leaving out triangles that add nothing here changes
      // no pixel here.
      auto& mine = band.triangles;
      mine.clear();
      pixman_fixed_t top = pixman_int_to_fixed(clip.y0 - 1), bottom = pixman_int_to_fixed(clip.y1 + 1);
      for (uint32_t i = 0; i < op.count; ++i) {
        const pixman_triangle_t& t = st.tris[op.first + i];
        pixman_fixed_t lo = std::min({t.p1.y, t.p2.y, t.p3.y}), hi = std::max({t.p1.y, t.p2.y, t.p3.y});
        if (lo < bottom && hi > top) mine.push_back(t);
      }
      if (mine.empty()) return;
      bool clipped = clip.x0 > 0 || clip.y0 > 0 || clip.x1 < band.width || clip.y1 < band.height;
      if (clipped) {
        pixman_region32_t region;
        pixman_region32_init_rect(&region, clip.x0, clip.y0, unsigned(clip.x1 - clip.x0), unsigned(clip.y1 - clip.y0));
        pixman_image_set_clip_region32(band.dst, &region);
        pixman_region32_fini(&region);
      }
      pixman_color_t color = pixmanColor(op.argb);
      pixman_image_t* src = pixman_image_create_solid_fill(&color);
      pixman_composite_triangles(PIXMAN_OP_OVER, src, band.dst, PIXMAN_a8, 0, 0, 0, 0, int(mine.size()), mine.data());
      pixman_image_unref(src);
      if (clipped) pixman_image_set_clip_region32(band.dst, nullptr);
      return;
    }
    case Op::kSheared: {
      const Shear& k = *op.shear;
      // Locals: the rows written are uint32_t, which may alias the ints.
      const uint32_t* columns = k.columns->data();
      const int64_t* start = k.start.data();
      const size_t kw = size_t(k.kw);
      const int64_t kh = k.kh;
      const int first = k.x0, kx0 = k.kx0;
      constexpr int kFrac = 16;
      const double one = 1 << kFrac;
      int x0 = std::max(k.x0, op.box.x0), x1 = op.box.x1;
      int y0 = std::max(op.box.y0, band.y0), y1 = std::min(op.box.y1, band.y1);
      for (int y = y0; y < y1; ++y) {
        uint32_t* row = band.pixels + size_t(y) * size_t(band.width);
        int64_t down = std::llround(((double(y) + 0.5) / k.d - 0.5) * one) + one;  // +1: the clear row above
        for (int x = x0; x < x1; ++x) {
          int64_t s = down + start[x - first];
          int64_t r = s >> kFrac;
          if (r < 0 || r > kh) continue;
          const uint32_t* at = &columns[size_t(r) * kw + size_t(x - kx0)];
          uint32_t p = mix(at[0], at[kw], uint32_t(s >> (kFrac - 7)) & 127);
          if (p == 0) continue;
          row[x] = (p >> 24) == 255 ? p : over(p, row[x]);
        }
      }
      return;
    }
  }
}

}  // namespace eng
