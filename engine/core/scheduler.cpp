/*
 * Adds each frame's dt to the entries of running nodes and calls those whose interval is reached.
 * Removal only marks an entry dead. The outermost update() erases the dead after its loop, so
 * indices stay valid while callbacks add, remove or clear.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

void Scheduler::purge() {
  if (gone_.empty()) return;
  for (auto& e : entries_)
    if (gone_.count(e.target)) e.dead = true;
  gone_.clear();
}

void Scheduler::add(Node* target, const std::string& key, std::function<void(float)> fn, float interval,
                    bool once) {
  remove(target, key);
  entries_.push_back({target, key, std::move(fn), interval < 0 ? 0.0 : interval, 0, once});
}

void Scheduler::remove(Node* target, const std::string& key) {
  purge();
  for (auto& e : entries_)
    if (e.target == target && e.key == key) e.dead = true;
}

void Scheduler::removeTarget(Node* target) {
  purge();
  for (auto& e : entries_)
    if (e.target == target) e.dead = true;
}

void Scheduler::update(double dt) {
  purge();
  ++updating_;
  // Entries added by a callback land past n and wait for the next update.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    purge();  // a callback before this one may have removed nodes
    if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
    entries_[i].elapsed += dt;
    if (entries_[i].elapsed + 1e-7 < entries_[i].interval) continue;
    float since = static_cast<float>(entries_[i].elapsed);
    // Overshoot is dropped: with interval 0.5 and dt 0.3 it fires at 0.6, then counts from 0.
    entries_[i].elapsed = 0;
    if (entries_[i].once) entries_[i].dead = true;
    NodePtr keep = entries_[i].target->weak_from_this().lock();
    // A callback that adds entries may reallocate the vector, so it runs from a copy.
    auto fn = entries_[i].fn;  // the callback may unschedule itself
    fn(since);
  }
  --updating_;
  if (updating_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void Scheduler::clear() {
  gone_.clear();
  for (auto& e : entries_) e.dead = true;
  if (updating_ == 0) entries_.clear();
}

}  // namespace eng
