/*
 * Runs a drag game of pictures and their black silhouettes. build creates the pairs up front at
 * scale 0 and shuffles their order; ComeNext then grows one pair per call, three at the start. A
 * picture wanders through idel_Action until a touch grabs it. Letting go leads to drop, which
 * counts it and brings in another pair while some remain, or to goHome, which sets it wandering
 * again. LevelNo chooses numbers or letters when the scene is built.
 */
#include "matching/ABC_Shadow.h"

#include <numeric>

#include "kit/alphabet.h"
#include "kit/focus.h"
#include "kit/celebration.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr Vec2 kSlot[3] = {{142.61f, 603.14f}, {761.09f, 633.59f}, {799.76f, 274.68f}};
constexpr float kReach = 30;

const char* picturePattern() { return LevelNo == 1 ? "Number_%d.png" : "Alpha_Object_%d.png"; }
const char* soundPattern() { return LevelNo == 1 ? "Number_%d.mp3" : "Alphabet_%d.mp3"; }
}  // namespace

void ABC_Shadow::build() {
  Random& rnd = engine().random();
  addBackground("Sadow_Bg.png");
  // The button shows the mode it switches to.
  mMode = addSprite(LevelNo == 1 ? "Alphabet_Thumb.png" : "Number_Thumb.png", {975.0f + isphonePos, 715});
  stretch(mMode);
  const int pairs = LevelNo == 1 ? kNumbers : kit::letterCount();
  mObjects.assign(pairs, nullptr);
  mSilhouettes.assign(pairs, nullptr);
  mOrder.assign(pairs, 0);
  for (int k = 1; k <= pairs; ++k) {
    Sprite* shadow = addSprite(numbered(picturePattern(), k), {0, 0});
    shadow->setColor(Color3::black());
    shadow->setScale(0);
    mSilhouettes[k - 1] = shadow;
    float x = 150 - iphonePos + rnd.fraction() * (450 + 2 * iphonePos);
    float y = 180 + rnd.fraction() * 420;
    Sprite* o = addSprite(numbered(picturePattern(), k), {x, y}, 3);
    // The tag leads from a dragged picture back to its silhouette and its sound.
    o->setTag(k);
    o->setScale(0);
    mObjects[k - 1] = o;
  }
  std::iota(mOrder.begin(), mOrder.end(), 1);
  rnd.shuffle(mOrder.begin(), mOrder.end());
  mNextSlot = 1;
  for (int i = 0; i < 3; ++i) ComeNext();
  kit::instruct(this, "shadow");
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap(mMode);
    for (Sprite* o : mObjects)
      if (mark::isLive(o)) f.carry(o, {mSilhouettes.begin(), mSilhouettes.end()});
  });
}

// Always claims the touch: a drag may start anywhere.
bool ABC_Shadow::onTouchBegan(Vec2 p) {
  // A placed object is done; one still growing may be taken and keeps its size.
  if (!mDrag.grab(mObjects, p, mark::isLive)) return true;
  Node* o = mDrag.piece();
  // Ends the wandering too; otherwise its move would pull against the finger and re-arm itself
  // during the drag.
  o->stopAllActions();
  o->setRotation(0);
  o->runAction(repeatForever(sequence(rotateTo(0.2, -15), rotateTo(0.2, 0), rotateTo(0.2, 15), rotateTo(0.2, 0))));
  o->setZOrder(7);
  playTap();
  return true;
}

void ABC_Shadow::onTouchMoved(Vec2 p, Vec2) { mDrag.follow(p); }

void ABC_Shadow::onTouchEnded(Vec2 p) {
  if (!mDrag.holding()) {
    if (!hit(mMode, p)) return;
    // Set before createScene, because the new scene reads LevelNo to choose its pictures.
    LevelNo = LevelNo == 0 ? 1 : 0;
    audio().stopAllEffects();
    playTap();
    fadeToScene(createScene(), 0.2);
    return;
  }
  int k = mDrag.piece()->tag();
  Node* shadow = silhouette(k);
  if (kit::within(shadow->position(), mDrag.piece()->position(), kReach, kit::Reach::Inclusive)) drop(k);
  else goHome(k);
  // Released last: goHome still needs the drag's home position.
  mDrag.release();
}

void ABC_Shadow::drop(int k) {
  Sprite* o = object(k);
  Sprite* shadow = silhouette(k);
  ++mPlaced;
  audio().playEffect(numbered(soundPattern(), k));
  o->stopAllActions();
  o->setRotation(0);
  o->setPosition(shadow->position());
  // This mark makes the grab in onTouchBegan pass over the placed picture.
  o->setOpacity(mark::kDone);
  o->runAction(scaleTo(0.3, 0.0f));
  shadow->runAction(scaleTo(0.3, 0.0f));
  // Stored before ComeNext, which places the new silhouette relative to it.
  mFreed = shadow->position();
  if (mPlaced == pairs())
    kit::celebrate(this, {{W() / 2, H()}}, {.sound = "cheer_star.mp3", .praise = true}, 10);
  // With 26 pairs, three are out from the start, so drops 1 to 23 bring in another and the last
  // three bring none.
  if (mBrought <= pairs() - 1) ComeNext();
}

void ABC_Shadow::goHome(int k) {
  Sprite* o = object(k);
  o->stopAllActions();
  o->setRotation(0);
  // Comes before idel_Action, which plans its step from the current position.
  o->setPosition(mDrag.home());
  o->setZOrder(0);
  idel_Action(k);
}

void ABC_Shadow::ComeNext() {
  int v = mOrder[mBrought++];
  Sprite* shadow = silhouette(v);
  // mBrought is already raised here, so the first three calls see 1 to 3 and take the fixed slots.
  if (mBrought <= 3) shadow->setPosition(kSlot[mNextSlot++ - 1]);
  else shadow->setPosition(placeAfter(mFreed));
  shadow->runAction(sequence(delay(0.1), backOut(scaleTo(0.3, 0.8f))));
  object(v)->runAction(backOut(scaleTo(0.3, 0.8f)));
  idel_Action(v);
}

// The next silhouette comes in near the one just matched: the upper left or
// upper right quarter, else anywhere along the bottom strip.
Vec2 ABC_Shadow::placeAfter(Vec2 freed) {
  Random& rnd = engine().random();
  float u = rnd.fraction(), w = rnd.fraction();
  float ip = float(iphonePos);
  // With iphonePos 0, a match at x 142, y 603 puts the next silhouette at x 80 to 432, y 400 to
  // 600. An x of exactly 512 goes to the bottom strip.
  if (freed.x < 512 && freed.y > 275) return {80 - ip + u * (352 + ip), 400 + w * 200};
  if (freed.x > 512 && freed.y > 275) return {512 + u * (388 + ip), 400 + w * 200};
  return {80 - ip + u * (820 + 2 * ip), 200 + w * 70};
}

void ABC_Shadow::idel_Action(int k) {
  Random& rnd = engine().random();
  Sprite* o = object(k);
  enum Dir { Right, Left, Up, Down };
  // Each wish, when it cannot be taken, falls back to one of the other three.
  static constexpr Dir kOthers[4][3] = {{Left, Up, Down}, {Up, Down, Right}, {Right, Left, Down}, {Right, Left, Up}};
  Vec2 at = o->position();
  int r = rnd.range(0, 3);
  // At x 700 a wish for Right fails, since 700 is not below 650, and Left, Up or Down is drawn
  // instead, without a test of its own.
  bool taken = r == Right ? at.x < 650 : r == Left ? at.x >= 450 : r == Up ? at.y <= 450 : at.y >= 200;
  Dir d = taken ? Dir(r) : kOthers[r][rnd.range(0, 2)];
  Vec2 to = at;
  switch (d) {
    case Right: to.x = 950.0f + iphonePos; break;
    case Left: to.x = 180.0f - iphonePos; break;
    case Up: to.y = 600; break;
    case Down: to.y = 250; break;
  }
  double seconds = 5.5 + 0.7 * rnd.fraction();
  // The chain runs until stopAllActions on the picture breaks it.
  o->runAction(sequence(moveTo(seconds, to), call([this, k] { idel_Action(k); })));
}

std::shared_ptr<Scene> ABC_Shadow::parentScene() { return Main_Level::createScene(); }
