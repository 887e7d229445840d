// Presenting one game frame (1024 x 768) into a window of 1024 x 768,
// 1920 x 1080, 2560 x 1440 and 3840 x 2160, through the window surface and
// through SDL's renderer, side by side. Each iteration is a new frame: all
// of it changed (a scrolling screen, the surface's worst case), or a moving
// sprite of 160 x 120 on a still scene (the surface redraws only around it;
// the renderer uploads it all again, as in play). Runs on whatever video
// driver SDL finds (a display, Xvfb, or the dummy driver the smoke test
// uses); the label names the driver and the renderer. Last, the car run
// end to end: each iteration is one game frame of the running screen and
// its present, as the window loop does them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "arcade/Car_Run.h"
#include "engine/render/texture.h"
#include "harness.h"
#include "host/present.h"
#include "shell/GameApplication.h"

using host::PresentPath;
using host::Presenter;

namespace {

bool videoReady() {
  static bool ok = [] {
    host::setPresentHints();
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }();
  return ok;
}

enum class Change { Whole, Sprite };

// A frame of the gradient scrolled by `shift`.
void paint(eng::Texture& t, int shift) {
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      t.pixels[size_t(y) * t.width + x] =
          0xff000000u | uint32_t((x + shift) & 255) << 16 | uint32_t(y & 255) << 8 | 0x60;
}

eng::Texture gameFrame() {
  eng::Texture t;
  t.width = 1024;
  t.height = 768;
  t.pixels.resize(size_t(t.width) * t.height);
  paint(t, 0);
  return t;
}

// Frame `n` of the sprite's run: the scene as it was, with the sprite's last
// place painted over and the sprite drawn a few pixels on.
void moveSprite(eng::Texture& t, const eng::Texture& scene, uint64_t n) {
  constexpr int kW = 160, kH = 120, kStep = 7;
  auto at = [&](uint64_t k) { return int(k * kStep % uint64_t(t.width - kW)); };
  int was = at(n - 1), now = at(n), top = 300;
  for (int y = top; y < top + kH; ++y) {
    std::copy_n(scene.pixels.data() + size_t(y) * t.width + was, kW, t.pixels.data() + size_t(y) * t.width + was);
    std::fill_n(t.pixels.data() + size_t(y) * t.width + now, kW, 0xffe0a020u);
  }
}

// A shown window of w x h with a presenter of `path` filling it; null (the
// benchmark skipped with the reason) when either cannot be made.
struct Shown {
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<Presenter> presenter;
};
bool open(benchmark::State& state, PresentPath path, int w, int h, Shown& out) {
  if (!videoReady()) {
    state.SkipWithError((std::string("no video: ") + SDL_GetError()).c_str());
    return false;
  }
  out.window.reset(SDL_CreateWindow("present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                    SDL_WINDOW_SHOWN));
  if (!out.window) {
    state.SkipWithError(SDL_GetError());
    return false;
  }
  std::string error;
  // The window's own shape: the picture fills it.
  out.presenter = Presenter::createPath(out.window.get(), {float(w), float(h)}, path, false, error);
  if (!out.presenter) {
    state.SkipWithError(error.c_str());
    return false;
  }
  SDL_PumpEvents();
  return true;
}

void present(benchmark::State& state, PresentPath path, Change change, int w, int h) {
  Shown shown;
  if (!open(state, path, w, h, shown)) return;
  Presenter* presenter = shown.presenter.get();
  eng::Texture frame = gameFrame(), other = gameFrame(), scene = gameFrame();
  paint(other, 1);
  uint64_t n = 0;
  presenter->present(frame, ++n);  // first texture and surface set up
  for (auto _ : state) {
    ++n;
    if (change == Change::Whole) {
      presenter->present(n % 2 ? other : frame, n);
    } else {
      moveSprite(frame, scene, n);
      presenter->present(frame, n);
    }
  }
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + presenter->name());
}

void carRun(benchmark::State& state, int w, int h) {
  Shown shown;
  if (!open(state, PresentPath::Surface, w, h, shown)) return;
  Presenter* presenter = shown.presenter.get();
  harness::Options o;
  o.frame = {float(w), float(h)};
  o.draw = true;
  harness::Harness game(o);
  game.launch(std::make_unique<GameApplication>());
  game.engine().replaceScene(Car_Run::createScene());
  game.advance(2);  // the road is running
  auto& engine = game.engine();
  presenter->present(engine.renderer().frameBuffer(), engine.frameCount());
  using Clock = std::chrono::steady_clock;
  Clock::duration inFrame{}, inPresent{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    game.frame();
    auto t1 = Clock::now();
    if (engine.frameChanged()) presenter->present(engine.renderer().frameBuffer(), engine.frameCount());
    inFrame += t1 - t0;
    inPresent += Clock::now() - t1;
  }
  // Wall time of each part: the present's includes waiting for the display.
  auto ms = [&](Clock::duration d) {
    return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count() / double(state.iterations()));
  };
  state.counters["frame_ms"] = ms(inFrame);
  state.counters["present_ms"] = ms(inPresent);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + presenter->name());
}

}  // namespace

BENCHMARK_CAPTURE(present, surface_whole_1024x768, PresentPath::Surface, Change::Whole, 1024, 768)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_whole_1024x768, PresentPath::Renderer, Change::Whole, 1024, 768)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_whole_1920x1080, PresentPath::Surface, Change::Whole, 1920, 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_whole_1920x1080, PresentPath::Renderer, Change::Whole, 1920, 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_whole_2560x1440, PresentPath::Surface, Change::Whole, 2560, 1440)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_whole_2560x1440, PresentPath::Renderer, Change::Whole, 2560, 1440)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_whole_3840x2160, PresentPath::Surface, Change::Whole, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_whole_3840x2160, PresentPath::Renderer, Change::Whole, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_sprite_1024x768, PresentPath::Surface, Change::Sprite, 1024, 768)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_sprite_1024x768, PresentPath::Renderer, Change::Sprite, 1024, 768)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_sprite_1920x1080, PresentPath::Surface, Change::Sprite, 1920, 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_sprite_1920x1080, PresentPath::Renderer, Change::Sprite, 1920, 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_sprite_2560x1440, PresentPath::Surface, Change::Sprite, 2560, 1440)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_sprite_2560x1440, PresentPath::Renderer, Change::Sprite, 2560, 1440)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_sprite_3840x2160, PresentPath::Surface, Change::Sprite, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_sprite_3840x2160, PresentPath::Renderer, Change::Sprite, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(carRun, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(carRun, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(carRun, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
