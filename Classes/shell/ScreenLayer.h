#pragma once
// The frame every screen is built on: how a scene is created, the order of
// set-up (settings panel, content, squeeze on wide screens, listeners), the
// touch point in layer space, the back key and the shared helpers.
#include <memory>
#include <string>

#include "engine/all.h"
#include "kit/instructions.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "shell/Globals.h"

class SettingPanel;

class ScreenLayer : public eng::Layer {
 public:
  // A new scene holding one new, set-up layer of the screen class T.
  template <class T>
  static std::shared_ptr<eng::Scene> makeScene(const char* className) {
    auto scene = eng::Scene::create(className);
    auto layer = std::make_shared<T>();
    layer->setUp();
    scene->addChild(layer);
    return scene;
  }

  void setTouchOn();
  void setTouchOff();

 protected:
  explicit ScreenLayer(bool withSettingPanel) : mWithPanel(withSettingPanel) {}

  // --- set-up, in the frame's order -----------------------------------------
  void setUp();
  virtual void beforePanel() {}        // the few screens that act before the panel
  virtual void build() = 0;            // the screen's content
  virtual void afterSqueeze() {}       // between the squeeze and the listeners
  virtual bool squeezeLast() const { return false; }  // squeeze after the listeners

  // --- callbacks, with touch points in the layer's own space ----------------
  // (so they compare directly with the layout, also while squeezed)
  virtual bool onTouchBegan(eng::Vec2 p) { return true; }
  virtual void onTouchMoved(eng::Vec2 p, eng::Vec2 from) {}
  virtual void onTouchEnded(eng::Vec2 p) {}
  // The standard back key: stop all effects and the music, tap sound, and
  // replace the scene at once with the parent screen.
  virtual void onKeyReleased(int code);
  virtual std::shared_ptr<eng::Scene> parentScene() { return nullptr; }

  // --- helpers ------------------------------------------------------------
  static eng::Engine& engine() { return *eng::Engine::current(); }
  static eng::Audio& audio() { return engine().audio(); }
  static float W() { return engine().winSize().width; }
  static float H() { return engine().winSize().height; }
  static float factorX() { return W() / (W() < H() ? 768.0f : 1024.0f); }
  static float factorY() { return H() / (W() > H() ? 768.0f : 1024.0f); }
  static void playTap() { audio().playEffect("btn_tap.mp3"); }
  // Replaces the running scene through a fade via white.
  static void fadeToScene(std::shared_ptr<eng::Scene> scene, double seconds) {
    if (scene) engine().replaceScene(std::move(scene), seconds, eng::Color3::white());
  }
  static void replaceNow(std::shared_ptr<eng::Scene> scene) {
    if (scene) engine().replaceScene(std::move(scene));
  }
  // A sprite added to this layer at a position and z-order.
  eng::Sprite* addSprite(const std::string& picture, eng::Vec2 pos, int z = 0);
  // A full-screen picture: centred and stretched by the screen factors.
  eng::Sprite* addBackground(const std::string& picture, int z = 0);
  void stretch(eng::Node* node) const { node->setScale(factorX(), factorY()); }
  // Whether the layer-space point lies in the node's box.
  static bool hit(const eng::Node* node, eng::Vec2 p) { return node && node->boundingBox().contains(p); }
  static bool busy(const eng::Node* node) { return mark::busy(node); }

  SettingPanel* mSettingPanel = nullptr;
  std::shared_ptr<eng::TouchListener> mTouchListener;

 private:
  void squeezeIfWide();
  void addListeners();
  bool mWithPanel;
};
