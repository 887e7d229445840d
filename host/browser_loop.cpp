// The browser's loop; the desktop's is window.cpp. The page owns the loop:
// it calls back once a display frame, and the game rests between frames
// while none is owed.
#if defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/sdl_mixer_backend.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "host/frame_meter.h"
#include "host/session.h"
#include "host/web.h"
#include "host/window.h"
#include "host/window_frames.h"
#include "kit/language.h"
#include "shell/SoundSwitch.h"

// While the game rests, any input on the page wakes it (playdesk_wake
// below), and the long wait's end has it look once (playdesk_look). The
// listeners are put on once.
// clang-format off
EM_JS(void, playdesk_wake_later, (int ms), {
  if (!Module.playdeskWakers) {
    Module.playdeskWakers = true;
    var wake = function () { Module["_playdesk_wake"](); };
    ["mousedown", "mouseup", "mousemove", "wheel", "touchstart", "touchmove", "touchend", "touchcancel",
     "pointerdown", "pointermove", "pointerup", "keydown", "keyup", "focus", "blur", "resize"].forEach(function (t) {
      window.addEventListener(t, wake, { capture: true, passive: true });
    });
    ["visibilitychange", "fullscreenchange"].forEach(function (t) { document.addEventListener(t, wake, true); });
  }
  clearTimeout(Module.playdeskWakeTimer);
  Module.playdeskWakeTimer = setTimeout(function () { Module["_playdesk_look"](); }, ms);
});
// The canvas as the page shows it, in device pixels: its frame composes
// at that resolution, and the canvas's backing store takes the frame's size.
EM_JS(int, playdesk_canvas_pixels, (int height), {
  var c = Module["canvas"];
  if (!c) return 0;
  var r = c.getBoundingClientRect(), dpr = window.devicePixelRatio || 1;
  return Math.round((height ? r.height : r.width) * dpr);
});
// clang-format on

namespace host {
namespace {

class PageWindow final : public Window {
 public:
  PageWindow(const Options& o, SdlVideo& video, SDL_Window* win, std::unique_ptr<Presenter> presenter,
             eng::Size launchFrame, Session& s)
      : Window(o, video, win, std::move(presenter), launchFrame, s) {
    composeForScreen();
  }

  // This returns at once; the window lives on with the page.
  int run() {
    startClock();
    emscripten_set_main_loop_arg([](void* w) { static_cast<PageWindow*>(w)->browserStep(); }, this, 0, 0);
    return 0;
  }

 private:
  void browserStep() {
    if (step() || ended_) return;
    // A resting page runs no frames that would take a lowered scale back
    // up: the still screen is drawn once more at the canvas's own first.
    if (!options_.density && s_.engine().compositionScale() != wantedScale()) {
      composeForScreen();
      return;
    }
    rest();
  }

  // One step of the browser's loop: input, a frame when one is due, and
  // what the page is told. Whether more frames are owed.
  bool step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.handle(e);
    if (!running_) {
      end();
      web::dataChanged();
      web::leave();
      return false;
    }
    // A display frame comes a little before the game's frame is due at 60
    // a second: a frame within 2 ms of its time is run now, not skipped.
    tick(Clock::now() + std::chrono::milliseconds(2));
    if (!started_ && s_.engine().frameCount() > 0) {
      started_ = true;
      web::started();
    }
    if (dataChanged_) {
      dataChanged_ = false;
      web::dataChanged();
    }
    int muted = s_.engine().store().getBool(kSoundOffSetting) ? 1 : 0;
    if (muted_ < 0) muted_ = muted;
    if (muted != muted_) {
      // The sound switch is kept for the next visit, as --mute would be.
      muted_ = muted;
      s_.engine().store().flush();
    }
    if (const char* code = currentLanguage().code; language_ != code) {
      language_ = code;
      web::languageChanged(language_);
    }
    return !input_.background() && s_.engine().waitsForTime();
  }

  // As the desktop loop waits on a still screen, the browser is asked for
  // no frames while none is owed: input or a page's call brings them back,
  // and the long wait's end looks once (see look()).
  void rest() {
    emscripten_pause_main_loop();
    resting_ = true;
    playdesk_wake_later(kLongWaitMs);
  }

  // The time spent resting was no game time: the next step runs one frame.
  void restartClock() {
    auto now = Clock::now();
    last_ = now - interval_;
    next_ = now;
  }

  // No more frames: the game has left, or another tab plays now.
  void end() {
    if (ended_) return;
    ended_ = true;
    resting_ = false;
    emscripten_cancel_main_loop();
    s_.engine().store().flush();
  }

 public:
  // Input or a page's call: frames again after a rest.
  void wake() {
    if (!resting_ || ended_) return;
    resting_ = false;
    restartClock();
    emscripten_resume_main_loop();
  }

  // The long wait's end: frames again if anything came meanwhile that no
  // input announced (a notice, an event); else the rest goes on. No frame
  // is run to find out: on a still screen it would do nothing.
  void look() {
    if (!resting_ || ended_) return;
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || s_.engine().waitsForTime()) wake();
    else playdesk_wake_later(kLongWaitMs);
  }

  // Another tab takes the turn to play: this one stops, its settings kept.
  void stop() { end(); }

  // Frames put on the canvas since the start (web/tools/idle-bench.js).
  long framesShown() const { return shown_; }
  bool resting() const { return resting_; }

  // The benchmark's frames at the canvas's own scale, whatever the frame
  // rate made of it (web/tools/bench.js): the next frames are drawn at it
  // until the loop's next step.
  void composeAtScreen() { composeForScreen(); }

  // The benchmark's frames, drawn and shown as the loop does (web/tools/bench.js).
  FrameTimes measure(int frames, bool paint, bool show) {
    std::function<void()> shown;
    if (show) shown = [this] { present(); };
    return measureFrames(s_.engine(), frames, paint, shown);
  }

  // What the browser host watches: the running screen, and writes into the
  // data folder (the store, saved pictures), which the page then keeps.
  void watch(eng::EventLog& events) {
    events.setSink([this](const eng::Event& e) {
      if (e.ev == "scene") {
        scene_ = e.text("name");
        web::sceneChanged(scene_);
      }
      else if (e.ev == "store_flush" || e.ev == "file") dataChanged_ = true;
    });
  }

 private:
  std::string scene_;
  bool started_ = false;
  bool dataChanged_ = false;
  int muted_ = -1;  // the sound switch as last seen; -1 before the first frame
  std::string language_;  // as last told to the page
  bool resting_ = false;  // the main loop is paused on a still screen
  bool ended_ = false;
  long shown_ = 0;

  PixelRect shownPixels() const override {
    // The canvas's shown size in device pixels (the page keeps its shape).
    return {0, 0, playdesk_canvas_pixels(0), playdesk_canvas_pixels(1)};
  }

  // The page fetches one set of pictures, 1x or 2x by the device, before
  // the title; the lookup takes whichever copy the set brought, so the game
  // asks for 1x and gets the 2x copy where only that one came.
  int pictureDensity(eng::Vec2) const override { return 1; }

  void present() override {
    web::showFrame(s_.engine().renderer().frameBuffer());
    ++shown_;
  }
};

PageWindow* gPage = nullptr;  // the page's one game
FrameTimes gMeasured;

}  // namespace

int runWindow(const Options& options) {
  SdlVideo& video = *new SdlVideo;  // lives with the page
  std::optional<OpenedWindow> opened = openWindow(options, video);
  if (!opened) return 1;
  eng::Size frame = opened->frame;

  // The page outlives this function: the game, its window and SDL stay
  // until the page closes.
  static PageWindow* self = nullptr;
  auto sound = std::make_unique<eng::SdlMixerBackend>();
  std::unique_ptr<eng::AudioBackend> audio;
  if (sound->ready()) audio = std::move(sound);
  auto* session = new Session(options, frame, std::move(audio), [] {
    if (self) self->leave();
  });
  // The sound switch as the player left it last time.
  session->setMuted(options.mute || session->engine().store().getBool(kSoundOffSetting));
  // The window keeps a reference to the options, which must outlive main().
  self = gPage = new PageWindow(*new Options(options), video, opened->window.release(), std::move(opened->presenter), frame,
                               *session);
  self->watch(session->engine().events());
  session->launch();
  return self->run();
}

}  // namespace host

// Called by the benchmark in the page: mean milliseconds a frame, the
// worst one kept for playdesk_measured_worst().
// With `show`, each frame is put on the canvas too.
extern "C" EMSCRIPTEN_KEEPALIVE double playdesk_measure(int frames, int paint, int show) {
  if (!host::gPage) return -1;
  host::gMeasured = host::gPage->measure(frames, paint != 0, show != 0);
  return host::gMeasured.meanMs;
}
extern "C" EMSCRIPTEN_KEEPALIVE double playdesk_measured_worst() { return host::gMeasured.worstMs; }
// The benchmark's frames that follow are composed at the canvas's own scale.
extern "C" EMSCRIPTEN_KEEPALIVE void playdesk_compose_at_screen() {
  if (host::gPage) host::gPage->composeAtScreen();
}
// The page's calls: input or news wakes a resting game; another tab's turn
// stops it.
extern "C" EMSCRIPTEN_KEEPALIVE void playdesk_wake() {
  if (host::gPage) host::gPage->wake();
}
extern "C" EMSCRIPTEN_KEEPALIVE void playdesk_look() {
  if (host::gPage) host::gPage->look();
}
extern "C" EMSCRIPTEN_KEEPALIVE void playdesk_stop() {
  if (host::gPage) host::gPage->stop();
}
extern "C" EMSCRIPTEN_KEEPALIVE int playdesk_resting() { return host::gPage && host::gPage->resting() ? 1 : 0; }
extern "C" EMSCRIPTEN_KEEPALIVE double playdesk_frames_shown() {
  return host::gPage ? static_cast<double>(host::gPage->framesShown()) : 0;
}
#endif
