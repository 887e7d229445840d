#pragma once
// Small checks shared by the touchable widgets.
#include "engine/scene/node.h"

namespace eng {

// The node and every ancestor are visible, and it is in the running scene.
inline bool shownOnScreen(const Node* n) {
  if (!n || !n->isRunning()) return false;
  for (; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

// A point in window space over the node's content rectangle (edges count).
inline bool overContent(const Node* n, Vec2 world) {
  Size s = n->contentSize();
  return Rect(0, 0, s.width, s.height).contains(n->toNodeSpace(world));
}

}  // namespace eng
