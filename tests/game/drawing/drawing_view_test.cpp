// The colouring canvas: strokes, eraser, clear, pencils, the shared picture
// and the way back to the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "drawing/Draw_Level.h"
#include "drawing/Drawing_View.h"
#include "kit/dialog_box.h"
#include "screen_test.h"

using namespace eng;

namespace {

constexpr Color3 kPencil1{186, 0, 120}, kPencil3{252, 8, 157}, kPencil5{34, 156, 48};
constexpr uint32_t kGreen = 0xff00ff00u;  // the pencil fronts, and nothing else

// Plain pictures whose pixels the tests can predict: a hard round brush of
// radius 14, a page whose only line is black and 10 wide at x 600..609, a
// white background, an empty frame, pure green pencils, grey tools.
const std::string& stubPictures() {
  static const harness::PictureFolder folder;
  static const std::string dir = [] {
    // Builds a picture pixel by pixel, row by row from the top, so px gets y counted downwards,
    // unlike the y of the touches.
    auto write = [](const std::string& name, int w, int h, std::function<uint32_t(int, int)> px) {
      Texture t;
      t.width = w;
      t.height = h;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.pixels.push_back(px(x, y));
      folder.write(name, t);
    };
    // The centre 14.5 lies midway between pixels 0 and 29. On row 14, pixel 1 is 13.51 away and
    // opaque, while pixel 0 is 14.51 away and clear, so the brush has no soft edge to blur the
    // colour checks.
    write("Brush_1.png", 30, 30, [](int x, int y) {
      return std::hypot(x - 14.5, y - 14.5) <= 14 ? 0xffffffffu : 0u;
    });
    for (int k = 1; k <= 22; ++k)
      write("Colur_Page_" + std::to_string(k) + ".png", 1024, 768,
            [](int x, int) { return x >= 600 && x < 610 ? 0xff000000u : 0u; });
    folder.solid("DrawBg_Back.png", 1024, 768, 0xffffffffu);
    folder.solid("Draw_Bg.png", 2, 2, 0u);
    folder.solid("Draw_Pencil_Front.png", 90, 40, kGreen);
    folder.solid("Draw_Pencil_Back.png", 90, 40, 0xffffffffu);
    for (int n = 1; n <= 5; ++n) folder.solid("Draw_Btn_" + std::to_string(n) + ".png", 80, 80, 0xff808080u);
    return folder.path();
  }();
  return dir;
}

// Undoes premultiplied alpha, rounding to the nearest value: alpha 128 with channel 64 gives (64 *
// 255 + 64) / 128 = 128. Zero alpha gives 0 instead of a division by zero, and the cap keeps a
// channel larger than its alpha from wrapping in eight bits.
Color4 straight(uint32_t argb) {
  uint8_t a = argb >> 24;
  auto un = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
  return {un((argb >> 16) & 255), un((argb >> 8) & 255), un(argb & 255), a};
}

// Takes y counted upwards, as touches do, while texture rows count from the top: in a 768-high
// picture y 300 is row 467.
Color4 at(const Texture& t, int x, int y) { return straight(t.pixel(x, t.height - 1 - y)); }

// Allows a difference of 2 per channel, but the pixel must be fully opaque, so half-covered paint
// does not pass.
bool near(Color4 c, Color3 want) {
  return c.a == 255 && std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2;
}

struct Drawing : harness::ScreenTest {
  Drawing_View* view = nullptr;

  void SetUp() override { start({1024, 768}); }
  void start(Size frame, Vec2 scale = {1, 1}) {
    drawing = true;
    moreResources = {stubPictures()};
    view = nullptr;
    launch(frame, 10);
    h->engine().setCompositionScale(scale);
    Currnat_Level = 10;  // the title screen reset it; the hub sets it on the way here
    view = open<Drawing_View>();
    ASSERT_NE(view, nullptr);
  }

  const Texture& canvas() { return *view->canvas()->texture(); }
  Color4 paint(int x, int y) { return at(canvas(), x, y); }
  Color4 onScreen(int x, int y) { return at(h->engine().renderer().frameBuffer(), x, y); }
  int paintedPixels() {
    const auto& px = canvas().pixels;
    return static_cast<int>(std::count_if(px.begin(), px.end(), [](uint32_t p) { return (p >> 24) != 0; }));
  }
  // Tool buttons by number: 1 clears, 2 erases, 3 shares, 4 saves and 5 goes back to the picker.
  void tool(int n) { h->tapNode(h->findByPicture("Draw_Btn_" + std::to_string(n) + ".png")); }
  void pencil(int k) { h->tapNode(h->findByTag(100 + k)); }
  // A slow horizontal drag: many small moves, like a finger.
  void stroke(float x1, float x2, float y) { h->drag(x1, y, x2, y, 0.25); }
  int nodeCount() { return static_cast<int>(h->findAll([](Node*) { return true; }).size()); }
};

}  // namespace

TEST_F(Drawing, ATapPaintsNothingADragPaintsItsPathInThePencilColour) {
  h->tap(400, 300);
  h->down(420, 300);
  h->up(420, 300);
  EXPECT_EQ(paintedPixels(), 0);

  int nodes = nodeCount();
  stroke(300, 500, 300);
  for (int x : {300, 350, 400, 450, 500}) EXPECT_TRUE(near(paint(x, 300), kPencil1)) << x;
  for (int y : {310, 290}) EXPECT_TRUE(near(paint(400, y), kPencil1)) << y;  // the brush's width
  // These points lie 30 units off the line or past its ends, well outside the brush's radius of
  // 14.
  EXPECT_EQ(paint(400, 330).a, 0);
  EXPECT_EQ(paint(270, 300).a, 0);  // nothing before the first point
  EXPECT_EQ(paint(530, 300).a, 0);
  EXPECT_TRUE(near(onScreen(400, 300), kPencil1));
  EXPECT_EQ(nodeCount(), nodes);  // the stamps never join the scene
}

TEST_F(Drawing, OnAWideScreenPaintLandsUnderTheFinger) {
  start({1920, 1080});
  ASSERT_EQ(isIphone5, 1);
  // The finger moves in window units, so the stroke covers canvas x from about 229 to 496. Window
  // x 400 is canvas x (400 - 128) / 0.75, or 362, and 530 is canvas x 536, past the end of the
  // stroke.
  stroke(300, 500, 300);
  // The squeezed layer maps its x to 128 + 0.75 x on the window.
  for (float wx : {310.0f, 400.0f, 490.0f}) {
    EXPECT_TRUE(near(paint(int((wx - 128) / 0.75f), 300), kPencil1)) << wx;
    EXPECT_TRUE(near(onScreen(int(wx), 300), kPencil1)) << wx;
  }
  EXPECT_EQ(paint(int((530 - 128) / 0.75f), 300).a, 0);
}

TEST_F(Drawing, TheEraserRemovesPaintButNeverThePage) {
  stroke(500, 700, 300);
  h->frame();
  ASSERT_TRUE(near(onScreen(550, 300), kPencil1));
  ASSERT_TRUE(near(onScreen(605, 300), {0, 0, 0}));  // the line lies over the paint

  tool(2);
  EXPECT_TRUE(view->eraser());
  // Starts and ends 20 units beyond the painted stroke, so that the brush also covers its round
  // ends.
  stroke(480, 720, 300);
  // At 605 the canvas is empty although the screen shows black there: the page's line is not part
  // of the canvas, so erasing does not touch it.
  for (int x : {500, 550, 605, 650, 700}) EXPECT_EQ(paint(x, 300).a, 0) << x;
  h->frame();
  EXPECT_TRUE(near(onScreen(550, 300), {255, 255, 255}));  // the background again
  EXPECT_TRUE(near(onScreen(605, 300), {0, 0, 0}));        // the page's line stays
}

// The bin empties the page; the pencil in hand stays chosen, marked, and paints on.
TEST_F(Drawing, ClearKeepsThePencilChosenAndAPencilEndsEraserMode) {
  pencil(3);
  stroke(300, 500, 300);
  ASSERT_GT(paintedPixels(), 0);

  tool(2);
  tool(1);
  EXPECT_EQ(paintedPixels(), 0);
  EXPECT_EQ(view->selectedColour(), 3);
  EXPECT_FALSE(view->eraser()) << "a clear page paints again";
  EXPECT_TRUE(h->findByTag(103)->childByTag(501)->visible());
  stroke(300, 500, 400);
  EXPECT_TRUE(near(paint(400, 400), kPencil3));

  tool(2);
  pencil(5);
  EXPECT_FALSE(view->eraser());
  EXPECT_EQ(view->selectedColour(), 5);
  stroke(300, 500, 500);
  EXPECT_TRUE(near(paint(400, 500), kPencil5));
  h->advance(0.5);
  EXPECT_EQ(h->findByTag(105)->childByTag(500)->opacity(), 210);  // the chosen pencil's colour
  EXPECT_EQ(h->findByTag(105)->opacity(), 255);
}

TEST_F(Drawing, ShareAndSaveWriteThePictureWithoutThePencilListThenCallTheHost) {
  struct Row { int tool; const char* method; };
  for (Row r : {Row{3, "ShowShareDailog"}, Row{4, "SaveImageToAlbum"}}) {
    SCOPED_TRACE(r.method);
    h->clearEvents();
    stroke(300, 500, 300);
    h->frame();
    Node* list = h->findByTag(1001);
    // Pencil 103 has to show green now; otherwise finding no green in the saved picture would
    // prove nothing about hiding the list.
    ASSERT_EQ(onScreen(int(h->windowCentre(h->findByTag(103)).x), int(h->windowCentre(h->findByTag(103)).y)),
              straight(kGreen));  // the list is on screen

    tool(r.tool);
    // Comparing the whole list checks the order and rules out extra calls: the host may be told
    // only once the picture has been written.
    std::vector<std::string> order;
    for (auto& e : h->events())
      if (e.ev == "file" || e.ev == "host") order.push_back(e.ev == "file" ? e.text("name") : e.text("method"));
    EXPECT_EQ(order, (std::vector<std::string>{"Image_Save.png", r.method}));
    EXPECT_TRUE(list->visible());

    std::string error;
    auto shot = decodePngFile(h->dataDir() + "/Image_Save.png", &error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_EQ(std::count(shot->pixels.begin(), shot->pixels.end(), kGreen), 0);
    EXPECT_TRUE(near(at(*shot, 400, 300), kPencil1));  // the painting is in it
    EXPECT_TRUE(near(at(*shot, 605, 300), {0, 0, 0}));
    h->advance(0.5);
  }
}

TEST_F(Drawing, AtTwiceTheFramesPixelsTheCanvasAndTheSavedPictureHaveThemToo) {
  struct Row { Size frame; Vec2 scale; int savedW, savedH; };
  const Row rows[] = {
      {{1024, 768}, {2, 2}, 2048, 1536},
      {{1920, 1080}, {2, 2}, 2731, 1536},
      {{1920, 1080}, {1.5f, 1.5f}, 2048, 1152},
      {{1920, 1080}, {1.875f, 1.40625f}, 1920, 1080},  // the window's own size on each axis
  };
  for (Row r : rows) {
    SCOPED_TRACE(testing::Message() << r.frame.width << " at " << r.scale.x << " x " << r.scale.y);
    start(r.frame, r.scale);
    const Vec2 s = r.scale;
    Size win = h->engine().winSize();
    EXPECT_EQ(canvas().width, int(std::lround(win.width * s.x)));
    EXPECT_EQ(canvas().height, int(std::lround(win.height * s.y)));
    EXPECT_EQ(view->canvas()->contentSize(), win);  // design units, as at 1x

    stroke(300, 500, 300);
    // Under the finger on the frame, and in the canvas at its own pixels
    // (the canvas covers the layer, which a wide frame squeezes).
    Vec2 onCanvas = view->canvas()->toNodeSpace({400, 300});
    EXPECT_TRUE(near(paint(int(onCanvas.x * s.x), int(onCanvas.y * s.y)), kPencil1));
    EXPECT_TRUE(near(onScreen(int(400 * s.x), int(300 * s.y)), kPencil1));
    EXPECT_EQ(paint(int(onCanvas.x * s.x), int((onCanvas.y + 30) * s.y)).a, 0);

    tool(4);
    std::string error;
    auto shot = decodePngFile(h->dataDir() + "/Image_Save.png", &error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_EQ(shot->width, r.savedW);
    EXPECT_EQ(shot->height, r.savedH);
    float kx = shot->width / win.width, ky = shot->height / win.height;
    EXPECT_TRUE(near(at(*shot, int(400 * kx), int(300 * ky)), kPencil1));
    h->advance(0.5);
  }
}

// The page opened while the frame rate had lowered the scale: the canvas
// follows the scale up, the paint enlarged into it, and keeps its pixels
// when the scale goes down again.
TEST_F(Drawing, TheCanvasFollowsTheScaleUpKeepingThePaint) {
  stroke(300, 500, 300);
  ASSERT_EQ(canvas().width, 1024);
  ASSERT_TRUE(near(paint(400, 300), kPencil1));

  h->engine().setCompositionScale(2);
  h->frame();
  EXPECT_EQ(canvas().width, 2048);
  EXPECT_EQ(canvas().height, 1536);
  EXPECT_EQ(view->canvas()->contentSize(), h->engine().winSize());
  EXPECT_TRUE(near(paint(800, 600), kPencil1));      // the stroke, enlarged
  EXPECT_EQ(paint(800, int((300 + 30) * 2)).a, 0);  // and nothing around it
  EXPECT_TRUE(near(onScreen(800, 600), kPencil1));

  // Painting goes on at the new pixels, the old stroke kept.
  pencil(5);
  stroke(300, 500, 500);
  EXPECT_TRUE(near(paint(800, 1000), kPencil5));
  EXPECT_TRUE(near(paint(800, 600), kPencil1));

  h->engine().setCompositionScale(1);
  h->frame();
  EXPECT_EQ(canvas().width, 2048);
  EXPECT_TRUE(near(paint(800, 600), kPencil1));

  // Wider than tall (a 16:10 screen's own size): the canvas grows across
  // only, and keeps its height.
  h->engine().setCompositionScale(Vec2{2.5f, 1.5f});
  h->frame();
  EXPECT_EQ(canvas().width, 2560);
  EXPECT_EQ(canvas().height, 1536);
  EXPECT_TRUE(near(paint(1000, 600), kPencil1));
  EXPECT_TRUE(near(paint(1000, 1000), kPencil5));

  // A window dragged larger a little at a time: the canvas grows by a
  // quarter at least, so the paint is not enlarged again at every step.
  h->engine().setCompositionScale(Vec2{2.55f, 1.5f});
  h->frame();
  EXPECT_EQ(canvas().width, 2816);
  const Texture* held = &canvas();
  h->engine().setCompositionScale(Vec2{2.7f, 1.5f});
  h->frame();
  EXPECT_EQ(&canvas(), held);
  EXPECT_TRUE(near(paint(1100, 600), kPencil1));
}

TEST_F(Drawing, BackKeyBackToolAndSettingsLevelButtonReturnToThePicker) {
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Draw_Level");

  h->engine().replaceScene(Drawing_View::createScene());
  h->frames(2);
  tool(5);
  h->advance(1.0);
  EXPECT_EQ(h->sceneName(), "Draw_Level");

  h->engine().replaceScene(Drawing_View::createScene());
  h->frames(2);
  h->tapNode(h->findByTag(5001));  // the gear unfolds the row
  h->advance(0.6);
  h->tapNode(h->findByTag(5002));
  h->frame();
  EXPECT_EQ(h->sceneName(), "Draw_Level");
}

TEST_F(Drawing, AMoveFarOffTheCanvasPaintsOnlyItsPartOnTheCanvasAndReturns) {
  struct Row { const char* what; float x; };
  // The last two do not fit a 32-bit int, and stepping all the way to infinity would never end, so
  // returning at all is part of the test.
  for (Row row : {Row{"a million units", 1e6f}, Row{"beyond a float: infinite", std::numeric_limits<float>::infinity()}, Row{"minus 3e9", -3e9f}}) {
    SCOPED_TRACE(row.what);
    start({1024, 768});
    h->down(500, 400);
    h->move(510, 400);
    h->move(row.x, 400);
    h->up(row.x, 400);
    EXPECT_TRUE(near(paint(505, 400), kPencil1));
    EXPECT_EQ(paint(500, 430).a, 0) << "nothing off the line";
  }
}

TEST_F(Drawing, TheChosenPencilOrTheEraserKeepsItsMarkAndArrowsTellTheListScrolls) {
  static constexpr int kEraser = 0;
  auto marked = [this] {
    std::vector<int> out;
    Node* eraser = h->findByPicture("Draw_Btn_2.png")->childByTag(501);
    if (eraser && eraser->visible()) out.push_back(kEraser);
    for (int k = 1; k <= 20; ++k)
      if (Node* m = h->findByTag(100 + k)->childByTag(501); m && m->visible()) out.push_back(k);
    return out;
  };
  EXPECT_EQ(marked(), std::vector<int>{1});  // pencil 1 paints from the start
  pencil(3);
  h->advance(1);  // long after the pick's fade
  EXPECT_EQ(marked(), std::vector<int>{3});
  tool(2);  // the eraser takes over from the pencil
  EXPECT_EQ(marked(), std::vector<int>{kEraser});
  EXPECT_EQ(h->findByPicture("Draw_Btn_Mark.png")->zOrder(), -1) << "behind the button";
  pencil(5);
  EXPECT_EQ(marked(), std::vector<int>{5});
  tool(2);
  tool(1);  // clear: the pencil in hand again
  EXPECT_EQ(marked(), std::vector<int>{5});

  auto* list = static_cast<ScrollView*>(h->findByTag(1001));
  auto arrows = h->spritesWithPicture("Draw_More.png");
  ASSERT_EQ(arrows.size(), 2u);
  auto shown = [&](bool up) {
    for (Sprite* a : arrows)
      if ((a->scaleY() < 0) == up) return a->visible();
    return false;
  };
  struct Row { const char* where; float fromTop; bool up, down; };
  for (Row r : {Row{"top", 0, false, true}, Row{"middle", 400, true, true}, Row{"bottom", 5000, true, false}}) {
    SCOPED_TRACE(r.where);
    list->scrollTo(r.fromTop);
    h->frame();
    EXPECT_EQ(shown(true), r.up);
    EXPECT_EQ(shown(false), r.down);
  }

  // A tap on an arrow turns the list a page that way, no further than its end.
  auto arrow = [&](bool up) { return up == (arrows[0]->scaleY() < 0) ? arrows[0] : arrows[1]; };
  list->scrollTo(0);
  h->frame();
  const float most = 1440 - 550;
  for (float want : {485.0f, most, most}) {
    h->tapNode(arrow(false));
    EXPECT_FLOAT_EQ(list->scrolled(), want);
  }
  h->tapNode(arrow(true));
  EXPECT_FLOAT_EQ(list->scrolled(), most - 485);
  EXPECT_EQ(paintedPixels(), 0) << "a tap paints nothing";
}

TEST_F(Drawing, AKeyTheOpenBoxTakesNeverReachesThePage) {
  stroke(300, 500, 300);
  tool(4);
  h->engine().postNotice({"picture-saved", "/home/kid/Pictures", nullptr});  // as the desktop says it
  h->frame();
  // Without an open box the back key would go to the page, so this must hold before the key is
  // pressed.
  ASSERT_NE(kit::DialogBox::open(), nullptr);
  h->back();
  // The second frame gives a key that slipped through time to change the scene, which would show
  // in the check below.
  h->frames(2);
  EXPECT_EQ(kit::DialogBox::open(), nullptr) << "the box took the key";
  EXPECT_EQ(h->sceneName(), "Drawing_View");
  EXPECT_TRUE(near(paint(400, 300), kPencil1)) << "and the drawing is still there";
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Draw_Level");
}
