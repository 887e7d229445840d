#include "engine/action/action.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {
namespace {
// Frame times are summed in double; this keeps 24 frames of 1/60 s equal to
// 0.4 s instead of one frame short.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
  cancelled_ = false;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

double IntervalAction::step(double dt) {
  elapsed_ += dt;
  bool finished = elapsed_ >= duration_ - kTimeEpsilon;
  update(finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
  if (!finished) return -1;
  done_ = true;
  return std::max(0.0, elapsed_ - duration_);
}

void InstantAction::start(Node* target) {
  IntervalAction::start(target);
  fired_ = false;
}

void InstantAction::update(float) {
  if (fired_) return;
  fired_ = true;
  execute();
}

Action* ActionManager::add(Node* target, ActionPtr action) {
  purge();
  Action* raw = action.get();
  entries_.push_back({target, std::move(action)});
  ++target->actionCount_;
  raw->start(target);
  return raw;
}

void ActionManager::kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  --e.target->actionCount_;
}

void ActionManager::forgetTarget(Node* target) {
  if (target->actionCount_ > 0) gone_.insert(target);
}

void ActionManager::purgeGone() {
  for (auto& e : entries_)
    if (!e.dead && gone_.count(e.target)) {
      e.action->cancel();
      e.dead = true;  // the node is gone: no count to keep
    }
  gone_.clear();
}

void ActionManager::remove(Node* target, Action* action) {
  purge();
  for (auto& e : entries_)
    if (!e.dead && e.target == target && e.action.get() == action) {
      e.action->cancel();
      kill(e);
    }
}

void ActionManager::removeByTag(Node* target, int tag) {
  purge();
  for (auto& e : entries_)
    if (!e.dead && e.target == target && e.action->tag() == tag) {
      e.action->cancel();
      kill(e);
      return;
    }
}

void ActionManager::removeTarget(Node* target) {
  purge();
  if (target->actionCount_ == 0) return;
  for (auto& e : entries_)
    if (!e.dead && e.target == target) {
      e.action->cancel();
      kill(e);
    }
}

void ActionManager::update(double dt) {
  purge();
  ++updating_;
  // Actions run from inside this loop start advancing next frame.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    purge();  // a step before this one may have removed nodes
    if (entries_[i].dead) continue;
    Node* target = entries_[i].target;
    if (!target->isRunning()) continue;
    // Keep the node and the action alive while the action runs: it may remove
    // the node or stop itself.
    NodePtr keepNode = target->weak_from_this().lock();
    ActionPtr keepAction = entries_[i].action;
    double rest = keepAction->step(dt);
    if (entries_[i].dead) continue;  // stopped from inside its own step
    if (rest >= 0 || keepAction->isDone()) {
      kill(entries_[i]);
      keepAction->stop();
    }
  }
  --updating_;
  if (updating_ == 0)
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void ActionManager::clear() {
  purge();
  for (auto& e : entries_) kill(e);
  if (updating_ == 0) entries_.clear();
}

}  // namespace eng
