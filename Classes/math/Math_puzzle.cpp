/*
 * Builds an equation as a row of boxes with faint labels, and scatters a matching tile for each
 * element. Box, label and tile of one element share the index k at the start, but a drop is
 * matched by tag, so equal numbers are interchangeable. A touch picks a live tile and locks the
 * background; the release either fills a box or sends the tile home, and both lift the lock. The
 * fifth filled box starts the reading, which ends by replacing the scene with a new one.
 */
#include "math/Math_puzzle.h"

#include "kit/focus.h"
#include "kit/ink.h"
#include "kit/SoundAction.h"
#include "kit/celebration.h"
#include "kit/instructions.h"
#include "math/Math_View.h"

using namespace eng;

namespace {
constexpr float kRowY = 580;
constexpr float kFirstBoxX = 256;
constexpr float kReach = 50;
constexpr Vec2 kSlots[Math_puzzle::kElements] = {{275, 250}, {505, 250}, {735, 250}, {312, 450}, {542, 450}};
const char* kNext = "MovetoNext";

// The sign tags are tested first, since whatever is left is taken as a number and goes straight
// into the picture's name.
std::string tilePicture(int tag) {
  if (tag == Math_puzzle::kEquals) return "Equeal_Sign.png";
  if (tag == Math_puzzle::kPlus) return "Addition_Sign.png";
  if (tag == Math_puzzle::kMinus) return "Minas_Sign.png";
  return numbered("Adding_Fun_Number_%d.png", tag);
}
}  // namespace

Math_puzzle::Equation Math_puzzle::drawEquation(Random& random, int levelNo) {
  Equation e;
  e.first = int(random.next32() % 5) + 1;
  e.second = int(random.next32() & 3) + 1;
  e.result = e.first + e.second;
  if (levelNo == 4) {
    // Drawing the result and the second number, then adding them, keeps the result positive
    // without a retry: x = 3 and d = 5 give 8 - 5 = 3.
    int x = int(random.next32() & 3) + 1;
    int d = int(random.next32() % 5) + 1;
    e = {x + d, d, x, true};
  }
  return e;
}

void Math_puzzle::build() {
  Random& rnd = engine().random();
  mEquation = drawEquation(rnd, LevelNo);
  std::array<int, kElements> tags = mEquation.tags();

  mBg = addBackground("Math_Bg_2.png");
  mHome = addSprite("level.png", {70.0f - isphonePos, 702});
  stretch(mHome);

  float x = kFirstBoxX;
  for (int k = 0; k < kElements; ++k) {
    Sprite* b = addSprite("Compar_Ans_box.png", {x, kRowY});
    b->setScale(0);
    mBoxes[k] = b;
    // The spacing follows the picture's width, so the row stays evenly spaced if the box art
    // changes, though only its first centre is fixed.
    x += b->contentSize().width + 10;
  }
  // Each hint's letters inside its box; the row moves as one.
  std::vector<kit::Framed> row;
  for (int k = 0; k < kElements; ++k) {
    mLabels[k] = kit::addElement(this, tags[k], mBoxes[k]->position());
    const float half = mBoxes[k]->contentSize().height / 2 - kit::kInsideBox;
    row.push_back({mLabels[k], kRowY - half, kRowY + half});
  }
  kit::keepRowWithin(row);

  std::array<Vec2, kElements> slots;
  std::copy(std::begin(kSlots), std::end(kSlots), slots.begin());
  rnd.shuffle(slots.begin(), slots.end());
  rnd.shuffle(slots.begin(), slots.end());

  for (int k = 0; k < kElements; ++k) {
    // Box k opens at 0.2 + 0.25 * k and its hint follows 0.2 s later, once the box has its full
    // size: the last box starts at 1.2 s, its hint at 1.4 s.
    double t = 0.2 + 0.25 * k;
    mBoxes[k]->runAction(sequence(delay(t), scaleTo(0.2, 1.0f)));
    Label* l = mLabels[k];
    l->setOpacity(0);
    l->runAction(sequence(delay(t + 0.2), fadeTo(0.3, mark::kGhost)));  // a faint hint
    l->runAction(sequence(delay(t + 0.2), SoundAction::create("tapbutton.mp3", 0.3)));
    Sprite* tile = addSprite(tilePicture(tags[k]), slots[k]);
    tile->setTag(tags[k]);
    tile->setScale(0);
    tile->runAction(sequence(delay(0.5), backOut(scaleTo(0.4, 1.0f))));  // all five pop up together
    mTiles[k] = tile;
  }
  kit::instruct(this, "mathbuild");
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mHome);
    for (Sprite* t : mTiles)
      if (mark::isLive(t)) f.carry(t, {mBoxes.begin(), mBoxes.end()});
  });
}

bool Math_puzzle::onTouchBegan(Vec2 p) {
  if (mark::isDone(mBg)) return false;  // a tile is already in hand
  // A touch that finds no tile is still accepted, because the home button is tested in
  // onTouchEnded().
  if (!mDrag.pick(mTiles, p, mark::isLive)) return true;
  Node* tile = mDrag.piece();
  audio().playEffect(kit::elementSound(tile->tag()));
  tile->setZOrder(7);
  mBg->setOpacity(mark::kDone);
  return true;
}

void Math_puzzle::onTouchMoved(Vec2 p, Vec2) { mDrag.follow(p); }

void Math_puzzle::onTouchEnded(Vec2 p) {
  if (mDrag.holding()) {
    Node* tile = mDrag.piece();
    // A filled box is done: a second tile of the same element finds the
    // other box of its tag, or goes home.
    auto open = [this](const Node* piece, const Node* box) {
      int k = boxIndex(box);
      return !mFilled[k] && piece->tag() == mLabels[k]->tag();
    };
    if (Node* b = mDrag.target(mBoxes, kReach, kit::Reach::Strict, open)) fill(boxIndex(b), tile);
    else sendHome(tile, p);
    mDrag.release();
  }
  if (hit(mHome, p)) {
    audio().stopAllEffects();
    playTap();
    // Without this a next puzzle already scheduled could replace the menu being opened.
    unschedule(kNext);
    fadeToScene(Math_View::createScene(), 0.2);
  }
}

int Math_puzzle::boxIndex(const Node* box) const {
  for (int k = 0; k < kElements; ++k)
    if (mBoxes[k] == box) return k;
  return -1;
}

// Marking the tile done keeps pick() from taking it again, and the lock is lifted at once, so the
// next tile can be dragged while this one is still fading.
void Math_puzzle::fill(int k, Node* tile) {
  mFilled[k] = true;
  tile->setOpacity(mark::kDone);
  mBg->setOpacity(mark::kLive);
  tile->setPosition(mBoxes[k]->position());
  tile->runAction(sequence(scaleTo(0.3, 0.4f), fadeTo(0.2, 0)));
  mBoxes[k]->runAction(fadeTo(0.5, 0));
  mLabels[k]->runAction(sequence(delay(0.2), fadeTo(0.25, mark::kLive)));
  kit::celebrate(this, {mBoxes[k]->position()}, {}, 10);
  // A filled box refuses further tiles, so mPlaced rises once per box and reaches kElements
  // exactly when the row is complete.
  if (++mPlaced == kElements) celebrate();
}

// Back where it was picked up; the lock is lifted when it is there.
void Math_puzzle::sendHome(Node* tile, Vec2 releasedAt) {
  playTap();
  double seconds = kit::sendHome(tile, mDrag.home(), releasedAt);
  mBg->runAction(fadeTo(seconds, mark::kLive));
}

// The row slides down and each element is spoken in turn, 0.8 s apart, with
// a little jump and a wobble.
void Math_puzzle::celebrate() {
  for (int j = 0; j < kElements; ++j) {
    // The three sequences run side by side. The word starts at 0.8 + h, the jump and the wobble
    // 0.3 s later, because the slide takes 0.3 s: for the last element h is 3.4, giving 4.2 s and
    // 4.5 s. Its wobble ends at 5.3 s, just before the 5.4 s timer below; change these times
    // together.
    double h = 0.2 + 0.8 * j;
    Label* l = mLabels[j];
    l->runAction(sequence(delay(0.8), moveBy(0.3, {0, -180}), delay(h), scaleTo(0.3, 1.13f), scaleTo(0.3, 1.0f)));
    l->runAction(sequence(delay(0.8), delay(h), SoundAction::create(kit::elementSound(l->tag()), 2)));
    l->runAction(sequence(delay(0.8), delay(h + 0.3), rotateTo(0.2, -10), rotateTo(0.2, 0), rotateTo(0.2, 10),
                          rotateTo(0.2, 0)));
  }
  kit::praise(this, 0, 0.8 + 0.2 + 0.8 * (kElements - 1));  // after the last element's word
  // The row is read to its end: the praise follows it, and the next puzzle the praise.
  scheduleOnce(kNext, [this](float) { kit::afterPraise(this, kNext, [this] { MovetoNext(); }); }, 5.4f);
}

// LevelNo is left as it is, so build() draws the same kind of equation again.
void Math_puzzle::MovetoNext() { replaceNow(createScene()); }

std::shared_ptr<Scene> Math_puzzle::parentScene() { return Math_View::createScene(); }
