// Frames composed at the window's resolution beside today's path, on one
// core: the title, the hub, the colouring page while a finger paints, the
// balloons and the car run in a window of 1920 x 1080, 2560 x 1600 and
// 3840 x 2160. "sharp" composes at the scale the window chooses for that
// size (with the 2x pictures) and scales what is left to the window;
// "1x" composes at the design size and scales all the way, as before.
// Each iteration is one game frame and the scaling of its picture, as the
// surface path presents it.
//
// Last, the sharpness: the title at 2560 x 1600 both ways, and the width in
// window pixels of the 10-90 % edge of the letter strokes of the title's
// logo (the median over the strokes' edges along five rows through the
// middle of its letters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "drawing/Drawing_View.h"
#include "engine/render/scaler.h"
#include "engine/scene/sprite.h"
#include "harness.h"
#include "host/composition_scale.h"
#include "shell/GameApplication.h"
#include "shell/Main_Level.h"
#include "shell/Main_Screen.h"

using namespace eng;

namespace {

enum class Path { Before, Sharp };

struct Window {
  std::unique_ptr<harness::Harness> game;
  BilinearScaler scaler;
  std::vector<uint32_t> shown;  // the window's pixels
  int w = 0, h = 0;
  float scale = 1;

  Window(int width, int height, Path path) : w(width), h(height) {
    harness::Options o;
    o.frame = {float(w), float(h)};
    o.draw = true;
    game = std::make_unique<harness::Harness>(o);
    const Renderer& r = game->engine().renderer();
    // As the window does before the first screen: the frame fills it.
    scale = path == Path::Sharp ? host::screenScale(w, h, r.designWidth(), r.designHeight()) : 1;
    game->engine().setPictureDensity(scale > 1 ? 2 : 1);
    game->engine().setCompositionScale(scale);
    game->launch(std::make_unique<GameApplication>());
    shown.assign(size_t(w) * h, 0);
  }
  // The frame buffer scaled into the window, as the surface present does.
  void present() {
    const Texture& f = game->engine().renderer().frameBuffer();
    if (!f.ready()) return;
    scaler.setSizes(f.width, f.height, w, h);
    scaler.scale(f.pixels.data(), f.width, shown.data(), w, {0, 0, w, h});
  }
  void frame() {
    game->frame();
    present();
  }
};

// A screen made ready in the window, and what one frame of it does.
struct Screen {
  const char* name;
  std::function<void(Window&)> open;
  std::function<void(Window&, int step)> step;
};

void justAFrame(Window& win, int) { win.frame(); }

const Screen kScreens[] = {
    {"title", [](Window& w) { w.game->engine().replaceScene(Main_Screen::createScene()); w.game->advance(2); },
     // The title stands still; composed anyway, as when its logo moves.
     [](Window& w, int) {
       w.game->frame();
       w.game->engine().drawFrame();
       w.present();
     }},
    {"hub", [](Window& w) { w.game->engine().replaceScene(Main_Level::createScene()); w.game->advance(3); },
     [](Window& w, int) {
       w.game->frame();
       w.game->engine().drawFrame();
       w.present();
     }},
    {"painting",
     [](Window& w) {
       PageNo = 1;
       w.game->engine().replaceScene(Drawing_View::createScene());
       w.game->advance(1);
       Size win = w.game->engine().winSize();
       w.game->down(win.width / 2 + 150, win.height / 2);
     },
     [](Window& w, int step) {
       Size win = w.game->engine().winSize();
       float a = float(step) * 0.05f;
       w.game->move(win.width / 2 + 150 * std::cos(a), win.height / 2 + 150 * std::sin(a));
       w.present();
     }},
    {"balloons", [](Window& w) { w.game->engine().replaceScene(Ballon_pop::createScene()); w.game->advance(3); },
     justAFrame},
    {"car_run", [](Window& w) { w.game->engine().replaceScene(Car_Run::createScene()); w.game->advance(2); },
     justAFrame},
};

void frame(benchmark::State& state, int screen, Path path, int w, int h) {
  Window win(w, h, path);
  const Screen& s = kScreens[screen];
  s.open(win);
  int step = 0;
  for (auto _ : state) s.step(win, step++);
  state.counters["scale"] = win.scale;
  state.SetLabel(s.name);
}

// The 10-90 % widths of the edges along row `y` of the window's pixels
// between x0 and x1: each run of the luminance rising or falling by more
// than half the row's range counts, its width where it crosses 10 % and
// 90 % of its own step, found between pixels by linear interpolation.
std::vector<double> edgeWidths(const std::vector<uint32_t>& px, int stride, int y, int x0, int x1) {
  std::vector<double> lum;
  for (int x = x0; x < x1; ++x) {
    uint32_t p = px[size_t(y) * stride + x];
    lum.push_back(0.2126 * (p >> 16 & 255) + 0.7152 * (p >> 8 & 255) + 0.0722 * (p & 255));
  }
  auto [lo, hi] = std::minmax_element(lum.begin(), lum.end());
  double range = *hi - *lo;
  std::vector<double> widths;
  if (range < 40) return widths;
  size_t i = 0;
  while (i + 1 < lum.size()) {
    int dir = lum[i + 1] > lum[i] ? 1 : lum[i + 1] < lum[i] ? -1 : 0;
    if (dir == 0) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < lum.size() && (lum[j + 1] - lum[j]) * dir > 0) ++j;
    double a = lum[i], b = lum[j];
    if (std::fabs(b - a) > range / 2) {
      // Where the run crosses level v, between two of its pixels.
      auto cross = [&](double v) {
        for (size_t k = i; k < j; ++k)
          if ((lum[k + 1] - v) * dir >= 0 && (lum[k] - v) * dir < 0) return double(k) + (v - lum[k]) / (lum[k + 1] - lum[k]);
        return double(j);
      };
      widths.push_back(std::fabs(cross(a + 0.9 * (b - a)) - cross(a + 0.1 * (b - a))));
    }
    i = j;
  }
  return widths;
}

// The sprite showing `picture`, anywhere under n.
Node* findPicture(Node* n, const std::string& picture) {
  if (auto* s = dynamic_cast<Sprite*>(n); s && s->picture() == picture) return s;
  for (auto& c : n->children())
    if (Node* found = findPicture(c.get(), picture)) return found;
  return nullptr;
}

void sharpness(benchmark::State& state, Path path) {
  constexpr int w = 2560, h = 1600;
  Window win(w, h, path);
  kScreens[0].open(win);
  win.game->engine().drawFrame();
  win.present();
  double median = 0;
  size_t edges = 0;
  for (auto _ : state) {
    Node* word = findPicture(win.game->engine().runningScene(), "Learning_Title.png");
    if (!word) {
      state.SkipWithError("no logo on the title");
      return;
    }
    // The word's box in the window's pixels (rows top first).
    Rect box = word->parent()->nodeToWorld().applyRect(word->boundingBox());
    Size design = win.game->engine().winSize();
    float kx = float(w) / design.width, ky = float(h) / design.height;
    int x0 = std::max(0, int(box.minX() * kx)), x1 = std::min(w, int(box.maxX() * kx) + 1);
    int y = std::clamp(int((design.height - (box.minY() + box.size.height / 2)) * ky), 0, h - 1);
    std::vector<double> all;
    for (int dy = -2; dy <= 2; ++dy) {
      auto row = edgeWidths(win.shown, w, std::clamp(y + dy, 0, h - 1), x0, x1);
      all.insert(all.end(), row.begin(), row.end());
    }
    if (all.empty()) {
      state.SkipWithError("no letter edges found");
      return;
    }
    std::sort(all.begin(), all.end());
    median = all[all.size() / 2];
    edges = all.size();
    benchmark::DoNotOptimize(median);
  }
  state.counters["edge_px"] = median;
  state.counters["edges"] = double(edges);
  state.counters["scale"] = win.scale;
}

void registerAll() {
  const int sizes[][2] = {{1920, 1080}, {2560, 1600}, {3840, 2160}};
  for (int s = 0; s < int(std::size(kScreens)); ++s)
    for (auto& size : sizes)
      for (Path p : {Path::Before, Path::Sharp}) {
        std::string name = std::string("frame/") + kScreens[s].name + "/" + std::to_string(size[0]) + "x" +
                           std::to_string(size[1]) + (p == Path::Sharp ? "/sharp" : "/1x");
        benchmark::RegisterBenchmark(name.c_str(), frame, s, p, size[0], size[1])->Unit(benchmark::kMillisecond);
      }
  benchmark::RegisterBenchmark("sharpness/title/2560x1600/1x", sharpness, Path::Before)->Iterations(1);
  benchmark::RegisterBenchmark("sharpness/title/2560x1600/sharp", sharpness, Path::Sharp)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
