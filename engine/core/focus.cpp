// The focus plans of the screens, the focused item and the highlight's moves
// among the items; keys, switch scan, made-up touches and the highlight's
// drawing have files of their own (focus_*.cpp).
#include "engine/core/focus.h"

#include <algorithm>

#include "engine/core/focus_key_kinds.h"
#include "engine/core/focus_order.h"
#include "engine/core/focus_reach.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scroll_view.h"

namespace eng {
using namespace focus;

void Focus::declare(Node* owner, FocusPlan plan) {
  forget(owner);
  plans_.push_back({owner->weak_from_this(), std::move(plan)});
}

void Focus::forget(Node* owner) {
  std::erase_if(plans_, [&](const Plan& p) {
    auto o = p.owner.lock();
    return !o || o.get() == owner;
  });
}

void Focus::pointerUsed() {
  if (!switchStep_) inUse_ = false;
}

void Focus::resetFor(Node* root) {
  if (root_.lock().get() == root) return;
  root_ = root ? root->weak_from_this() : std::weak_ptr<Node>();
  // A touch of ours still down would keep the input busy on the new screen.
  if (touching_) send(Phase::Ended, touchAt_);
  focused_.reset();
  hasLast_ = false;
  carry_.reset();
  cursor_.reset();
  aim_.reset();
  gestures_.clear();
  scanClock_ = 0;
  // A switch held over the change selects nothing on the new screen.
  if (switchHold_) switchHold_->wasBack = true;
}

std::vector<FocusItem> Focus::items(Node* root) const {
  std::vector<FocusItem> out;
  if (!root) return out;
  const Plan* modal = nullptr;
  for (const Plan& p : plans_) {
    auto o = p.owner.lock();
    if (o && p.plan.modal && o->isRunning() && inTree(o.get(), root)) modal = &p;
  }
  for (const Plan& p : plans_) {
    if (modal && &p != modal) continue;
    auto o = p.owner.lock();
    if (!o || !o->isRunning() || !inTree(o.get(), root) || !p.plan.items) continue;
    for (FocusItem& item : p.plan.items())
      if (shown(item.node, root)) out.push_back(std::move(item));
  }
  return inGroups(std::move(out), rightToLeft_);
}

std::optional<FocusItem> Focus::current(Node* root) {
  auto list = items(root);
  if (list.empty()) return std::nullopt;
  Node* f = focused_.lock().get();
  for (auto& item : list)
    if (item.node == f) {
      lastCentre_ = centre(worldBox(f));  // it may be moving: a balloon, a fruit
      lastUse_ = item.use;
      return item;
    }
  if (!hasLast_) {
    // Nothing chosen on this screen yet: the screen's first, once it shows
    // (it may still be growing in), else the first in reading order (that
    // the scan stops at, in switch access).
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].first) return list[i];
    if (switchStep_)
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].scanned) return list[i];
    return list[0];
  }
  size_t best = successor(list, lastCentre_, lastUse_);
  focused_ = list[best].node->weak_from_this();
  lastCentre_ = centre(worldBox(list[best].node));
  lastUse_ = list[best].use;
  hasLast_ = true;
  cursor_.reset();
  return list[best];
}

Node* Focus::focused(Node* root) {
  resetFor(root);
  auto item = current(root);
  return item ? item->node : nullptr;
}

void Focus::reveal(Node* node) {
  for (Node* a = node->parent(); a; a = a->parent()) {
    auto* s = dynamic_cast<ScrollView*>(a);
    if (!s) continue;
    Rect view = worldBox(s), box = worldBox(node);
    float scale = s->nodeToWorld().d;
    if (scale == 0) return;
    if (box.maxY() > view.maxY()) s->scrollTo(s->scrolled() - (box.maxY() - view.maxY()) / scale);
    else if (box.minY() < view.minY()) s->scrollTo(s->scrolled() + (view.minY() - box.minY()) / scale);
    return;
  }
}

void Focus::moveFocus(Node* root, int code, bool scanning) {
  auto list = items(root);
  if (list.empty()) return;
  auto cur = current(root);
  int at = 0;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[i].node == cur->node) at = i;
  int n = static_cast<int>(list.size());
  int next = at;
  if (code == kKeyTab) {
    next = (at + 1) % n;
    // The scan passes by what only the keyboard needs (a logo, a big picture).
    for (int i = 0; scanning && i < n && !list[next].scanned; ++i) next = (next + 1) % n;
  } else if (code == kKeyBackTab) {
    next = (at + n - 1) % n;
  } else {
    std::vector<Vec2> centres;
    for (auto& item : list) centres.push_back(centre(worldBox(item.node)));
    next = nearestToward(centres, centres[at], direction(code), at);
    // Nothing further that way along a row: on to the next or the one before
    // (onwards is Left in a right-to-left language).
    const int onwards = rightToLeft_ ? kKeyLeft : kKeyRight, back = rightToLeft_ ? kKeyRight : kKeyLeft;
    if (next < 0 && code == onwards) next = std::min(at + 1, n - 1);
    if (next < 0 && code == back) next = std::max(at - 1, 0);
    if (next < 0) next = at;
  }
  Node* node = list[next].node;
  if (next != at) {
    cursor_.reset();
    aim_.reset();
  }
  focused_ = node->weak_from_this();
  reveal(node);
  lastCentre_ = centre(worldBox(node));
  lastUse_ = list[next].use;
  hasLast_ = true;
}

void Focus::update(Node* root, double dt, bool blocked) {
  resetFor(root);
  if (blocked || !root) return;
  holdForBack(dt);
  if (playGesture()) return;
  sweep(root, dt);
  scanOnTime(root, dt);
}

}  // namespace eng
