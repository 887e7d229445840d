// Composing the frame at more pixels than design units: positions, sizes
// and hit tests stay design units, pictures and letters get the pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/label.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;
using harness::Harness;

namespace {

uint32_t opaque(int r, int g, int b) { return 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// A w x h picture: a red left half, a green right half.
Texture halves(int w, int h) {
  Texture t;
  t.width = w;
  t.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.pixels.push_back(x < w / 2 ? opaque(255, 0, 0) : opaque(0, 255, 0));
  return t;
}

struct Stage {
  harness::PictureFolder folder;
  std::unique_ptr<Harness> h;
  Layer* layer = nullptr;
  Stage(Vec2 scale, int density) {
    // The 1x picture and, beside it, a 2x copy whose halves are blue and white:
    // which one is drawn shows in the colour.
    folder.write("halves.png", halves(20, 10));
    Texture sharp = halves(40, 20);
    for (auto& p : sharp.pixels) p = p == opaque(255, 0, 0) ? opaque(0, 0, 255) : opaque(255, 255, 255);
    std::filesystem::create_directories(folder.path() + "/@2x");
    folder.write("@2x/halves.png", sharp);
    folder.write("only1x.png", halves(20, 10));
    harness::Options o;
    o.draw = true;
    o.resourceDirs = {folder.path()};
    h = std::make_unique<Harness>(o);
    h->engine().setCompositionScale(scale);
    h->engine().setPictureDensity(density);
    auto s = Scene::create("Test");
    layer = s->addChild(Layer::create());
    h->engine().runScene(s);
  }
  Color4 at(int x, int y) { return h->engine().renderer().readPixel(x, y); }
};

}  // namespace

TEST(Density, PicturesKeepTheirDesignSizeAndTakeTheScreensPixels) {
  struct Row {
    const char* name;
    Vec2 scale;
    int density;
    int frameW, frameH;
    Color3 left;  // what the left half shows
  };
  const Row rows[] = {
      {"1x", {1, 1}, 1, 1024, 768, {255, 0, 0}},
      {"composed at 2x from the 1x picture", {2, 2}, 1, 2048, 1536, {255, 0, 0}},
      {"composed at 2x from the 2x picture", {2, 2}, 2, 2048, 1536, {0, 0, 255}},
      {"composed at 1.5x from the 2x picture", {1.5f, 1.5f}, 2, 1536, 1152, {0, 0, 255}},
      {"composed at a 2560x1600 screen's own size", {2.5f, 1600.0f / 768}, 2, 2560, 1600, {0, 0, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Stage st(row.scale, row.density);
    auto sprite = Sprite::create("halves.png");
    sprite->setPosition({100, 100});
    st.layer->addChild(sprite);
    auto plain = Sprite::create("only1x.png");
    plain->setPosition({300, 100});
    st.layer->addChild(plain);
    st.h->frame();
    EXPECT_EQ(sprite->contentSize(), Size(20, 10)) << "the design size, whatever the pixels";
    Rect box = sprite->boundingBox();
    EXPECT_EQ(box.origin, Vec2(90, 95));
    EXPECT_EQ(box.size, Size(20, 10));
    EXPECT_EQ(st.h->engine().renderer().width(), row.frameW);
    EXPECT_EQ(st.h->engine().renderer().height(), row.frameH);
    EXPECT_EQ(st.h->engine().winSize(), Size(1024, 768)) << "design units do not change";
    // Design point (95, 100) and (105, 100) in frame pixels.
    int y = int(100 * row.scale.y);
    Color4 l = st.at(int(95 * row.scale.x), y), r = st.at(int(105 * row.scale.x), y);
    EXPECT_EQ(Color3(l.r, l.g, l.b), row.left);
    EXPECT_NE(Color3(r.r, r.g, r.b), row.left);
    // Beside its edges, 1.2 units out, nothing is drawn at any scale.
    EXPECT_EQ(st.at(int(111.2f * row.scale.x), y).r, 0);
    EXPECT_EQ(st.at(int(100 * row.scale.x), int(106.2f * row.scale.y)).r, 0);
    Color4 only = st.at(int(295 * row.scale.x), y);
    EXPECT_EQ(Color3(only.r, only.g, only.b), Color3(255, 0, 0)) << "no 2x copy: the 1x picture";
  }
}

TEST(Density, LettersAreDrawnAtTheFramesPixelsInTheSameBox) {
  // At 1x, at 2x, and at a 2560x1600 screen's own size (wider than tall).
  const Vec2 scales[] = {{1, 1}, {2, 2}, {2.5f, 1600.0f / 768}};
  Size sizes[3];
  int wide[3] = {}, tall[3] = {};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Stage st(scales[i], i == 0 ? 1 : 2);
    auto label = Label::create("Playdesk", "ARLRDBD.TTF", 40);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setPosition({512.3f, 384.6f});
    st.layer->addChild(label);
    st.h->frame();
    const TexturePtr& t = label->texture();
    if (!t) GTEST_SKIP() << "no font in the pack";
    sizes[i] = label->contentSize();
    wide[i] = t->width;
    tall[i] = t->height;
    // The letters are copied into the frame pixel for pixel, never resampled:
    // somewhere on the frame the label's own texture stands whole, over black.
    const Texture& frame = st.h->engine().renderer().frameBuffer();
    auto seen = [&](int ox, int oy) {
      for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
          uint32_t p = t->pixel(x, y), f = frame.pixel(ox + x, oy + y);
          if ((p & 0xffffff) != (f & 0xffffff)) return false;
        }
      return true;
    };
    // Centred on the label's box.
    Rect box = label->boundingBox();
    int cx = int((box.minX() + box.maxX()) / 2 * scales[i].x - t->width / 2.0f), cy = int(frame.height - (box.minY() + box.maxY()) / 2 * scales[i].y - t->height / 2.0f);
    bool found = false;
    for (int oy = cy - 2; oy <= cy + 2 && !found; ++oy)
      for (int ox = cx - 2; ox <= cx + 2 && !found; ++ox) found = seen(ox, oy);
    EXPECT_TRUE(found) << "the letters were resampled";
  }
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(sizes[0], sizes[i]) << "the layout is the 1x one";
    // Within a few per cent: each letter's advance is a whole pixel.
    EXPECT_NEAR(wide[i], scales[i].x * wide[0], 0.03 * scales[i].x * wide[0]) << "glyphs rasterised at the scale across";
    EXPECT_NEAR(tall[i], scales[i].y * tall[0], 0.03 * scales[i].y * tall[0]) << "glyphs rasterised at the scale down";
  }
}

TEST(Density, AScaleChangeIsTracedAndKeepsTheScene) {
  Stage st({1, 1}, 1);
  st.h->engine().events().setRecording(true);
  auto label = Label::create("A", "ARLRDBD.TTF", 30);
  st.layer->addChild(label);
  st.h->frame();
  Size before = label->contentSize();
  st.h->engine().setCompositionScale(1.5f);
  st.h->engine().setCompositionScale(1.5f);  // the same again: no event
  st.h->frame();
  EXPECT_EQ(label->contentSize(), before);
  ASSERT_TRUE(label->texture());
  EXPECT_EQ(label->texture()->densityX, 1.5f) << "the letters follow the new scale";
  EXPECT_EQ(label->texture()->densityY, 1.5f);
  int seen = 0;
  for (const Event& e : st.h->engine().events().recorded("scale")) {
      ++seen;
      EXPECT_EQ(std::get<double>(*e.field("s")), 1.5);
      EXPECT_EQ(std::get<double>(*e.field("x")), 1.5);
      EXPECT_EQ(std::get<double>(*e.field("y")), 1.5);
    }
  EXPECT_EQ(seen, 1);
  st.h->engine().setCompositionScale(9);  // out of range: one warning, kept as it was
  EXPECT_EQ(st.h->engine().compositionScale(), Vec2(1.5f, 1.5f));
}
