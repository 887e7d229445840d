#pragma once
// Timed actions. An action starts when it is run on a node (it reads its
// start values then) and advances by the frame time; its stop hook runs when
// it finishes or when an enclosing sequence passes it, never when it is
// removed early.
#include <memory>
#include <unordered_set>
#include <vector>

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  virtual void start(Node* target);
  // Advances by dt seconds. Returns the time left over once the action has
  // finished (>= 0), or a negative value while it still runs.
  virtual double step(double dt) = 0;
  virtual void stop() {}
  // Total duration in seconds (infinity for endless actions).
  virtual double duration() const = 0;

  bool isDone() const { return done_; }
  // Set when the action is removed before it finished; composites check it
  // so that a step stopping its own action ends the whole chain.
  bool isCancelled() const { return cancelled_; }
  void cancel() { cancelled_ = true; }
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  Node* target_ = nullptr;
  bool done_ = false;
  bool cancelled_ = false;
  int tag_ = -1;
};

using ActionPtr = std::shared_ptr<Action>;

// An action that maps elapsed time to a progress 0..1; the last update is
// exactly 1, a zero duration finishes at its first step.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override { return duration_; }
  double elapsed() const { return elapsed_; }
  virtual void update(float progress) {}

 protected:
  double duration_;
  double elapsed_ = 0;
};

using IntervalPtr = std::shared_ptr<IntervalAction>;

// Zero-duration step that does its work once, when reached.
class InstantAction : public IntervalAction {
 public:
  InstantAction() : IntervalAction(0) {}
  void start(Node* target) override;
  void update(float progress) override;
  virtual void execute() = 0;

 private:
  bool fired_ = false;
};

// Owns every running action, per target, in the order they were run.
class ActionManager {
 public:
  Action* add(Node* target, ActionPtr action);
  void remove(Node* target, Action* action);
  void removeByTag(Node* target, int tag);
  void removeTarget(Node* target);
  // A node going away: its actions are dropped later, in one pass for all
  // the nodes that went in the meantime, so a scene tears down in linear time.
  void forgetTarget(Node* target);
  void update(double dt);
  void clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Node* target;
    ActionPtr action;
    bool dead = false;
  };
  void kill(Entry& e);
  // Drops the actions of the nodes that went; before anything else looks at
  // the entries (a new node may have the address of one that went).
  void purge() {
    if (!gone_.empty()) purgeGone();
  }
  void purgeGone();
  std::vector<Entry> entries_;
  std::unordered_set<Node*> gone_;  // never dereferenced
  int updating_ = 0;
};

}  // namespace eng
