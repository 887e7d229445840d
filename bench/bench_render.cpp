// Renderer figures. Workload (a): one 1024 x 768 frame of an opaque
// background, a full-screen frame picture with a transparent middle, 40
// sprites of 120 x 120 (a third turned, a third tinted) and two labels, drawn
// by our engine, by the same composites issued straight to pixman (the floor
// of this design) and by SDL2's own software renderer (the usual alternative).
// (b) the same with the layer squeezed to 0.75; (c) a 1 x 1 read-back of a
// sprite, as the pixel hit test does it; (d) 1,000 brush stamps of 40 x 40
// into a render target. Turned and scaled pictures that keep their transform
// are resampled once and then placed with plain copies, so (a) is also run
// with the turned third turning a degree every frame: the cost when every
// turned sprite is resampled anew, and (b) with the frame picture and the
// unturned sprites moving 1.3 units a frame, as the scrolling strips of a
// wide screen do.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <new>

#include "engine/render/software_device.h"
#include "engine/scene/render_target.h"
#include "harness.h"

namespace fs = std::filesystem;
using namespace eng;

// Counts heap allocations, for "no allocation after the first call". The
// replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> gAllocations{0};
void* operator new(size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too: the standard library's temporary buffers use it, and
// they must be freed by the same allocator.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr int W = 1024, H = 768, kSprites = 40;
constexpr Color3 kTint{255, 140, 60};

uint32_t argb(int r, int g, int b, int a) {
  auto m = [a](int c) { return uint32_t((c * a + 127) / 255); };
  return (uint32_t(a) << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

template <class F>
Texture picture(int w, int h, F pixel) {
  Texture t;
  t.width = w;
  t.height = h;
  t.pixels.reserve(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.pixels.push_back(pixel(x, y));
  return t;
}

// A soft disc filling a square picture.
uint32_t disc(int x, int y, int size, int r, int g, int b) {
  float c = size / 2.0f, d = std::hypot(x + 0.5f - c, y + 0.5f - c);
  float a = std::clamp(c - d, 0.0f, 1.0f);
  return argb(r, g, b, int(a * 255 + 0.5f));
}

// The pictures of the workloads in a folder of their own, and the placement
// of the 40 sprites.
struct Assets {
  fs::path dir = fs::temp_directory_path() / ("playdesk-bench-" + std::to_string(::getpid()));
  bool font = false;
  Assets() {
    fs::create_directories(dir);
    auto save = [&](const char* name, const Texture& t) { writePngFile((dir / name).string(), t, nullptr); };
    save("bg.png", picture(W, H, [](int x, int y) { return argb(x / 4, y / 3, 128, 255); }));
    save("frame.png", picture(W, H, [](int x, int y) {
      bool border = x < 90 || y < 90 || x >= W - 90 || y >= H - 90;
      return border ? argb(200, 120, 40, 255) : 0u;
    }));
    save("ball.png", picture(120, 120, [](int x, int y) { return disc(x, y, 120, 60, 160, 250); }));
    save("brush.png", picture(40, 40, [](int x, int y) { return disc(x, y, 40, 255, 255, 255); }));
    std::error_code ec;
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "font.ttf",
                  fs::copy_options::overwrite_existing, ec);
    font = !ec;
  }
  ~Assets() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static Vec2 spot(int i) { return {100.0f + (i % 8) * 118.0f, 130.0f + (i / 8) * 125.0f}; }
  static bool turned(int i) { return i % 3 == 0; }
  static bool tinted(int i) { return i % 3 == 1; }
  static float angle(int i) { return 15.0f + 7.0f * i; }
};

Assets& assets() {
  static Assets a;
  return a;
}

std::unique_ptr<harness::Harness> makeHarness() {
  harness::Options o;
  o.resourceDirs = {assets().dir.string()};
  return std::make_unique<harness::Harness>(o);
}

// ---- our engine --------------------------------------------------------------

struct EngineFrame {
  std::unique_ptr<harness::Harness> h = makeHarness();
  std::vector<TexturePtr> labels;
  std::vector<Sprite*> turned, balls;
  Sprite* frame = nullptr;
  explicit EngineFrame(bool squeezed) {
    auto scene = Scene::create("Bench");
    Layer* layer = scene->addChild(Layer::create());
    layer->addChild(Sprite::create("bg.png"))->setPosition(W / 2, H / 2);
    frame = layer->addChild(Sprite::create("frame.png"));
    frame->setPosition(W / 2, H / 2);
    for (int i = 0; i < kSprites; ++i) {
      Sprite* s = layer->addChild(Sprite::create("ball.png"));
      s->setPosition(Assets::spot(i));
      balls.push_back(s);
      if (Assets::turned(i)) {
        s->setRotation(Assets::angle(i));
        turned.push_back(s);
      }
      if (Assets::tinted(i)) s->setColor(kTint);
    }
    if (assets().font) {
      Label* a = layer->addChild(Label::create("Playdesk", "font.ttf", 48));
      a->setPosition(W / 2, H - 45);
      Label* b = layer->addChild(Label::create("Tap a picture to play", "font.ttf", 32));
      b->setPosition(W / 2, 45);
      labels = {a->texture(), b->texture()};
    }
    if (squeezed) layer->setScaleX(0.75f);
    h->engine().runScene(scene);
    h->frame();
    h->engine().drawFrame();
  }
  void draw(float spin, float shift) {
    if (spin != 0)
      for (Sprite* s : turned) s->setRotation(s->rotation() + spin);
    if (shift != 0) frame->setPositionX(W / 2 + shift);
    if (shift != 0)
      for (int i = 0; i < kSprites; ++i)
        if (!Assets::turned(i)) balls[i]->setPositionX(Assets::spot(i).x + shift);
    h->engine().drawFrame();
  }
};

// ---- the same composites straight to pixman -----------------------------------

// The design's floor: the composites our renderer issues, with nothing
// around them. Pictures under a transform that stays are resampled once
// beforehand, as the renderer does on their second frame; while turning,
// every frame resamples them directly.
struct PixmanFrame {
  struct Draw {
    pixman_image_t* img;  // a8r8g8b8 view for filtering
    pixman_image_t* plain;  // x8r8g8b8 view when opaque
    int w, h;
    Vec2 centre;  // pixels, rows top first
    float deg;
    bool turning;
    bool moves = false;  // follows the shift (mode 3)
    std::vector<uint32_t> copyPixels;
    pixman_image_t* copy = nullptr;
    int cx = 0, cy = 0;
  };
  std::vector<uint32_t> fbPixels = std::vector<uint32_t>(size_t(W) * H);
  std::vector<TexturePtr> keep;
  std::vector<uint32_t> tintedPixels;
  std::vector<pixman_image_t*> images;
  std::vector<Draw> draws;
  pixman_image_t* fb;
  float squeeze;
  float spun = 0;

  pixman_image_t* wrap(uint32_t* px, int w, int h, pixman_format_code_t f) {
    images.push_back(pixman_image_create_bits(f, w, h, px, w * 4));
    return images.back();
  }
  void add(const TexturePtr& t, uint32_t* px, Vec2 centre, float deg, bool opaque, bool turning) {
    pixman_image_t* smooth = wrap(px, t->width, t->height, PIXMAN_a8r8g8b8);
    pixman_image_t* plain = opaque ? wrap(px, t->width, t->height, PIXMAN_x8r8g8b8) : smooth;
    Draw d;
    d.img = smooth;
    d.plain = plain;
    d.w = t->width;
    d.h = t->height;
    d.centre = centre;
    d.deg = deg;
    d.turning = turning;
    draws.push_back(std::move(d));
  }
  TexturePtr load(const char* name) {
    auto t = decodePngFile((assets().dir / name).string(), nullptr);
    keep.push_back(t);
    return t;
  }
  PixmanFrame(bool squeezed, bool turning, const std::vector<TexturePtr>& labels) : squeeze(squeezed ? 0.75f : 1) {
    fb = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, fbPixels.data(), W * 4);
    auto bg = load("bg.png"), frame = load("frame.png"), ball = load("ball.png");
    for (uint32_t p : ball->pixels) {
      auto m = [](uint32_t c, uint32_t k) { return (c * k + 127) / 255; };
      tintedPixels.push_back((p & 0xff000000u) | (m((p >> 16) & 255, kTint.r) << 16) |
                             (m((p >> 8) & 255, kTint.g) << 8) | m(p & 255, kTint.b));
    }
    add(bg, bg->pixels.data(), {W / 2, H / 2}, 0, true, false);
    add(frame, frame->pixels.data(), {W / 2, H / 2}, 0, false, false);
    draws.back().moves = true;
    for (int i = 0; i < kSprites; ++i) {
      Vec2 s = Assets::spot(i);
      uint32_t* px = Assets::tinted(i) ? tintedPixels.data() : ball->pixels.data();
      add(ball, px, {s.x, H - s.y}, Assets::turned(i) ? Assets::angle(i) : 0, false, turning && Assets::turned(i));
      draws.back().moves = !Assets::turned(i);
    }
    float y = 45;
    for (auto& t : labels) {
      keep.push_back(t);
      add(t, t->pixels.data(), {W / 2, y}, 0, false, false);
      y = H - 45;
    }
    for (auto& d : draws) prepare(d);
  }
  ~PixmanFrame() {
    for (auto* i : images) pixman_image_unref(i);
    for (auto& d : draws)
      if (d.copy) pixman_image_unref(d.copy);
    pixman_image_unref(fb);
  }
  // Texel to frame pixel: centred, turned clockwise, then the layer's squeeze.
  Affine placement(const Draw& d, float deg) const {
    float r = deg * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    Affine m = Affine{cs, sn, -sn, cs, d.centre.x, d.centre.y} * Affine::translation(-d.w / 2.0f, -d.h / 2.0f);
    return Affine{squeeze, 0, 0, 1, W / 2.0f * (1 - squeeze), 0} * m;
  }
  static void box(const Affine& m, int w, int h, int* x0, int* y0, int* x1, int* y1) {
    Rect r = m.applyRect({0, 0, float(w), float(h)});
    *x0 = int(std::floor(r.minX())) - 1;
    *y0 = int(std::floor(r.minY())) - 1;
    *x1 = int(std::ceil(r.maxX())) + 1;
    *y1 = int(std::ceil(r.maxY())) + 1;
  }
  void prepare(Draw& d) {
    if (d.turning || (d.deg == 0 && squeeze == 1)) return;
    Affine m = placement(d, d.deg);
    int x0, y0, x1, y1;
    box(m, d.w, d.h, &x0, &y0, &x1, &y1);
    d.copyPixels.assign(size_t(x1 - x0) * (y1 - y0), 0);
    d.copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, x1 - x0, y1 - y0, d.copyPixels.data(), (x1 - x0) * 4);
    setTransform(d.img, m, x0, y0);
    pixman_image_composite32(PIXMAN_OP_SRC, d.img, nullptr, d.copy, 0, 0, 0, 0, 0, 0, x1 - x0, y1 - y0);
    d.cx = x0;
    d.cy = y0;
  }
  // Moved `dx` pixels: a copy on whole pixels, a direct draw exactly.
  void put(const Draw& d, float dx) {
    auto clipped = [](int& x0, int& y0, int& x1, int& y1) {
      x0 = std::max(x0, 0); y0 = std::max(y0, 0); x1 = std::min(x1, W); y1 = std::min(y1, H);
      return x1 > x0 && y1 > y0;
    };
    if (d.copy) {
      int whole = int(std::floor(dx + 0.5f));
      int x0 = d.cx + whole, y0 = d.cy;
      int x1 = x0 + pixman_image_get_width(d.copy), y1 = y0 + pixman_image_get_height(d.copy);
      if (clipped(x0, y0, x1, y1))
        pixman_image_composite32(PIXMAN_OP_OVER, d.copy, nullptr, fb, x0 - d.cx - whole, y0 - d.cy, 0, 0, x0, y0,
                                 x1 - x0, y1 - y0);
      return;
    }
    float deg = d.deg + (d.turning ? spun : 0);
    Affine m = Affine::translation(dx, 0) * placement(d, deg);
    if (deg == 0 && squeeze == 1) {
      int x = int(std::floor(m.tx + 0.5f)), y = int(std::floor(m.ty + 0.5f));
      int x0 = x, y0 = y, x1 = x + d.w, y1 = y + d.h;
      pixman_image_set_transform(d.plain, nullptr);
      if (clipped(x0, y0, x1, y1))
        pixman_image_composite32(PIXMAN_OP_OVER, d.plain, nullptr, fb, x0 - x, y0 - y, 0, 0, x0, y0, x1 - x0, y1 - y0);
      return;
    }
    int x0, y0, x1, y1;
    box(m, d.w, d.h, &x0, &y0, &x1, &y1);
    if (!clipped(x0, y0, x1, y1) || !setTransform(d.img, m)) return;
    // The renderer's own split into bands that follow the turned outline.
    PixelRect bands[16];
    int n = coverBands(m, d.w, d.h, {x0, y0, x1, y1}, bands, 16);
    for (int i = 0; i < n; ++i) {
      const PixelRect& r = bands[i];
      pixman_image_composite32(PIXMAN_OP_OVER, d.img, nullptr, fb, r.x0, r.y0, 0, 0, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    }
  }
  void draw(float spin, float shift) {
    spun += spin;
    // The frame's clear is skipped under an opaque full-screen background.
    if (squeeze != 1) {
      pixman_color_t black{0, 0, 0, 0xffff};
      pixman_box32_t all{0, 0, W, H};
      pixman_image_fill_boxes(PIXMAN_OP_SRC, fb, &black, 1, &all);
    }
    for (auto& d : draws) put(d, d.moves ? shift * squeeze : 0);
  }
};

// ---- SDL2's software renderer -----------------------------------------------

struct SdlFrame {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* ren = SDL_CreateSoftwareRenderer(target);
  SDL_Texture *bg, *frame, *ball;
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> labels;
  float squeeze;

  SDL_Texture* upload(const Texture& t, bool opaque) {
    // SDL blends straight alpha: undo the premultiplication.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.width, t.height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (size_t i = 0; i < t.pixels.size(); ++i) {
      uint32_t p = t.pixels[i], a = p >> 24;
      auto u = [a](uint32_t c) { return a ? std::min(255u, (c * 255 + a / 2) / a) : 0u; };
      px[i] = (a << 24) | (u((p >> 16) & 255) << 16) | (u((p >> 8) & 255) << 8) | u(p & 255);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(ren, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
  }
  SDL_Texture* load(const char* name, bool opaque) {
    auto t = decodePngFile((assets().dir / name).string(), nullptr);
    return upload(*t, opaque);
  }
  SdlFrame(bool squeezed, const std::vector<TexturePtr>& labelTextures) : squeeze(squeezed ? 0.75f : 1) {
    bg = load("bg.png", true);
    frame = load("frame.png", false);
    ball = load("ball.png", false);
    int y = 45;
    for (auto& t : labelTextures) {
      labels.push_back({upload(*t, false), {W / 2 - t->width / 2, y - t->height / 2, t->width, t->height}});
      y = H - 45;
    }
  }
  ~SdlFrame() {
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(target);
  }
  SDL_Rect squeezed(SDL_Rect r) const {
    float x = W / 2.0f + squeeze * (r.x - W / 2.0f);
    return {int(std::lround(x)), r.y, int(std::lround(r.w * squeeze)), r.h};
  }
  double spun = 0;
  void draw(float spin, float shift) {
    spun += spin;
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    SDL_Rect all = squeezed({0, 0, W, H});
    SDL_RenderCopy(ren, bg, nullptr, &all);
    SDL_Rect moved = squeezed({int(std::lround(shift)), 0, W, H});
    SDL_RenderCopy(ren, frame, nullptr, &moved);
    for (int i = 0; i < kSprites; ++i) {
      Vec2 s = Assets::spot(i);
      float x = Assets::turned(i) ? s.x : s.x + shift;
      SDL_Rect r = squeezed({int(std::lround(x)) - 60, H - int(s.y) - 60, 120, 120});
      if (Assets::tinted(i)) SDL_SetTextureColorMod(ball, kTint.r, kTint.g, kTint.b);
      if (Assets::turned(i)) SDL_RenderCopyEx(ren, ball, nullptr, &r, Assets::angle(i) + spun, nullptr, SDL_FLIP_NONE);
      else SDL_RenderCopy(ren, ball, nullptr, &r);
      if (Assets::tinted(i)) SDL_SetTextureColorMod(ball, 255, 255, 255);
    }
    for (auto& [tex, r] : labels) {
      SDL_Rect d = squeezed(r);
      SDL_RenderCopy(ren, tex, nullptr, &d);
    }
    SDL_RenderFlush(ren);
  }
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// (a) and (b): all three in one run, timed side by side, with the ratios.
// Modes: 0 still, 1 squeezed layer, 2 turning, 3 squeezed and moving.
void BM_Frame(benchmark::State& state) {
  int mode = int(state.range(0));
  bool squeezed = mode == 1 || mode == 3;
  float spin = mode == 2 ? 1.0f : 0.0f;
  float step = mode == 3 ? 1.3f : 0.0f, shift = 0;
  EngineFrame ours(squeezed);
  PixmanFrame floor(squeezed, spin != 0, ours.labels);
  SdlFrame peer(squeezed, ours.labels);
  if (!peer.ren) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  double tOurs = 0, tFloor = 0, tPeer = 0;
  for (auto _ : state) {
    // 64 steps along, then back to the start: the sprites stay near their spots.
    shift = shift + step > 64 * step ? 0 : shift + step;
    auto t0 = std::chrono::steady_clock::now();
    ours.draw(spin, shift);
    auto t1 = std::chrono::steady_clock::now();
    floor.draw(spin, shift);
    auto t2 = std::chrono::steady_clock::now();
    peer.draw(spin, shift);
    auto t3 = std::chrono::steady_clock::now();
    tOurs += seconds(t0, t1);
    tFloor += seconds(t1, t2);
    tPeer += seconds(t2, t3);
    state.SetIterationTime(seconds(t0, t1));
  }
  double n = double(state.iterations());
  state.counters["engine_ms"] = tOurs / n * 1e3;
  state.counters["pixman_floor_ms"] = tFloor / n * 1e3;
  state.counters["sdl_soft_ms"] = tPeer / n * 1e3;
  state.counters["engine_vs_sdl"] = tOurs / tPeer;
  state.counters["engine_vs_floor"] = tOurs / tFloor;
}
BENCHMARK(BM_Frame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// (c) The pixel hit test: clear a shared 1 x 1 target, draw the sprite shifted
// so the point falls on the window's bottom-left pixel, read it back.
void BM_ReadBack(benchmark::State& state) {
  auto h = makeHarness();
  Renderer& r = h->engine().renderer();
  auto target = RenderTarget::create(1, 1);
  target->setKeepMatrix(true);
  target->setVirtualViewport({0, 0}, {0, 0, W, H}, {0, 0, W, H});
  auto sprite = Sprite::create("ball.png");
  sprite->setAnchor({0, 0});
  Color4 got;
  int hits = 0;
  auto once = [&](float x, float y) {
    target->beginWithClear({0, 0, 0, 0});
    sprite->setPosition(-x, -y);
    sprite->visit(r, Affine::identity());
    r.addCustom([&got, &r] { got = r.readPixel(0, 0); });
    target->end();
    r.flush();
    hits += got.a != 0;
  };
  once(60, 60);
  long before = gAllocations.load();
  int i = 0;
  for (auto _ : state) {
    once(float(i % 120), float((i * 7) % 120));
    ++i;
  }
  state.counters["allocations_per_call"] = double(gAllocations.load() - before) / double(state.iterations());
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMicrosecond);

// (d) One finger move on the canvas: 1,000 throw-away tinted brush sprites
// drawn into a window-sized render target, then a flush.
void BM_BrushStamps(benchmark::State& state) {
  auto h = makeHarness();
  Renderer& r = h->engine().renderer();
  auto canvas = RenderTarget::create(W, H);
  canvas->clear({0, 0, 0, 0});
  bool erase = state.range(0) != 0;
  for (auto _ : state) {
    canvas->begin();
    for (int i = 0; i < 1000; ++i) {
      auto brush = Sprite::create("brush.png");
      brush->setPosition(100 + 0.8f * i, 100 + 0.55f * i);
      brush->setColor({186, 0, 120});
      if (erase) brush->setBlend(Blend::Erase);
      brush->visit(r, Affine::identity());
    }
    canvas->end();
    r.flush();
  }
}
BENCHMARK(BM_BrushStamps)->ArgName("erase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
