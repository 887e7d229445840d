#include "matching/Matching_obj.h"

#include <numeric>

#include "kit/focus.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr const char* kCard = "Memory_Top.png";
constexpr Vec2 kTopLeft{0, 1};
}  // namespace

std::shared_ptr<Scene> Matching_obj::createScene() { return makeScene<Matching_obj>("Matching_obj"); }

std::vector<Vec2> Matching_obj::slots(int n) {
  switch (n) {
    case 4: return {{330, 690}, {680, 690}, {330, 396}, {680, 396}};
    case 6: return {{227, 690}, {530, 690}, {833, 690}, {227, 396}, {530, 396}, {833, 396}};
    case 8:
      return {{150, 640}, {390, 640}, {630, 640}, {870, 640}, {150, 408}, {390, 408}, {630, 408}, {870, 408}};
    default:
      return {{209, 676}, {414, 676}, {619, 676}, {825, 676}, {209, 482}, {414, 482},
              {619, 482}, {825, 482}, {209, 290}, {414, 290}, {619, 290}, {825, 290}};
  }
}

template <class T>
void Matching_obj::maybeShuffle(std::vector<T>& list) {
  auto& random = engine().random();
  if ((random.next32() & 3u) == 0) return;
  random.shuffle(list.begin(), list.end());
}

void Matching_obj::build() {
  mBg = addBackground("Memory_Bg.png");

  std::vector<int> pictures(10);
  std::iota(pictures.begin(), pictures.end(), 1);
  maybeShuffle(pictures);

  const int n = Memory_Count;
  for (int i = 1; i <= n; ++i) {
    int picture = pictures[(i - 1) / 2];
    Sprite* f = addSprite(kCard, {});
    f->setAnchor(kTopLeft);
    f->setTag(picture);
    auto* art = f->addChild(Sprite::create(numbered("Memory_%d.png", picture)));
    art->setPosition(f->contentSize().width / 2, f->contentSize().height / 2);
    mFaces.push_back(f);

    Sprite* c = addSprite(kCard, {});
    c->setAnchor(kTopLeft);
    mCovers.push_back(c);
  }

  std::vector<Vec2> at = slots(n);
  mScale = n >= 8 ? 0.8f : 1.0f;
  maybeShuffle(at);
  for (int i = 1; i <= n; ++i) {
    cover(i)->setScale(mScale);
    face(i)->setScale(mScale);
    cover(i)->setPosition(at[i - 1]);
    face(i)->setPosition(cover(i)->position());
  }
  kit::focus(this, [this](kit::Focusables& f) {
    for (Sprite* c : mCovers)
      if (mark::isLive(c)) f.tap(c);
  });
}

void Matching_obj::onTouchEnded(Vec2 p) {
  for (int k = 1; k <= cards(); ++k) {
    Sprite* c = cover(k);
    if (!hit(c, p) || !mark::isLive(c) || busy(mBg)) continue;
    audio().playEffect("tap_button.mp3");
    c->setOpacity(mark::kDone);
    mark::holdBusy(mBg, 0.3);
    // The cover folds up towards its top edge and uncovers the face.
    if (mFirst == 0) {
      mFirst = k;
      c->runAction(scaleTo(0.3, mScale, 0));
    } else {
      c->runAction(sequence(scaleTo(0.3, mScale, 0), call([this, k] { Check(k); })));
    }
    return;
  }
}

void Matching_obj::Check(int k) {
  if (face(mFirst)->tag() == face(k)->tag()) {
    audio().playEffect("2_menu_toggle_click.mp3");
    if (++mPairs == cards() / 2) {
      mark::holdBusy(mBg, 1.5);
      for (Sprite* f : mFaces) f->runAction(sequence(scaleTo(0.2, mScale - 0.2f), scaleTo(0.2, mScale)));
      scheduleOnce("GoToNext", [this](float) { GoToNext(); }, 1.0f);
    }
  } else {
    audio().playEffect("Wrong.mp3");
    cover(mFirst)->stopAllActions();
    for (Sprite* c : {cover(mFirst), cover(k)})
      c->runAction(sequence(delay(0.2), scaleTo(0.3, mScale, mScale), fadeTo(0, mark::kLive)));
    mark::holdBusy(mBg, 0.35);
  }
  mFirst = 0;
}

void Matching_obj::GoToNext() {
  if (Memory_Count <= 11) Memory_Count = Memory_Count == 8 ? 12 : Memory_Count + 2;
  replaceNow(createScene());
}

std::shared_ptr<Scene> Matching_obj::parentScene() { return Main_Level::createScene(); }
