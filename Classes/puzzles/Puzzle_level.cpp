#include "puzzles/Puzzle_level.h"

#include <algorithm>

#include "kit/direction.h"
#include "kit/focus.h"
#include "puzzles/Puzzle.h"
#include "shell/Main_Level.h"
#include "shell/mHelper.h"

using namespace eng;

std::shared_ptr<Scene> Puzzle_level::createScene() { return makeScene<Puzzle_level>("Puzzle_level"); }

void Puzzle_level::build() {
  mBg = addBackground("Puzzle_BG_level.png");
  mBack = addSprite("Button_Previous_y.png", {58.0f - isphonePos, 712}, 1);
  mBack->setScale(0.7f * factorX(), 0.7f * factorY());

  // The pictures' own sizes space them: four, four, then two further right,
  // each row a little later. Spacing by the unscaled size leaves a gap
  // between neighbours once they show at 0.85.
  Vec2 cursor{195, 594};
  double entry = 0.1;
  for (int k = 1; k <= kThumbs; ++k) {
    Sprite* t = addSprite(numbered("Puzzle_Thumb_%d.png", k), {kit::mirrored(cursor.x), cursor.y});
    t->setScale(0);  // untouchable until its pop has begun
    t->runAction(sequence(delay(entry), backOut(scaleTo(0.2, 0.85f))));
    mThumbs[k - 1] = t;
    Size s = t->contentSize();
    if (k == 4 || k == 8) {
      cursor = {k == 4 ? 195.0f : 370.0f, cursor.y - s.height + 20};
      entry += 0.1;
    } else {
      cursor.x += s.width;
    }
  }
  kit::instruct(this, "jigsaws");
  kit::focus(this, [this](kit::Focusables& f) { f.tap(mBack).tap(mThumbs).first(mThumbs[std::clamp(Jig_No, 1, kThumbs) - 1]); });
}

bool Puzzle_level::onTouchBegan(Vec2 p) { return !busy(mBg); }

void Puzzle_level::onTouchEnded(Vec2 p) {
  if (hit(mBack, p)) {
    playTap();
    press(mBack);
    mark::holdBusy(mBg, 0.4);
    fadeToScene(Main_Level::createScene(), 0.3);  // the music goes on
    return;
  }
  for (int k = 1; k <= kThumbs; ++k) {
    Sprite* t = mThumbs[k - 1];
    if (!hit(t, p)) continue;
    mHelper::showFullScreenAd();
    playTap();
    press(t);
    mark::holdBusy(mBg, 0.4);
    Jig_No = k;
    fadeToScene(Puzzle::createScene(), 0.3);
    return;
  }
}

void Puzzle_level::press(Sprite* s) { s->runAction(sequence(scaleTo(0.2, 0.65f), scaleTo(0.2, 0.85f))); }

std::shared_ptr<Scene> Puzzle_level::parentScene() { return Main_Level::createScene(); }
