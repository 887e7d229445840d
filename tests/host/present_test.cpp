// Presenting into a real SDL window (the dummy video driver): both paths
// chosen by PLAYDESK_PRESENT, the picture letterboxed the same way on each,
// the surface redrawing only what changed yet showing what a whole present
// shows, and F11 out of a full-screen start giving a window that fits the
// screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "host/present.h"
#include "host/present_choice.h"
#include "host/window_frames.h"

using host::PresentPath;
using host::Presenter;

namespace {

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::setPresentHints();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (win_) SDL_DestroyWindow(win_);
    SDL_Quit();
    unsetenv("PLAYDESK_PRESENT");
  }
  SDL_Window* window(int w, int h, Uint32 flags = 0) {
    win_ = SDL_CreateWindow("test", 0, 0, w, h, flags);
    return win_;
  }
  // What the window shows at (x, y), as 0xRRGGBB.
  uint32_t shown(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    uint32_t p = 0;
    std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
  }
  static eng::Texture solid(int w, int h, uint32_t argb) {
    eng::Texture t;
    t.width = w;
    t.height = h;
    t.pixels.assign(size_t(w) * h, argb);
    return t;
  }
  SDL_Window* win_ = nullptr;
};

// Every pixel of a window's surface, row by row.
std::vector<uint32_t> surfacePixels(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  std::vector<uint32_t> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = 0;
      std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
      out.push_back(p);
    }
  }
  return out;
}

// A picture with something different at every pixel.
eng::Texture pattern(int w, int h) {
  eng::Texture t;
  t.width = w;
  t.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.pixels.push_back(0xff000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 | uint32_t((x ^ y) * 11 % 256));
  return t;
}

void fillBox(eng::Texture& t, int x, int y, int w, int h, uint32_t argb) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) t.pixels[size_t(j) * t.width + i] = argb;
}

std::unique_ptr<Presenter> surfacePresenter(SDL_Window* w, eng::Size launch) {
  std::string error;
  auto p = Presenter::createPath(w, launch, PresentPath::Surface, false, error);
  EXPECT_TRUE(p) << error;
  return p;
}

}  // namespace

TEST(PresentPathAsked, ReadsTheVariable) {
  std::string warning;
  EXPECT_EQ(host::presentPathAsked("surface", warning), PresentPath::Surface);
  EXPECT_EQ(host::presentPathAsked("Renderer", warning), PresentPath::Renderer);
  EXPECT_TRUE(warning.empty());
  EXPECT_EQ(host::presentPathAsked(nullptr, warning), std::nullopt);
  EXPECT_EQ(host::presentPathAsked("", warning), std::nullopt);
  EXPECT_TRUE(warning.empty());
  EXPECT_EQ(host::presentPathAsked("gpu", warning), std::nullopt);
  EXPECT_NE(warning.find("\"gpu\""), std::string::npos) << warning;
}

TEST_F(PresentTest, BothPathsLetterboxTheFrameAlike) {
  for (PresentPath path : {PresentPath::Surface, PresentPath::Renderer}) {
    const char* name = path == PresentPath::Surface ? "surface" : "renderer";
    SCOPED_TRACE(name);
    setenv("PLAYDESK_PRESENT", name, 1);
    ASSERT_TRUE(window(200, 100));
    std::string error;
    auto p = host::choosePresenter(win_, {1024, 768}, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->path(), path);
    // Fill the window white first: the bars must be drawn, not left over.
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    eng::Texture red = solid(64, 48, 0xffff0000);
    p->present(red, 1);
    // A 4:3 picture in 200 x 100 is 133 x 100 from x = 33.
    EXPECT_EQ(shown(10, 50), 0x000000u) << "left bar";
    EXPECT_EQ(shown(100, 50), 0xff0000u);
    EXPECT_EQ(shown(36, 2), 0xff0000u) << "the picture's edge keeps its colour";
    EXPECT_EQ(shown(190, 50), 0x000000u) << "right bar";

    // Resized to portrait: bars above and below, a new frame shown.
    SDL_SetWindowSize(win_, 100, 200);
    SDL_PumpEvents();
    eng::Texture blue = solid(64, 48, 0xff0000ff);
    p->present(blue, 2);
    int w = 0, h = 0;
    p->outputSize(w, h);
    ASSERT_EQ(w, 100);
    ASSERT_EQ(h, 200);
    EXPECT_EQ(shown(50, 20), 0x000000u) << "top bar";
    EXPECT_EQ(shown(50, 100), 0x0000ffu);
    EXPECT_EQ(shown(50, 180), 0x000000u) << "bottom bar";
    p.reset();
    SDL_DestroyWindow(win_);
    win_ = nullptr;
  }
}

TEST_F(PresentTest, WithoutAGraphicsDeviceTheSurfaceIsChosen) {
  // The dummy driver has only SDL's software renderer.
  for (const char* value : {"", "gpu"}) {
    setenv("PLAYDESK_PRESENT", value, 1);
    ASSERT_TRUE(window(64, 48));
    std::string error;
    auto p = host::choosePresenter(win_, {64, 48}, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->path(), PresentPath::Surface) << value;
    p.reset();
    SDL_DestroyWindow(win_);
    win_ = nullptr;
  }
}

TEST_F(PresentTest, LeavingFullScreenGivesAWindowThatFitsTheScreen) {
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const eng::Size screen{float(usable.w), float(usable.h)};
  auto size = [this] {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    return eng::Size{float(w), float(h)};
  };
  auto full = [this] { return (SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };

  // Started full screen at the screen's size: F11 comes back smaller than it.
  ASSERT_TRUE(window(usable.w, usable.h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE));
  std::optional<eng::Size> windowed;
  host::toggleFullscreen(win_, screen, windowed);
  EXPECT_FALSE(full());
  eng::Size back = size();
  EXPECT_LT(back.width, screen.width);
  EXPECT_LT(back.height, screen.height);
  EXPECT_NEAR(back.width / back.height, screen.width / screen.height, 0.01);
  // And once more, round trip: the same window again.
  host::toggleFullscreen(win_, screen, windowed);
  EXPECT_TRUE(full());
  host::toggleFullscreen(win_, screen, windowed);
  EXPECT_FALSE(full());
  EXPECT_EQ(size(), back);
  SDL_DestroyWindow(win_);

  // Started in a window: F11 twice gives that window's size back.
  ASSERT_TRUE(window(640, 400, SDL_WINDOW_RESIZABLE));
  windowed.reset();
  host::toggleFullscreen(win_, {1024, 768}, windowed);
  EXPECT_TRUE(full());
  host::toggleFullscreen(win_, {1024, 768}, windowed);
  EXPECT_EQ(size(), (eng::Size{640, 400}));
}

TEST_F(PresentTest, TheSurfaceRedrawsOnlyChangesYetShowsTheWholeFrame) {
  struct Case {
    const char* name;
    int w, h;
    eng::Size launch;
  };
  const Case cases[] = {
      {"stretched to a wide window", 200, 90, {200, 90}},
      {"letterboxed", 150, 100, {4, 3}},
      {"magnified by two", 128, 96, {4, 3}},
      {"one to one", 64, 48, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(window(c.w, c.h));
    auto p = surfacePresenter(win_, c.launch);
    ASSERT_TRUE(p);
    eng::Texture frame = pattern(64, 48);
    uint64_t n = 0;
    p->present(frame, ++n);
    // A sprite moving across, corners and edges changing, a whole row.
    for (int step = 0; step < 8; ++step) {
      fillBox(frame, step * 7, 20, 9, 6, 0xff20c040u + step);
      frame.pixels[0] ^= 0x00ffffffu;
      frame.pixels.back() ^= 0x00ffffffu;
      fillBox(frame, 63, step * 5, 1, 3, 0xff0000ffu);
      if (step == 5) fillBox(frame, 0, 47, 64, 1, 0xffffff00u);
      p->present(frame, ++n);
    }
    // Nothing changed: nothing to do, and the picture stays.
    p->present(frame, ++n);
    std::vector<uint32_t> shownByChanges = surfacePixels(win_);

    SDL_Window* fresh = SDL_CreateWindow("fresh", 0, 0, c.w, c.h, 0);
    ASSERT_TRUE(fresh);
    {
      auto q = surfacePresenter(fresh, c.launch);
      ASSERT_TRUE(q);
      q->present(frame, 1);
      EXPECT_TRUE(shownByChanges == surfacePixels(fresh));
    }
    SDL_DestroyWindow(fresh);
    p.reset();
    SDL_DestroyWindow(win_);
    win_ = nullptr;
  }
}

TEST_F(PresentTest, TheSurfaceDrawsItAllOnceTheWindowLostIt) {
  ASSERT_TRUE(window(200, 90));
  auto p = surfacePresenter(win_, {200, 90});
  ASSERT_TRUE(p);
  eng::Texture frame = pattern(64, 48);
  uint64_t n = 0;
  p->present(frame, ++n);
  std::vector<uint32_t> whole = surfacePixels(win_);
  // The window loses its picture (another window lay over it); the frames
  // that follow, numbered on as the window numbers them, draw only what
  // changed...
  SDL_Surface* s = SDL_GetWindowSurface(win_);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
  frame.pixels[size_t(10) * 64 + 10] = 0xff000000u;
  p->present(frame, ++n);
  p->present(frame, ++n);
  EXPECT_EQ(shown(190, 80), 0xffffffu) << "drawn though unchanged";
  EXPECT_NE(shown(31, 19), 0xffffffu) << "the change is not shown";
  // ...until the window says it lost it: then it is all drawn again.
  p->contentsLost();
  p->present(frame, ++n);
  std::vector<uint32_t> repainted = surfacePixels(win_);
  ASSERT_EQ(repainted.size(), whole.size());
  size_t differ = 0;
  for (size_t i = 0; i < whole.size(); ++i) differ += repainted[i] != whole[i];
  EXPECT_GT(differ, 0u);
  EXPECT_LT(differ, 30u) << "only around the changed pixel";
}
