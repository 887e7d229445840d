#pragma once
// The one engine instance: frame loop, running scene and transitions, design
// resolution, and the services every node reaches (actions, scheduler, input,
// audio, textures, files, store, random source, renderer, host methods).
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/core/application.h"
#include "engine/base/events.h"
#include "engine/core/focus.h"
#include "engine/core/input.h"
#include "engine/core/scheduler.h"
#include "engine/scene/services.h"

namespace eng {

class Scene;
class Audio;
class AudioBackend;
class Files;
class Store;
class TextureCache;
class FontCache;
class Renderer;
class HostMethods;
class Words;

struct EngineConfig {
  Size frameSize{1024, 768};
  uint32_t seed = 0;            // 0: seeded from the system
  std::string writableDir;      // "" : the user's data folder
  std::vector<std::string> resourceDirs;  // searched in order
  std::unique_ptr<AudioBackend> audio;    // null: the silent backend
};

// A word from the host for the player (a picture was saved, the player asked
// to leave ...). `kind` says which; `text` carries its detail; `answer`, when
// set, hears the player's yes or no.
struct Notice {
  std::string kind;
  std::string text;
  std::function<void(bool yes)> answer;
};
// Posted by the engine itself, once a run, when a resource could not be
// had from any folder; `text` names the first one.
inline constexpr const char* kNoticeResourcesDamaged = "resources-damaged";

class Engine : public SceneServices {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // The engine is the only implementation of the scene's services.
  static Engine* current() { return static_cast<Engine*>(SceneServices::current()); }

  // --- launch and the loop --------------------------------------------------
  void launch(Application& app);
  Application* application() const { return app_; }
  // One frame: pending scene switch, queued input, actions, scheduled
  // callbacks, then drawing.
  void frame(double dt);
  void setAnimating(bool on) { animating_ = on; }
  bool animating() const { return animating_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }
  void setShowStats(bool on) { showStats_ = on; }
  // Drawing can be turned off for fast headless tests.
  void setDrawing(bool on) {
    if (on && !drawing_) redraw_ = true;
    drawing_ = on;
  }
  // Whether the last frame() drew a new picture. A frame that would show
  // exactly what the one before showed is not composed, and the frame
  // buffer keeps the last picture: the host need not present it again.
  bool frameChanged() const { return frameChanged_; }
  // Whether the next frames can differ from this one without new input:
  // something runs on time (actions, scheduled callbacks, a fade, sounds
  // that end, the switch scan), or waits to be taken in (queued input and
  // notices, a scene switch, pictures decoding, a redraw). While it is
  // false a host may hold its frames until input comes.
  bool waitsForTime();
  double time() const { return time_; }
  uint64_t frameCount() const { return frames_; }

  // --- view and design resolution ------------------------------------------
  bool hasView() const { return viewName_.has_value(); }
  void createView(const std::string& name) { viewName_ = name; }
  void setSurfaceAttributes(const SurfaceAttributes& a) { surface_ = a; }
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size s) { frameSize_ = s; }
  // Exact fit: the whole design area stretched over the frame.
  void setDesignResolution(Size design);
  // Pixels per design unit the frame is composed at, across and down (each
  // 1 to 4): the window follows its screen, headless stays at 1 unless
  // asked. Design units do not change. A change is an event ("scale", with
  // "x" and "y", and "s" the larger of them).
  void setCompositionScale(Vec2 s);
  void setCompositionScale(float s) { setCompositionScale(Vec2{s, s}); }
  Vec2 compositionScale() const;
  // The density of the pictures taken from the pack (1 or 2): set once
  // before the screens load theirs, from the scale the screen needs most.
  void setPictureDensity(int density);
  // The size of the running scene in design units (the frame size until a
  // design resolution is set).
  Size winSize() const override { return design_ ? *design_ : frameSize_; }
  // Frame pixel (origin top left) to design units (origin bottom left).
  Vec2 frameToDesign(Vec2 pixel) const;

  // --- scenes ---------------------------------------------------------------
  void runScene(std::shared_ptr<Scene> scene);
  void replaceScene(std::shared_ptr<Scene> scene);
  // Fades the old scene into `color` in d/2, then the new one out of it.
  void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds, Color3 color);
  Scene* runningScene() const { return running_.get(); }
  bool inTransition() const { return transition_.has_value(); }

  // --- services -------------------------------------------------------------
  ActionManager& actions() { return actions_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  Focus& focus() { return focus_; }
  EventLog& events() { return events_; }
  Random& random() override { return random_; }
  Audio& audio() { return *audio_; }
  Files& files() override { return *files_; }
  Store& store() { return *store_; }
  TextureCache& textures() override { return *textures_; }
  FontCache& fonts() override { return *fonts_; }
  Renderer& renderer() override { return *renderer_; }
  HostMethods& hostMethods() { return *host_; }
  Words& words() { return *words_; }

  // --- language ---------------------------------------------------------------
  // Pictures, sounds and words come from the language folder first (""
  // for the default language); labels are shaped for its script and
  // direction. The pictures kept so far are dropped; scenes made afterwards
  // show the language.
  void setLanguage(const std::string& folder, const std::string& script = "Latn", bool rightToLeft = false);

  // --- notices ----------------------------------------------------------------
  // Posted from any thread; each is handed once to the handler at the start
  // of a frame with a running scene and no transition (so the scene that
  // shows it stays).
  void postNotice(Notice n);
  void setNoticeHandler(std::function<void(const Notice&)> handler) { noticeHandler_ = std::move(handler); }

  // --- what the nodes reach (SceneServices) ---------------------------------
  Action* runAction(Node* n, std::shared_ptr<Action> a) override { return actions_.add(n, std::move(a)); }
  void stopActions(Node* n) override { actions_.removeTarget(n); }
  void stopAction(Node* n, Action* a) override { actions_.remove(n, a); }
  void stopActionsByTag(Node* n, int tag) override { actions_.removeByTag(n, tag); }
  void schedule(Node* n, const std::string& key, std::function<void(float)> fn, float interval, bool once) override {
    scheduler_.add(n, key, std::move(fn), interval, once);
  }
  void unschedule(Node* n, const std::string& key) override { scheduler_.remove(n, key); }
  void unscheduleAll(Node* n) override { scheduler_.removeTarget(n); }
  void addTouchListener(Node* n, std::shared_ptr<TouchListener> l) override { input_.addTouchListener(n, std::move(l)); }
  void addKeyListener(Node* n, std::shared_ptr<KeyListener> l) override { input_.addKeyListener(n, std::move(l)); }
  void forget(Node* n) override;

  // Draws the current frame into the frame buffer (the host presents it).
  void drawFrame();

 private:
  void switchPending();
  void endTransition();
  void deliverNotices();

  struct Pending {
    std::shared_ptr<Scene> scene;
    double fade = 0;
    Color3 color;
  };
  struct Transition {
    std::shared_ptr<Scene> outgoing;
    double duration;
    double elapsed;
    Color3 color;
  };

  Application* app_ = nullptr;
  Size frameSize_;
  std::optional<Size> design_;
  std::optional<std::string> viewName_;
  SurfaceAttributes surface_;
  double frameInterval_ = 1.0 / 60.0;
  bool showStats_ = false;
  bool animating_ = true;
  bool drawing_ = true;
  bool redraw_ = true;  // draw the next frame whatever changed
  bool frameChanged_ = false;
  double time_ = 0;
  uint64_t frames_ = 0;

  std::shared_ptr<Scene> running_;
  std::optional<Pending> pending_;
  std::optional<Transition> transition_;

  EventLog events_;
  ActionManager actions_;
  Scheduler scheduler_;
  Input input_;
  Focus focus_{input_};
  Random random_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<HostMethods> host_;
  std::unique_ptr<Words> words_;

  bool damageNoticed_ = false;
  std::mutex noticesMutex_;
  std::vector<Notice> notices_;
  std::function<void(const Notice&)> noticeHandler_;
};

}  // namespace eng
