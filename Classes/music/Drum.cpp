#include "music/Drum.h"

#include "kit/focus.h"
#include "kit/HitDetectHelper.h"
#include "kit/names.h"
#include "music/Piano.h"
#include "music/Xylophone.h"
#include "shell/Main_Level.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr Vec2 kPiecePos[Drum::kPieces] = {{216, 303}, {808, 303}, {514, 262}, {100, 115}, {329, 138},
                                           {694, 138}, {931, 115}, {522, 45},  {393, 498}, {631, 498}};
}  // namespace

std::shared_ptr<Scene> Drum::createScene() { return makeScene<Drum>("Drum"); }

void Drum::beforePanel() { mHelper::showFullScreenAd(); }

void Drum::build() {
  // Decoded now, so the first note sounds as quickly as the tenth.
  for (int k = 1; k <= kPieces; ++k) audio().preloadEffect(numbered("Drum_Key_%d.mp3", k));
  mBg = addBackground("Drum_Bg.png");
  for (int k = 1; k <= kPieces; ++k) {
    Sprite* s = addSprite(numbered("Drum_Btn_%d.png", k), kPiecePos[k - 1]);
    // Anchored at the base, so a bounce squashes the piece towards the floor.
    s->setAnchor({0.5f, 0.0f});
    mPieces[k - 1] = s;
  }
  mSwitch.add(this, {"Piano_Btn.png", Piano::createScene}, {"Xylo_Btn.png", Xylophone::createScene},
              {factorX(), factorY()});

  for (int k = 1; k <= kPieces; ++k) kit::enterInTurn(piece(k), k, {.overshoot = true});
  kit::instruct(this, "music");
  kit::focus(
      this, [this](kit::Focusables& f) { f.tap({mSwitch.button(0), mSwitch.button(1)}).tap(mPieces); },
      kit::numberKeys(mPieces));
}

bool Drum::onTouchBegan(Vec2 p) {
  if (mSwitch.tap(p)) return true;
  int k = pieceAt(toWorldSpace(p));
  // A piece still entering or bouncing swallows the touch silently.
  if (k != 0 && !busy(piece(k))) Play(k);
  return true;
}

int Drum::pieceAt(Vec2 windowPoint) const {
  for (int k = 1; k <= kPieces; ++k) {
    Sprite* s = piece(k);
    // A piece at scale 0 has no pixels, and no inverse to map the point.
    if (s->nodeToWorld().determinant() == 0) continue;
    if (HitDetectHelper::hitTest(s, s->toNodeSpace(windowPoint))) return k;
  }
  return 0;
}

void Drum::Play(int k) {
  audio().playEffect(numbered("Drum_Key_%d.mp3", k));
  piece(k)->setScale(0.92f);
  piece(k)->runAction(scaleTo(0.13, 1.0f));
}

std::shared_ptr<Scene> Drum::parentScene() { return Main_Level::createScene(); }
