#include "lessons/LessonScreen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "kit/PageArrows.h"
#include "kit/direction.h"
#include "kit/focus.h"
#include "kit/ink.h"
#include "kit/language.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;


// Walks one point along the rows: buttons 1 to 7 run from x = 159 to 849 at y = 295, then button 8
// starts at (210, 238).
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

std::vector<Vec2> gridOf(int n) {
  if (n == 26) return gridOf26();
  // The extra buttons go to the first and third rows, then the second.
  int perRow[4];
  for (int r = 0; r < 4; ++r) perRow[r] = n / 4;
  const int fuller[3] = {0, 2, 1};
  for (int i = 0; i < n % 4; ++i) ++perRow[fuller[i]];
  std::vector<Vec2> grid;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < perRow[r]; ++c)
      grid.push_back({504 + 115 * (c - (perRow[r] - 1) / 2.0f), 295.0f - 57 * r});
  return grid;
}

// Fills the upper row first, so with perRow = 5 button 6 is the first of the lower row.
std::vector<Vec2> twoRows(int perRow, float x0, float dx, float yTop, float yBottom) {
  std::vector<Vec2> grid;
  for (float y : {yTop, yBottom})
    for (int c = 0; c < perRow; ++c) grid.push_back({x0 + dx * static_cast<float>(c), y});
  return grid;
}

namespace {
constexpr int kOnePage = 28;     // four rows of seven
constexpr int kPerPageOfTwo = 24;  // four rows of six: the keyboard's sides keep room for the arrows
constexpr float kPark = 1300;    // how far the other page waits off screen
constexpr float kArrowLeft = 122, kArrowRight = 895, kArrowY = 210, kArrowScale = 0.55f;

// Scale up, then two small hops in place.
ActionPtr popIn() { return sequence(scaleTo(0.2, 1.0f), jumpBy(0.3, {0, 0}, 20, 2)); }
}  // namespace

void LessonScreen::build() {
  mCurrent = 1;

  addBackground("Computer_Bg.png");
  stretch(addSprite("Computer_Main.png", {W() / 2, H() / 2 + 8}));

  // A name beside its picture reads from the picture onwards.
  Vec2 monitorAt = mTable.monitorPos;
  if (mTable.besideDrawing > 0) monitorAt.x = kit::mirrored(monitorAt.x);
  mMonitor = addSprite(numbered(mTable.monitorPicture, 1), monitorAt);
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

  addButtons(mTable.countNow ? mTable.countNow() : mTable.count);
  for (Sprite* b : mButtons) b->runAction(backInOut(scaleTo(0.5, 1.0f)));
  // The big picture only says the letter's phrase again: Tab reaches it,
  // the switch scan passes it by.
  kit::instruct(this, mTable.instruction);
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mButtons).tap({mPrevious, mNext});
    if (mTable.monitorTap) f.tap(mMonitor).notScanned(mMonitor);
  });
}

// Up to 28 buttons on the keyboard at once; more (an alphabet of 46) go on
// two pages of at most 24, the second waiting off screen beyond the first.
void LessonScreen::addButtons(int count) {
  if (count > 2 * kPerPageOfTwo) {
    eng::warnOnce("lesson items", "the lesson holds " + std::to_string(2 * kPerPageOfTwo) + " of its " +
                                      std::to_string(count) + " items");
    count = 2 * kPerPageOfTwo;
  }
  const bool twoPages = count > kOnePage;
  const int perPage = twoPages ? (count + 1) / 2 : count;
  const std::vector<Vec2> slots =
      count == mTable.count && static_cast<int>(mTable.grid.size()) >= count ? mTable.grid : gridOf(perPage);
  for (int k = 1; k <= count; ++k) {
    const Vec2 at = slots.at((k - 1) % perPage);
    const float page = static_cast<float>((k - 1) / perPage);
    Sprite* b = addSprite(numbered(mTable.buttonPicture, k), {kit::mirrored(at.x) + page * kPark * kit::onwards(), at.y});
    b->setScale(0);
    mButtons.push_back(b);
  }
  if (!twoPages) return;
  mNext = addSprite(PageArrows::nextPicture(), {kit::mirrored(kArrowRight), kArrowY});
  mPrevious = addSprite(PageArrows::previousPicture(), {kit::mirrored(kArrowLeft), kArrowY});
  for (Sprite* arrow : {mNext, mPrevious}) arrow->setScale(kArrowScale);
  mPrevious->setOpacity(mark::kDimmed);
}

bool LessonScreen::onTouchBegan(Vec2 p) {
  mPressedNow = false;
  for (int k = 1; k <= count(); ++k) {
    if (!hit(button(k), p)) continue;
    press(k);
    mPressedNow = true;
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
    // Hidden at scale 0 until the lift, when pop() grows both back with the new item.
    mMonitor->setScale(0);
    mLabel->setScale(0);
  }
}

// Wherever the finger lifts, the pressed item goes on the monitor.
// A touch that began on no button may turn the page.
void LessonScreen::onTouchEnded(Vec2 p) {
  const bool pressed = std::exchange(mPressedNow, false);
  if (!pressed && mNext && PageArrows::tap(p, mNext, mPrevious, mButtons, kPark)) return;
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

// Past the English names (an alphabet of more than 26) only the language's word.
std::string LessonScreen::name(int k) const {
  const size_t i = static_cast<size_t>(k - 1);
  return word(mTable.words, k, i < mTable.names.size() ? mTable.names[i] : "");
}

// A name stays on the monitor's screen (x 176..848 less a margin, and
// inside its rim, y 414..732, up and down) and clear of the drawing beside it: a name too long for the
// table's place moves into the middle of the room it has, and shrinks only
// when that room is too small. Shrinking keeps a word whole, which reads
// better to a child learning letters than a word cut onto two lines. Up and
// down it is the letters themselves that must stay on the screen, not the
// line's box: a face with deep descenders moves up just enough. Returns the
// scale. Worked out left to right; a name beside its drawing is mirrored
// with it.
float LessonScreen::fitLabel() {
  constexpr float kScreenLeft = 186, kScreenRight = 838, kScreenBottom = 416, kScreenTop = 730, kGap = 16;
  const bool beside = mTable.besideDrawing > 0;
  const float left = beside ? mTable.besideDrawing + kGap : kScreenLeft;
  const float w = mLabel->contentSize().width, x = mTable.labelPos.x;
  auto place = [&](float at) { mLabel->setPosition({beside ? kit::mirrored(at) : at, mTable.labelPos.y}); };
  place(x);
  float scale = 1.0f;
  if (w > 0 && w > 2 * std::min(x - left, kScreenRight - x)) {
    const float room = kScreenRight - left;
    place(left + room / 2);
    if (w > room) scale = room / w;
  }
  if (std::optional<Rect> ink = mLabel->inkBox()) {
    const float y = mTable.labelPos.y;
    const kit::VerticalFit v =
        kit::fitVertically(y, scale, kit::inkSpan(*mLabel, *ink, y, scale), kScreenBottom, kScreenTop);
    mLabel->setPositionY(v.y);
    scale = v.scale;
  }
  return scale;
}

// The done mark stands for the wiggle; its last step makes the monitor live again.
void LessonScreen::sayLetterPhrase(Vec2 p) {
  if (!hit(mMonitor, p) || !mark::isLive(mMonitor)) return;
  audio().stopAllEffects();
  audio().playEffect(numbered("Alphabet_%d.mp3", mMonitor->tag()));
  mMonitor->setOpacity(mark::kDone);
  // The two skews cancel out, leaving the monitor straight after 0.4 seconds, when it can be
  // tapped again.
  mMonitor->runAction(sequence(skewBy(0.2, -15, 15), skewBy(0.2, 15, -15), eng::fadeTo(0, mark::kLive)));
}

// The colour screen too: a child expects the back key to work everywhere.
std::shared_ptr<Scene> LessonScreen::parentScene() { return Main_Level::createScene(); }
