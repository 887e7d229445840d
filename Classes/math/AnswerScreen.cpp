#include "math/AnswerScreen.h"

#include <vector>

#include "kit/focus.h"
#include "kit/ink.h"
#include "kit/SoundAction.h"
#include "kit/celebration.h"
#include "kit/instructions.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {
constexpr int kMathMenu = 18;  // the math menu's activity number: the back key leads there
constexpr float kReach = 20;   // how near the box a right tile must be dropped
}  // namespace

void AnswerScreen::build() {
  mBackground = addBackground(mTable.background);
  mBackground->setPositionY(H() / 2 + mTable.backgroundRaise);
  drawNumbers();
  buildRow();
  dealTiles();
  buildMore();
  kit::instruct(this, mTable.instruction);
  kit::focus(this, [this](kit::Focusables& f) {
    for (Sprite* t : mTiles) f.carry(t, {mBox});
    focusMore(f);
  });
}

// Addition first; the subtraction draws replace it, so its result is never
// below one.
void AnswerScreen::drawNumbers() {
  Random& r = engine().random();
  mEq.first = int(r.next32() % 5) + 1;
  mEq.second = int(r.next32() & 3) + 1;
  mEq.result = mEq.first + mEq.second;
  mEq.minus = false;
  // Any LevelNo but 4 keeps the addition, 1..5 + 1..4.
  if (LevelNo != 4) return;
  int x = int(r.next32() % 5) + 1;
  // The result x is drawn first and the first operand built from it: x = 3 and d = 4 give 7 - 4 =
  // 3. The first operand is thus at most 9, or 10 with the wider range.
  int d = mTable.subtrahendUpToFive ? int(r.next32() % 5) + 1 : int(r.next32() & 3) + 1;
  mEq = {x + d, d, x, true};
}

void AnswerScreen::buildRow() {
  const Vec2 at = mTable.firstAt;
  const auto tags = mEq.tags();
  for (int k = 0; k < 4; ++k) {
    Vec2 p{at.x + 100.0f * k, k == 3 ? mTable.equalsY : at.y};
    mRow[k] = kit::addElement(this, tags[k], p);
  }
  const Vec2 boxAt{mRow[3]->positionX() + 130, mTable.boxY};
  mBox = addSprite("Compar_Ans_box.png", boxAt);
  mBox->setTag(mEq.result + 100);
  mBox->setOpacity(0);
  mRow[4] = addChild(Label::create("?", kit::kEquationFont, 130));
  mRow[4]->setTextColor({0, 0, 0, 255});
  mRow[4]->setPosition(boxAt);
  keepRowOnBoard();

  for (int k = 0; k < 5; ++k) {
    double t = 0.15 + 0.2 * k;
    mRow[k]->setOpacity(0);
    ActionPtr fade = fadeTo(0.5, 255);
    if (mTable.fadeInSound)
      fade = spawn(fade, sequence(SoundAction::create("tapbutton.mp3", 0.3), delay(0.2)));
    mRow[k]->runAction(sequence(delay(t), fade));
  }
  mBox->runAction(sequence(delay(0.95), fadeTo(0.5, 255)));
}

// A face whose digits stand low (the Arabic one) moves the row up, as one,
// until every letter is on the board and the "?" inside its box.
void AnswerScreen::keepRowOnBoard() {
  std::vector<kit::Framed> row;
  for (int k = 0; k < 4; ++k) row.push_back({mRow[k], mTable.boardBottom, mTable.boardTop});
  const Rect box = mBox->boundingBox();
  row.push_back({mRow[4], box.minY() + kit::kInsideBox, box.maxY() - kit::kInsideBox});
  kit::keepRowWithin(row);
}

void AnswerScreen::dealTiles() {
  const auto values = kit::answerChoices(mEq.result);
  Vec2 at = mTable.firstTile;
  for (int k = 0; k < 3; ++k) {
    Sprite* t = addSprite(numbered("Adding_Fun_Number_%d.png", values[k]), at);
    t->setTag(values[k]);
    t->setScale(0);
    ActionPtr pop = backOut(scaleTo(mTable.popTime, mTable.popScale));
    // Without this step a tile popped to 1.12 would stay that large.
    if (mTable.settleTime > 0) pop = sequence(pop, scaleTo(mTable.settleTime, 1));
    t->runAction(sequence(delay(0.5), pop));
    mTiles[k] = t;
    // The step uses the picture's height in both directions, even when the tiles stand side by
    // side.
    at += mTable.tileStep * (t->contentSize().height + mTable.tileGap);
  }
}

// A tile is taken only once it has popped up and while nothing else runs on it.
bool AnswerScreen::onTouchBegan(Vec2 p) {
  if (refusesTouches()) return false;
  std::array<Node*, 3> pieces{mTiles[0], mTiles[1], mTiles[2]};
  if (mDrag.pick(pieces, p)) {
    audio().playEffect(mTable.pickSound);
    audio().playEffect(kit::elementSound(mDrag.piece()->tag()));
    mDrag.piece()->setZOrder(5);
  }
  // True even when no tile was picked, so that the release can still reach onTap.
  return true;
}

void AnswerScreen::onTouchMoved(Vec2 p, Vec2) { mDrag.follow(p); }

void AnswerScreen::onTouchEnded(Vec2 p) {
  if (!mDrag.holding()) {
    onTap(p);
    return;
  }
  std::array<Node*, 1> targets{mBox};
  auto showsResult = [](const Node* tile, const Node* box) { return box->tag() - tile->tag() == 100; };
  if (mDrag.target(targets, kReach, kit::Reach::Strict, showsResult)) {
    solve();
  } else {
    playTap();
    kit::sendHome(mDrag.piece(), mDrag.home(), p);
  }
  // Released last, because solve and sendHome still need the held piece and its home.
  mDrag.release();
}

void AnswerScreen::solve() {
  Node* tile = mDrag.piece();
  tile->setPosition(mBox->position());
  tile->runAction(sequence(scaleTo(0.3, 1.25), fadeTo(0.2, 0), delay(1.2)));
  mBox->runAction(sequence(delay(0.3), fadeTo(0.2, 0)));
  mRow[4]->setText(kit::elementText(mEq.result));
  mRow[4]->setTag(mEq.result);
  onSolved();

  kit::Celebration c;
  c.nextAfter = mTable.nextAfter;
  // The reading leaves no gap: the praise follows it, and the next equation the praise.
  c.next = [this] { kit::afterPraise(this, "kit.celebration.next", [this] { MovetoNext(); }); };
  if (mTable.burstAtBox) kit::celebrate(this, {mBox->position()}, c, 10);
  else kit::celebrate(this, {}, c);

  if (mTable.shrinkTilesWhenSolved)
    for (Sprite* t : mTiles) t->runAction(sequence(delay(0.45), scaleTo(0.3, 0)));
  readRowAloud();
  kit::praise(this, 0, lastWordAt());
}

// Each element pulses, wobbles and says itself, 0.6 s after the one before;
// a row that slides down first starts reading once it is down.
double AnswerScreen::readingLead() const { return mTable.rowDrop != 0 ? 0.9 : 0.0; }

// When the row's last element starts to say itself: the praise waits for it.
double AnswerScreen::lastWordAt() const { return readingLead() + 0.55 + 0.6 * 4; }

void AnswerScreen::readRowAloud() {
  const bool slides = mTable.rowDrop != 0;
  const double lead = readingLead();
  for (int i = 0; i < 5; ++i) {
    Label* l = mRow[i];
    double t = 0.55 + 0.6 * i;
    std::vector<ActionPtr> pulse;
    if (slides) {
      pulse.push_back(delay(0.6));
      pulse.push_back(moveBy(0.3, {0, -mTable.rowDrop}));
    }
    pulse.push_back(delay(t));
    pulse.push_back(scaleTo(0.3, 1.25));
    pulse.push_back(easeOut(scaleTo(0.3, 1), 0.15f));
    l->runAction(sequence(std::move(pulse)));
    l->runAction(sequence(delay(lead + t), kit::wobble(8, 0.15)));
    l->runAction(kit::sayElement(l->tag(), lead + t, 0.65));
  }
}

void AnswerScreen::MovetoNext() { replaceNow(freshScene()); }

std::shared_ptr<Scene> AnswerScreen::parentScene() { return createLevelMenuScene(kMathMenu); }
