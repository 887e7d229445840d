#pragma once
// Per-node timed callbacks, run in scheduling order while their node is in
// the running scene.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
 public:
  void add(Node* target, const std::string& key, std::function<void(float)> fn, float interval, bool once);
  void remove(Node* target, const std::string& key);
  void removeTarget(Node* target);
  void update(double dt);
  void clear();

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
  std::vector<Entry> entries_;
  int updating_ = 0;
};

}  // namespace eng
