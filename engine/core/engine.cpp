/*
 * Runs the game's loop and owns the services that scenes and nodes reach. A scene switch or notice
 * is only queued when asked for, then taken up at a set point in frame(), so scenes change between
 * updates and not in the middle of one. Each frame advances time, switches scenes, hands out
 * notices, feeds focus and input, steps actions, scheduled callbacks and audio, and draws only if
 * something changed. Code that alters the picture by a route the nodes don't report sets redraw_
 * to force that drawing.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/host_methods.h"
#include "engine/platform/store.h"
#include "engine/platform/words.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {
uint32_t systemSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         std::random_device{}();
}
}  // namespace

// Files comes before the store, audio, textures, fonts and words, which are all built from it. The
// engine makes itself current first, so services are reachable through SceneServices from then on.
Engine::Engine(EngineConfig config)
    : frameSize_(config.frameSize), random_(config.seed ? config.seed : systemSeed()) {
  setCurrent(this);
  events_.setClock([this] { return time_; });
  files_ = std::make_unique<Files>(config.resourceDirs, config.writableDir, events_);
  store_ = std::make_unique<Store>(files_->writablePath("playdesk.store"), events_);
  audio_ = std::make_unique<Audio>(std::move(config.audio), *files_, events_);
  textures_ = std::make_unique<TextureCache>(*files_);
  fonts_ = std::make_unique<FontCache>(*files_);
  renderer_ = std::make_unique<Renderer>();
  host_ = std::make_unique<HostMethods>(events_);
  // A blocked key returns false here without reaching focus_.key(); focus only notes it, so that a
  // later release is not taken for a whole touch.
  input_.setKeyFilter([this](Node* root, int code, bool pressed, bool blocked) {
    if (blocked) focus_.keyDropped(code, pressed);
    return !blocked && focus_.key(root, code, pressed);
  });
  input_.setPointerWatcher([this] { focus_.pointerUsed(); });
  words_ = std::make_unique<Words>(*files_);
  words_->reload();
}

// The folder changes before the words reload, because they are read through files_.
void Engine::setLanguage(const std::string& folder, const std::string& script, bool rightToLeft) {
  files_->setLanguage(folder);
  textures_->clear();
  fonts_->setShaping(script, rightToLeft);
  words_->reload();
  redraw_ = true;
}

Engine::~Engine() {
  // While a second engine exists (tests replace one harness with another),
  // our nodes must unregister from our services, not the other one's.
  SceneServices* outer = SceneServices::current();
  setCurrent(this);
  // Scenes go first: their nodes unregister from the services below.
  pending_.reset();
  transition_.reset();
  if (running_) running_->onExit();
  running_.reset();
  actions_.clear();
  scheduler_.clear();
  renderer_.reset();
  textures_.reset();
  // If this engine was the current one, null is left behind rather than a pointer to a destroyed
  // object.
  setCurrent(outer == this ? nullptr : outer);
}

void Engine::forget(Node* n) {
  actions_.forgetTarget(n);
  scheduler_.forgetTarget(n);
  input_.removeNode(n);
  focus_.forget(n);
}

void Engine::launch(Application& app) {
  app_ = &app;
  app.initSurfaceAttributes();
  if (!app.onLaunched()) warn("the application reported a failed launch");
}

void Engine::setDesignResolution(Size design) {
  if (design.width <= 0 || design.height <= 0) {
    warn("ignored an empty design resolution");
    return;
  }
  design_ = design;
  redraw_ = true;
  renderer_->setFrameBufferSize(static_cast<int>(design.width), static_cast<int>(design.height));
}

void Engine::setCompositionScale(Vec2 s) {
  // The scale is read back from the renderer, not taken from the argument, so a request that
  // leaves it as it was emits no event.
  Vec2 before = renderer_->scale();
  renderer_->setScale(s);
  Vec2 now = renderer_->scale();
  if (now == before) return;
  redraw_ = true;
  events_.emit("scale", {{"s", double(std::max(now.x, now.y))}, {"x", double(now.x)}, {"y", double(now.y)}});
}

Vec2 Engine::compositionScale() const { return renderer_->scale(); }

void Engine::setPictureDensity(int density) { textures_->setDensity(density); }

// Flips y as well as scaling: with a 2048x1536 frame and a 1024x768 design, pixel (2048, 0)
// becomes (1024, 768). An empty frame side uses a factor of 1 to avoid dividing by zero.
Vec2 Engine::frameToDesign(Vec2 pixel) const {
  Size w = winSize();
  float sx = frameSize_.width > 0 ? w.width / frameSize_.width : 1;
  float sy = frameSize_.height > 0 ? w.height / frameSize_.height : 1;
  return {pixel.x * sx, (frameSize_.height - pixel.y) * sy};
}

// The first scene enters at once; with one already running, the call becomes a queued replacement.
void Engine::runScene(std::shared_ptr<Scene> scene) {
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  running_ = std::move(scene);
  if (!running_) return;
  events_.emit("scene", {{"name", running_->name()}});
  redraw_ = true;
  running_->onEnter();
}

void Engine::replaceScene(std::shared_ptr<Scene> scene) {
  // There is one slot, so a second request before the next frame displaces the first.
  if (scene) pending_ = Pending{std::move(scene), 0, {}};
}

void Engine::replaceScene(std::shared_ptr<Scene> scene, double fade, Color3 color) {
  if (scene) pending_ = Pending{std::move(scene), fade, color};
}

void Engine::switchPending() {
  if (!pending_) return;
  // The slot is emptied before any scene callback runs, so a replaceScene() made from onEnter() or
  // onExit() is kept for the next frame.
  Pending p = std::move(*pending_);
  pending_.reset();
  // Ending a fade still under way gives its outgoing scene its onExit() before a new transition
  // takes its place.
  if (transition_) endTransition();
  std::shared_ptr<Scene> old = std::move(running_);
  running_ = std::move(p.scene);
  redraw_ = true;
  events_.emit("scene", {{"name", running_->name()}});
  if (p.fade > 0 && old) {
    // During a fade both scenes are alive; the old one hears onExit() only in endTransition().
    transition_ = Transition{std::move(old), p.fade, 0, p.color};
    running_->onEnter();
    return;
  }
  if (old) old->onExit();
  old.reset();  // the replaced scene and everything on it go now
  running_->onEnter();
}

void Engine::endTransition() {
  auto t = std::move(*transition_);
  transition_.reset();
  redraw_ = true;  // the new scene without the veil
  if (t.outgoing) t.outgoing->onExit();
}

void Engine::frame(double dt) {
  frameChanged_ = false;
  if (!animating_) return;
  textures_->collect();  // pictures decoded since the last frame
  time_ += dt;
  ++frames_;
  switchPending();
  if (transition_) {
    transition_->elapsed += dt;
    // The tolerance absorbs rounding when many small steps are summed, which could otherwise cost
    // one more frame.
    if (transition_->elapsed >= transition_->duration - 1e-9) endTransition();
  }
  // A damaged pack is said once on screen too, where a player sees it: the
  // warnings on stderr reach nobody on a desktop.
  if (!damageNoticed_ && !files_->damaged().empty()) {
    damageNoticed_ = true;
    postNotice({kNoticeResourcesDamaged, files_->damaged().front(), nullptr});
  }
  deliverNotices();
  focus_.update(running_.get(), dt, transition_.has_value());
  input_.deliver(running_.get(), transition_.has_value());
  actions_.update(dt);
  scheduler_.update(dt);
  audio_->update(time_);
  if (!drawing_) return;
  // Commands queued outside a frame (a render target drawn into from a
  // touch) run with the next drawn one.
  bool changed = Node::takeChange();
  // Focus is asked even when a node has already changed, so its change is used up by this drawing
  // and does not cause another.
  if (!transition_ && focus_.takeChange(running_.get())) changed = true;
  if (changed || redraw_ || transition_ || renderer_->queued() > 0) {
    // Cleared before drawing, so a redraw asked for meanwhile survives to the next frame.
    redraw_ = false;
    drawFrame();
    frameChanged_ = true;
  }
}

bool Engine::waitsForTime() {
  if (!animating_) return false;  // a frame would do nothing
  // With drawing off a redraw is owed to no one (turning it on asks for one).
  if (pending_ || transition_ || (redraw_ && drawing_) || actions_.size() > 0 || !scheduler_.empty()) return true;
  if (input_.queued() || input_.touchActive() || focus_.waitsForTime()) return true;
  if (audio_->waitsForTime() || textures_->decoding() || renderer_->queued() > 0) return true;
  if (!damageNoticed_ && !files_->damaged().empty()) return true;
  std::lock_guard<std::mutex> lock(noticesMutex_);
  return !notices_.empty();
}

void Engine::postNotice(Notice n) {
  std::lock_guard<std::mutex> lock(noticesMutex_);
  notices_.push_back(std::move(n));
}

void Engine::deliverNotices() {
  if (!running_ || transition_ || !noticeHandler_) return;
  std::vector<Notice> due;
  {
    std::lock_guard<std::mutex> lock(noticesMutex_);
    // Swapping under the lock lets handlers run without it: one that posts a notice does not
    // deadlock, and that notice waits for the next frame.
    due.swap(notices_);
  }
  for (const Notice& n : due) noticeHandler_(n);
}

void Engine::drawFrame() {
  Renderer& r = *renderer_;
  r.beginFrame();
  if (transition_) {
    // First half: the old scene fades into the colour; second half: the new
    // one comes out of it.
    double half = transition_->duration / 2;
    // With a duration of 1, e = 0.25 shows the old scene under a half-strength veil (alpha 128),
    // and e = 0.75 the new one under the same. Half is never zero, since a transition is made only
    // for a fade above 0.
    double e = transition_->elapsed;
    Scene* shown = e < half ? transition_->outgoing.get() : running_.get();
    double amount = e < half ? e / half : 1.0 - (e - half) / half;
    if (shown) shown->visit(r, Affine::identity());
    r.fillWindow(transition_->color, static_cast<uint8_t>(std::clamp(amount, 0.0, 1.0) * 255.0 + 0.5));
  } else if (running_) {
    running_->visit(r, Affine::identity());
    focus_.draw(r, running_.get());
  }
  r.endFrame();
}

}  // namespace eng
