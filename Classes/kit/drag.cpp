#include "kit/drag.h"

#include <cmath>

using namespace eng;

namespace kit {

bool within(Vec2 a, Vec2 b, float radius, Reach reach) {
  float d = std::hypot(a.x - b.x, a.y - b.y);
  return reach == Reach::Strict ? d < radius : d <= radius;
}

bool Drag::pick(std::span<Node* const> pieces, Vec2 p, const Test& canPick) {
  for (Node* n : pieces) {
    if (!n || !n->boundingBox().contains(p) || n->runningActionCount() > 0) continue;
    if (canPick && !canPick(n)) continue;
    mPiece = n;
    mHome = n->position();
    return true;
  }
  return false;
}

void Drag::follow(Vec2 p) const {
  if (mPiece) mPiece->setPosition(p);
}

Node* Drag::target(std::span<Node* const> targets, float radius, Reach reach,
                   const std::function<bool(const Node*, const Node*)>& matches) const {
  if (!mPiece) return nullptr;
  for (Node* t : targets)
    if (t && within(t->position(), mPiece->position(), radius, reach) && matches(mPiece, t)) return t;
  return nullptr;
}

}  // namespace kit
