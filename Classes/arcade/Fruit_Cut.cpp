#include "arcade/Fruit_Cut.h"

#include "kit/focus.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr int kFruits = 10;
constexpr int kObjectZ = 1, kTrailZ = 10;
constexpr float kFloor = -500;  // objects start and land here, off screen
constexpr double kMaxU = 4294967295.0;
}  // namespace

void Fruit_Cut::build() {
  mBg = addSprite("Fruit_bg.png", {W() / 2, H() / 2});
  mTrail = addChild(MotionStreak::create(0.55f, 10, 40, Color3::white(), "Fruit_cutter.png"), kTrailZ);
  mTrail->setStartingPositionInitialized(false);
  mSpawner.start(this, "AddFruit", kInterval, [this] { return AddFruit(); });
  kit::instruct(this, "fruitcut");
  kit::focus(this, [this](kit::Focusables& f) {
    for (Node* o : objects())
      if (mark::isLive(o)) f.swipe(o);
  });
}

Node* Fruit_Cut::AddFruit() {
  Random& rnd = engine().random();
  int k = (rnd.next32() & 3) == 2 ? kBomb : int(rnd.next32() % kFruits) + 1;
  std::string picture = numbered("Fruit_%d_1.png", k);
  Sprite* o = addChild(Sprite::create(picture), kObjectZ, mCounter);
  // The cut learns the kind from this hidden twin.
  Sprite* kind = o->addChild(Sprite::create(picture), 0, k);
  kind->setVisible(false);

  o->setPosition(120 + 820 * rnd.fraction(), kFloor);
  float h = float(1.4 + 2.1 * rnd.next32() / kMaxU);
  o->runAction(rotateBy(h, 10 + 350 * rnd.fraction()));
  kit::live(o, jumpTo(h, {120 + 820 * rnd.fraction(), kFloor}, 1250, 1));
  ++mCounter;
  return o;
}

bool Fruit_Cut::onTouchBegan(Vec2 p) {
  mCutStart = p;
  // A new swipe is a new stroke, not joined to the end of the last one.
  mTrail->setStartingPositionInitialized(false);
  mTrail->setPosition(p);
  return true;
}

// One cut per move event: the first live object under the finger, newest
// first, once the finger has come far enough from the last cut.
void Fruit_Cut::onTouchMoved(Vec2 p, Vec2) {
  mTrail->setPosition(p);
  if (mCutStart.distance(p) <= kCutLength) return;
  auto all = objects();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Node* o = *it;
    if (!mark::isLive(o) || o->scaleX() == 0 || !hit(o, p)) continue;
    mCutStart = p;
    Cut(o);
    return;
  }
}

void Fruit_Cut::onTouchEnded(Vec2 p) { mTrail->setPosition(p); }

// A cut object leaves the scene at once; what is left of it are new sprites.
void Fruit_Cut::Cut(Node* o) {
  Vec2 at = o->position();
  float rotation = o->rotation();
  int k = o->children().empty() ? 1 : o->children().front()->tag();
  o->removeFromParent();
  if (k > kFruits) Blast(at);
  else Halves(k, at, rotation);
}

void Fruit_Cut::Blast(Vec2 at) {
  // A shake still running is not restarted; the sound and blast always come.
  if (!busy(this)) {
    runAction(sequence(rotateBy(0.1, -2), rotateBy(0.1, 2), rotateBy(0.1, 2), rotateBy(0.1, -2), rotateTo(0, 0)));
    if (isIphone5)
      runAction(sequence(scaleTo(0.1, 1.14f, 0.8f), delay(0.1), scaleTo(0.1, 0.75f, 1.0f)));
    else
      runAction(sequence(scaleTo(0.1, 1.14f), delay(0.1), scaleTo(0.1, 1.0f)));
  }
  audio().playEffect("effect_boom.mp3");
  // The blast has a finite emission and leaves by itself when it is over.
  addChild(ParticleSystem::create("Blast_plist.plist"))->setPosition(at);
}

void Fruit_Cut::Halves(int k, Vec2 at, float rotation) {
  Sprite* splash = addSprite(numbered("Fruit_Blast_%d.png", k), at);
  splash->runAction(sequence(fadeTo(1.5, 0), removeSelf()));

  Random& rnd = engine().random();
  for (int side : {-1, 1}) {
    Sprite* half = addChild(Sprite::create(numbered(side < 0 ? "Fruit_%d_2.png" : "Fruit_%d_3.png", k)), kObjectZ);
    if (side > 0) half->setRotation(rotation);
    float x = at.x + side * half->contentSize().width / 3;
    half->setPosition(x, at.y);
    half->runAction(repeatForever(rotateBy(1, 10 + 350 * rnd.fraction())));
    double fall = 0.8 + 0.5 * rnd.next32() / kMaxU;
    kit::live(half, sequence(jumpBy(0.2, {0, 0}, 15, 1), moveTo(fall, {x, -400})));
  }

  // At most one slice sound per half second.
  if (!busy(mBg)) {
    mark::holdBusy(mBg, 0.5);
    audio().playEffect("Fruit_Slice.mp3");
  }
}

std::shared_ptr<Scene> Fruit_Cut::parentScene() { return Main_Level::createScene(); }
