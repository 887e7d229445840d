/*
 * Runs the balloon game on a spawner, which calls create_ballon at a fixed interval and whose
 * items are the list that touches and the focus highlight walk through. Each balloon carries its
 * colour number as the tag of a hidden child, and Pop reads it back to choose the matching pieces.
 * The opacity mark set in Pop tells popping balloons from live ones.
 */
#include "arcade/Ballon_pop.h"

#include "kit/focus.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr int kColours = 8;
constexpr int kBalloonZ = 4, kPiecesZ = 6, kFrontZ = 10;
}  // namespace

void Ballon_pop::build() {
  mBack = addBackground("Bg_1.png");
  mFront = addBackground("Bg_2.png", kFrontZ);
  mSpawner.start(this, "create_ballon", kInterval, [this] { return create_ballon(); });
  // The highlight rides a balloon up and passes to the nearest when it goes.
  kit::instruct(this, "balloon");
  kit::focus(this, [this](kit::Focusables& f) {
    for (Node* b : balloons())
      if (mark::isLive(b)) f.tap(b);
  });
}

Node* Ballon_pop::create_ballon() {
  Random& rnd = engine().random();
  int c = rnd.range(1, kColours);
  std::string picture = numbered("Balloon_Main_%d.png", c);
  // The remainder is 0 to 840, so x runs from 104 to 944.
  float x = 104.0f + float(rnd.next32() % 841);

  Sprite* b = addChild(Sprite::create(picture), kBalloonZ, mCounter);
  b->setPosition(x, -100);
  stretch(b);
  b->setAnchor({0.5f, 0});
  // The touch learns the colour from this hidden twin.
  Sprite* colour = b->addChild(Sprite::create(picture), 0, c);
  colour->setVisible(false);

  int s = rnd.range(1, 6);
  // The two turns cancel out, so the tilt never builds up: with s = 4 it goes to -4 degrees and
  // back within a second.
  b->runAction(repeatForever(sequence(rotateBy(0.5, float(-s)), rotateBy(0.5, float(s)))));
  kit::live(b, moveTo(3.0, {x, kTop}));
  ++mCounter;
  return b;
}

// Every live balloon under the finger pops, the newest first.
bool Ballon_pop::onTouchBegan(Vec2 p) {
  // This vector is a copy, so popping cannot disturb the loop.
  auto all = balloons();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (mark::isLive(*it) && hit(*it, p)) Pop(*it);
  return true;
}

void Ballon_pop::Pop(Node* b) {
  audio().playEffect("BalloonPop.mp3");
  b->setOpacity(mark::kDone);
  // Ends the rise and sway; it must come before the shrink below starts, or it would stop that
  // too.
  b->stopAllActions();
  int c = b->children().empty() ? 1 : b->children().front()->tag();

  Sprite* pieces = addSprite(numbered("Balloon_Pieces_%d_1.png", c), {b->positionX(), b->positionY() + 50}, kPiecesZ);
  pieces->runAction(sequence(animate({numbered("Balloon_Pieces_%d_1.png", c), numbered("Balloon_Pieces_%d_2.png", c),
                                      numbered("Balloon_Pieces_%d_3.png", c)},
                                     0.15),
                             removeSelf()));
  kit::live(b, scaleTo(0.2, 0.0f));
}

std::shared_ptr<Scene> Ballon_pop::parentScene() { return Main_Level::createScene(); }
