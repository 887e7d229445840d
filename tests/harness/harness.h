#pragma once
// In-process driver for tests: the same engine and game code as the real
// program, without a window or a sound device. Launch at a frame size with a
// temporary writable folder and a fixed seed, then touch, press keys, advance
// time and look at nodes, sounds, host calls and files.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/all.h"

namespace harness {

struct Options {
  eng::Size frame{1024, 768};
  uint32_t seed = 1;
  bool draw = false;  // render every frame (tests that read pixels turn it on)
  std::vector<std::string> resourceDirs;  // searched before the pack
  bool pack = true;                       // false: resourceDirs alone
};

inline Options atFrame(eng::Size frame) {
  Options o;
  o.frame = frame;
  return o;
}

class Harness {
 public:
  explicit Harness(Options options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  eng::Engine& engine() { return *engine_; }
  // Launches an application object (the engine calls its launch callback).
  void launch(std::unique_ptr<eng::Application> app);
  eng::Application* app() { return app_.get(); }

  // Time: one frame is 1/60 s.
  void frame();
  void frames(int n);
  void advance(double seconds);

  // Input at window coordinates (design units, origin bottom left), through
  // the engine's driver: each command is delivered and then one frame runs.
  void down(float x, float y);
  void move(float x, float y);
  void up(float x, float y);
  void tap(float x, float y);
  void tapNode(const eng::Node* node);  // at the centre of its box, in window space
  void drag(float x1, float y1, float x2, float y2, double seconds);
  void key(int code);       // released only
  void stroke(int code);    // pressed and released, one keystroke
  void keyDown(int code);
  void keyUp(int code);
  void back() { key(eng::kKeyBack); }
  void background();
  void foreground();

  // The running scene and its screen (the scene's first child).
  eng::Scene* scene() const;
  std::string sceneName() const;
  template <class T>
  T* screen() const {
    auto* s = scene();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<T*>(s->children().front().get());
  }

  // Look-ups in the running scene (depth first, drawing order).
  std::vector<eng::Node*> findAll(const std::function<bool(eng::Node*)>& pred) const;
  eng::Node* findByTag(int tag) const;
  eng::Sprite* findByPicture(const std::string& picture) const;
  std::vector<eng::Sprite*> spritesWithPicture(const std::string& picture) const;
  template <class T>
  std::vector<T*> findType() const {
    std::vector<T*> out;
    for (auto* n : findAll([](eng::Node* n) { return dynamic_cast<T*>(n) != nullptr; }))
      out.push_back(static_cast<T*>(n));
    return out;
  }
  // Centre of a node's box in window space.
  eng::Vec2 windowCentre(const eng::Node* node) const;

  // What was observed since launch (or the last clear).
  std::vector<eng::Event> events(const std::string& ev = "") const;
  std::vector<std::string> effectsPlayed() const;   // effect file names in order
  std::vector<std::string> hostCalls() const;       // host method names in order
  std::vector<std::string> scenesShown() const;     // screen class names in order
  void clearEvents();

  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::Driver> driver_;
  std::unique_ptr<eng::Application> app_;
};

}  // namespace harness
