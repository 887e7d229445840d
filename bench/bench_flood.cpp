// A flood of taps in one frame on the piano, where every tap adds two notes
// to the screen: the cost per tap should not grow with the flood.
#include <benchmark/benchmark.h>

#include "harness.h"
#include "music/Piano.h"
#include "shell/GameApplication.h"

using namespace eng;

namespace {

void BM_PianoTapFloodInOneFrame(benchmark::State& state) {
  const int taps = int(state.range(0));
  std::unique_ptr<harness::Harness> h;
  for (auto _ : state) {
    state.PauseTiming();
    h.reset();  // the last round's screen goes untimed
    h = std::make_unique<harness::Harness>();
    h->launch(std::make_unique<GameApplication>());
    h->engine().replaceScene(Piano::createScene());
    h->advance(1);
    state.ResumeTiming();
    for (int i = 0; i < taps; ++i) {
      h->engine().input().queueTouch(TouchPhase::Began, {300, 200});
      h->engine().input().queueTouch(TouchPhase::Ended, {300, 200});
    }
    h->frame();
  }
  h.reset();
  state.SetComplexityN(taps);
}
BENCHMARK(BM_PianoTapFloodInOneFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
