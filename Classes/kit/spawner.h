#pragma once
// The spawner of an endless game. Every interval, while its owner is in the
// running scene, it asks the screen to make one item (the screen adds it to
// the scene and returns it). Every item has an end, so nothing piles up in a
// game that never stops: either its life action finishes by leaving the
// scene (live), or the spawner's leave rule, asked every frame, takes it out.
// The wait between items is fixed, or asked anew for every item.
// The owner's schedule calls back into the spawner, so a spawner that goes
// away first takes its schedule with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace kit {

class Spawner {
 public:
  using Make = std::function<eng::Node*()>;
  using Rule = std::function<bool(const eng::Node*)>;
  using Wait = std::function<float()>;

  Spawner() = default;
  ~Spawner() { stop(); }
  Spawner(const Spawner&) = delete;
  Spawner& operator=(const Spawner&) = delete;

  // Starts making items every `interval` seconds on the owner's schedule
  // under `key`; the first after one interval. `gone`, when given, is asked
  // for every item each frame: true takes the item out of the scene.
  void start(eng::Node* owner, const std::string& key, float interval, Make make, Rule gone = {});
  // The same with a wait that varies: `wait` is asked for the time before the
  // first item now, and for the time before the next one after each item.
  void start(eng::Node* owner, const std::string& key, Wait wait, Make make, Rule gone = {});
  void stop();

  // The items made that are still in the scene, oldest first.
  std::vector<eng::Node*> items() const;
  size_t count() const { return items().size(); }

 private:
  void begin(eng::Node* owner, const std::string& key, Make make, Rule gone);
  void sweep();
  void makeOne();
  void waitForNext();

  eng::Node* mOwner = nullptr;
  std::weak_ptr<eng::Node> mOwnerAlive;  // expired once the owner is being destroyed
  bool mTracked = false;                 // the owner was shared when started
  std::string mKey;
  Make mMake;
  Rule mGone;
  Wait mWait;
  std::vector<std::weak_ptr<eng::Node>> mItems;
};

// An item's life action followed by its leaving the scene.
void live(eng::Node* item, eng::ActionPtr life);

}  // namespace kit
