/*
 * Adds countable objects to the answer game: the base class draws the equation, deals the tiles
 * and runs the drag, and calls in here through its hooks. buildMore() turns the two operands into
 * groups of sprites, and onTap() counts those under a finger that lifted without holding a tile.
 * An object's opacity doubles as its state, so a counted one is skipped until Reset() makes it
 * live again. Solving tags the background, which shuts out further touches.
 */
#include "math/Addition_Puzzel.h"

#include <span>

#include "kit/alphabet.h"

using namespace eng;

namespace {

// AnswerScreen keeps a reference to this table, not a copy, so the table must outlive the screens
// built on it.
const AnswerTable kAddition = {
    .background = "Math_Bg_1.png",
    .backgroundRaise = 0,
    .subtrahendUpToFive = false,
    .firstAt = {145, 580},
    .equalsY = 580,
    .boxY = 570,
    .boardBottom = 502,  // the pale strip, y 495..655, inside its outline
    .boardTop = 648,
    .fadeInSound = false,
    .firstTile = {900, 250},
    .tileStep = {0, 1},
    .tileGap = 30,
    .popTime = 0.55,
    .popScale = 1.12f,
    .settleTime = 0.2,
    .pickSound = "tap_button.mp3",
    .burstAtBox = true,
    .shrinkTilesWhenSolved = false,
    .rowDrop = 0,
    .nextAfter = 4.15,
    .instruction = "mathcount",
};

// How a group of n objects is laid out and pops up; object i waits
// firstDelay + i * step.
struct Layout {
  std::vector<Vec2> at;
  float scale;
  double time, firstDelay, step;
};

// Entry n - 1 serves a group of n. Subtraction starts from x + d, here at most 5 + 4, hence nine
// entries. Three objects start to pop up at 0.15, 0.45 and 0.75 s.
const Layout kGroup1[9] = {
    {{{190, 310}}, 0.75f, 0.2, 0.15, 0},
    {{{170, 377.98f}, {250, 252.69f}}, 0.5f, 0.2, 0.15, 0.2},
    {{{134.99f, 384.5f}, {279.99f, 384.5f}, {200, 251.68f}}, 0.4f, 0.45, 0.15, 0.3},
    {{{143.03f, 401.97f}, {323.03f, 401.97f}, {143.03f, 244.69f}, {323.03f, 244.69f}}, 0.35f, 0.35, 0.15, 0.25},
    {{{128.03f, 401.97f}, {333.03f, 401.97f}, {128.03f, 224.69f}, {333.03f, 224.69f}, {233.03f, 309.69f}},
     0.3f, 0.35, 0.15, 0.25},
    {{{123.03f, 239.69f}, {213.03f, 239.69f}, {303.03f, 239.69f}, {123.03f, 399.69f}, {213.03f, 399.69f},
      {303.03f, 399.69f}},
     0.32f, 0.32, 0.15, 0.25},
    {{{118.03f, 219}, {213.03f, 219}, {303.03f, 219}, {123.03f, 419.69f}, {213.03f, 419.69f}, {303.03f, 419.69f},
      {213.03f, 314.69f}},
     0.27f, 0.25, 0.15, 0.15},
    {{{118.03f, 219}, {213.03f, 219}, {303.03f, 219}, {123.03f, 419.69f}, {213.03f, 419.69f}, {303.03f, 419.69f},
      {163.03f, 324.69f}, {253.03f, 324.69f}},
     0.27f, 0.25, 0.15, 0.15},
    {{{118.03f, 219}, {213.03f, 219}, {303.03f, 219}, {123.03f, 429.69f}, {213.03f, 429.69f}, {303.03f, 429.69f},
      {123.03f, 334.69f}, {213.03f, 334.69f}, {303.03f, 334.69f}},
     0.22f, 0.25, 0.15, 0.15},
};

// Four entries are enough while subtrahendUpToFive is false; a second number of 5 would make
// addGroup() show nothing.
const Layout kGroup2[4] = {
    {{{520, 310}}, 0.75f, 0.2, 0.1, 0},
    {{{460, 377.98f}, {590, 267.69f}}, 0.45f, 0.2, 0.1, 0.3},
    {{{445, 384.5f}, {590, 384.5f}, {525, 251.68f}}, 0.4f, 0.45, 0.1, 0.3},
    {{{423, 401.97f}, {603, 401.97f}, {423, 244.69f}, {603, 244.69f}}, 0.35f, 0.35, 0.1, 0.25},
};

// The colours of the floating count.
constexpr Color4 kPalette[6] = {
    {242, 222, 83, 255}, {192, 0, 54, 255}, {152, 8, 170, 255},
    {245, 77, 14, 255},  {87, 37, 145, 255}, {87, 20, 70, 255},
};

// Must stay longer than the 0.6 s nod and fade in count(), whose last step would otherwise dim an
// object that Reset() had just made live.
constexpr double kResetAfter = 4;

}  // namespace

Addition_Puzzel::Addition_Puzzel() : AnswerScreen(kAddition) {}

void Addition_Puzzel::buildMore() {
  addGroup(1, equation().first);
  addGroup(2, equation().second);
}

void Addition_Puzzel::addGroup(int g, int n) {
  std::span<const Layout> table = g == 1 ? std::span<const Layout>(kGroup1) : std::span<const Layout>(kGroup2);
  // Drawn once per group, outside the loop, so its objects all share one picture.
  const std::string picture = numbered("Alpha_Object_%d.png", int(engine().random().next32() % 10) + 1);
  if (n < 1 || n > int(table.size())) return;
  const Layout& l = table[n - 1];
  for (int i = 0; i < n; ++i) {
    Sprite* s = addSprite(picture, l.at[i]);
    s->setScale(0);
    s->runAction(sequence(delay(l.firstDelay + i * l.step), backOut(scaleTo(l.time, l.scale))));
    mObjects.push_back({s, l.scale});
    (g == 1 ? mGroup1 : mGroup2).push_back(s);
  }
}

// Every live object under the finger counts, in counting order.
void Addition_Puzzel::onTap(Vec2 p) {
  for (const Object& o : mObjects)
    if (hit(o.sprite, p) && mark::isLive(o.sprite)) count(o);
}

void Addition_Puzzel::count(const Object& o) {
  ++mCount;
  // With 9 - 4 on the board there are 9 + 4 = 13 objects to count, so the number sounds must reach
  // 13.
  audio().playEffect(numbered("Number_%d.mp3", mCount));

  auto* n = addChild(Label::create(kit::digits(mCount), kit::kEquationFont, 50), 10);
  n->setPosition(o.sprite->position());
  n->setTextColor(kPalette[engine().random().next32() % 6]);
  n->enableOutline({255, 255, 255, 255}, 3);
  n->runAction(moveBy(0.5, {0, 80}));
  n->runAction(kit::wobble(12, 0.12));
  n->runAction(sequence(delay(0.3), fadeTo(0.4, 0), removeSelf()));

  scheduleOnce("Reset", [this](float) { Reset(); }, float(kResetAfter));

  // The nod returns to the object's full size, not to the size it had when
  // tapped: an object counted while still popping up would stay small.
  o.sprite->setOpacity(mark::kDone);
  // The smallest full size in the tables is 0.22, which dips to 0.07; a size under 0.15 would go
  // negative here.
  o.sprite->runAction(sequence(scaleTo(0.2, o.scale - 0.15f), scaleTo(0.2, o.scale), fadeTo(0.2, mark::kDimmed)));
}

void Addition_Puzzel::Reset() {
  mCount = 0;
  for (const Object& o : mObjects) o.sprite->setOpacity(mark::kLive);
}

void Addition_Puzzel::focusMore(kit::Focusables& f) {
  for (const Object& o : mObjects)
    if (mark::isLive(o.sprite)) f.tap(o.sprite);
}

void Addition_Puzzel::onSolved() {
  background()->setTag(1);
  // A pending Reset would make the counted objects live again in the middle of the celebration.
  unschedule("Reset");
}
