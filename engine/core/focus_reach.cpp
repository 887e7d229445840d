#include "engine/core/focus_reach.h"

#include "engine/core/focus_order.h"
#include "engine/scene/node.h"
#include "engine/scene/scroll_view.h"

namespace eng {

Rect worldBox(const Node* node) {
  const Node* p = node->parent();
  Rect box = node->boundingBox();
  return p ? p->nodeToWorld().applyRect(box) : box;
}

namespace focus {
namespace {
constexpr float kLeastShown = 12;  // a sliver narrower than this is out of reach
}  // namespace

// Under root, and drawn: every node up to the root visible.
bool inTree(const Node* n, const Node* root) {
  for (; n; n = n->parent()) {
    if (!n->visible()) return false;
    if (n == root) return true;
  }
  return false;
}

const ScrollView* scrollerOf(const Node* n) {
  for (const Node* a = n ? n->parent() : nullptr; a; a = a->parent())
    if (auto* s = dynamic_cast<const ScrollView*>(a)) return s;
  return nullptr;
}

Rect windowOf(const Node* root) {
  Size s = root->contentSize();
  return {0, 0, s.width, s.height};
}

// What a child could touch: drawn, not see-through, with a box, enough of it
// on the window (a node in a scroll view counts when the view does: focusing
// scrolls to it).
bool shown(const Node* n, const Node* root) {
  if (!n || !n->isRunning() || n->opacity() == 0 || !inTree(n, root)) return false;
  Rect box = worldBox(n);
  if (box.empty()) return false;
  Rect window = windowOf(root);
  if (const ScrollView* s = scrollerOf(n)) return worldBox(s).intersects(window);
  Rect on = overlap(box, window);
  return on.size.width >= std::min(kLeastShown, box.size.width) && on.size.height >= std::min(kLeastShown, box.size.height);
}

// Where a finger would touch it: its centre, or the middle of the part on
// the window when it sticks out.
Vec2 aimOf(const FocusItem& item, const Node* root) {
  const Node* n = item.aim ? item.aim : item.node;
  Rect box = worldBox(n);
  if (scrollerOf(n)) return centre(box);
  Rect on = overlap(box, windowOf(root));
  return centre(on.empty() ? box : on);
}

// The pencil stays on the part of the page a finger can reach.
Rect padArea(const FocusItem& item, const Node* root) {
  Size s = item.node->contentSize();
  Rect local = item.area.empty() ? Rect{0, 0, s.width, s.height} : item.area;
  Rect area = item.node->nodeToWorld().applyRect(local);
  Rect on = overlap(area, windowOf(root));
  return on.empty() ? area : on;
}

// Tab order: group by group, each in reading order.
std::vector<FocusItem> inGroups(std::vector<FocusItem> items, bool rightToLeft) {
  std::stable_sort(items.begin(), items.end(), [](const FocusItem& a, const FocusItem& b) { return a.group < b.group; });
  std::vector<FocusItem> out;
  out.reserve(items.size());
  for (size_t start = 0; start < items.size();) {
    size_t end = start;
    while (end < items.size() && items[end].group == items[start].group) ++end;
    std::vector<FocusItem> group(std::make_move_iterator(items.begin() + start), std::make_move_iterator(items.begin() + end));
    readingOrder(group, [](const FocusItem& i) { return worldBox(i.node); }, rightToLeft);
    for (FocusItem& i : group) out.push_back(std::move(i));
    start = end;
  }
  return out;
}

// Where the highlight goes when its item has gone (popped, cut, put away):
// the nearest of the same kind, so a matched piece hands over to the next
// piece rather than to a button; else the nearest of all.
size_t successor(const std::vector<FocusItem>& list, Vec2 last, std::optional<FocusItem::Use> use) {
  size_t best = 0;
  float d = -1;
  bool bestSame = false;
  for (size_t i = 0; i < list.size(); ++i) {
    bool same = use && list[i].use == *use;
    float di = centre(worldBox(list[i].node)).distance(last);
    if (d < 0 || (same && !bestSame) || (same == bestSame && di < d)) {
      d = di;
      best = i;
      bestSame = same;
    }
  }
  return best;
}

}  // namespace focus
}  // namespace eng
