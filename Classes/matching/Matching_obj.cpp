#include "matching/Matching_obj.h"

#include <algorithm>
#include <numeric>

#include "kit/focus.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr const char* kCard = "Memory_Top.png";
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopEdge{0.5f, 1}, kMiddle{0.5f, 0.5f};  // points of a card, as fractions of it
}  // namespace

// The slots are where the cards hang; the point of the card that hangs there
// is chosen so that the grid as a whole sits in the middle of the screen,
// whatever the size of the card's picture (the top-left corner when the
// picture is missing).
Vec2 Matching_obj::hangingPoint(const std::vector<Vec2>& slots, Size card, Size window) {
  if (slots.empty() || card.width <= 0 || card.height <= 0) return kTopLeft;
  auto [left, right] = std::minmax_element(slots.begin(), slots.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  auto [bottom, top] = std::minmax_element(slots.begin(), slots.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  // The grid spans from the lowest slot less the anchor's share of a card to
  // the highest slot plus the rest of one.
  float x = 0.5f + ((left->x + right->x) / 2 - window.width / 2) / card.width;
  float y = 0.5f + ((bottom->y + top->y) / 2 - window.height / 2) / card.height;
  return {x, y};
}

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
    f->setTag(picture);
    auto* art = f->addChild(Sprite::create(numbered("Memory_%d.png", picture)));
    art->setPosition(f->contentSize().width / 2, f->contentSize().height / 2);
    mFaces.push_back(f);

    Sprite* c = addSprite(kCard, {});
    mCovers.push_back(c);
  }

  std::vector<Vec2> at = slots(n);
  mScale = n >= 8 ? 0.8f : 1.0f;
  Size card = mCovers.front()->contentSize();
  Vec2 hang = hangingPoint(at, {card.width * mScale, card.height * mScale}, {W(), H()});
  maybeShuffle(at);
  for (int i = 1; i <= n; ++i) {
    for (Sprite* s : {cover(i), face(i)}) {
      s->setAnchor(hang);
      s->setScale(mScale);
    }
    cover(i)->setPosition(at[i - 1]);
    face(i)->setPosition(cover(i)->position());
  }
  mSlots = at;
  kit::instruct(this, "memory");
  kit::focus(this, [this](kit::Focusables& f) {
    for (Sprite* c : mCovers)
      if (mark::isLive(c)) f.tap(c);
  });
}

// The point a card hangs from is seldom its edge or its middle: a card that
// folds or pulses moves along, so that its top edge (or its middle) stays
// where it is at rest. Back at the card scale it is exactly on its slot.
ActionPtr Matching_obj::scaleInPlace(int i, const Sprite* card, double seconds, float sx, float sy, Vec2 fixed) const {
  Vec2 a = card->anchor(), slot = mSlots.at(i - 1);
  Size c = card->contentSize();
  Vec2 to{slot.x + (fixed.x - a.x) * c.width * (mScale - sx), slot.y + (fixed.y - a.y) * c.height * (mScale - sy)};
  return spawn(scaleTo(seconds, sx, sy), moveTo(seconds, to));
}

void Matching_obj::onTouchEnded(Vec2 p) {
  for (int k = 1; k <= cards(); ++k) {
    Sprite* c = cover(k);
    if (!hit(c, p) || !mark::isLive(c) || busy(mBg)) continue;
    audio().playEffect("tap_button.mp3");
    c->setOpacity(mark::kDone);
    mark::holdBusy(mBg, 0.3);
    // The cover folds up towards its top edge and uncovers the face.
    ActionPtr fold = scaleInPlace(k, c, 0.3, mScale, 0, kTopEdge);
    if (mFirst == 0) {
      mFirst = k;
      c->runAction(fold);
    } else {
      c->runAction(sequence(fold, call([this, k] { Check(k); })));
    }
    return;
  }
}

void Matching_obj::Check(int k) {
  if (face(mFirst)->tag() == face(k)->tag()) {
    audio().playEffect("2_menu_toggle_click.mp3");
    if (++mPairs == cards() / 2) {
      mark::holdBusy(mBg, 1.5);
      for (int i = 1; i <= cards(); ++i) {
        Sprite* f = face(i);
        f->runAction(sequence(scaleInPlace(i, f, 0.2, mScale - 0.2f, mScale - 0.2f, kMiddle),
                              scaleInPlace(i, f, 0.2, mScale, mScale, kMiddle)));
      }
      scheduleOnce("GoToNext", [this](float) { GoToNext(); }, 1.0f);
    }
  } else {
    audio().playEffect("Wrong.mp3");
    cover(mFirst)->stopAllActions();
    for (int i : {mFirst, k})
      cover(i)->runAction(
          sequence(delay(0.2), scaleInPlace(i, cover(i), 0.3, mScale, mScale, kTopEdge), fadeTo(0, mark::kLive)));
    mark::holdBusy(mBg, 0.35);
  }
  mFirst = 0;
}

void Matching_obj::GoToNext() {
  if (Memory_Count <= 11) Memory_Count = Memory_Count == 8 ? 12 : Memory_Count + 2;
  replaceNow(createScene());
}

std::shared_ptr<Scene> Matching_obj::parentScene() { return Main_Level::createScene(); }
