// The drum kit's touch path at its worst: a touch on no piece's pixels, so all
// ten pieces are drawn and read back. Compare with the bare frame.
#include <benchmark/benchmark.h>

#include "harness.h"
#include "kit/HitDetectHelper.h"
#include "music/Drum.h"
#include "picture_folder.h"
#include "shell/GameApplication.h"

using namespace eng;

namespace {

constexpr int kDisc = 240;

// Ten disc-shaped pieces in square pictures, corners clear, like the art.
struct DrumKit {
  harness::PictureFolder pictures;  // declared first: it outlives the harness
  std::unique_ptr<harness::Harness> h;

  DrumKit() {
    Texture t;
    t.width = t.height = kDisc;
    t.pixels.resize(size_t(kDisc) * kDisc);
    for (int y = 0; y < kDisc; ++y)
      for (int x = 0; x < kDisc; ++x) {
        float dx = x + 0.5f - kDisc / 2.0f, dy = y + 0.5f - kDisc / 2.0f;
        t.pixels[size_t(y) * kDisc + x] = dx * dx + dy * dy <= kDisc * kDisc / 4.0f ? 0xffc04030u : 0;
      }
    for (int k = 1; k <= Drum::kPieces; ++k)
      pictures.write("Drum_Btn_" + std::to_string(k) + ".png", t);
    harness::Options o;
    o.resourceDirs = {pictures.path()};
    h = std::make_unique<harness::Harness>(o);
    h->launch(std::make_unique<GameApplication>());
    h->engine().replaceScene(Drum::createScene());
    h->advance(1.6);  // every piece has entered
  }
};

// The clear corner of piece 8, over no other piece: ten tests, no sound.
constexpr Vec2 kMiss{407, 50};

void BM_DrumTouchMissingEveryPiece(benchmark::State& state) {
  DrumKit kit;
  for (auto _ : state) kit.h->tap(kMiss.x, kMiss.y);
  if (!kit.h->effectsPlayed().empty() && kit.h->effectsPlayed().back().rfind("Drum_Key_", 0) == 0)
    state.SkipWithError("the touch hit a piece");
}
BENCHMARK(BM_DrumTouchMissingEveryPiece)->Unit(benchmark::kMicrosecond);

// The same frame without a touch, to subtract.
void BM_DrumFrameWithoutTouch(benchmark::State& state) {
  DrumKit kit;
  for (auto _ : state) kit.h->frame();
}
BENCHMARK(BM_DrumFrameWithoutTouch)->Unit(benchmark::kMicrosecond);

// One pixel test on its own.
void BM_HitTestOnePiece(benchmark::State& state) {
  DrumKit kit;
  auto* drum = kit.h->screen<Drum>();
  Sprite* piece = drum->piece(8);
  Vec2 p = piece->toNodeSpace(kMiss);
  for (auto _ : state) benchmark::DoNotOptimize(HitDetectHelper::hitTest(piece, p));
}
BENCHMARK(BM_HitTestOnePiece)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
