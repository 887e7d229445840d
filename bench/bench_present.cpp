// Presenting one game frame (1024 x 768) into a window of 1024 x 768,
// 1920 x 1080 and 2560 x 1440, through the window surface scaled by pixman
// and through SDL's renderer, side by side. Each iteration is a new frame:
// the renderer uploads it again, as in play. Runs on whatever video driver
// SDL finds (a display, Xvfb, or the dummy driver the smoke test uses); the
// label names the driver and the renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "host/present.h"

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

eng::Texture gameFrame() {
  eng::Texture t;
  t.width = 1024;
  t.height = 768;
  t.pixels.resize(size_t(t.width) * t.height);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      t.pixels[size_t(y) * t.width + x] = 0xff000000u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | 0x60;
  return t;
}

void present(benchmark::State& state, PresentPath path, int w, int h) {
  if (!videoReady()) {
    state.SkipWithError((std::string("no video: ") + SDL_GetError()).c_str());
    return;
  }
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> win(
      SDL_CreateWindow("present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, SDL_WINDOW_SHOWN),
      SDL_DestroyWindow);
  if (!win) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::string error;
  // The window's own shape: the picture fills it.
  auto presenter = Presenter::createPath(win.get(), {float(w), float(h)}, path, false, error);
  if (!presenter) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_PumpEvents();
  eng::Texture frame = gameFrame();
  uint64_t n = 0;
  presenter->present(frame, ++n);  // first texture and surface set up
  for (auto _ : state) presenter->present(frame, ++n);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + presenter->name());
}

}  // namespace

BENCHMARK_CAPTURE(present, surface_1024x768, PresentPath::Surface, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_1024x768, PresentPath::Renderer, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_1920x1080, PresentPath::Surface, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_1920x1080, PresentPath::Renderer, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, surface_2560x1440, PresentPath::Surface, 2560, 1440)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(present, renderer_2560x1440, PresentPath::Renderer, 2560, 1440)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
