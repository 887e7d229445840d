// Frames composed at the window's resolution beside today's path, on one
// core: the title, the hub, the colouring page while a finger paints, the
// balloons and the car run in a window of 1920 x 1080, 2560 x 1600 and
// 3840 x 2160. "sharp" composes at the scale the window chooses for that
// size (with the 2x pictures) and scales what is left to the window;
// "1x" composes at the design size and scales all the way, as before.
// Each iteration is one game frame and the scaling of its picture, as the
// surface path presents it.
//
// Last, the sharpness at 2560 x 1600: the width of the 10-90 % edge of the
// title logo's letters, the letters lesson's name (a label) and its
// picture's outline (the median over the edges along five rows through
// their middle), in the art itself, in the frame buffer and in the window.
// SHARPNESS_SHOTS=DIR writes the pictures measured there, for a look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "drawing/Drawing_View.h"
#include "engine/scene/label.h"
#include "lessons/Abc.h"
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
  Vec2 scale{1, 1};

  Window(int width, int height, Path path) : w(width), h(height) {
    harness::Options o;
    o.frame = {float(w), float(h)};
    o.draw = true;
    game = std::make_unique<harness::Harness>(o);
    const Renderer& r = game->engine().renderer();
    // As the window does before the first screen: the frame fills it.
    scale = path == Path::Sharp ? host::screenScale(w, h, r.designWidth(), r.designHeight()) : Vec2{1, 1};
    game->engine().setPictureDensity(std::max(scale.x, scale.y) > 1 ? 2 : 1);
    game->engine().setCompositionScale(scale);
    game->launch(std::make_unique<GameApplication>());
    shown.assign(size_t(w) * h, 0);
  }
  // The frame buffer scaled into the window, as the surface present does
  // (which copies a frame of the window's own size).
  void present() {
    const Texture& f = game->engine().renderer().frameBuffer();
    if (!f.ready()) return;
    if (f.width == w && f.height == h) {
      std::copy(f.pixels.begin(), f.pixels.end(), shown.begin());
      return;
    }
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
// A frame composed once even where nothing moved (the still hub), as when
// something on it does; once only where something did (the swaying logo).
void composedEveryFrame(Window& win, int) {
  win.game->frame();
  if (!win.game->engine().frameChanged()) win.game->engine().drawFrame();
  win.present();
}

const Screen kScreens[] = {
    {"title", [](Window& w) { w.game->engine().replaceScene(Main_Screen::createScene()); w.game->advance(2); },
     composedEveryFrame},
    {"hub", [](Window& w) { w.game->engine().replaceScene(Main_Level::createScene()); w.game->advance(3); },
     composedEveryFrame},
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
  state.counters["scale"] = win.scale.x;
  state.counters["scale_y"] = win.scale.y;
  state.SetLabel(s.name);
}

// The 10-90 % widths of the edges along a line of pixels: each run of the
// luminance rising or falling by more than half the line's range counts,
// its width where it crosses 10 % and 90 % of its own step, found between
// pixels by linear interpolation. (A step drawn with exact coverage reads
// 0.8 to 1.6 px by where it falls on the pixels: art drawn at the size it
// is shown measures about 1.5.)
std::vector<double> edgeWidths(const std::vector<double>& lum) {
  std::vector<double> widths;
  if (lum.size() < 2) return widths;
  auto [lo, hi] = std::minmax_element(lum.begin(), lum.end());
  double range = *hi - *lo;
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

// The luminance of n pixels in a row from index `first`.
std::vector<double> luminance(const std::vector<uint32_t>& px, size_t first, int n) {
  std::vector<double> lum;
  for (int k = 0; k < n; ++k) {
    uint32_t p = px[first + size_t(k)];
    lum.push_back(0.2126 * (p >> 16 & 255) + 0.7152 * (p >> 8 & 255) + 0.0722 * (p & 255));
  }
  return lum;
}

// The sprite showing `picture`, anywhere under n.
Node* findPicture(Node* n, const std::string& picture) {
  if (auto* s = dynamic_cast<Sprite*>(n); s && s->picture() == picture) return s;
  for (auto& c : n->children())
    if (Node* found = findPicture(c.get(), picture)) return found;
  return nullptr;
}

// The median edge across five rows through the middle of the box
// [x0, x1) x [y0, y1) of a picture w pixels wide (rows top first): the
// edges of upright strokes.
struct EdgeFigure {
  double median = 0;
  size_t edges = 0;
};
struct Box {
  int x0, y0, x1, y1;
};
EdgeFigure edgesIn(const std::vector<uint32_t>& px, int w, int h, Box b) {
  b = {std::clamp(b.x0, 0, w), std::clamp(b.y0, 0, h), std::clamp(b.x1, 0, w), std::clamp(b.y1, 0, h)};
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return {};
  std::vector<double> all;
  for (int d = -2; d <= 2; ++d) {
    int y = std::clamp((b.y0 + b.y1) / 2 + d, 0, h - 1);
    std::vector<double> row = edgeWidths(luminance(px, size_t(y) * w + b.x0, b.x1 - b.x0));
    all.insert(all.end(), row.begin(), row.end());
  }
  if (all.empty()) return {};
  std::sort(all.begin(), all.end());
  return {all[all.size() / 2], all.size()};
}

// A node's box in the pixels of a picture that holds the design area at
// kx, ky pixels a unit.
Box boxOf(Node* node, Size design, float kx, float ky) {
  Rect r = node->parent()->nodeToWorld().applyRect(node->boundingBox());
  return {int(r.minX() * kx), int((design.height - r.maxY()) * ky), int(r.maxX() * kx) + 1,
          int((design.height - r.minY()) * ky) + 1};
}

// A picture's own pixels over white, as its art has them.
EdgeFigure artEdges(const Texture& t) {
  std::vector<uint32_t> over(t.pixels.size());
  for (size_t i = 0; i < over.size(); ++i) {
    uint32_t p = t.pixels[i], k = 255 - (p >> 24);
    auto ch = [&](int s) { return std::min(255u, ((p >> s) & 255) + k); };
    over[i] = 0xff000000u | ch(16) << 16 | ch(8) << 8 | ch(0);
  }
  return edgesIn(over, t.width, t.height, {0, 0, t.width, t.height});
}

// What is measured: the title's logo letters (still, and swaying as the
// title shows them), the letters lesson's name (a label) and its picture
// (an outlined drawing); each in the art itself, in the frame buffer and in
// the window.
enum class Subject { LogoSwaying, LogoStill, Label, Outline };
enum class Where { Art, Frame, Window };

void sharpness(benchmark::State& state, const char* caseName, Subject subject, Where where, Path path) {
  constexpr int w = 2560, h = 1600;
  Window win(w, h, path);
  if (subject == Subject::Label || subject == Subject::Outline) {
    win.game->engine().replaceScene(Abc::createScene());
    win.game->advance(2);
  } else {
    kScreens[0].open(win);
  }
  Node* scene = win.game->engine().runningScene();
  Node* node = nullptr;
  const Texture* art = nullptr;
  if (subject == Subject::Label) {
    auto* lesson = scene && !scene->children().empty() ? dynamic_cast<LessonScreen*>(scene->children()[0].get()) : nullptr;
    if (lesson && lesson->nameLabel()) {
      node = lesson->nameLabel();
      art = lesson->nameLabel()->texture().get();
    }
  } else {
    auto* s = static_cast<Sprite*>(findPicture(scene, subject == Subject::Outline ? "Alpha_Object_1.png" : "Learning_Title.png"));
    node = s;
    if (s) art = s->texture().get();
    if (s && subject == Subject::LogoStill) {
      // As the logo stands between its sways.
      s->stopAllActions();
      s->setSkew(0, 0);
      s->setScale(1);
    }
  }
  if (!node || !art) {
    state.SkipWithError("nothing to measure on the screen");
    return;
  }
  win.game->engine().drawFrame();
  win.present();
  const Texture& frame = win.game->engine().renderer().frameBuffer();
  Size design = win.game->engine().winSize();
  if (const char* dir = std::getenv("SHARPNESS_SHOTS")) {
    // The pictures measured, for a look.
    Texture shot;
    shot.width = w;
    shot.height = h;
    shot.pixels = win.shown;
    std::string error;
    std::string name = caseName;
    std::replace(name.begin(), name.end(), '/', '_');
    writePngFile(std::string(dir) + "/" + name + ".png", shot, &error);
    writePngFile(std::string(dir) + "/" + name + "_frame.png", win.game->engine().renderer().frameBuffer(), &error);
  }
  EdgeFigure e;
  for (auto _ : state) {
    if (where == Where::Art) {
      e = artEdges(*art);
    } else if (where == Where::Frame) {
      Box b = boxOf(node, design, float(frame.width) / design.width, float(frame.height) / design.height);
      e = edgesIn(frame.pixels, frame.width, frame.height, b);
    } else {
      e = edgesIn(win.shown, w, h, boxOf(node, design, float(w) / design.width, float(h) / design.height));
    }
    benchmark::DoNotOptimize(e);
  }
  if (e.edges == 0) {
    state.SkipWithError("no edges found");
    return;
  }
  state.counters["edge_px"] = e.median;
  state.counters["edges"] = double(e.edges);
  state.counters["scale"] = win.scale.x;
  state.counters["scale_y"] = win.scale.y;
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
  struct Case {
    const char* name;
    Subject subject;
    Where where;
    Path path;
  };
  const Case cases[] = {
      {"logo_swaying/window/1x", Subject::LogoSwaying, Where::Window, Path::Before},
      {"logo_swaying/window/sharp", Subject::LogoSwaying, Where::Window, Path::Sharp},
      {"logo_still/art/sharp", Subject::LogoStill, Where::Art, Path::Sharp},
      {"logo_still/frame/sharp", Subject::LogoStill, Where::Frame, Path::Sharp},
      {"logo_still/window/sharp", Subject::LogoStill, Where::Window, Path::Sharp},
      {"label/window/1x", Subject::Label, Where::Window, Path::Before},
      {"label/art/sharp", Subject::Label, Where::Art, Path::Sharp},
      {"label/frame/sharp", Subject::Label, Where::Frame, Path::Sharp},
      {"label/window/sharp", Subject::Label, Where::Window, Path::Sharp},
      {"outline/window/1x", Subject::Outline, Where::Window, Path::Before},
      {"outline/art/sharp", Subject::Outline, Where::Art, Path::Sharp},
      {"outline/frame/sharp", Subject::Outline, Where::Frame, Path::Sharp},
      {"outline/window/sharp", Subject::Outline, Where::Window, Path::Sharp},
  };
  for (const Case& c : cases)
    benchmark::RegisterBenchmark((std::string("sharpness/") + c.name).c_str(), sharpness, c.name, c.subject, c.where, c.path)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
