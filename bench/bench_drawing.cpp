// One move event on the colouring canvas that spans 1,000 units, so 1,001
// brush stamps, painting and erasing. The stamps must not stay in the scene:
// the benchmark fails when the node count grows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "drawing/Drawing_View.h"
#include "harness.h"
#include "picture_folder.h"
#include "shell/GameApplication.h"

using namespace eng;

namespace {

constexpr float kLeft = 12, kRight = kLeft + 1000, kY = 384;

// A soft round brush 30 units across, like the art, for a pack without one.
struct Canvas {
  harness::PictureFolder pictures;  // declared first: it outlives the harness
  std::unique_ptr<harness::Harness> h;

  Canvas() {
    Texture t;
    t.width = t.height = 30;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        float r = std::hypot(x - 14.5f, y - 14.5f) / 15.0f;
        uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - r * r));
        t.pixels.push_back(a << 24 | a << 16 | a << 8 | a);
      }
    pictures.write("Brush_1.png", t);
    h = std::make_unique<harness::Harness>();
    if (h->engine().files().fullPath("Brush_1.png").empty()) h->engine().files().addSearchDir(pictures.path());
    h->launch(std::make_unique<GameApplication>());
    PageNo = 1;
    h->engine().replaceScene(Drawing_View::createScene());
    h->frame();
    h->down(kLeft, kY);
  }
  int nodes() const { return static_cast<int>(h->findAll([](Node*) { return true; }).size()); }
};

// Arg 0 paints, 1 erases (tool 2 first).
void BM_DrawingMoveOf1000Units(benchmark::State& state) {
  Canvas c;
  if (state.range(0) == 1) {
    c.h->up(kLeft, kY);
    c.h->tapNode(c.h->findByPicture("Draw_Btn_2.png"));
    c.h->down(kLeft, kY);
  }
  int before = c.nodes();
  bool right = true;
  for (auto _ : state) {
    c.h->move(right ? kRight : kLeft, kY);  // delivered, stamped and flushed in this frame
    right = !right;
  }
  state.counters["stamps_per_event"] = 1001;
  state.counters["nodes_added"] = c.nodes() - before;
  if (c.nodes() != before) state.SkipWithError("the scene graph grew");
  auto* view = c.h->screen<Drawing_View>();
  if (!view || (state.range(0) == 0 && view->canvas()->texture()->pixels[384 * 1024 + 512] == 0))
    state.SkipWithError("the move painted nothing");
}
BENCHMARK(BM_DrawingMoveOf1000Units)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
