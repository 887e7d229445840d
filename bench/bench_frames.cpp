// Whole frames of the game at 1920 x 1080: the hub standing still (as it is
// now, and forced to compose every frame as before unchanged frames were
// skipped), the colouring page while a finger paints, the worst frame of
// opening each activity from the hub, and tearing down a scene of many nodes.
// The car run is measured at 1024 x 768 and at 1920 x 1080, where the wide
// screen squeezes every scrolling strip.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "arcade/Car_Run.h"
#include "drawing/Drawing_View.h"
#include "harness.h"
#include "shell/ActivityTable.h"
#include "shell/GameApplication.h"
#include "shell/Main_Level.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

std::unique_ptr<harness::Harness> game(Size frame = {1920, 1080}) {
  harness::Options o;
  o.frame = frame;
  o.draw = true;
  auto h = std::make_unique<harness::Harness>(o);
  h->launch(std::make_unique<GameApplication>());
  return h;
}

std::unique_ptr<harness::Harness> atHub() {
  auto h = game();
  h->engine().replaceScene(Main_Level::createScene());
  h->advance(3);  // the thumbnails have come in
  return h;
}

void BM_HubIdleFrame(benchmark::State& state) {
  auto h = atHub();
  for (auto _ : state) h->frame();
  state.counters["drawn"] = h->engine().frameChanged();
}
BENCHMARK(BM_HubIdleFrame)->Unit(benchmark::kMicrosecond);

// The same still hub composed anyway: what every frame cost before.
void BM_HubIdleFrameComposed(benchmark::State& state) {
  auto h = atHub();
  for (auto _ : state) {
    h->frame();
    h->engine().drawFrame();
  }
}
BENCHMARK(BM_HubIdleFrameComposed)->Unit(benchmark::kMicrosecond);

// The highlight stepping over the still hub: one Tab and the frame that
// draws the frame in its new place (what a keyboard player pays a step).
void BM_HubFocusStepFrame(benchmark::State& state) {
  auto h = atHub();
  h->stroke(kKeyTab);  // the first key shows it
  for (auto _ : state) h->stroke(kKeyTab);
  state.counters["drawn"] = h->engine().frameChanged();
}
BENCHMARK(BM_HubFocusStepFrame)->Unit(benchmark::kMicrosecond);

// The still hub while the highlight shows: the frame is not composed again.
void BM_HubFocusIdleFrame(benchmark::State& state) {
  auto h = atHub();
  h->stroke(kKeyTab);
  for (auto _ : state) h->frame();
  state.counters["drawn"] = h->engine().frameChanged();
}
BENCHMARK(BM_HubFocusIdleFrame)->Unit(benchmark::kMicrosecond);

// A finger going round on the colouring page: one move and one frame.
void BM_DrawingPaintingFrame(benchmark::State& state) {
  auto h = game();
  PageNo = 1;
  h->engine().replaceScene(Drawing_View::createScene());
  h->advance(1);
  Size win = h->engine().winSize();
  Vec2 c{win.width / 2, win.height / 2};
  h->down(c.x + 150, c.y);
  int step = 0;
  for (auto _ : state) {
    float a = float(step++) * 0.05f;
    h->move(c.x + 150 * std::cos(a), c.y + 150 * std::sin(a));
  }
  h->up(c.x, c.y);
}
BENCHMARK(BM_DrawingPaintingFrame)->Unit(benchmark::kMicrosecond);

// The car driving on (no taps): one frame of scrolling strips, items and
// turning wheels. Args: the launch frame.
void BM_CarRunFrame(benchmark::State& state) {
  auto h = game({float(state.range(0)), float(state.range(1))});
  h->engine().replaceScene(Car_Run::createScene());
  h->advance(2);  // the first items are on their way
  for (auto _ : state) h->frame();
  state.counters["drawn"] = h->engine().frameChanged();
}
BENCHMARK(BM_CarRunFrame)->ArgNames({"w", "h"})->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// From a tap on the hub to the end of the fade: the longest frame, in ms.
// Every activity is opened in turn (the first visit to each), round after
// round; `worst_ms` is the worst over all of them, and each screen has its
// own counter too. Frames are paced as a window shows them (one every
// 16.7 ms), so the time a frame leaves over is there for the picture
// decoding threads, as in the game.
void BM_OpenEachActivityWorstFrame(benchmark::State& state) {
  double worst = 0;
  std::string worstName;
  std::map<std::string, double> perScreen;
  const auto period = std::chrono::microseconds(16667);
  for (auto _ : state) {
    auto h = atHub();
    for (int level = 1; level <= 19; ++level) {
      auto t0 = Clock::now();
      auto scene = createActivityScene(level);
      if (!scene) continue;
      h->engine().replaceScene(scene, 0.5, {255, 255, 255});
      double setUp = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      // Set-up runs inside the frame that handled the tap.
      double first = setUp;
      for (int f = 0; f < 45; ++f) {
        auto s = Clock::now();
        h->frame();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - s).count();
        if (f == 0) ms += first;
        double& mine = perScreen[scene->name()];
        mine = std::max(mine, ms);
        std::this_thread::sleep_until(s + period);
        if (ms > worst) {
          worst = ms;
          worstName = scene->name();
        }
      }
      h->engine().replaceScene(Main_Level::createScene());
      h->advance(0.1);
    }
  }
  state.counters["worst_ms"] = worst;
  for (auto& [name, ms] : perScreen) state.counters[name] = ms;
  state.SetLabel("worst: " + worstName);
}
BENCHMARK(BM_OpenEachActivityWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// A scene of n nodes, each with an action and a timer, replaced at once.
void BM_Teardown(benchmark::State& state) {
  harness::Harness h;
  const int n = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = Scene::create("Many");
    for (int i = 0; i < n; ++i) {
      Node* node = scene->addChild(Node::create(), i % 7);
      node->runAction(moveBy(100, {1, 0}));
      node->schedule("t", [](float) {});
    }
    h.engine().runScene(scene);
    h.frame();
    scene.reset();
    state.ResumeTiming();
    h.engine().replaceScene(Scene::create("Empty"));
    h.frame();
  }
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
