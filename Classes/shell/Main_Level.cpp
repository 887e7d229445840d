/*
 * Shows twenty thumbnails as two pages that share ten slots, with one page parked off to the side,
 * and opens the activity tapped. Currnat_Level carries the choice: build() picks the page from it,
 * a tap stores the new number, and GoToPlay() reads it once the thumbnail's bounce is over.
 * GoToPlay() then either waits for the activity's files and runs again, or fades to the scene. A
 * delay run on mBg serves as the input lock, since onTouchBegan turns touches away while the
 * background is busy.
 */
#include "shell/Main_Level.h"

#include <algorithm>

#include "kit/arrival.h"
#include "kit/direction.h"
#include "kit/focus.h"
#include "kit/PageArrows.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/ActivityTable.h"
#include "shell/Main_Screen.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr float kSlotX[10] = {140, 390, 640, 890, 140, 390, 640, 890, 390, 640};
constexpr float kSlotY[10] = {584, 584, 584, 584, 384, 384, 384, 384, 184, 184};
constexpr float kPark = 1300;
// The buttons round the thumbnails, in design units.
constexpr struct {
  Vec2 home{58, 713};  // in the corner (less the wide-screen offset)
  float arrowsY = 204;
  float nextX = 884, previousX = 120;
} kLayout;
}  // namespace

std::shared_ptr<Scene> Main_Level::createScene() { return makeScene<Main_Level>("Main_Level"); }

void Main_Level::build() {
  if (IsbgChange) {
    IsbgChange = 0;
    audio().playMusic("BG.mp3", true);
  }

  mBg = addBackground("Wood_Bg.png");
  mHome = addSprite("Button_Home.png", {kLayout.home.x - isphonePos, kLayout.home.y}, 1);
  mHome->setScale(0.7f * factorX(), 0.7f * factorY());
  // Reading order and the page arrows follow the language's direction.
  mNext = addSprite(PageArrows::nextPicture(), {kit::mirrored(kLayout.nextX), kLayout.arrowsY});
  mNext->setScale(0);
  mPrevious = addSprite(PageArrows::previousPicture(), {kit::mirrored(kLayout.previousX), kLayout.arrowsY});
  mPrevious->setScale(0);
  for (int n = 1; n <= 20; ++n) {
    // Thumbnails 3 and 13 both get k = 2 and so the same slot, at x 640 and y 584 before
    // mirroring.
    int k = (n - 1) % 10;
    mThumbs[n - 1] = addSprite(numbered("Level_Main_Thumb_%d.png", n), {kit::mirrored(kSlotX[k]), kSlotY[k]});
    mThumbs[n - 1]->setScale(0);
  }

  // Coming back from activity 14 shows 11 to 20 and parks 1 to 10; coming from the title, where
  // the number is 0, shows the first page.
  bool secondPage = Currnat_Level > 10;
  (secondPage ? mNext : mPrevious)->setOpacity(mark::kDimmed);
  int shown = secondPage ? 10 : 0;
  int parked = secondPage ? 0 : 10;
  float parkDx = (secondPage ? -kPark - iphonePos : kPark + iphonePos) * kit::onwards();
  for (int k = 0; k < 10; ++k) {
    Sprite* away = mThumbs[parked + k];
    away->setPositionX(away->positionX() + parkDx);
    // The parked page gets its full size now, because only the shown page runs the growing action
    // below.
    away->setScale(1.0f);
    mThumbs[shown + k]->runAction(sequence(delay(0.1 * (k + 1)), bounceOut(scaleTo(0.2, 1.0f))));
  }
  for (Sprite* arrow : {mNext, mPrevious}) arrow->runAction(sequence(delay(1.1), bounceOut(scaleTo(0.2, 1.0f))));
  // Back from an activity, the highlight is on its thumbnail.
  kit::instruct(this, "hub");
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mThumbs).tap({mHome, mPrevious, mNext}).first(mThumbs[std::clamp(Currnat_Level, 1, 20) - 1]);
  });
}

void Main_Level::afterSqueeze() { mHelper::Show_Banner(); }

bool Main_Level::onTouchBegan(Vec2 p) { return !busy(mBg); }

void Main_Level::onTouchEnded(Vec2 p) {
  if (PageArrows::tap(p, mNext, mPrevious, mThumbs, kPark + iphonePos)) {
    mBg->runAction(delay(0.4));
    return;
  }
  if (hit(mHome, p)) {
    audio().stopAllEffects();
    playTap();
    mBg->runAction(delay(0.4));
    fadeToScene(Main_Screen::createScene(), 0.2);
    return;
  }
  for (int n = 1; n <= 20; ++n) {
    Sprite* thumb = mThumbs[n - 1];
    if (!hit(thumb, p)) continue;
    mBg->runAction(delay(0.4));
    playTap();
    Currnat_Level = n;
    // The bounce lasts 0.4 s, as long as the lock on mBg, and only then does the activity open.
    thumb->runAction(sequence(scaleTo(0.2, 0.8f), bounceOut(scaleTo(0.2, 1.0f)), call([this] { GoToPlay(); })));
    return;
  }
}

std::string Main_Level::packPart(int level) { return "activity " + std::to_string(level); }

void Main_Level::GoToPlay() {
  // The latest tap wins: a thumbnail tapped meanwhile is the one that opens.
  // 20 is the host's page of other apps, nothing of the pack.
  int level = Currnat_Level;
  if (level >= 1 && level < 20 && !kit::partIn(packPart(level))) {
    // Only one thumbnail waits at a time: with 7 waiting, a tap on 9 ends the wait of 7, while a
    // second tap on 7 leaves it running.
    if (mWaiting && mWaiting != level) kit::stopWaiting(mThumbs[mWaiting - 1]);
    mWaiting = level;
    kit::waitForPart(mThumbs[level - 1], packPart(level), [this, level] {
      mWaiting = 0;
      // The number may have changed during the wait: a tap on 20 sets it to 20 and stays in the
      // hub. The awaited one is put back before the second pass.
      Currnat_Level = level;
      GoToPlay();
    });
    return;
  }
  mHelper::showFullScreenAd();
  // LevelNo is shared between activities, so 11 clears what another may have left in it.
  if (Currnat_Level == 11) LevelNo = 0;
  if (Currnat_Level == 20) {
    mHelper::MoreApps();
    return;
  }
  // An activity without a scene gives null, which fadeToScene ignores, so the hub stays.
  fadeToScene(createActivityScene(Currnat_Level), 0.3);
}

std::shared_ptr<Scene> Main_Level::parentScene() { return Main_Screen::createScene(); }
