// Compositing, render targets, read-back and saving, with tiny pictures made
// on the spot.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/scene/render_target.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;
using harness::Harness;
namespace fs = std::filesystem;

namespace {

uint32_t argb(int r, int g, int b, int a) {
  auto m = [a](int c) { return uint32_t((c * a + 127) / 255); };
  return (uint32_t(a) << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

// Synthetic pictures, searched before the pack.
struct Pictures {
  harness::PictureFolder folder;
  // `pixel(x, y)` with rows top first.
  template <class F>
  void make(const std::string& name, int w, int h, F pixel) {
    Texture t;
    t.width = w;
    t.height = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.pixels.push_back(pixel(x, y));
    folder.write(name, t);
  }
};

// A drawn, running scene over the pictures.
struct Stage {
  Pictures pics;
  std::unique_ptr<Harness> h;
  Scene* scene = nullptr;
  Layer* layer = nullptr;
  explicit Stage(const std::function<void(Pictures&)>& makePictures = {}) {
    if (makePictures) makePictures(pics);
    harness::Options o;
    o.draw = true;
    o.resourceDirs = {pics.folder.path()};
    h = std::make_unique<Harness>(o);
    auto s = Scene::create("Test");
    scene = s.get();
    layer = s->addChild(Layer::create());
    h->engine().runScene(s);
  }
  Renderer& r() { return h->engine().renderer(); }
  Sprite* sprite(const std::string& picture, Vec2 pos) {
    auto s = Sprite::create(picture);
    s->setPosition(pos);
    return layer->addChild(s);
  }
};

void expectColor(Color4 got, Color4 want, int tolerance = 2) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
  EXPECT_NEAR(got.a, want.a, tolerance);
}

// Left half red, right half green, 20 x 10.
void halves(Pictures& p) {
  p.make("halves.png", 20, 10, [](int x, int) { return x < 10 ? argb(255, 0, 0, 255) : argb(0, 255, 0, 255); });
}

}  // namespace

TEST(Render, PixelUnderATransformedSprite) {
  struct Row {
    const char* name;
    float rotation, scale;
    Color3 tint;
    uint8_t opacity;
    float layerScaleX;
    Vec2 probe;
    Color4 want;
  };
  // The sprite sits at (100, 100) on a black frame.
  const Row rows[] = {
      {"plain left half", 0, 1, Color3::white(), 255, 1, {95, 100}, {255, 0, 0, 255}},
      {"plain right half", 0, 1, Color3::white(), 255, 1, {105, 100}, {0, 255, 0, 255}},
      {"outside", 0, 1, Color3::white(), 255, 1, {111, 100}, {0, 0, 0, 255}},
      // Clockwise a quarter turn: the left half goes to the top; scale 2 makes it 20 x 40.
      {"turned, scaled, tinted, half transparent: top", 90, 2, {128, 255, 255}, 128, 1, {100, 115}, {64, 0, 0, 255}},
      {"turned, scaled, tinted, half transparent: bottom", 90, 2, {128, 255, 255}, 128, 1, {100, 85}, {0, 128, 0, 255}},
      {"turned, scaled: beyond its end", 90, 2, Color3::white(), 255, 1, {100, 123}, {0, 0, 0, 255}},
      {"turned, scaled: past its side", 90, 2, Color3::white(), 255, 1, {112, 100}, {0, 0, 0, 255}},
      // A layer squeezed to 0.75 about the window centre maps x to 512 + 0.75 (x - 512).
      {"squeezed layer", 0, 1, Color3::white(), 255, 0.75f, {512 + 0.75f * (104 - 512), 100}, {0, 255, 0, 255}},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    Stage st(halves);
    Sprite* s = st.sprite("halves.png", {100, 100});
    s->setRotation(row.rotation);
    s->setScale(row.scale);
    s->setColor(row.tint);
    s->setOpacity(row.opacity);
    st.layer->setScaleX(row.layerScaleX);
    // The first frame resamples directly, later ones place a resampled copy.
    for (int frame = 1; frame <= 3; ++frame) {
      SCOPED_TRACE(frame);
      st.h->frame();
      expectColor(st.r().readPixel(int(row.probe.x), int(row.probe.y)), row.want);
    }
    // A new transform is resampled anew: half a turn with x mirrored only
    // flips the picture upside down, which leaves these halves as they were.
    s->setRotation(row.rotation + 180);
    s->setScaleX(-row.scale);
    st.h->frame();
    expectColor(st.r().readPixel(int(row.probe.x), int(row.probe.y)), row.want);
  }
}

TEST(Render, TurnedPictureCoversExactlyItsOutline) {
  Stage st([](Pictures& p) { p.make("square.png", 100, 100, [](int, int) { return argb(255, 255, 255, 255); }); });
  Sprite* s = st.sprite("square.png", {300, 300});
  s->setRotation(30);
  s->setScale(1.5f);
  // Window point -> the square's own units (centred): inside when both are within 50.
  Affine toSquare = s->nodeToWorld().inverse();
  for (int frame = 1; frame <= 2; ++frame) {  // resampled directly, then from the kept copy
    SCOPED_TRACE(frame);
    st.h->frame();
    int wrong = 0;
    for (int y = 180; y < 420; ++y)
      for (int x = 180; x < 420; ++x) {
        Vec2 q = toSquare.apply({x + 0.5f, y + 0.5f}) - Vec2(50, 50);
        float inside = std::min(50 - std::fabs(q.x), 50 - std::fabs(q.y)) * 1.5f;  // in pixels
        uint8_t g = st.r().readPixel(x, y).g;
        if ((inside > 1.5f && g != 255) || (inside < -1.5f && g != 0)) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

namespace {

// The green channel of one row of the frame, design y.
std::vector<int> frameRow(Stage& st, int y) {
  const Texture& f = st.r().frameBuffer();
  std::vector<int> row;
  for (int x = 0; x < f.width; ++x) row.push_back(int((f.pixel(x, f.height - 1 - y) >> 8) & 255));
  return row;
}

// The whole-pixel shift that turns `from` into `to`, if there is one.
std::optional<int> wholeShift(const std::vector<int>& from, const std::vector<int>& to) {
  for (int d = -4; d <= 4; ++d) {
    bool same = true;
    for (int x = 8; x + 8 < int(from.size()) && same; ++x) same = to[x] == from[x - d];
    if (same) return d;
  }
  return std::nullopt;
}

}  // namespace

// A scaled but unturned sprite that moves by fractions of a pixel shows the
// same resampled picture, only shifted by whole pixels (so one kept copy
// serves it while it moves); a turned one is resampled where it is.
TEST(Render, ScaledSpritesMoveByWholePixelsTurnedOnesResample) {
  struct Row {
    const char* name;
    float scale, rotation, layerScaleX;
    bool whole;
  };
  const Row rows[] = {
      {"squeezed layer", 1, 0, 0.75f, true},
      {"scaled and squeezed", 1.3f, 0, 0.75f, true},
      {"scaled down", 0.6f, 0, 1, true},
      {"turned", 1, 20, 1, false},
  };
  auto ramp = [](Pictures& p) {
    p.make("ramp.png", 30, 12, [](int x, int) { return argb(90, 20 + x * 7, 255 - x * 7, 255); });
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    Stage st(ramp);
    st.layer->setScaleX(row.layerScaleX);
    Sprite* s = st.sprite("ramp.png", {300.2f, 300});
    s->setScale(row.scale);
    s->setRotation(row.rotation);
    st.h->frame();
    auto first = frameRow(st, 300);
    int shifted = 0, previous = 0;
    for (int k = 1; k <= 8; ++k) {
      s->setPositionX(300.2f + 0.3f * float(k));
      st.h->frame();
      auto d = wholeShift(first, frameRow(st, 300));
      if (!d) continue;
      ++shifted;
      EXPECT_GE(*d, previous) << "step " << k;  // never back
      previous = *d;
    }
    if (row.whole) EXPECT_EQ(shifted, 8);
    else EXPECT_LT(shifted, 8);
  }
}

// One whose scale animates grows evenly about its centre: the middle of what
// is drawn stays put while the edges move.
TEST(Render, AScaledSpriteGrowsAboutItsCentre) {
  for (int width : {20, 21}) {
    SCOPED_TRACE(width);
    Stage st([width](Pictures& p) { p.make("bar.png", width, 8, [](int, int) { return argb(255, 255, 255, 255); }); });
    Sprite* s = st.sprite("bar.png", {200.3f, 300});
    std::optional<double> middle;
    for (float scale = 0.5f; scale < 1.6f; scale += 0.07f) {
      SCOPED_TRACE(scale);
      s->setScale(scale);
      st.h->frame();
      auto row = frameRow(st, 300);
      double sum = 0, weighted = 0;
      for (int x = 0; x < int(row.size()); ++x) {
        sum += row[x];
        weighted += row[x] * (x + 0.5);
      }
      ASSERT_GT(sum, 0);
      double m = weighted / sum;
      if (!middle) middle = m;
      EXPECT_NEAR(m, *middle, 0.02);
    }
  }
}

TEST(Render, FadeTransitionDrawsTheColourOverTheScene) {
  Stage st(halves);
  st.sprite("halves.png", {100, 100});
  st.h->engine().replaceScene(Scene::create("Next"), 1.0, Color3::white());
  st.h->frames(16);  // a quarter in: the old scene half faded into white
  expectColor(st.r().readPixel(95, 100), {255, 128, 128, 255}, 10);
  expectColor(st.r().readPixel(500, 500), {128, 128, 128, 255}, 10);
}

TEST(Render, LabelsDrawTheirTextInsideTheirBoxInTheirColour) {
  Stage st;
  auto label = Label::create("W", "ARLRDBD.TTF", 60);
  if (!label->texture()) GTEST_SKIP() << "no font in the pack";
  label->setTextColor({255, 0, 0, 255});
  label->setPosition(300, 300);
  Rect box = st.layer->addChild(label)->boundingBox();
  st.h->frame();
  int red = 0, outside = 0;
  for (int y = 200; y < 400; ++y)
    for (int x = 200; x < 400; ++x) {
      Color4 c = st.r().readPixel(x, y);
      bool lit = c.r > 128 && c.g < 64;
      red += lit;
      outside += lit && !box.contains({x + 0.5f, y + 0.5f});
    }
  EXPECT_GT(red, 100);
  EXPECT_EQ(outside, 0);
}

TEST(Render, OneByOneTargetReadsTheWindowsBottomLeftPixel) {
  // 4 x 4 texels, each with its own colour; the top-right one is transparent.
  auto texel = [](int x, int y) { return x == 3 && y == 0 ? 0u : argb(40 * x + 10, 40 * y + 10, 200, 255); };
  Stage st([&](Pictures& p) { p.make("grid.png", 4, 4, texel); });
  Size win = st.h->engine().winSize();
  auto target = RenderTarget::create(1, 1);
  target->setKeepMatrix(true);
  target->setVirtualViewport({0, 0}, {0, 0, win.width, win.height}, {0, 0, win.width, win.height});
  auto sprite = Sprite::create("grid.png");
  sprite->setAnchor({0, 0});

  struct Row { Vec2 p; float scale; int tx, ty; bool transparent; };
  const Row rows[] = {
      {{0.2f, 0.2f}, 1, 0, 3, false},  {{2.4f, 1.3f}, 1, 2, 2, false}, {{3.2f, 3.4f}, 1, 3, 0, true},
      {{5.0f, 5.0f}, 1, 0, 0, true},   {{-2.0f, 1.0f}, 1, 0, 0, true}, {{6.5f, 2.5f}, 2, 3, 2, false},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.p.x << ", " << row.p.y << " scale " << row.scale);
    sprite->setPosition(-row.p.x, -row.p.y);
    sprite->setScale(row.scale);
    Color4 got{1, 1, 1, 1};
    target->beginWithClear({0, 0, 0, 0});
    sprite->visit(st.r(), Affine::identity());
    st.r().addCustom([&] { got = st.r().readPixel(0, 0); });
    target->end();
    st.r().flush();
    if (row.transparent) {
      EXPECT_EQ(got, (Color4{0, 0, 0, 0}));
    } else {
      uint32_t want = texel(row.tx, row.ty);
      EXPECT_EQ(got, (Color4{uint8_t(want >> 16), uint8_t(want >> 8), uint8_t(want), 255}));
    }
  }
}

TEST(Render, EraseClearsOnlyWhereTheBrushIsOpaque) {
  // 4 x 4 brush: two opaque columns on the left, two transparent on the right.
  Stage st([](Pictures& p) { p.make("brush.png", 4, 4, [](int x, int) { return x < 2 ? argb(255, 255, 255, 255) : 0u; }); });
  auto canvas = RenderTarget::create(8, 8);
  canvas->clear({0, 0, 255, 255});
  auto brush = Sprite::create("brush.png");
  brush->setPosition(4, 4);  // covers target pixels 2..5 both ways
  brush->setBlend(Blend::Erase);
  brush->setColor({200, 10, 10});  // a tint does not matter to the eraser
  canvas->begin();
  brush->visit(st.r(), Affine::identity());
  canvas->end();
  st.r().flush();
  const Texture& t = *canvas->texture();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool erased = x >= 2 && x < 4 && y >= 2 && y < 6;
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      EXPECT_EQ(t.pixel(x, y), erased ? 0u : argb(0, 0, 255, 255));
    }
}

TEST(Render, TargetPixelsAreBottomUpAndDesignUnitsArePixels) {
  Stage st(halves);
  auto target = RenderTarget::create(40, 20);
  auto s = Sprite::create("halves.png");
  s->setPosition(10, 5);  // its bottom-left corner at the target's
  target->beginWithClear({0, 0, 0, 0});
  target->drawNode(s.get());
  target->end();
  st.r().flush();
  // readPixel outside a flush reads the last bound target: the frame.
  target->begin();
  expectColor(st.r().readPixel(0, 0), {255, 0, 0, 255});
  expectColor(st.r().readPixel(19, 9), {0, 255, 0, 255});
  EXPECT_EQ(st.r().readPixel(20, 0), (Color4{}));
  target->end();
  // Placed in the scene, the target shows its picture the right way up.
  auto placed = st.layer->addChild(target);
  placed->setPosition(300, 300);  // anchor 0.5: covers 280..320 x 290..310
  st.h->frame();
  expectColor(st.r().readPixel(282, 291), {255, 0, 0, 255});
  expectColor(st.r().readPixel(298, 299), {0, 255, 0, 255});
  expectColor(st.r().readPixel(310, 299), {0, 0, 0, 255});
}

TEST(Render, SavedPictureLoadsBackIdenticalWhenTheStreamFlushes) {
  Stage st([](Pictures& p) {
    p.make("soft.png", 3, 2, [](int x, int y) { return argb(250, 30 * x, 100, 60 + 60 * x + 40 * y); });
  });
  auto target = RenderTarget::create(5, 4);
  auto s = Sprite::create("soft.png");
  s->setPosition(2.5f, 2);
  target->beginWithClear({0, 0, 0, 0});
  s->visit(st.r(), Affine::identity());
  target->end();
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  fs::path file = fs::path(st.h->dataDir()) / "Image_Save.png";
  EXPECT_FALSE(fs::exists(file)) << "written before the flush";
  st.r().flush();
  ASSERT_TRUE(fs::exists(file));
  auto loaded = decodePngFile(file.string(), nullptr);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 5);
  EXPECT_EQ(loaded->height, 4);
  EXPECT_EQ(loaded->pixels, target->texture()->pixels);
  auto files = st.h->events("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].text("name"), "Image_Save.png");
}

TEST(Render, SaveFrameWritesTheFrameAndCustomCommandsRunInOrder) {
  Stage st(halves);
  st.sprite("halves.png", {100, 100});
  std::vector<int> order;
  auto& r = st.r();
  r.addCustom([&] { order.push_back(1); });
  r.addCustom([&] {
    order.push_back(2);
    r.addCustom([&] { order.push_back(3); });  // queued from inside runs in the same flush
  });
  r.flush();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  st.h->frame();
  std::string path = st.h->dataDir() + "/shot.png";
  ASSERT_TRUE(r.saveFrame(path));
  auto shot = decodePngFile(path, nullptr);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->pixels, r.frameBuffer().pixels);
  EXPECT_FALSE(r.saveFrame(st.h->dataDir() + "/no/such/folder/shot.png"));
}

// A saved frame has the window's shape: never fewer pixels than the design
// area on either axis, the design area itself when the shapes agree.
TEST(Render, ShownSizeKeepsTheWindowsShape) {
  struct Case {
    int bw, bh, ww, wh, w, h;
  } cases[] = {
      {1024, 768, 1024, 768, 1024, 768}, {1024, 768, 2048, 1536, 1024, 768}, {1024, 768, 800, 600, 1024, 768},
      {1024, 768, 1920, 1080, 1365, 768}, {1024, 768, 1280, 800, 1229, 768}, {768, 1024, 1080, 1920, 768, 1365},
      {1024, 768, 0, 0, 1024, 768},         {1024, 768, 8000, 10, 8192, 10},
  };
  for (const Case& c : cases) {
    PictureSize s = shownSize(c.bw, c.bh, c.ww, c.wh);
    EXPECT_EQ(s.width, c.w) << c.ww << "x" << c.wh;
    EXPECT_EQ(s.height, c.h) << c.ww << "x" << c.wh;
  }
}

// Stretched wider, each half of the frame keeps its colour out to the
// picture's edges (no black blended in from beyond them).
TEST(Render, SaveFrameStretchedToTheWindowsShape) {
  const uint32_t red = argb(255, 0, 0, 255), green = argb(0, 255, 0, 255);
  Stage st([&](Pictures& p) { p.make("halves.png", 1024, 768, [&](int x, int) { return x < 512 ? red : green; }); });
  st.sprite("halves.png", {512, 384});
  st.h->frame();
  auto& r = st.r();
  ASSERT_EQ(r.width(), 1024);
  std::string path = st.h->dataDir() + "/wide.png";
  ASSERT_TRUE(r.saveFrame(path, 1365, 768));
  auto shot = decodePngFile(path, nullptr);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 1365);
  ASSERT_EQ(shot->height, 768);
  for (int y : {0, 384, 767}) {
    EXPECT_EQ(shot->pixel(0, y), red) << y;
    EXPECT_EQ(shot->pixel(600, y), red) << y;
    EXPECT_EQ(shot->pixel(765, y), green) << y;
    EXPECT_EQ(shot->pixel(1364, y), green) << y;
  }
}

// A picture squeezed across and sheared up or down (the title's logo as it
// sways): on a frame above 1x it is filtered by the renderer's own loop,
// which must look as pixman's filter does (drawn into a render target, where
// pixman always filters); at 1x the frame keeps pixman's pixels exactly.
TEST(Render, ASwayingPictureLooksTheSameThroughEitherFilter) {
  auto picture = std::make_shared<Texture>();
  picture->width = 37;
  picture->height = 23;
  uint32_t seed = 5;
  for (int i = 0; i < picture->width * picture->height; ++i) {
    seed = seed * 1103515245u + 12345u;
    int a = (seed >> 24) % 3 == 0 ? 0 : (seed >> 24) % 3 == 1 ? 255 : int(seed >> 16 & 255);
    picture->pixels.push_back(argb(int(seed >> 8 & 255), int(seed >> 12 & 255), int(seed >> 4 & 255), a));
  }
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    // Squeezed to 0.75 across, sheared by 7 degrees, as the layer and the sway place it.
    Affine world = Affine::translation(12.5f, 9) * Affine{0.75f, std::tan(0.122f), 0, 1, 0, 0};
    Renderer r;
    r.setFrameBufferSize(64, 48);
    r.setScale(scale);
    r.beginFrame();
    r.fillWindow({40, 90, 200}, 255);
    r.drawTexture(picture, world);
    r.endFrame();

    // Another renderer, so that no copy kept by the first one takes part.
    Renderer other;
    other.setFrameBufferSize(64, 48);
    other.setScale(scale);
    auto target = std::make_shared<Texture>();
    target->width = other.width();
    target->height = other.height();
    target->setDensity(scale);
    target->pixels.assign(size_t(target->width) * target->height, 0);
    other.pushTarget(target, other.view());
    other.fillWindow({40, 90, 200}, 255);
    other.drawTexture(picture, world);
    other.popTarget();
    other.flush();

    const auto& ours = r.frameBuffer().pixels;
    int most = 0;
    size_t drawn = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
      if (ours[i] != argb(40, 90, 200, 255)) ++drawn;
      for (int c = 0; c < 32; c += 8)
        most = std::max(most, std::abs(int(ours[i] >> c & 255) - int(target->pixels[i] >> c & 255)));
    }
    EXPECT_GT(drawn, size_t(300 * scale * scale));
    EXPECT_LE(most, scale == 1 ? 0 : 2);
  }
}
