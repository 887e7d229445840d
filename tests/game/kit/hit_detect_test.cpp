// The pixel-precise hit test, on a small picture written for the test.
#include <gtest/gtest.h>

#include <functional>

#include "kit/HitDetectHelper.h"
#include "screen_test.h"

using namespace eng;

namespace {

// 40 x 20: columns 0..19 clear, 20..29 black and opaque, 30..39 red in the
// lower half only (so a flipped y shows), clear above.
Color4 probePixel(int x, int yUp) {
  if (x < 20) return {0, 0, 0, 0};
  if (x < 30) return {0, 0, 0, 255};
  return yUp < 10 ? Color4{230, 20, 20, 255} : Color4{0, 0, 0, 0};
}

Texture picture(int w, int h, const std::function<Color4(int, int)>& pixel) {
  Texture t;
  t.width = w;
  t.height = h;
  t.pixels.resize(size_t(w) * h);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      Color4 c = pixel(x, h - 1 - row);  // rows are stored top first
      auto pm = [&](uint8_t v) { return uint32_t(v) * c.a / 255; };
      t.pixels[size_t(row) * w + x] = uint32_t(c.a) << 24 | pm(c.r) << 16 | pm(c.g) << 8 | pm(c.b);
    }
  return t;
}

struct HitDetect : harness::ScreenTest {
  std::shared_ptr<Sprite> probe;

  void SetUp() override {
    pictures.write("Probe.png", picture(40, 20, probePixel));
    launch();
    probe = Sprite::create("Probe.png");
    ASSERT_EQ(probe->contentSize(), Size(40, 20));
  }
  void TearDown() override {
    probe.reset();  // before its engine goes
    ScreenTest::TearDown();
  }
};

}  // namespace

TEST_F(HitDetect, AnswersByThePixelUnderThePoint) {
  struct Row { const char* what; Vec2 p; bool hit; };
  const Row rows[] = {
      {"transparent", {5, 5}, false},
      {"dark but opaque (0, 0, 0, 255)", {25, 5}, true},
      {"opaque colour", {35, 5}, true},
      {"transparent above the colour", {35, 15}, false},
      {"left of the picture", {-5, 5}, false},
      {"right of the picture", {45, 5}, false},
      {"below the picture", {35, -3}, false},
      {"above the picture", {25, 24}, false},
  };
  // The sprite's own placement does not matter: the point is in its space.
  probe->setPosition(300, 200);
  probe->setRotation(30);
  for (const Row& r : rows) EXPECT_EQ(HitDetectHelper::hitTest(probe.get(), r.p), r.hit) << r.what;
}

TEST_F(HitDetect, RestoresPlacementAndKeepsScale) {
  probe->setPosition(123.5f, 456.25f);
  probe->setAnchor({0.3f, 0.7f});
  probe->setRotationX(12);
  probe->setRotationY(-7);
  probe->setSkew(5, -9);
  probe->setScale(2, 0.5f);
  // Drawn with its scale, the sprite is sampled at point / scale.
  EXPECT_TRUE(HitDetectHelper::hitTest(probe.get(), {70, 2}));   // texel (35, 4): red
  EXPECT_FALSE(HitDetectHelper::hitTest(probe.get(), {35, 2}));  // texel (17.5, 4): clear
  EXPECT_EQ(probe->position(), Vec2(123.5f, 456.25f));
  EXPECT_EQ(probe->anchor(), Vec2(0.3f, 0.7f));
  EXPECT_EQ(probe->rotationX(), 12);
  EXPECT_EQ(probe->rotationY(), -7);
  EXPECT_EQ(probe->skewX(), 5);
  EXPECT_EQ(probe->skewY(), -9);
  EXPECT_EQ(probe->scaleX(), 2);
  EXPECT_EQ(probe->scaleY(), 0.5f);
}

TEST_F(HitDetect, UnreadPixelAndBadIndexOnlyWarn) {
  auto node = HitDetectHelperNode::create({0, 0});
  int before = warningCount();
  EXPECT_EQ(node->getPixelValue(0), 0);  // "Pixel not read yet."
  node->setPixelRead(true);
  EXPECT_EQ(node->getPixelValue(4), 0);  // "Out of bounds."
  EXPECT_EQ(warningCount(), before + 2);
  // A sprite without a picture has no pixels to hit, and says nothing.
  auto empty = Sprite::create("");
  EXPECT_FALSE(HitDetectHelper::hitTest(empty.get(), {0, 0}));
  EXPECT_EQ(warningCount(), before + 2);
}
