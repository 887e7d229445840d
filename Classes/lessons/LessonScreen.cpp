#include "lessons/LessonScreen.h"

#include <algorithm>

#include "kit/focus.h"
#include "kit/language.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;


std::vector<Vec2> gridOf26() {
  std::vector<Vec2> grid;
  Vec2 p{159, 295};
  for (int n = 1; n <= 26; ++n) {
    grid.push_back(p);
    if (n == 7 || n == 20) {
      p = {210, p.y - 57};
    } else if (n == 13) {
      p = {159, p.y - 57};
    } else {
      p.x += 115;
    }
  }
  return grid;
}

std::vector<Vec2> twoRows(int perRow, float x0, float dx, float yTop, float yBottom) {
  std::vector<Vec2> grid;
  for (float y : {yTop, yBottom})
    for (int c = 0; c < perRow; ++c) grid.push_back({x0 + dx * static_cast<float>(c), y});
  return grid;
}

namespace {
// Scale up, then two small hops in place.
ActionPtr popIn() { return sequence(scaleTo(0.2, 1.0f), jumpBy(0.3, {0, 0}, 20, 2)); }
}  // namespace

void LessonScreen::build() {
  mCurrent = 1;

  addBackground("Computer_Bg.png");
  stretch(addSprite("Computer_Main.png", {W() / 2, H() / 2 + 8}));

  mMonitor = addSprite(numbered(mTable.monitorPicture, 1), mTable.monitorPos);
  if (mTable.reduced) {
    stretch(mMonitor);
  } else {
    mMonitor->setScale(0);
    mMonitor->runAction(popIn());
  }
  if (mTable.monitorTap) mMonitor->setTag(1);

  if (!mTable.reduced) {
    mLabel = addChild(Label::create(name(1), "ARLRDBD.TTF", 60));
    mLabel->setTextColor({0, 0, 0, 255});
    mLabel->setPosition(mTable.labelPos);
    mLabel->setScale(0);
    mLabel->runAction(scaleTo(0.2, fitLabel()));
  }

  for (int k = 1; k <= mTable.count; ++k) {
    Sprite* b = addSprite(numbered(mTable.buttonPicture, k), mTable.grid.at(k - 1));
    b->setScale(0);
    mButtons.push_back(b);
  }
  for (Sprite* b : mButtons) b->runAction(backInOut(scaleTo(0.5, 1.0f)));
  // The big picture only says the letter's phrase again: Tab reaches it,
  // the switch scan passes it by.
  kit::instruct(this, mTable.instruction);
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mButtons);
    if (mTable.monitorTap) f.tap(mMonitor).notScanned(mMonitor);
  });
}

bool LessonScreen::onTouchBegan(Vec2 p) {
  for (int k = 1; k <= mTable.count; ++k) {
    if (!hit(button(k), p)) continue;
    press(k);
    if (mTable.firstHitOnly) break;
  }
  return true;
}

void LessonScreen::press(int k) {
  // Not stopping earlier sounds: quick presses may overlap.
  audio().playEffect(numbered(mTable.itemSound, k));
  button(k)->setPicture(numbered(mTable.pressedPicture, k));
  mCurrent = k;
  if (!mTable.reduced) {
    mMonitor->setScale(0);
    mLabel->setScale(0);
  }
}

// Wherever the finger lifts, the pressed item goes on the monitor.
void LessonScreen::onTouchEnded(Vec2 p) {
  if (mCurrent != 0) {
    showItem(mCurrent);
    return;
  }
  if (mTable.monitorTap) sayLetterPhrase(p);
}

void LessonScreen::showItem(int k) {
  mMonitor->setPicture(numbered(mTable.monitorPicture, k));
  if (!mTable.reduced) mLabel->setText(name(k));
  button(k)->setPicture(numbered(mTable.buttonPicture, k));
  if (mTable.monitorTap) mMonitor->setTag(k);
  mCurrent = 0;
  if (!mTable.reduced) pop();
}

void LessonScreen::pop() {
  mMonitor->runAction(popIn());
  mLabel->runAction(scaleTo(0.2, fitLabel()));
}

std::string LessonScreen::name(int k) const { return word(mTable.words, k, mTable.names.at(k - 1)); }

// A name stays on the monitor's screen (x 176..848, less a margin) and clear
// of the drawing beside it: a name too long for the table's place moves into
// the middle of the room it has, and shrinks only when that room is too
// small. Shrinking keeps a word whole, which reads better to a child learning
// letters than a word cut onto two lines. Returns the scale.
float LessonScreen::fitLabel() {
  constexpr float kScreenLeft = 186, kScreenRight = 838, kGap = 16;
  const float left = mTable.besideDrawing > 0 ? mTable.besideDrawing + kGap : kScreenLeft;
  const float w = mLabel->contentSize().width, x = mTable.labelPos.x;
  mLabel->setPosition(mTable.labelPos);
  if (w <= 0 || w <= 2 * std::min(x - left, kScreenRight - x)) return 1.0f;
  const float room = kScreenRight - left;
  mLabel->setPosition({left + room / 2, mTable.labelPos.y});
  return w > room ? room / w : 1.0f;
}

// The done mark stands for the wiggle; its last step makes the monitor live again.
void LessonScreen::sayLetterPhrase(Vec2 p) {
  if (!hit(mMonitor, p) || !mark::isLive(mMonitor)) return;
  audio().stopAllEffects();
  audio().playEffect(numbered("Alphabet_%d.mp3", mMonitor->tag()));
  mMonitor->setOpacity(mark::kDone);
  mMonitor->runAction(sequence(skewBy(0.2, -15, 15), skewBy(0.2, 15, -15), eng::fadeTo(0, mark::kLive)));
}

// The colour screen too: a child expects the back key to work everywhere.
std::shared_ptr<Scene> LessonScreen::parentScene() { return Main_Level::createScene(); }
