#include "arcade/Car_Run.h"

#include "kit/focus.h"
#include "kit/SoundAction.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr uint8_t kDoubleJump = 254;  // the car's opacity while its second jump runs
constexpr float kWrapAt = -1024;      // a strip copy this far left goes round to the right
constexpr float kItemStartX = 1300;   // just past the right edge, also on a wide screen
constexpr double kJumpTime = 0.9;

float unit(uint32_t u) { return static_cast<float>(u / 4294967295.0); }
ActionPtr hop() { return jumpBy(kJumpTime, {0, 0}, 120, 1); }
}  // namespace

void Car_Run::build() {
  mSky1 = addBackground("CarSky.png");
  addBackground("CarSky.png");
  addBackground("Car_road.png");

  // Each strip is three copies side by side (content widths).
  placeStrip(mMountains, "Car_Mountain_%d.png", true);
  placeStrip(mGardenA, "Car_Garden_1_%d.png", false);

  mCar = addSprite("Car_on.png", {300, H() / 2 - 30}, 8);
  stretch(mCar);
  mCatch = addSprite("Car_Fruit_1.png", {250, H() / 2 + 40}, -1);  // behind the sky: it only marks the spot
  stretch(mCatch);
  Size body = mCar->contentSize();
  mLights = mCar->addChild(Sprite::create("Car_off.png"));
  mLights->setPosition(body.width / 2, body.height / 2);
  stretch(mLights);
  mLights->setVisible(false);
  for (int k = 0; k < 2; ++k) {
    Sprite* w = mCar->addChild(Sprite::create("Car_Tyar.png"));
    w->setPosition(k == 0 ? 316 : 80, w->contentSize().height / 2 - 50);
    stretch(w);
    mWheels[k] = w;
  }

  placeStrip(mGardenB, "Car_Garden_2_%d.png", false);

  // The engine hum starts over every second.
  mCar->runAction(repeatForever(SoundAction::create("Car_snd.mp3", 1.0)));
  mLights->runAction(repeatForever(sequence(delay(0.2), show(), delay(0.15), hide(), delay(1.0))));
  for (Sprite* w : mWheels) w->runAction(repeatForever(rotateBy(2.0, 360)));

  mSpeed = kFullSpeed;
  mItemCounter = 1;
  schedule("MoveBackgroun", [this](float) { MoveBackgroun(); });
  // The game never ends, so an item leaves once it has scrolled off the left edge.
  mItems.start(
      this, "PutFruit", [this] { return nextItemWait(); }, [this] { return PutFruit(); },
      [this](const Node* item) { return offWindowLeft(item); });
  // Space jumps wherever the highlight is.
  kit::instruct(this, "car");
  kit::focus(
      this, [this](kit::Focusables& f) { f.tap(mCar); },
      [this](int code) -> Node* { return code == kKeySpace ? mCar : nullptr; });
}

void Car_Run::placeStrip(std::array<Sprite*, 3>& copies, const char* pattern, bool byOwnWidth) {
  for (int k = 0; k < 3; ++k) {
    copies[k] = addBackground(numbered(pattern, k + 1));
    if (k == 0) continue;
    Sprite* sized = byOwnWidth ? copies[k] : copies[k - 1];
    copies[k]->setPositionX(copies[k - 1]->positionX() + sized->contentSize().width);
  }
}

// The first five items are always fruit; after that half are obstacles.
Node* Car_Run::PutFruit() {
  Random& rnd = engine().random();
  std::shared_ptr<Sprite> item;
  if (rnd.next32() % 2 == 1 || mItemCounter < 6) {
    int k = static_cast<int>(rnd.next32() % 10) + 1;
    float y = 600 + 88 * rnd.fraction();
    item = Sprite::create(numbered("Car_Fruit_%d.png", k));
    item->setPosition(kItemStartX, y);
    item->setScale(0.75f + 0.06f * unit(rnd.next32()));
    item->setOpacity(kFruit);
  } else {
    int j = static_cast<int>(rnd.next32() % 3);
    item = Sprite::create(numbered("carObj_%d.png", j + 1));
    item->setPosition(kItemStartX, 175);
    item->setOpacity(static_cast<uint8_t>(kObstacleA - j));
  }
  Node* added = addChild(item, 0, mItemCounter + 100);
  ++mItemCounter;
  return added;
}

// The first item comes soon after the start, the others every 1.8 to 2.5 s.
float Car_Run::nextItemWait() {
  bool first = mItemCounter == 1;
  return (first ? 0.1f : 1.8f) + (first ? 0.2f : 0.7f) * unit(engine().random().next32());
}

bool Car_Run::offWindowLeft(const Node* item) const {
  // The window's left edge in the layer: x = 0, or left of it while squeezed.
  return item->boundingBox().maxX() < toNodeSpace({0, 0}).x;
}

void Car_Run::MoveBackgroun() {
  // One speed for the whole step: a crash that slows the car takes effect
  // from the next frame, so both garden strips always move alike and stay
  // whole when they wrap together.
  const float step = static_cast<float>(mSpeed);
  for (Sprite* a : mGardenA) a->setPositionX(a->positionX() - step);

  for (Node* item : mItems.items()) {
    item->setPositionX(item->positionX() - step);
    if (item->opacity() == kFruit && item->position().distance(mCatch->position()) < 60) {
      audio().playEffect("Get_fruit.mp3");
      item->setOpacity(kHandled);
      item->runAction(scaleTo(0.25, 0));
      continue;
    }
    if (item->boundingBox().intersects(mCar->boundingBox()) && item->position().distance(mCar->position()) < 290)
      Crash(item);
  }

  for (Sprite* b : mGardenB) b->setPositionX(b->positionX() - step);
  for (Sprite* m : mMountains) m->setPositionX(m->positionX() - (step - 2));

  // A copy that went round lines up behind the last one, so the strips never open.
  auto& m = mMountains;
  float mw = m[0]->contentSize().width;
  if (m[0]->positionX() <= kWrapAt) m[0]->setPositionX(m[2]->positionX() + mw);
  if (m[1]->positionX() <= kWrapAt) m[1]->setPositionX(m[0]->positionX() + mw);
  if (m[2]->positionX() <= kWrapAt) m[2]->setPositionX(m[1]->positionX() + mw);
  auto& a = mGardenA;
  auto& b = mGardenB;
  float aw = a[0]->contentSize().width, bw = b[0]->contentSize().width;
  for (int k = 0; k < 3; ++k) {
    if (a[k]->positionX() > kWrapAt) continue;
    int before = (k + 2) % 3;  // the copy this one now follows
    a[k]->setPositionX(a[before]->positionX() + aw);
    b[k]->setPositionX(b[before]->positionX() + bw);  // the front strip goes round with the back one
  }
}

void Car_Run::Crash(Node* item) {
  switch (item->opacity()) {
    case kObstacleA:  // the car rears up
      audio().playEffect("Car_Crash.mp3");
      item->runAction(rotateTo(0.1, 45));
      mCar->setRotation(-30);
      mCar->runAction(rotateTo(0.2, 0));
      item->setOpacity(kHandled);
      break;
    case kObstacleB:  // the car is squashed and slowed for a while
      if (mSpeed != kFullSpeed) return;
      audio().playEffect("Car_Crash.mp3");
      mSpeed = kSlowSpeed;
      scheduleOnce("SetSpeed", [this](float) { SetSpeed(); }, 3.0f);
      mCar->setScale(1.0f, 0.9f);
      mCar->runAction(scaleTo(0.15, 1.0f));
      item->setOpacity(kHandled);
      break;
    case kObstacleC:  // the car wobbles and the obstacle is flattened
      mCar->setSkewY(15);
      audio().playEffect("Car_Crash.mp3");
      mCar->runAction(sequence(skewTo(0.2, 0, 0), skewTo(0.2, 0, -20), skewTo(0.2, 0, 0)));
      item->runAction(scaleTo(0.25, 0));
      item->setOpacity(kHandled);
      break;
    default: break;
  }
}

// A tap jumps; a tap during the jump jumps again on top of it, higher. The
// second jump keeps the car's mark until it lands, so a third tap is ignored.
void Car_Run::Jump() {
  if (mCar->opacity() != mark::kLive) return;
  int running = mSky1->runningActionCount();
  if (running == 0) {
    mark::holdBusy(mSky1, kJumpTime);
    mCar->runAction(hop());
    mCatch->runAction(hop());
  } else if (running == 1) {
    audio().playEffect("jump2.mp3");
    mCar->setOpacity(kDoubleJump);
    mark::holdBusy(mSky1, kJumpTime);
    mCar->runAction(sequence(hop(), fadeTo(0, mark::kLive)));
    mCatch->runAction(hop());
  }
}

std::shared_ptr<Scene> Car_Run::parentScene() { return Main_Level::createScene(); }
