// The keys: what each one does to the highlight, a held piece or a pad's
// pencil, and the keys dropped during a transition.
#include "engine/core/focus.h"

#include <algorithm>

#include "engine/core/focus_key_kinds.h"
#include "engine/core/focus_order.h"
#include "engine/core/focus_reach.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"

namespace eng {
using namespace focus;
namespace {
constexpr float kPencilStep = 16;     // one arrow press moves the pad's pencil this far
}  // namespace

// Held arrows repeat their press: a key is noted once until its release.
void Focus::hold(int code) {
  if (std::find(pressed_.begin(), pressed_.end(), code) == pressed_.end()) pressed_.push_back(code);
}

void Focus::keyDropped(int code, bool pressed) {
  if (code == kKeyBack) return;
  if (pressed) hold(code);
  else std::erase(pressed_, code);
  if (!pressed && code == touchKey_) {
    touching_ = false;  // its end is dropped too; the input forgets the finger
    touchKey_ = -1;
  }
  if (!pressed && switchHold_ && switchHold_->code == code) switchHold_.reset();
}

// A key goes to the first that takes it: the release of a key whose press
// focus took, the back key while a piece is in hand, the switch scan, a
// screen's keyed node, then the highlight's own keys.
bool Focus::key(Node* root, int code, bool pressed) {
  resetFor(root);
  if (!pressed && held(code)) return releaseHeld(root, code);
  if (code == kKeyBack) return backKey(pressed);
  auto list = items(root);
  bool modal = false;
  Node* keyed = keyedNode(root, code, modal);
  if (switchStep_ && !list.empty()) {
    switchKey(root, code, pressed);
    return true;
  }
  // A keyed node may be an invisible hit area; it only has to be there.
  if (keyed && keyed->isRunning() && !worldBox(keyed).empty()) return keyedTouch(root, keyed, code, pressed);
  if (list.empty() || (!isNav(code) && !isSelect(code))) return false;
  if (!pressed) return looseRelease(root, code);
  if (!inUse_) return firstKey(root, code, modal);
  hold(code);
  auto item = current(root);
  return isSelect(code) ? selectKey(root, code, item) : moveKey(root, code, item);
}

bool Focus::held(int code) const { return std::find(pressed_.begin(), pressed_.end(), code) != pressed_.end(); }

bool Focus::releaseHeld(Node* root, int code) {
  std::erase(pressed_, code);
  if (switchHold_ && switchHold_->code == code) {
    bool back = switchHold_->wasBack;
    switchHold_.reset();
    if (!back && switchStep_)
      if (auto item = current(root)) activate(root, *item, true, true);
    return true;
  }
  // The end of the touch this key began (a press, a pencil stroke); a
  // carried piece stays in hand.
  if (code == touchKey_ && touching_ && !carry_ && gestures_.empty()) send(Phase::Ended, touchAt_);
  if (code == touchKey_) touchKey_ = -1;
  return true;
}

bool Focus::backKey(bool pressed) {
  if (pressed || !carry_) return false;
  putDown(true);  // the piece goes back where it was taken
  return true;
}

// The node a screen's plan gives this key (none while a box is up); modal
// says whether one is.
Node* Focus::keyedNode(Node* root, int code, bool& modal) {
  Node* keyed = nullptr;
  for (auto& p : plans_) {
    auto o = p.owner.lock();
    if (!o || !o->isRunning() || !inTree(o.get(), root)) continue;
    if (p.plan.modal) modal = true;
    if (p.plan.keyed && !keyed) keyed = p.plan.keyed(code);
  }
  return modal ? nullptr : keyed;
}

bool Focus::keyedTouch(Node* root, Node* keyed, int code, bool pressed) {
  if (pressed) hold(code);
  if (input_.touchActive() || !gestures_.empty()) return true;  // a touch is under way
  activate(root, FocusItem{keyed}, true, !pressed);
  if (touching_) touchKey_ = code;
  return true;
}

// A release whose press was never heard (`key 66` in a script): a whole touch.
bool Focus::looseRelease(Node* root, int code) {
  if (!inUse_ || !isSelect(code)) return false;
  if (auto item = current(root)) activate(root, *item, true, true);
  return true;
}

// The first key only brings the highlight; a box's own Enter still works.
bool Focus::firstKey(Node* root, int code, bool modal) {
  if (isSelect(code) && modal) return false;
  inUse_ = true;
  hold(code);
  current(root);
  return true;
}

bool Focus::selectKey(Node* root, int code, const std::optional<FocusItem>& item) {
  bool wasTouching = touching_;
  if (item) activate(root, *item, true, false);
  if (touching_ && !wasTouching && !carry_) touchKey_ = code;
  return true;
}

bool Focus::moveKey(Node* root, int code, const std::optional<FocusItem>& item) {
  if (carry_) {
    carryTo(root, code);
    return true;
  }
  if (item && item->use == FocusItem::Use::Pad && isArrow(code) && movePencil(*item, code)) return true;
  if (!touching_) moveFocus(root, code);
  return true;
}

// The arrows take the pad's pencil right up to the page's edges; while it
// paints it stays on the page, else a press at the edge leaves the page.
bool Focus::movePencil(const FocusItem& item, int code) {
  Node* root = root_.lock().get();
  if (!root) return false;
  Rect area = padArea(item, root);
  if (!cursor_ || !area.contains(*cursor_)) cursor_ = centre(area);
  Vec2 next = clampTo(*cursor_ + direction(code) * kPencilStep, area);
  bool moved = next != *cursor_;
  if (!moved && !touching_) return false;
  cursor_ = next;
  if (touching_ && moved) send(Phase::Moved, next);
  return true;
}

}  // namespace eng
