#include "engine/core/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/listeners.h"
#include "engine/scene/node.h"
#include "engine/scene/scroll_view.h"

namespace eng {
namespace {

constexpr float kPencilStep = 16;     // one arrow press moves the pad's pencil this far
constexpr int kTravelFrames = 12;     // a carried piece takes 0.2 s from place to place
constexpr int kSwipeFrames = 8;
constexpr float kSwipeRun = 140;      // a stroke starts this far left of the object
constexpr int kScribbleFrames = 12;
constexpr float kScribbleRadius = 28;

bool isArrow(int code) { return code == kKeyLeft || code == kKeyRight || code == kKeyUp || code == kKeyDown; }
bool isNav(int code) { return isArrow(code) || code == kKeyTab || code == kKeyBackTab; }
bool isSelect(int code) { return code == kKeyEnter || code == kKeySpace; }

Vec2 direction(int code) {
  switch (code) {
    case kKeyLeft: return {-1, 0};
    case kKeyRight: return {1, 0};
    case kKeyUp: return {0, 1};
    default: return {0, -1};
  }
}

Vec2 centre(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }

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

Rect overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

constexpr float kLeastShown = 12;  // a sliver narrower than this is out of reach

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

Vec2 clampTo(Vec2 p, const Rect& r) { return {std::clamp(p.x, r.minX(), r.maxX()), std::clamp(p.y, r.minY(), r.maxY())}; }

// Top to bottom in rows, each row left to right (right to left in a language
// that reads so). A node joins the row above when its centre lies within
// half the smaller height of the row's first.
template <class T, class Box>
void readingOrder(std::vector<T>& v, Box box, bool rightToLeft) {
  struct Entry {
    Rect box;
    size_t index;
  };
  std::vector<Entry> e;
  e.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) e.push_back({box(v[i]), i});
  std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return centre(a.box).y > centre(b.box).y; });
  size_t rowStart = 0;
  for (size_t i = 0; i <= e.size(); ++i) {
    bool newRow = i == e.size();
    if (!newRow && i > rowStart) {
      const Rect &first = e[rowStart].box, &r = e[i].box;
      float tolerance = std::min(first.size.height, r.size.height) / 2;
      newRow = centre(first).y - centre(r).y > tolerance;
    }
    if (!newRow) continue;
    std::stable_sort(e.begin() + rowStart, e.begin() + i,
                     [rightToLeft](const Entry& a, const Entry& b) {
                       return rightToLeft ? centre(a.box).x > centre(b.box).x : centre(a.box).x < centre(b.box).x;
                     });
    rowStart = i;
  }
  std::vector<T> out;
  out.reserve(v.size());
  for (const Entry& x : e) out.push_back(std::move(v[x.index]));
  v = std::move(out);
}

// The nearest of `points` in the arrow's direction from `from` (within a
// wide cone about it): distance along the arrow, with a sideways step
// counting double. -1 when none lies that way.
int nearestToward(const std::vector<Vec2>& points, Vec2 from, int code, int skip) {
  Vec2 d = direction(code);
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (i == skip) continue;
    Vec2 v = points[i] - from;
    float along = v.x * d.x + v.y * d.y;
    float across = std::fabs(v.x * d.y - v.y * d.x);
    if (along <= 1 || along < across / 2) continue;  // more sideways than that way
    float score = along + 2 * across;
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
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

}  // namespace

Rect worldBox(const Node* node) {
  const Node* p = node->parent();
  Rect box = node->boundingBox();
  return p ? p->nodeToWorld().applyRect(box) : box;
}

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

void Focus::setSwitchAccess(std::optional<double> stepSeconds) {
  switchStep_ = stepSeconds;
  scanClock_ = 0;
  switchHold_.reset();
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

void Focus::send(Phase phase, Vec2 at) {
  TouchPhase p = phase == Phase::Began ? TouchPhase::Began : phase == Phase::Moved ? TouchPhase::Moved : TouchPhase::Ended;
  input_.queueTouch(p, at, true);
  touchAt_ = at;
  touching_ = phase != Phase::Ended;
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
    next = nearestToward(centres, centres[at], code, at);
    // Nothing further that way along a row: on to the next or the one before
    // (onwards is Left in a right-to-left language).
    const int onwards = rightToLeft_ ? kKeyLeft : kKeyRight, back = rightToLeft_ ? kKeyRight : kKeyLeft;
    if (next < 0 && code == onwards) next = std::min(at + 1, n - 1);
    if (next < 0 && code == back) next = std::max(at - 1, 0);
    if (next < 0) next = at;
  }
  Node* node = list[next].node;
  if (next != at) cursor_.reset();
  focused_ = node->weak_from_this();
  reveal(node);
  lastCentre_ = centre(worldBox(node));
  lastUse_ = list[next].use;
  hasLast_ = true;
}

void Focus::travel(Vec2 from, Vec2 to, int frames) {
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Vec2 p = from + (to - from) * t;
    gestures_.push_back({Phase::Moved, [p] { return std::optional<Vec2>(p); }});
  }
}

void Focus::carryTo(Node* root, int code) {
  if (!carry_) return;
  auto list = items(root);
  std::vector<Node*> places;
  auto piece = carry_->piece.lock();
  for (auto& item : list)
    if (piece && item.node == piece.get())
      for (Node* p : item.places)
        if (shown(p, root)) places.push_back(p);
  if (places.empty()) return;
  readingOrder(places, [](Node* n) { return worldBox(n); }, rightToLeft_);
  std::vector<Vec2> centres;
  int at = -1;
  Node* place = carry_->place.lock().get();
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    centres.push_back(centre(worldBox(places[i])));
    if (places[i] == place) at = i;
  }
  int n = static_cast<int>(places.size());
  int next;
  if (code == kKeyTab) next = (at + 1) % n;
  else if (code == kKeyBackTab) next = at < 0 ? n - 1 : (at + n - 1) % n;
  else next = nearestToward(centres, carry_->at, code, at);
  if (next < 0) return;
  // A new choice during a journey sets off from where the piece is now.
  std::erase_if(gestures_, [](const Gesture& g) { return g.phase == Phase::Moved; });
  carry_->place = places[next]->weak_from_this();
  Vec2 to = centres[next];
  travel(touchAt_, to, kTravelFrames);
  carry_->at = to;
}

void Focus::putDown(bool back) {
  if (!carry_) return;
  if (back) {
    std::erase_if(gestures_, [](const Gesture& g) { return g.phase == Phase::Moved; });
    travel(touchAt_, carry_->start, kTravelFrames);
  }
  Vec2 at = back ? carry_->start : carry_->at;
  gestures_.push_back({Phase::Ended, [at] { return std::optional<Vec2>(at); }});
  carry_.reset();
}

void Focus::activate(Node* root, const FocusItem& item, bool pressed, bool whole) {
  using Use = FocusItem::Use;
  if (!pressed && !whole) return;
  if (item.use == Use::Carry && carry_) {
    putDown(false);  // after the journey under way, if any
    return;
  }
  // A real finger is down, or one of our strokes is on its way.
  if ((input_.touchActive() && !touching_) || !gestures_.empty()) return;
  reveal(item.node);
  switch (item.use) {
    case Use::Tap: {
      if (touching_) return;
      send(Phase::Began, aimOf(item, root));
      if (whole) send(Phase::Ended, touchAt_);
      return;
    }
    case Use::Carry: {
      Vec2 at = aimOf(item, root);
      send(Phase::Began, at);
      carry_ = Carry{item.node->weak_from_this(), at, at, {}};
      return;
    }
    case Use::Swipe: {
      if (touching_) return;
      // The stroke follows the object as it flies, from its left to its centre.
      std::weak_ptr<Node> target = item.node->weak_from_this();
      Vec2 start = aimOf(item, root) - Vec2{kSwipeRun, 0};
      send(Phase::Began, start);
      for (int i = 1; i <= kSwipeFrames; ++i) {
        float t = static_cast<float>(i) / kSwipeFrames;
        gestures_.push_back({Phase::Moved, [target, t]() -> std::optional<Vec2> {
                               auto n = target.lock();
                               if (!n || !n->isRunning()) return std::nullopt;
                               Rect box = worldBox(n.get());
                               return centre(box) + Vec2{-kSwipeRun * (1 - t) + box.size.width * 0.1f * t, 0};
                             }});
      }
      gestures_.push_back({Phase::Ended, [] { return std::nullopt; }});
      return;
    }
    case Use::Pad: {
      Rect area = padArea(item, root);
      if (!cursor_ || !area.contains(*cursor_)) cursor_ = centre(area);
      if (!whole) {
        if (!touching_) send(Phase::Began, *cursor_);
        return;
      }
      // One switch cannot steer: a round dab where the pencil is, and the
      // pencil moves on across the page for the next one.
      Vec2 c = *cursor_;
      send(Phase::Began, c + Vec2{kScribbleRadius, 0});
      for (int i = 1; i <= kScribbleFrames; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kScribbleFrames;
        Vec2 p = c + Vec2{kScribbleRadius * std::cos(a), kScribbleRadius * std::sin(a)};
        gestures_.push_back({Phase::Moved, [p] { return std::optional<Vec2>(p); }});
      }
      gestures_.push_back({Phase::Ended, [] { return std::nullopt; }});
      Vec2 next = c + Vec2{area.size.width / 4, 0};
      if (next.x > area.maxX()) next = {area.minX() + area.size.width / 8, c.y - area.size.height / 4};
      if (next.y < area.minY()) next.y = area.maxY() - area.size.height / 8;
      cursor_ = next;
      return;
    }
  }
}

void Focus::stepScan(Node* root) {
  if (carry_) carryTo(root, kKeyTab);
  else moveFocus(root, kKeyTab, true);
}

// Switch access. A step key steps at once; the select switch selects when
// let go, unless it was held down long enough to mean back. While it is down
// the scan waits, so the highlight stays where the child pressed.
void Focus::switchKey(Node* root, int code, bool pressed) {
  bool stepKey = code == kKeyTab || code == kKeyBackTab || (*switchStep_ == 0 && (code == kKeySpace || isArrow(code)));
  if (pressed) {
    bool repeat = std::find(pressed_.begin(), pressed_.end(), code) != pressed_.end();
    hold(code);
    scanClock_ = 0;
    if (repeat) return;  // the keyboard's auto-repeat of a held switch
    if (stepKey) stepScan(root);
    else if (!switchHold_) switchHold_ = SwitchHold{code};
    return;
  }
  // A release whose press was heard went through the held keys above.
}

// Counts how long the select switch has been down; at kBackHold it is the
// back key, heard by the screen as a key of its own (a carried piece goes home).
void Focus::holdForBack(double dt) {
  if (!switchHold_ || switchHold_->wasBack) return;
  switchHold_->held += dt;
  if (switchHold_->held + 1e-9 < kBackHold) return;
  switchHold_->wasBack = true;
  input_.queueKey(kKeyBack);
}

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

bool Focus::key(Node* root, int code, bool pressed) {
  resetFor(root);
  if (!pressed) {
    auto it = std::find(pressed_.begin(), pressed_.end(), code);
    if (it != pressed_.end()) {
      pressed_.erase(it);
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
  }
  if (code == kKeyBack) {
    if (pressed || !carry_) return false;
    putDown(true);  // the piece goes back where it was taken
    return true;
  }

  auto list = items(root);
  bool modal = false;
  Node* keyedNode = nullptr;
  for (auto& p : plans_) {
    auto o = p.owner.lock();
    if (!o || !o->isRunning() || !inTree(o.get(), root)) continue;
    if (p.plan.modal) modal = true;
    if (p.plan.keyed && !keyedNode) keyedNode = p.plan.keyed(code);
  }
  if (modal) keyedNode = nullptr;

  if (switchStep_ && !list.empty()) {
    switchKey(root, code, pressed);
    return true;
  }

  // A keyed node may be an invisible hit area; it only has to be there.
  if (keyedNode && keyedNode->isRunning() && !worldBox(keyedNode).empty()) {
    if (pressed) hold(code);
    if (input_.touchActive() || !gestures_.empty()) return true;  // a touch is under way
    activate(root, FocusItem{keyedNode}, true, !pressed);
    if (touching_) touchKey_ = code;
    return true;
  }

  if (list.empty() || (!isNav(code) && !isSelect(code))) return false;
  if (!pressed) {
    // A release whose press was never heard (`key 66` in a script): a whole touch.
    if (!inUse_ || !isSelect(code)) return false;
    if (auto item = current(root)) activate(root, *item, true, true);
    return true;
  }
  if (!inUse_) {
    // The first key only brings the highlight; a box's own Enter still works.
    if (isSelect(code) && modal) return false;
    inUse_ = true;
    hold(code);
    current(root);
    return true;
  }
  hold(code);
  auto item = current(root);
  if (isSelect(code)) {
    bool wasTouching = touching_;
    if (item) activate(root, *item, true, false);
    if (touching_ && !wasTouching && !carry_) touchKey_ = code;
    return true;
  }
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

void Focus::update(Node* root, double dt, bool blocked) {
  resetFor(root);
  if (blocked || !root) return;
  holdForBack(dt);
  if (!gestures_.empty()) {
    Gesture g = std::move(gestures_.front());
    gestures_.erase(gestures_.begin());
    std::optional<Vec2> at = g.at();
    if (g.phase == Phase::Ended || at) send(g.phase, at.value_or(touchAt_));
    else if (!touching_) gestures_.clear();
    return;
  }
  // The scan goes on while a piece is in hand: it steps through the places.
  if (switchStep_ && *switchStep_ > 0 && (!touching_ || carry_) && !switchHold_) {
    scanClock_ += dt;
    if (scanClock_ + 1e-9 >= *switchStep_) {
      scanClock_ = 0;
      stepScan(root);
    }
  }
}

std::optional<Rect> Focus::highlightRect(Node* root, Color4& colour, std::optional<Vec2>& cursor) {
  cursor.reset();
  if (!root || !inUse()) return std::nullopt;
  resetFor(root);
  auto item = current(root);
  if (!item) return std::nullopt;
  colour = carry_ ? Color4{60, 220, 90, 255} : Color4{255, 200, 0, 255};
  if (item->use == FocusItem::Use::Pad) {
    Rect area = padArea(*item, root);
    cursor = cursor_ && area.contains(*cursor_) ? *cursor_ : centre(area);
    if (touching_) colour = {60, 220, 90, 255};
    return area;
  }
  if (auto piece = carry_ ? carry_->piece.lock() : nullptr; piece && piece->isRunning()) return worldBox(piece.get());
  return worldBox(item->node);
}

bool Focus::takeChange(Node* root) {
  Color4 colour;
  std::optional<Vec2> cursor;
  auto rect = highlightRect(root, colour, cursor);
  auto same = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->origin == b->origin && a->size == b->size);
  };
  bool changed = !same(rect, drawnRect_) || cursor != drawnCursor_ ||
                 (rect && (colour.r != drawnColour_.r || colour.g != drawnColour_.g));
  drawnRect_ = rect;
  drawnCursor_ = cursor;
  drawnColour_ = colour;
  return changed;
}

namespace {
// A frame of the given thickness just outside r.
void ring(Renderer& r, const Rect& box, float margin, float thick, Color4 colour) {
  float x0 = box.minX() - margin, y0 = box.minY() - margin;
  float x1 = box.maxX() + margin, y1 = box.maxY() + margin;
  auto quad = [](std::vector<Vec2>& t, float a, float b, float c, float d) {
    t.insert(t.end(), {{a, b}, {c, b}, {c, d}, {a, b}, {c, d}, {a, d}});
  };
  std::vector<Vec2> t;
  quad(t, x0 - thick, y0 - thick, x1 + thick, y0);  // bottom
  quad(t, x0 - thick, y1, x1 + thick, y1 + thick);  // top
  quad(t, x0 - thick, y0, x0, y1);                  // left
  quad(t, x1, y0, x1 + thick, y1);                  // right
  r.drawTriangles(t.data(), t.size(), Affine::identity(), colour);
}

// The box a frame reaching `out` past it is drawn round, pulled in where it
// would cross the window's edge: there the frame lies over the item instead.
Rect insideWindow(const Rect& box, float out, const Rect& window) {
  auto fit = [out](float lo, float hi, float wlo, float whi, float& a, float& b) {
    a = std::max(lo, wlo + out);
    b = std::min(hi, whi - out);
    if (b < a) a = lo, b = hi;  // an item smaller than the frame's reach: as it is
  };
  float x0, x1, y0, y1;
  fit(box.minX(), box.maxX(), window.minX(), window.maxX(), x0, x1);
  fit(box.minY(), box.maxY(), window.minY(), window.maxY(), y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Focus::draw(Renderer& r, Node* root) {
  Color4 colour;
  std::optional<Vec2> cursor;
  auto rect = highlightRect(root, colour, cursor);
  if (!rect) return;
  Rect window = windowOf(root);
  // A dark edge either side keeps the bright frame visible on any picture.
  Color4 dark{20, 20, 40, 220};
  if (cursor) {
    // The page gets a thin frame; the pencil's point a bold ring.
    Rect page = insideWindow(*rect, 6, window);
    ring(r, page, 0, 6, dark);
    ring(r, page, 2, 2, colour);
    Rect dot = insideWindow({cursor->x - 12, cursor->y - 12, 24, 24}, 10, window);
    ring(r, dot, 0, 10, dark);
    ring(r, dot, 3, 4, colour);
    return;
  }
  Rect box = insideWindow(*rect, 16, window);
  ring(r, box, 2, 14, dark);
  ring(r, box, 5, 8, colour);
}

}  // namespace eng
