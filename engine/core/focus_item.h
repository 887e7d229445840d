#pragma once
// What a screen declares a child can touch without a pointer, and where a
// node is on the window.
#include <vector>

#include "engine/base/geometry.h"

namespace eng {

class Node;

struct FocusItem {
  enum class Use {
    Tap,    // press and release on it
    Carry,  // Enter picks it up, the arrows take it between `places`, Enter puts it down
    Swipe,  // a stroke across it, left to right
    Pad,    // the arrows move a pencil over `area`; Space or Enter held draws
  };
  Node* node = nullptr;
  Use use = Use::Tap;
  Node* aim = nullptr;        // the touch lands on this node's centre (null: the node's)
  std::vector<Node*> places{};  // Carry: where it may be put down
  Rect area{};                // Pad: in the node's space (empty: its whole content)
  bool first = false;         // where the highlight starts on the screen (else the first in reading order)
  bool scanned = true;        // false: Tab and the arrows visit it, the switch scan passes it by
  int group = 0;              // Tab order: lower groups first, each in reading order
};

// The world box of a node (its bounding box under the parents' transforms).
Rect worldBox(const Node* node);

}  // namespace eng
