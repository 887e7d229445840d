// The touches focus makes up: a tap, a piece carried from place to place,
// a stroke across a flying object, a pencil's dab; one event a frame,
// through the same touch queue a finger uses.
#include "engine/core/focus.h"

#include <cmath>

#include "engine/core/focus_key_kinds.h"
#include "engine/core/focus_order.h"
#include "engine/core/focus_reach.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"

namespace eng {
using namespace focus;
namespace {
constexpr int kTravelFrames = 12;     // a carried piece takes 0.2 s from place to place
constexpr int kSwipeFrames = 8;
constexpr float kSwipeRun = 140;      // a stroke starts this far left of the object
constexpr int kScribbleFrames = 12;
constexpr float kScribbleRadius = 28;
}  // namespace

void Focus::send(Phase phase, Vec2 at) {
  TouchPhase p = phase == Phase::Began ? TouchPhase::Began : phase == Phase::Moved ? TouchPhase::Moved : TouchPhase::Ended;
  input_.queueTouch(p, at, true);
  touchAt_ = at;
  touching_ = phase != Phase::Ended;
}

// One synthesised touch event a frame; false when none is waiting.
bool Focus::playGesture() {
  if (gestures_.empty()) return false;
  Gesture g = std::move(gestures_.front());
  gestures_.erase(gestures_.begin());
  std::optional<Vec2> at = g.at();
  if (g.phase == Phase::Ended || at) send(g.phase, at.value_or(touchAt_));
  else if (!touching_) gestures_.clear();
  return true;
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
  else next = nearestToward(centres, carry_->at, direction(code), at);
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
      // A switch cannot steer: it aims in two sweeps and dabs at the end.
      if (switchStep_) {
        aimPencil(area);
        if (aim_) return;
      }
      // A round dab where the pencil is; by keys, the pencil then moves on
      // across the page for the next one.
      Vec2 c = *cursor_;
      send(Phase::Began, c + Vec2{kScribbleRadius, 0});
      for (int i = 1; i <= kScribbleFrames; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kScribbleFrames;
        Vec2 p = c + Vec2{kScribbleRadius * std::cos(a), kScribbleRadius * std::sin(a)};
        gestures_.push_back({Phase::Moved, [p] { return std::optional<Vec2>(p); }});
      }
      gestures_.push_back({Phase::Ended, [] { return std::nullopt; }});
      if (switchStep_) return;
      Vec2 next = c + Vec2{area.size.width / 4, 0};
      if (next.x > area.maxX()) next = {area.minX() + area.size.width / 8, c.y - area.size.height / 4};
      if (next.y < area.minY()) next.y = area.maxY() - area.size.height / 8;
      cursor_ = next;
      return;
    }
  }
}

}  // namespace eng
