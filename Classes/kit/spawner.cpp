/*
 * Runs item making on the owner's schedule under two keys: the caller's key makes items, and the
 * same key with ".sweep" tidies them. Items are held weakly, so the spawner does not keep them
 * alive. After begin, either a fixed interval or a chain of one-shot waits drives makeOne.
 */
#include "kit/spawner.h"

#include <algorithm>

using namespace eng;

namespace kit {

void Spawner::begin(Node* owner, const std::string& key, Make make, Rule gone) {
  // Drops the schedule of an earlier run first; its items stay in the list and come under the new
  // rule.
  stop();
  mOwner = owner;
  mOwnerAlive = owner->weak_from_this();
  // weak_from_this is empty for an owner no shared_ptr holds; expiry then says nothing, so stop
  // must not rely on it.
  mTracked = !mOwnerAlive.expired();
  mKey = key;
  mMake = std::move(make);
  mGone = std::move(gone);
  owner->schedule(mKey + ".sweep", [this](float) { sweep(); });
}

void Spawner::start(Node* owner, const std::string& key, float interval, Make make, Rule gone) {
  begin(owner, key, std::move(make), std::move(gone));
  mWait = nullptr;
  owner->schedule(mKey, [this](float) { makeOne(); }, interval);
}

void Spawner::start(Node* owner, const std::string& key, Wait wait, Make make, Rule gone) {
  begin(owner, key, std::move(make), std::move(gone));
  mWait = std::move(wait);
  waitForNext();
}

void Spawner::makeOne() {
  if (Node* item = mMake ? mMake() : nullptr) mItems.push_back(item->weak_from_this());
}

void Spawner::waitForNext() {
  float wait = mWait ? mWait() : 0;
  mOwner->scheduleOnce(mKey, [this](float) {
    makeOne();
    if (mOwner) waitForNext();  // unless the item's making stopped the spawner
  }, wait);
}

void Spawner::stop() {
  // An owner on its way out takes its schedule with it.
  if (mOwner && (!mTracked || !mOwnerAlive.expired())) {
    mOwner->unschedule(mKey);
    mOwner->unschedule(mKey + ".sweep");
  }
  mOwner = nullptr;
}

void Spawner::sweep() {
  // Items that left by themselves are forgotten; the rule takes out the rest.
  std::erase_if(mItems, [](const std::weak_ptr<Node>& w) { return w.expired() || !w.lock()->parent(); });
  if (!mGone) return;
  // Strong references collected first keep each node alive through its removal, and the walk over
  // mItems is finished before the scene changes.
  std::vector<std::shared_ptr<Node>> out;
  for (auto& w : mItems)
    if (auto n = w.lock(); n && mGone(n.get())) out.push_back(n);
  for (auto& n : out) n->removeFromParent();
}

std::vector<Node*> Spawner::items() const {
  std::vector<Node*> out;
  for (auto& w : mItems)
    if (auto n = w.lock(); n && n->parent()) out.push_back(n.get());
  return out;
}

void live(Node* item, ActionPtr life) { item->runAction(sequence(std::move(life), removeSelf())); }

}  // namespace kit
