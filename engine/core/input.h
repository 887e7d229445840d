#pragma once
// Single-touch and key dispatch. Listeners hang on nodes; the listener of the
// node drawn on top is asked first (a parent after the children drawn over
// it); the listeners of one node are asked in the order they were added. A
// listener claims a touch by accepting its
// began event; moved and ended go to the claimers only, and a swallowing
// claimer hides the touch from the listeners below. Key presses go only to
// the key filter (the focus highlight); releases go to the filter first and,
// unless it took them, to the listeners.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/listeners.h"

namespace eng {

class Node;


enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Input {
 public:
  void addTouchListener(Node* node, std::shared_ptr<TouchListener> l);
  void addKeyListener(Node* node, std::shared_ptr<KeyListener> l);
  void removeNode(Node* node);

  // Queued by the host; delivered at the start of the next frame. A
  // synthetic touch is one the focus made from a key: it keeps the highlight.
  void queueTouch(TouchPhase phase, Vec2 location, bool synthetic = false);
  void queueKey(int code);       // released
  void queueKeyPress(int code);  // pressed (auto-repeats included)
  // Delivers the queue to the listeners under `root` (or drops it, when
  // input is blocked during a transition). What the filter queues while it
  // hears a key is delivered in the same pass.
  void deliver(Node* root, bool blocked);
  // Hears every key first; `blocked` while input is dropped (it may only
  // take note). True when it took the key.
  using KeyFilter = std::function<bool(Node* root, int code, bool pressed, bool blocked)>;
  void setKeyFilter(KeyFilter f) { keyFilter_ = std::move(f); }
  // Told when a touch that no key made begins.
  void setPointerWatcher(std::function<void()> f) { pointerWatcher_ = std::move(f); }
  bool touchActive() const { return active_; }
  bool queued() const { return !queue_.empty(); }
  // Where the finger is while a touch is active.
  Vec2 touchLocation() const { return current_.location; }

 private:
  struct TouchEntry { Node* node; std::shared_ptr<TouchListener> listener; };
  struct KeyEntry { Node* node; std::shared_ptr<KeyListener> listener; };
  struct Queued {
    bool isKey;
    TouchPhase phase;  // keys: Began pressed, Ended released
    Vec2 location;
    int code;
    bool synthetic = false;
  };

  void dispatchTouch(Node* root, TouchPhase phase, Vec2 location);
  void dispatchKey(Node* root, int code);
  // The entries whose nodes are under root, the node drawn on top first,
  // one node's entries in the order they were added. Found from each
  // listener's path to the root, not by walking the tree: a flood of taps
  // on a screen that grows with every tap stays linear.
  template <class Entry>
  static std::vector<Entry> topFirst(Node* root, const std::vector<Entry>& entries);
  static std::vector<Node*> pathFrom(Node* root, Node* n);
  static bool drawnAfter(const std::vector<Node*>& a, const std::vector<Node*>& b);

  std::vector<TouchEntry> touch_;
  std::vector<KeyEntry> keys_;
  std::vector<Queued> queue_;
  std::vector<std::weak_ptr<TouchListener>> claimers_;
  Touch current_;
  bool active_ = false;
  KeyFilter keyFilter_;
  std::function<void()> pointerWatcher_;
};

}  // namespace eng
