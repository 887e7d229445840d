#include "matching/Maching_Pair.h"

#include <numeric>
#include <string>

#include "kit/alphabet.h"
#include "kit/focus.h"
#include "kit/ink.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr float kColumns[3] = {200, 500, 800};
constexpr float kTopY = 580;
constexpr float kBottomY = 200;
constexpr float kLineWidth = 70;
constexpr float kLetterRoom = 45;  // a letter's ink within this of the box's middle, up and down
constexpr Color4 kRed{255, 0, 0, 255};

// The three columns in a random order.
std::array<float, 3> shuffledColumns(Random& random) {
  std::array<float, 3> x = {kColumns[0], kColumns[1], kColumns[2]};
  random.shuffle(x.begin(), x.end());
  return x;
}
}  // namespace

std::shared_ptr<Scene> Maching_Pair::createScene() { return makeScene<Maching_Pair>("Maching_Pair"); }

void Maching_Pair::build() {
  addBackground("Matching_Bg.png");
  mLive = addChild(LineNode::create());

  auto& random = engine().random();
  // Three of the language's letters.
  std::vector<int> letters(static_cast<size_t>(kit::letterCount()));
  std::iota(letters.begin(), letters.end(), 1);
  random.shuffle(letters.begin(), letters.end());

  auto topX = shuffledColumns(random);
  auto bottomX = shuffledColumns(random);
  for (int i = 0; i < 3; ++i) {
    const int n = letters[i];
    Sprite* t = addSprite("Maching_Box.png", {topX[i], kTopY}, 5);
    t->setTag(n);
    auto* picture = t->addChild(Sprite::create(numbered("Alpha_Object_%d.png", n)));
    picture->setPosition(t->contentSize().width / 2, t->contentSize().height / 2);
    picture->setScale(0.42f);
    mTop[i] = t;

    Sprite* b = addSprite("Maching_Box.png", {bottomX[i], kBottomY}, 5);
    b->setTag(n);
    auto* label = b->addChild(Label::create(kit::letter(n), "ARLRDBD.TTF", 95));
    label->setTextColor({0, 0, 0, 255});
    label->setPosition(b->contentSize().width / 2, b->contentSize().height / 2);
    // A wide letter ("अः") shrinks to stay inside its box's frame.
    const float room = b->contentSize().width - 36, w = label->contentSize().width;
    if (w > room && room > 0) label->setScale(room / w);
    // Up and down it is the letter's ink that keeps clear of the frame: a
    // Devanagari letter hangs from a headline near the top of its line.
    const float middle = b->contentSize().height / 2;
    kit::keepRowWithin({{label, middle - kLetterRoom, middle + kLetterRoom}});
    mBottom[i] = b;
  }
  // A line is drawn from a box of one row to its partner in the other.
  kit::instruct(this, "pairs");
  kit::focus(this, [this](kit::Focusables& f) {
    for (int i = 0; i < 3; ++i) {
      if (mark::isLive(mTop[i])) f.carry(mTop[i], {mBottom.begin(), mBottom.end()});
      if (mark::isLive(mBottom[i])) f.carry(mBottom[i], {mTop.begin(), mTop.end()});
    }
  });
}

bool Maching_Pair::onTouchBegan(Vec2 p) {
  for (int i = 1; i <= 3; ++i) {
    // Boxes already paired are no longer live and cannot start another line.
    if (hit(top(i), p) && mark::isLive(top(i)))
      start(kFromTop, i, top(i), "Alphabet_%d.mp3");
    if (hit(bottom(i), p) && mark::isLive(bottom(i)))
      start(kFromBottom, i, bottom(i), "Alpha_sound_%d.mp3");
  }
  return true;
}

void Maching_Pair::start(Mode mode, int i, Sprite* box, const char* sound) {
  mMode = mode;
  mStart = i;
  mStartPoint = box->position();
  // A drag ends where the finger last moved; a touch that never moves ends
  // where it began, never at the end of an earlier drag.
  mEndPoint = mStartPoint;
  audio().playEffect(numbered(sound, box->tag()));
  pulse(box);
}

void Maching_Pair::onTouchMoved(Vec2 p, Vec2) {
  // No mode means the touch did not begin on a live box, so there is no start point to draw from.
  if (mMode == kNone) return;
  mEndPoint = p;
  // Cleared on each move, or the earlier segments would pile up behind the finger.
  mLive->clear();
  mLive->drawSegment(mStartPoint, mEndPoint, kLineWidth, kRed);
}

void Maching_Pair::onTouchEnded(Vec2) {
  mLive->clear();
  Mode mode = mMode;
  // Reset whether or not a pair is found, so the next touch starts afresh.
  mMode = kNone;
  if (mode == kFromTop) pair(top(mStart), mBottom, "Latter_Sound_%d.mp3");
  else if (mode == kFromBottom) pair(bottom(mStart), mTop, "ABC_Sound_%d.mp3");
}

bool Maching_Pair::pair(Sprite* from, const std::array<Sprite*, 3>& partners, const char* sound) {
  for (Sprite* to : partners) {
    // The reach is exclusive: from a box at (500, 200), an end at (520, 215) is 25 away and
    // counts, while (530, 200) is exactly 30 away and does not. Partners need no live check, since
    // both boxes of a letter are marked done together.
    if (to->position().distance(mEndPoint) >= kReach || to->tag() != from->tag()) continue;
    from->setOpacity(mark::kDone);
    to->setOpacity(mark::kDone);
    audio().playEffect(numbered(sound, to->tag()));
    pulse(to);
    // Under the boxes, so the line runs from edge to edge.
    addChild(LineNode::create(), 0)->drawSegment(mStartPoint, to->position(), kLineWidth, kRed);
    // All six boxes are done by now, so no new line can start during the 1.3 seconds before the
    // next deal.
    if (++mMatches == 3) {
      audio().playEffect("2_menu_toggle_click.mp3");
      scheduleOnce("Gonext", [this](float) { Gonext(); }, 1.3f);
    }
    return true;
  }
  return false;
}

// The scales are absolute, so the box ends at full size however often it is pulsed.
void Maching_Pair::pulse(Sprite* box) { box->runAction(sequence(scaleTo(0.2, 0.8f), scaleTo(0.2, 1.0f))); }

void Maching_Pair::Gonext() { replaceNow(createScene()); }

std::shared_ptr<Scene> Maching_Pair::parentScene() { return Main_Level::createScene(); }
