#pragma once
// What a child can reach on the screen, and where a finger would touch it:
// drawn items on the window (or in a scroll view), their aims, a pad's
// area, the Tab order by groups and the item that takes over a gone one.
#include <optional>
#include <vector>

#include "engine/core/focus_item.h"

namespace eng {
class ScrollView;
}

namespace eng::focus {

// Under root, and drawn: every node up to the root visible.
bool inTree(const Node* n, const Node* root);

// The nearest scroll view above n, if any.
const ScrollView* scrollerOf(const Node* n);

// The window, in the root's space.
Rect windowOf(const Node* root);

// What a child could touch: drawn, not see-through, with a box, enough of it
// on the window (a node in a scroll view counts when the view does: focusing
// scrolls to it).
bool shown(const Node* n, const Node* root);

// Where a finger would touch it: its centre, or the middle of the part on
// the window when it sticks out.
Vec2 aimOf(const FocusItem& item, const Node* root);

// The pencil stays on the part of the page a finger can reach.
Rect padArea(const FocusItem& item, const Node* root);

// Tab order: group by group, each in reading order.
std::vector<FocusItem> inGroups(std::vector<FocusItem> items, bool rightToLeft);

// Where the highlight goes when its item has gone (popped, cut, put away):
// the nearest of the same kind, so a matched piece hands over to the next
// piece rather than to a button; else the nearest of all.
size_t successor(const std::vector<FocusItem>& list, Vec2 last, std::optional<FocusItem::Use> use);

}  // namespace eng::focus
