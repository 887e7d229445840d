#include "engine/core/input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/node.h"

namespace eng {

void Input::addTouchListener(Node* node, std::shared_ptr<TouchListener> l) {
  ++node->listenerCount_;
  touch_.push_back({node, std::move(l)});
}

void Input::addKeyListener(Node* node, std::shared_ptr<KeyListener> l) {
  ++node->listenerCount_;
  keys_.push_back({node, std::move(l)});
}

void Input::removeNode(Node* node) {
  if (node->listenerCount_ == 0) return;
  node->listenerCount_ = 0;
  std::erase_if(touch_, [&](const TouchEntry& e) { return e.node == node; });
  std::erase_if(keys_, [&](const KeyEntry& e) { return e.node == node; });
}

void Input::queueTouch(TouchPhase phase, Vec2 location, bool synthetic) {
  queue_.push_back({false, phase, location, 0, synthetic});
}

void Input::queueKey(int code) { queue_.push_back({true, TouchPhase::Ended, {}, code}); }

void Input::queueKeyPress(int code) { queue_.push_back({true, TouchPhase::Began, {}, code}); }

void Input::deliver(Node* root, bool blocked) {
  // The filter may queue touches while it hears a key; they land in this
  // same frame, after what was queued before them.
  for (int pass = 0; pass < 8 && !queue_.empty(); ++pass) {
    auto pending = std::move(queue_);
    queue_.clear();
    for (auto& q : pending) {
      if (blocked || !root) {
        if (q.isKey && root && keyFilter_) keyFilter_(root, q.code, q.phase == TouchPhase::Began, true);
        // Dropped, but a finger that lifts meanwhile is up: the next touch
        // after the transition must not find the old one still down.
        if (!q.isKey && q.phase != TouchPhase::Moved && q.phase != TouchPhase::Began) {
          active_ = false;
          claimers_.clear();
        }
        continue;
      }
      bool pressed = q.phase == TouchPhase::Began;
      if (q.isKey) {
        if (keyFilter_ && keyFilter_(root, q.code, pressed, false)) continue;
        if (!pressed) dispatchKey(root, q.code);
        continue;
      }
      if (pressed && !q.synthetic && !active_ && pointerWatcher_) pointerWatcher_();
      dispatchTouch(root, q.phase, q.location);
    }
  }
}

// Root first; empty when n is not in root's tree.
std::vector<Node*> Input::pathFrom(Node* root, Node* n) {
  std::vector<Node*> path;
  for (Node* at = n; at; at = at->parent()) {
    path.push_back(at);
    if (at == root) {
      std::reverse(path.begin(), path.end());
      return path;
    }
  }
  return {};
}

// Drawing order: a node's children with negative z, the node, then the
// rest; siblings by z, then by the order they were added.
bool Input::drawnAfter(const std::vector<Node*>& a, const std::vector<Node*>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return false;  // the same node
  if (i == a.size()) return b[i]->z_ < 0;            // a holds b
  if (i == b.size()) return a[i]->z_ >= 0;           // b holds a
  const Node *x = a[i], *y = b[i];
  return x->z_ != y->z_ ? x->z_ > y->z_ : x->arrival_ > y->arrival_;
}

template <class Entry>
std::vector<Entry> Input::topFirst(Node* root, const std::vector<Entry>& entries) {
  std::unordered_map<Node*, std::vector<Node*>> paths;
  std::vector<std::pair<const std::vector<Node*>*, Entry>> asked;
  for (auto& e : entries) {
    auto it = paths.find(e.node);
    if (it == paths.end()) it = paths.emplace(e.node, pathFrom(root, e.node)).first;
    if (!it->second.empty()) asked.push_back({&it->second, e});
  }
  std::stable_sort(asked.begin(), asked.end(), [](auto& x, auto& y) { return drawnAfter(*x.first, *y.first); });
  std::vector<Entry> out;
  out.reserve(asked.size());
  for (auto& [path, e] : asked) out.push_back(e);
  return out;
}

void Input::dispatchTouch(Node* root, TouchPhase phase, Vec2 location) {
  if (phase == TouchPhase::Began) {
    if (active_) return;  // one touch at a time
    current_ = {location, location, location};
    active_ = true;
    claimers_.clear();
    for (auto& e : topFirst(root, touch_)) {
      if (!e.listener->enabled || !e.node->isRunning() || !e.listener->onBegan) continue;
      NodePtr keep = e.node->weak_from_this().lock();
      auto listener = e.listener;
      if (listener->onBegan(current_)) {
        claimers_.push_back(listener);
        if (listener->swallow) break;
      }
    }
    return;
  }
  if (!active_) return;
  current_.previousLocation = current_.location;
  current_.location = location;
  if (phase != TouchPhase::Moved) active_ = false;
  auto claimers = claimers_;
  if (!active_) claimers_.clear();
  for (auto& w : claimers) {
    auto l = w.lock();
    if (!l) continue;
    // The node may have left the scene since it claimed the touch.
    bool alive = std::any_of(touch_.begin(), touch_.end(), [&](const TouchEntry& e) {
      return e.listener == l && e.node->isRunning();
    });
    if (!alive || !l->enabled) continue;
    if (phase == TouchPhase::Moved && l->onMoved) l->onMoved(current_);
    else if (phase == TouchPhase::Ended && l->onEnded) l->onEnded(current_);
    else if (phase == TouchPhase::Cancelled && l->onCancelled) l->onCancelled(current_);
  }
}

void Input::dispatchKey(Node* root, int code) {
  for (auto& e : topFirst(root, keys_)) {
    if (!e.listener->enabled || !e.node->isRunning() || !e.listener->onReleased) continue;
    NodePtr keep = e.node->weak_from_this().lock();
    e.listener->onReleased(code);
    if (e.listener->swallow) break;
  }
}

}  // namespace eng
