#pragma once
// The services a node reaches while an engine runs, as the scene sees them:
// its actions, schedules and listeners, and what sprites, labels and
// particles load and draw with. The engine (core/) implements this, so the
// scene never includes what is built on top of it.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace eng {

class Action;
class Node;
class Files;
class FontCache;
class Random;
class Renderer;
class TextureCache;
struct KeyListener;
struct TouchListener;

class SceneServices {
 public:
  // The running engine's services; null while no engine exists.
  static SceneServices* current();

  // --- a node's actions, schedules and listeners ----------------------------
  virtual Action* runAction(Node* n, std::shared_ptr<Action> a) = 0;
  virtual void stopActions(Node* n) = 0;
  virtual void stopAction(Node* n, Action* a) = 0;
  virtual void stopActionsByTag(Node* n, int tag) = 0;
  virtual void schedule(Node* n, const std::string& key, std::function<void(float)> fn, float interval,
                        bool once) = 0;
  virtual void unschedule(Node* n, const std::string& key) = 0;
  virtual void unscheduleAll(Node* n) = 0;
  virtual void addTouchListener(Node* n, std::shared_ptr<TouchListener> l) = 0;
  virtual void addKeyListener(Node* n, std::shared_ptr<KeyListener> l) = 0;
  // A node going away leaves all of them.
  virtual void forget(Node* n) = 0;

  // --- what nodes load and draw with ------------------------------------------
  virtual Size winSize() const = 0;
  virtual TextureCache& textures() = 0;
  virtual FontCache& fonts() = 0;
  virtual Files& files() = 0;
  virtual Random& random() = 0;
  virtual Renderer& renderer() = 0;

 protected:
  ~SceneServices() = default;
  // The engine makes itself current while it exists (and while it tears down).
  static void setCurrent(SceneServices* s);
};

}  // namespace eng
