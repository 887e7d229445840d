#include "math/Math_View.h"

#include "kit/direction.h"
#include "kit/focus.h"
#include "math/MathGames.h"
#include "shell/Main_Level.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr Vec2 kThumbPos[6] = {{262, 550}, {512, 550}, {762, 550}, {262, 280}, {512, 280}, {762, 280}};
}  // namespace

void Math_View::build() {
  addBackground("Math_Level_Bg.png");
  mHome = addSprite("level.png", {70.0f - isphonePos, 702});
  stretch(mHome);
  for (int i = 1; i <= 6; ++i) {
    Sprite* t = addSprite(numbered("Math_Thumb_%d.png", i), {kit::mirrored(kThumbPos[i - 1].x), kThumbPos[i - 1].y});
    t->setScale(-1, 0);  // mirrored and flat: it unfolds into view
    t->runAction(sequence(delay(i == 1 ? 0.1 : 0.12), scaleTo(0.2, 1.0f, 1.0f)));
    mThumbs[i - 1] = t;
  }
  kit::instruct(this, "mathgames");
  kit::focus(this, [this](kit::Focusables& f) { f.tap(mHome).tap(mThumbs); });
}

void Math_View::onTouchEnded(Vec2 p) {
  // One press decides: a second tap during the press animation would
  // otherwise open a second game on top of the first.
  if (mSelected != 0) return;
  for (int i = 1; i <= 6; ++i) {
    Sprite* t = thumb(i);
    if (!hit(t, p)) continue;
    mSelected = i;
    playTap();
    t->runAction(sequence(scaleTo(0.2, 0.8f), scaleTo(0.2, 1.0f), call([this] { GotoPlay(); })));
    return;
  }
  if (hit(mHome, p)) {
    audio().stopAllEffects();
    playTap();
    mSelected = -1;  // leaving: nothing else starts
    fadeToScene(Main_Level::createScene(), 0.2);
  }
}

void Math_View::GotoPlay() {
  if (mSelected < 1 || mSelected > 6) return;
  mHelper::showFullScreenAd();
  LevelNo = mathLevelNo(mSelected);
  auto game = createMathGame(mSelected);
  if (!game) mSelected = 0;  // not in this build: the menu stays open
  fadeToScene(std::move(game), 0.5);
}

std::shared_ptr<Scene> Math_View::parentScene() { return Main_Level::createScene(); }
