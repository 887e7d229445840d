/*
 * Supplies the untemplated half of drag and snap: the tests for picking and matching, and the
 * piece in hand with its starting position.
 */
#include "kit/drag.h"

using namespace eng;

namespace kit {

bool within(Vec2 a, Vec2 b, float radius, Reach reach) {
  float d = a.distance(b);
  return reach == Reach::Strict ? d < radius : d <= radius;
}

bool Drag::takeable(const Node* n, Vec2 p, const Test& canPick, bool evenIfBusy) {
  if (!n || !n->boundingBox().contains(p) || (!evenIfBusy && n->runningActionCount() > 0)) return false;
  return !canPick || canPick(n);
}

bool Drag::take(Node* n) {
  // A miss leaves mPiece and mHome as they were.
  if (!n) return false;
  mPiece = n;
  mHome = n->position();
  return true;
}

void Drag::follow(Vec2 p) const {
  if (mPiece) mPiece->setPosition(p);
}

bool Drag::accepts(const Node* t, float radius, Reach reach, const Match& matches) const {
  // Unlike canPick, matches is called unchecked, so it must not be empty.
  return mPiece && t && within(t->position(), mPiece->position(), radius, reach) && matches(mPiece, t);
}

}  // namespace kit
