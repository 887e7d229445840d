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
  Stage(float scale, int density) {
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
    float scale;
    int density;
    int frameW;
    Color3 left;  // what the left half shows
  };
  const Row rows[] = {
      {"1x", 1, 1, 1024, {255, 0, 0}},
      {"composed at 2x from the 1x picture", 2, 1, 2048, {255, 0, 0}},
      {"composed at 2x from the 2x picture", 2, 2, 2048, {0, 0, 255}},
      {"composed at 1.5x from the 2x picture", 1.5f, 2, 1536, {0, 0, 255}},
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
    EXPECT_EQ(st.h->engine().winSize(), Size(1024, 768)) << "design units do not change";
    // Design point (95, 100) and (105, 100) in frame pixels.
    int y = int(100 * row.scale);
    Color4 l = st.at(int(95 * row.scale), y), r = st.at(int(105 * row.scale), y);
    EXPECT_EQ(Color3(l.r, l.g, l.b), row.left);
    EXPECT_NE(Color3(r.r, r.g, r.b), row.left);
    // Beside its edge, 1.2 units out, nothing is drawn at any scale.
    EXPECT_EQ(st.at(int(111.2f * row.scale), y).r, 0);
    Color4 only = st.at(int(295 * row.scale), y);
    EXPECT_EQ(Color3(only.r, only.g, only.b), Color3(255, 0, 0)) << "no 2x copy: the 1x picture";
  }
}

TEST(Density, LettersAreDrawnAtTheFramesPixelsInTheSameBox) {
  Size sizes[2];
  int pixels[2] = {};
  for (int i = 0; i < 2; ++i) {
    Stage st(i == 0 ? 1.0f : 2.0f, i + 1);
    auto label = Label::create("Playdesk", "ARLRDBD.TTF", 40);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setPosition({512, 384});
    st.layer->addChild(label);
    st.h->frame();
    if (!label->texture()) GTEST_SKIP() << "no font in the pack";
    sizes[i] = label->contentSize();
    pixels[i] = label->texture()->width;
  }
  EXPECT_EQ(sizes[0], sizes[1]) << "the layout is the 1x one";
  EXPECT_NEAR(pixels[1], 2 * pixels[0], 4) << "glyphs rasterised at twice the size";
}

TEST(Density, AScaleChangeIsTracedAndKeepsTheScene) {
  Stage st(1, 1);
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
  EXPECT_EQ(label->texture()->density, 1.5f) << "the letters follow the new scale";
  int seen = 0;
  for (const Event& e : st.h->engine().events().recorded("scale")) {
      ++seen;
      EXPECT_EQ(std::get<double>(*e.field("s")), 1.5);
    }
  EXPECT_EQ(seen, 1);
  st.h->engine().setCompositionScale(9);  // out of range: one warning, kept as it was
  EXPECT_EQ(st.h->engine().compositionScale(), 1.5f);
}
