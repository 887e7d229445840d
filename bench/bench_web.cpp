// The frames that web/tools/bench.js compares with the browser build: the
// hub standing still, a finger painting on a colouring page and balloon
// pop, at 1280 x 800 and 1920 x 1080, timed by the same meter the page
// uses (host/frame_meter). Here nothing is presented: the native window's
// present is measured apart (bench_present).
#include <benchmark/benchmark.h>

#include "arcade/Ballon_pop.h"
#include "drawing/Drawing_View.h"
#include "harness.h"
#include "host/frame_meter.h"
#include "shell/GameApplication.h"
#include "shell/Globals.h"
#include "shell/Main_Level.h"

namespace {

enum Screen { kHub, kPaint, kBalloons };

void BM_WebFrames(benchmark::State& state) {
  const auto screen = static_cast<Screen>(state.range(0));
  harness::Options o;
  o.frame = {static_cast<float>(state.range(1)), static_cast<float>(state.range(2))};
  o.draw = true;
  harness::Harness h(o);
  h.launch(std::make_unique<GameApplication>());
  if (screen == kHub) h.engine().replaceScene(Main_Level::createScene());
  if (screen == kPaint) {
    PageNo = 1;
    h.engine().replaceScene(Drawing_View::createScene());
  }
  if (screen == kBalloons) h.engine().replaceScene(Ballon_pop::createScene());
  h.advance(3);  // past the entry animations, as the page waits
  double worst = 0;
  for (auto _ : state) {
    host::FrameTimes t = host::measureFrames(h.engine(), 60, screen == kPaint, nullptr);
    state.SetIterationTime(t.meanMs / 1000);  // the time shown is one frame's
    worst = std::max(worst, t.worstMs);
  }
  state.counters["worst_ms"] = worst;
  state.SetLabel(screen == kHub ? "hub" : screen == kPaint ? "paint" : "balloons");
}
BENCHMARK(BM_WebFrames)
    ->ArgsProduct({{kHub, kPaint, kBalloons}, {1280}, {800}})
    ->ArgsProduct({{kHub, kPaint, kBalloons}, {1920}, {1080}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
