// Pictures from the cache know their size at once while their pixels decode
// on the pool; whatever reads the pixels first waits for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "harness.h"
#include "kit/HitDetectHelper.h"
#include "picture_folder.h"

using namespace eng;

namespace {

// Opaque blue on the left half, clear on the right.
Texture halfBlue(int w, int h) {
  Texture t;
  t.width = w;
  t.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.pixels.push_back(x < w / 2 ? 0xff0000ffu : 0);
  return t;
}

// The file with its pixel data cut short: the header still reads.
void truncate(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() * 2 / 3));
}

}  // namespace

TEST(PictureArrival, SizeAtOnceAndThePixelsOfADirectDecode) {
  // ... and whether they are all opaque, which the renderer takes from the
  // decoder instead of looking at every pixel on the first draw.
  harness::Harness h;
  Files& files = h.engine().files();
  TextureCache& cache = h.engine().textures();
  // Pack pictures of several shapes: a full background, a strip, a small piece.
  for (const char* name : {"Drum_Bg.png", "Puzzle_Thumb_1.png", "Fruit_Blast_4.png"}) {
    SCOPED_TRACE(name);
    std::string path = files.fullPath(name);
    ASSERT_FALSE(path.empty());
    std::string error;
    TexturePtr direct = decodePngFile(path, &error);
    ASSERT_TRUE(direct) << error;
    TexturePtr t = cache.get(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, direct->width);
    EXPECT_EQ(t->height, direct->height);
    ASSERT_TRUE(t->ready());
    EXPECT_FALSE(t->arriving());
    EXPECT_TRUE(t->pixels == direct->pixels);
    bool opaque = std::all_of(t->pixels.begin(), t->pixels.end(), [](uint32_t p) { return p >> 24 == 255; });
    EXPECT_EQ(t->opaque, opaque);
    EXPECT_EQ(direct->opaque, opaque);
  }
}

TEST(PictureArrival, BrokenPicturesWarnOnceAndDrawNothing) {
  harness::PictureFolder pictures;
  pictures.write("cut.png", halfBlue(40, 20));
  truncate(pictures.path() + "/cut.png");
  std::ofstream(pictures.path() + "/junk.png") << "not a picture";
  harness::Options o;
  o.draw = true;
  o.resourceDirs = {pictures.path()};
  harness::Harness h(o);
  auto scene = Scene::create("Test");
  h.engine().runScene(scene);

  int before = warningCount();
  // The header is fine: the sprite takes its size, and the pixels fail later.
  auto cut = Sprite::create("cut.png");
  EXPECT_EQ(cut->contentSize(), Size(40, 20));
  // The header is broken: no picture at all, an empty sprite.
  auto junk = Sprite::create("junk.png");
  EXPECT_FALSE(junk->texture());
  EXPECT_EQ(junk->contentSize(), Size(0, 0));
  cut->setPosition(100, 100);
  scene->addChild(cut);
  scene->addChild(junk);
  h.frames(3);
  EXPECT_EQ(warningCount() - before, 2) << "one warning for each picture";
  EXPECT_EQ(h.engine().renderer().readPixel(95, 100).a, 255) << "nothing drawn: the clear frame shows";
  EXPECT_EQ(h.engine().renderer().readPixel(95, 100).b, 0);
  // Asked for again, the same empty picture and no second warning.
  auto again = Sprite::create("cut.png");
  EXPECT_FALSE(again->texture()->ready());
  h.frames(2);
  EXPECT_EQ(warningCount() - before, 2);
}

TEST(PictureArrival, APixelHitTestOnASpriteJustMadeSeesItsPixels) {
  harness::PictureFolder pictures;
  pictures.write("half.png", halfBlue(40, 20));
  harness::Options o;
  o.draw = true;
  o.resourceDirs = {pictures.path()};
  harness::Harness h(o);
  auto scene = Scene::create("Test");
  h.engine().runScene(scene);
  h.frame();
  auto s = Sprite::create("half.png");
  scene->addChild(s);
  s->setPosition(200, 200);
  // Asked at once, before any frame could take the pixels in (the point is
  // in the sprite's own space).
  ASSERT_TRUE(s->texture()->arriving());
  EXPECT_TRUE(HitDetectHelper::hitTest(s.get(), {10, 10}));
  EXPECT_FALSE(HitDetectHelper::hitTest(s.get(), {30, 10}));
}
