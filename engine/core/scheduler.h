#pragma once
// Per-node timed callbacks, run in scheduling order while their node is in
// the running scene.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Node;

class Scheduler {
 public:
  void add(Node* target, const std::string& key, std::function<void(float)> fn, float interval, bool once);
  void remove(Node* target, const std::string& key);
  void removeTarget(Node* target);
  // A node going away: its callbacks are dropped later, in one pass for all
  // the nodes that went in the meantime.
  void forgetTarget(Node* target) { gone_.insert(target); }
  void update(double dt);
  void clear();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Node* target;
    std::string key;
    std::function<void(float)> fn;
    double interval;
    double elapsed = 0;
    bool once;
    bool dead = false;
  };
  // Before anything looks at the entries: a new node may have the address
  // of one that went.
  void purge();
  std::vector<Entry> entries_;
  std::unordered_set<Node*> gone_;  // never dereferenced
  int updating_ = 0;
};

}  // namespace eng
