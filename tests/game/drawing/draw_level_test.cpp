// The colouring page picker: the page it opens on, the page arrows, picking
// a page and the way back to the hub.
#include <gtest/gtest.h>

#include "drawing/Draw_Level.h"
#include "drawing/Drawing_View.h"
#include "screen_test.h"

using namespace eng;

namespace {

// Thumbnails and buttons of known sizes, so that taps land where the layout says.
const std::string& stubPictures() {
  // Both statics are built on the first call and shared by later tests, so the pictures are
  // written once per run; the lambda can use folder without a capture because it is static.
  static const harness::PictureFolder folder;
  static const std::string dir = [] {
    auto write = [](const std::string& name, int w, int h) { folder.solid(name, w, h, 0xffc08040u); };
    for (int k = 1; k <= 22; ++k) write("Color_Thumb_" + std::to_string(k) + ".png", 200, 150);
    write("Button_Next_y.png", 100, 80);
    write("Button_Previous_y.png", 100, 80);
    write("level.png", 80, 80);
    return folder.path();
  }();
  return dir;
}

struct Picker : harness::ScreenTest {
  void SetUp() override {
    moreResources = {stubPictures()};
    launch({1024, 768}, 10);
  }
  // This hides the base class's open template, so the call below has to name ScreenTest. PageNo
  // must be set first, because the picker chooses its opening page from it.
  void open(int pageNo) {
    PageNo = pageNo;
    ScreenTest::open<Draw_Level>();
  }
  Sprite* thumb(int k) { return h->findByPicture("Color_Thumb_" + std::to_string(k) + ".png"); }
  Sprite* sprite(const std::string& picture) { return h->findByPicture(picture); }
};

}  // namespace

TEST_F(Picker, OpensOnThePageThatHoldsPageNo) {
  // Thumbnail 11 is the last of page 1 and 12 the first of page 2, so the two rows test both sides
  // of the page break. The page not shown is parked 1300 units off: thumbnail 12 at 1460, or
  // thumbnail 1 at -1140.
  struct Row { int pageNo; int shown, shownX, parked, parkedX; const char* dimmed; };
  for (Row r : {Row{11, 11, 743, 12, 160 + 1300, "Button_Previous_y.png"},
                Row{12, 12, 170, 1, 160 - 1300, "Button_Next_y.png"}}) {
    SCOPED_TRACE(r.pageNo);
    open(r.pageNo);
    h->advance(1.5);
    EXPECT_FLOAT_EQ(thumb(r.shown)->positionX(), r.shownX);
    EXPECT_FLOAT_EQ(thumb(r.shown)->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(thumb(r.parked)->positionX(), r.parkedX);
    EXPECT_EQ(sprite(r.dimmed)->opacity(), 150);
  }
}

TEST_F(Picker, ArrowsSlideThePagesAndADimmedArrowDoesNothing) {
  open(1);
  h->advance(1.5);
  h->tapNode(sprite("Button_Next_y.png"));
  h->advance(1.0);
  // Page 2 waited where page 1 stands, so it slides into page 1's slots.
  EXPECT_NEAR(thumb(12)->positionX(), 160, 0.01);
  EXPECT_NEAR(thumb(1)->positionX(), 160 - 1300, 0.01);
  EXPECT_EQ(sprite("Button_Next_y.png")->opacity(), 150);
  EXPECT_EQ(sprite("Button_Previous_y.png")->opacity(), 255);

  // Page 2 is the last one, so this tap must leave thumbnail 12 at 160; one more slide would take
  // it to -1140.
  h->tapNode(sprite("Button_Next_y.png"));
  h->advance(1.0);
  EXPECT_NEAR(thumb(12)->positionX(), 160, 0.01);

  h->tapNode(sprite("Button_Previous_y.png"));
  h->advance(1.0);
  EXPECT_NEAR(thumb(1)->positionX(), 160, 0.01);
}

TEST_F(Picker, AThumbnailOpensTheCanvasOnItsPageOnceItHasPoppedIn) {
  open(1);
  h->tap(743, 215);  // thumbnail 11 has no width yet
  // Thumbnail 11 stands at that spot once it has popped in, so a tap taken too early would set
  // PageNo to 11.
  EXPECT_EQ(PageNo, 1);

  h->advance(1.5);
  h->tapNode(thumb(3));
  EXPECT_EQ(PageNo, 3);
  EXPECT_EQ(h->hostCalls(), std::vector<std::string>{"showFullAd"});
  h->advance(1.0);
  EXPECT_EQ(h->sceneName(), "Drawing_View");
  EXPECT_NE(h->findByPicture("Colur_Page_3.png"), nullptr);
}

TEST_F(Picker, BackKeyAndHubButtonReturnToTheHub) {
  open(1);
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");

  open(1);
  h->tapNode(sprite("level.png"));
  h->advance(0.5);
  EXPECT_EQ(h->sceneName(), "Main_Level");
}
