#include "drawing/Draw_Level.h"

#include <algorithm>

#include "kit/focus.h"
#include "drawing/Drawing_View.h"
#include "kit/direction.h"
#include "kit/PageArrows.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr int kPerPage = 11;
constexpr float kPark = 1300;  // how far the hidden page waits off screen
// The buttons round the thumbnails, in design units.
constexpr struct {
  Vec2 hub{58, 713};  // in the corner (less the wide-screen offset)
  float arrowsY = 209;
  float nextX = 929, previousX = 75;
} kLayout;

// The grid walk: rows of four, four and three, 240 apart and 185 down; the
// very first row starts a little further left than all the others.
Vec2 gridSlot(int k) {
  int page = (k - 1) / kPerPage, j = (k - 1) % kPerPage;
  int row = j < 4 ? 0 : j < 8 ? 1 : 2;
  int col = row == 0 ? j : row == 1 ? j - 4 : j - 8;
  float x0 = row == 2 ? 263 : (page == 0 && row == 0) ? 160 : 170;
  return {kit::mirrored(x0 + 240.0f * col), 585.0f - 185.0f * row};
}
}  // namespace

std::shared_ptr<Scene> Draw_Level::createScene() { return makeScene<Draw_Level>("Draw_Level"); }

void Draw_Level::build() {
  addBackground("Draw_Level_Bg.png");
  mHub = addSprite("level.png", {kLayout.hub.x - isphonePos, kLayout.hub.y}, 1);
  for (int k = 1; k <= 22; ++k) {
    Sprite* t = addSprite(numbered("Color_Thumb_%d.png", k), gridSlot(k));
    t->setScale(0, 0.8f);  // no width, so untouchable until it pops in
    mThumbs[k - 1] = t;
  }
  mNext = addSprite(PageArrows::nextPicture(), {kit::mirrored(kLayout.nextX + iphonePos), kLayout.arrowsY});
  mNext->setScale(0.8f);
  mPrevious = addSprite(PageArrows::previousPicture(), {kit::mirrored(kLayout.previousX - iphonePos), kLayout.arrowsY});
  mPrevious->setScale(0.8f);

  // Open on the page that holds the drawing last chosen.
  bool secondPage = PageNo > kPerPage;
  (secondPage ? mNext : mPrevious)->setOpacity(mark::kDimmed);
  float s = (kPark + iphonePos) * kit::onwards();
  for (int j = 1; j <= kPerPage; ++j) {
    Sprite* shown = mThumbs[(secondPage ? kPerPage + j : j) - 1];
    Sprite* parked = mThumbs[(secondPage ? j : kPerPage + j) - 1];
    // Page 2 waits to the right of page 1's slots, page 1 to the left of its own.
    float x = secondPage ? parked->positionX() - s : mThumbs[j - 1]->positionX() + s;
    parked->setPositionX(x);
    parked->setScale(0.8f);
    shown->runAction(sequence(delay(0.1 * j), bounceOut(scaleTo(0.2, 0.8f))));
  }
  kit::instruct(this, "drawings");
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mThumbs).tap({mHub, mPrevious, mNext}).first(mThumbs[std::clamp(PageNo, 1, 22) - 1]);
  });
}

void Draw_Level::onTouchEnded(Vec2 p) {
  if (PageArrows::tap(p, mNext, mPrevious, mThumbs, kPark + iphonePos)) return;
  if (hit(mHub, p)) {
    audio().stopAllEffects();
    playTap();
    fadeToScene(Main_Level::createScene(), 0.2);
    return;
  }
  for (int k = 1; k <= 22; ++k) {
    Sprite* t = mThumbs[k - 1];
    if (!hit(t, p)) continue;
    mHelper::showFullScreenAd();
    playTap();
    PageNo = k;
    t->runAction(sequence(scaleTo(0.2, 0.6f), bounceOut(scaleTo(0.2, 1.0f, 0.8f)), call([this] { GoToPlay(); })));
    return;
  }
}

void Draw_Level::GoToPlay() { fadeToScene(Drawing_View::createScene(), 0.3); }

std::shared_ptr<Scene> Draw_Level::parentScene() { return Main_Level::createScene(); }
