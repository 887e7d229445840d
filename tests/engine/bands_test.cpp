// A large frame composed in bands on several threads is the same frame, to
// the byte, as one thread composes; custom commands and render targets drawn
// in between see what one thread would have shown them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "drawing/Drawing_View.h"
#include "engine/render/renderer.h"
#include "harness.h"
#include "shell/GameApplication.h"
#include "shell/Main_Level.h"
#include "shell/Main_Screen.h"

using namespace eng;

namespace {

// 2560 x 1600 from the 1024 x 768 design: well above the banded size.
const Vec2 kScale{2.5f, 1600.0f / 768};

struct Screen {
  const char* name;
  std::function<void(harness::Harness&)> open;
  std::function<void(harness::Harness&, int step)> step;
};

void justAFrame(harness::Harness& h, int) { h.frame(); }

const Screen kScreens[] = {
    {"title", [](harness::Harness& h) { h.engine().replaceScene(Main_Screen::createScene()); h.advance(2); },
     // The logo sways: a frame every few steps moves it.
     [](harness::Harness& h, int) { h.frames(7); }},
    {"hub", [](harness::Harness& h) { h.engine().replaceScene(Main_Level::createScene()); h.advance(3); },
     [](harness::Harness& h, int) {
       h.frame();
       if (!h.engine().frameChanged()) h.engine().drawFrame();
     }},
    {"painting",
     [](harness::Harness& h) {
       PageNo = 1;
       h.engine().replaceScene(Drawing_View::createScene());
       h.advance(1);
       Size win = h.engine().winSize();
       h.down(win.width / 2 + 150, win.height / 2);
     },
     [](harness::Harness& h, int step) {
       Size win = h.engine().winSize();
       float a = float(step) * 0.3f;
       h.move(win.width / 2 + 150 * std::cos(a), win.height / 2 + 150 * std::sin(a));
     }},
    {"balloons", [](harness::Harness& h) { h.engine().replaceScene(Ballon_pop::createScene()); h.advance(3); },
     justAFrame},
    {"car_run", [](harness::Harness& h) { h.engine().replaceScene(Car_Run::createScene()); h.advance(2); },
     justAFrame},
};

// The frames a screen shows over a few steps, composed in `bands` bands.
std::vector<std::vector<uint32_t>> framesOf(const Screen& s, int bands) {
  harness::Options o;
  o.draw = false;  // opening the screen draws nothing: only the frames looked at
  harness::Harness h(o);
  h.engine().setPictureDensity(2);
  h.engine().setCompositionScale(kScale);
  h.engine().renderer().setBands(bands);
  h.launch(std::make_unique<GameApplication>());
  s.open(h);
  h.engine().setDrawing(true);
  std::vector<std::vector<uint32_t>> frames;
  for (int step = 0; step < 4; ++step) {
    s.step(h, step);
    frames.push_back(h.engine().renderer().frameBuffer().pixels);
  }
  return frames;
}

// Where two frames first differ, for the failure message.
std::string firstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "first at (%zu, %zu): %08x and %08x", i % size_t(width), i / size_t(width), a[i], b[i]);
      return text;
    }
  return "none";
}

Affine turn(float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c, s, -s, c, 0, 0};
}
Affine scaled(float x, float y) { return {x, 0, 0, y, 0, 0}; }

TexturePtr picture(int w, int h, uint32_t seed, bool opaque) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->name = "made";
  std::mt19937 rng(seed);
  for (int i = 0; i < w * h; ++i) {
    uint32_t a = opaque ? 255 : rng() % 256;
    auto ch = [&] { return (rng() % 256) * a / 255; };
    t->pixels.push_back(a << 24 | ch() << 16 | ch() << 8 | ch());
  }
  return t;
}

// A frame of every kind of draw the renderer has, with custom commands that
// read pixels and a render target drawn into between them: what the reads saw
// and the frame composed.
struct Busy {
  std::vector<Color4> seen;
  std::vector<uint32_t> frame;
};

Busy busyFrame(Renderer& r, int bands, int frames) {
  r.setScale(kScale);
  r.setBands(bands);
  auto back = picture(1024, 768, 1, true), sprite = picture(90, 70, 2, false), solid = picture(40, 40, 3, true);
  auto target = std::make_shared<Texture>();
  target->width = 200;
  target->height = 150;
  target->pixels.assign(200 * 150, 0);
  target->name = "target";
  Busy out;
  for (int f = 0; f < frames; ++f) {
    r.beginFrame();
    r.drawTexture(back, Affine::identity());
    std::mt19937 rng(7);
    auto any = [&rng](float lo, float hi) { return lo + (hi - lo) * float(rng() % 10000) / 10000; };
    for (int i = 0; i < 60; ++i) {
      DrawStyle style;
      style.opacity = uint8_t(i % 3 ? 255 : 100 + i);
      style.tint = i % 4 ? Color3::white() : Color3{uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
      style.op = i % 9 == 0 ? CompositeOp::Add : i % 11 == 0 ? CompositeOp::Erase : CompositeOp::Over;
      style.changing = i % 5 == 0;
      Affine m = Affine::translation(any(-50, 1000), any(-50, 800)) * turn(any(-3, 3)) *
                 scaled(any(0.3f, 3), any(0.3f, 3));
      if (i % 7 == 0) m = Affine::translation(float(rng() % 1000), float(rng() % 760));
      if (i % 13 == 0) r.pushClip(Affine::identity(), {any(0, 500), any(0, 400), any(50, 500), any(50, 400)});
      r.drawTexture(i % 2 ? sprite : solid, m, style);
      if (i % 13 == 0) r.popClip();
    }
    // Triangles of every shape, some clipped, across band edges.
    std::vector<Vec2> points;
    for (int i = 0; i < 100; ++i) points.push_back({any(-20, 1040), any(-20, 790)});
    for (int i = 0; i < 600; ++i) {
      Vec2 at{any(-5, 1030), any(-5, 775)};
      for (int k = 0; k < 3; ++k) points.push_back({at.x + any(-6, 6), at.y + any(-3, 3)});
    }
    r.drawTriangles(points.data(), points.size(), Affine::identity(), {250, 120, 30, 180});
    r.pushClip(Affine::identity(), {100, 100, 700, 500});
    r.drawTriangles(points.data() + 300, 900, Affine::translation(13.3f, -7.1f), {20, 200, 90, 255});
    r.popClip();
    // Sheared up and down, never turned, as the title's logo sways.
    r.drawTexture(sprite, Affine{1.6f, 0.25f * float(f + 1), 0, 1.3f, 200, 450});
    r.fillWindow({0, 0, 255}, 40);
    // A red square, then a read of it: a thread still composing the square
    // would show what was under it.
    r.drawTexture(picture(30, 30, 9, true), Affine::translation(500, 384));
    r.addCustom([&] {
      for (int y = 0; y < 768; y += 97)
        for (int x = 0; x < 1024; x += 61) out.seen.push_back(r.readPixel(int(x * kScale.x), int(y * kScale.y)));
      out.seen.push_back(r.readPixel(int(515 * kScale.x), int(399 * kScale.y)));
    });
    // A render target drawn into mid-frame, from the frame itself, then
    // drawn onto the frame.
    r.pushTarget(target, Affine{1, 0, 0, -1, 0, 150});
    r.clear({10, 20, 30, 255});
    r.drawTexture(sprite, Affine::translation(20, 20) * turn(0.4f));
    r.popTarget();
    r.drawTexture(target, Affine::translation(600, 200) * turn(-0.2f) * scaled(1.7f, 1.7f));
    r.addCustom([&] { out.seen.push_back(r.readPixel(int(700 * kScale.x), int(300 * kScale.y))); });
    r.drawTexture(sprite, Affine::translation(300, 300) * scaled(2.0f, 1.3f));
    r.endFrame();
  }
  out.frame = r.frameBuffer().pixels;
  return out;
}

}  // namespace

TEST(Bands, BusyScreensComposeTheSameInAnyNumberOfBands) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    auto one = framesOf(s, 1);
    ASSERT_EQ(one.front().size(), size_t(2560) * 1600);
    for (int bands : {2, 3, 4}) {
      auto many = framesOf(s, bands);
      ASSERT_EQ(many.size(), one.size());
      for (size_t f = 0; f < one.size(); ++f)
        EXPECT_TRUE(many[f] == one[f]) << bands << " bands, frame " << f << ": " << firstDifference(one[f], many[f], 2560);
    }
  }
}

TEST(Bands, CustomCommandsAndTargetsBetweenDrawsSeeWhatOneThreadShows) {
  Renderer single;
  // Three frames: the kept copies and tints are made on the second.
  Busy one = busyFrame(single, 1, 3);
  ASSERT_FALSE(one.seen.empty());
  for (int bands : {2, 3, 4}) {
    Renderer banded;
    Busy many = busyFrame(banded, bands, 3);
    ASSERT_EQ(many.seen.size(), one.seen.size());
    for (size_t i = 0; i < one.seen.size(); ++i) {
      const Color4 &a = one.seen[i], &b = many.seen[i];
      EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << bands << " bands, read " << i;
    }
    EXPECT_TRUE(many.frame == one.frame) << bands << " bands: " << firstDifference(one.frame, many.frame, banded.width());
  }
}
