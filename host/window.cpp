#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/audio/sdl_mixer_backend.h"
#include "engine/base/log.h"
#include "engine/base/quiet_stderr.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "host/composition_scale.h"
#include "host/controller_mappings.h"
#include "host/letterbox.h"
#include "host/frame_meter.h"
#include "host/present_choice.h"
#include "host/sdl_ptr.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/window_gone.h"
#include "host/window_input.h"
#include "shell/GameApplication.h"
#include "shell/Globals.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "host/web.h"
#include "kit/language.h"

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
#endif

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

// The event wait in the background and on a still screen. It ends now and
// then all the same: a notice posted from another thread is seen by the
// frame that follows.
constexpr int kLongWaitMs = 250;

// `wanted` shrunk, if need be, to fit on screen `display`.
eng::Size onScreen(int display, eng::Size wanted) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return wanted;
  return windowOnScreen(wanted, usable.w, usable.h);
}

eng::Size onScreen(SDL_Window* window, eng::Size wanted) {
  return onScreen(std::max(0, SDL_GetWindowDisplayIndex(window)), wanted);
}

// SDL's video subsystem for the lifetime of the window host.
// The window system's libraries print remarks of their own while it starts
// (a missing XDG_RUNTIME_DIR, say); the player gets our one line on failure.
struct SdlVideo {
  SdlVideo() {
    // The game takes no typed text, so the window system's table of compose
    // sequences (thousands of lines, read at every start) is not needed. A
    // table the player chose is still read.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    eng::QuietStderr quiet;
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  ~SdlVideo() { SDL_Quit(); }

  // Game controllers start after the first frame is shown: looking for them
  // takes a while, and SDL reports those already plugged in as they are found.
  void startControllers() {
    if (controllersStarted || !ok) return;
    controllersStarted = true;
    bool pads = false;
    refuseUnusableControllerMappings();
    {
      eng::QuietStderr quiet;
      pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    // Without game controllers the keyboard and the mouse still play.
    if (!pads) eng::warn(std::string("no game controllers: ") + SDL_GetError());
  }

  bool ok = false;
  bool controllersStarted = false;
};

class Window {
 public:
  Window(const Options& o, SdlVideo& video, SDL_Window* win, std::unique_ptr<Presenter> presenter,
         eng::Size launchFrame, Session& s)
      : options_(o),
        video_(video),
        win_(win),
        presenter_(std::move(presenter)),
        launchFrame_(launchFrame),
        s_(s),
        input_(s, {[this] { return windowSize(); }, [this] { toggleFullscreen(win_, launchFrame_, windowed_); },
                   [this] { running_ = false; }}) {
    // Before the first screen loads its pictures: they come in the density
    // the window needs. The design area's short side is 768 units.
    PixelRect fit = shownPixels();
    if (fit.h > 0) composeFor(screenScale(fit.w, fit.h, int(std::lround(768.0 * fit.w / fit.h)), 768));
  }

  void leave() { running_ = false; }
  // Ends the game, as a close does, once `gone` says the window was destroyed.
  void endWhenGone(const WindowGone& gone) { gone_ = &gone; }

  int run() {
    interval_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(s_.engine().frameInterval()));
    last_ = next_ = Clock::now();
#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: it calls back once a display frame, and the
    // page stays responsive in between. This returns at once; the window
    // lives on with the page.
    emscripten_set_main_loop_arg([](void* w) { static_cast<Window*>(w)->browserStep(); }, this, 0, 0);
    return 0;
#else
    while (!ending()) {
      // Sleep in the event wait until the next frame is due: no busy loop.
      // On a still screen no frame is owed until input comes (--frames
      // counts frames as a clock, so it keeps them coming).
      bool still = !input_.background() && !options_.frames && !s_.engine().waitsForTime();
      int waitMs = input_.background() || still ? kLongWaitMs : frameWaitMs(next_ - Clock::now());
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, waitMs)) {
        input_.handle(e);
        while (SDL_PollEvent(&e)) input_.handle(e);
      }
      if (ending()) break;
      auto now = Clock::now();
      if (still) {
        // The time spent still was no game time: the frame that follows
        // (at once, for the input that ended the wait) steps one frame.
        last_ = now - interval_;
        next_ = now;
      }
      tick(now);
    }
    if (stopRequested()) s_.engine().store().flush();
    return 0;
#endif
  }

 private:
  bool ending() const { return !running_ || stopRequested() || (gone_ && gone_->gone()); }

  // A frame when one is due.
  void tick(Clock::time_point now) {
    if (input_.background()) {
      // No frames while in the background; only redraw what is shown.
      last_ = next_ = now;
      if (takeLost()) present();
      return;
    }
    if (now < next_) return;
    // A stall (a dragged window, a dialog) must not fast-forward the game.
    double dt = std::clamp(std::chrono::duration<double>(now - last_).count(), 0.0, 0.1);
    last_ = now;
    auto started = Clock::now();
    s_.engine().frame(dt);
    followScreen(std::chrono::duration<double, std::milli>(Clock::now() - started).count(), s_.engine().frameChanged());
    // An unchanged frame is not presented again, unless the window lost it.
    bool lost = takeLost();
    if (s_.engine().frameChanged() || lost) present();
    video_.startControllers();  // once, after the first frame is shown
    next_ += interval_;
    if (next_ < now) next_ = now + interval_;
    if (options_.frames && ++frames_ >= *options_.frames) running_ = false;
  }

  // The composition scale: the window's own, or less while frames at it
  // cost more than the budget (ScaleChooser). --density fixes it instead.
  void followScreen(double ms, bool drew) {
    if (options_.density) return;
    float target = wantedScale();
    s_.engine().setPictureDensity(pictureDensity(target));
    float now = s_.engine().compositionScale();
    float next = chooser_.next(target, now, ms, drew);
    if (next != now) s_.engine().setCompositionScale(next);
  }

  void composeFor(float target) {
    if (options_.density) return;
    s_.engine().setPictureDensity(pictureDensity(target));
    s_.engine().setCompositionScale(target);
  }

  // The screen's own scale for the picture's part of the window.
  float wantedScale() const {
    PixelRect fit = shownPixels();
    const eng::Renderer& r = s_.engine().renderer();
    return screenScale(fit.w, fit.h, r.designWidth(), r.designHeight());
  }

  // The picture's part of the window in its pixels; in the page, the
  // canvas's shown size in device pixels (the page keeps its shape).
  PixelRect shownPixels() const {
#if defined(__EMSCRIPTEN__)
    return {0, 0, playdesk_canvas_pixels(0), playdesk_canvas_pixels(1)};
#else
    int ow = 0, oh = 0;
    presenter_->outputSize(ow, oh);
    return fitRect(launchFrame_, ow, oh);
#endif
  }

  // The page fetches the 1x pictures only: its letters and lines are sharp
  // at the canvas's pixels, its pictures as drawn for 1x.
  static int pictureDensity(float target) {
#if defined(__EMSCRIPTEN__)
    (void)target;
    return 1;
#else
    return target > 1 ? 2 : 1;
#endif
  }
  ScaleChooser chooser_;

  // Whether the window lost what it showed; the presenter is told, so that
  // the next present draws it whole.
  bool takeLost() {
    if (!input_.takeExposed()) return false;
    presenter_->contentsLost();
    return true;
  }

#if defined(__EMSCRIPTEN__)
  void browserStep() {
    if (step() || ended_) return;
    // A resting page runs no frames that would take a lowered scale back
    // up: the still screen is drawn once more at the canvas's own first.
    if (!options_.density && s_.engine().compositionScale() < wantedScale()) {
      s_.engine().setCompositionScale(wantedScale());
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
    if (muted_ < 0) muted_ = isSoundOnOff;
    if (isSoundOnOff != muted_) {
      // The sound switch is kept for the next visit, as --mute would be.
      muted_ = isSoundOnOff;
      s_.engine().store().setBool("Muted", muted_ == 1);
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
#endif

#if defined(__EMSCRIPTEN__)
  void present() {
    web::showFrame(s_.engine().renderer().frameBuffer());
    ++shown_;
  }
#else
  void present() { presenter_->present(s_.engine().renderer().frameBuffer(), s_.engine().frameCount()); }
#endif

  eng::Size windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  const Options& options_;
  SdlVideo& video_;
  SDL_Window* win_;
  std::unique_ptr<Presenter> presenter_;
  eng::Size launchFrame_;
  std::optional<eng::Size> windowed_;  // the window's size before it went full screen
  Session& s_;
  WindowInput input_;
  const WindowGone* gone_ = nullptr;
  bool running_ = true;
  Clock::duration interval_{};
  Clock::time_point last_, next_;
  long frames_ = 0;
};

#if defined(__EMSCRIPTEN__)
Window* gPage = nullptr;  // the page's one game
FrameTimes gMeasured;
#endif

}  // namespace

int frameWaitMs(std::chrono::steady_clock::duration untilNext) {
  // Rounded up: truncated, the last fraction of a millisecond would be a
  // zero wait, and SDL_WaitEventTimeout(0) returns at once, over and over.
  // A frame is at worst a millisecond late; the schedule keeps its pace.
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(untilNext).count();
  return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 1000));
}

void toggleFullscreen(SDL_Window* window, eng::Size launchFrame, std::optional<eng::Size>& windowed) {
  bool full = SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_FULLSCREEN);
  if (!full) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) windowed = eng::Size{static_cast<float>(w), static_cast<float>(h)};
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  // Started full screen, the window would come back as large as the screen,
  // its title bar and borders off the edges: it comes back fitted instead.
  eng::Size size = onScreen(window, windowed.value_or(launchFrame));
  SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

int runWindow(const Options& options) {
  // Touch fingers are handled as fingers; SDL must not also fake a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The click that activates the window is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  setPresentHints();
  // Our own handlers end the game on SIGINT and SIGTERM, window or not.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#if defined(__EMSCRIPTEN__)
  SdlVideo& video = *new SdlVideo;  // lives with the page
#else
  SdlVideo video;
#endif
  if (!video.ok) {
    std::fprintf(stderr, "playdesk: cannot open a window (%s); try --headless or --tour DIR\n", SDL_GetError());
    return 1;
  }
  // Without a display SDL falls back to drivers that show nothing; a player
  // would wait for a window that never comes. Tests ask for them by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && *asked)) {
    std::fprintf(stderr, "playdesk: cannot open a window (no display found); try --headless or --tour DIR\n");
    return 1;
  }

  // The window takes the size asked for (or the screen's, full screen); the
  // game is launched with that frame turned landscape, and letterboxed into
  // a portrait window.
  eng::Size windowSize = options.frame;
  if (options.fullscreen && !options.frameGiven) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
      windowSize = {static_cast<float>(mode.w), static_cast<float>(mode.h)};
  }
  eng::Size frame = landscapeFrame(windowSize);
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // A frame larger than the screen still opens a window that fits on it
  // (the first screen, where a centred window goes). It is made at that
  // size, never moved there afterwards: SDL's renderer remakes a window for
  // OpenGL, and the remade one goes back to where it was first made.
  eng::Size opened = options.fullscreen ? windowSize : onScreen(0, windowSize);
  std::optional<eng::QuietStderr> quiet(std::in_place);
  SdlPtr<SDL_Window> win(SDL_CreateWindow("Playdesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(opened.width), static_cast<int>(opened.height),
                                          flags | SDL_WINDOW_HIDDEN));
  if (!win) {
    quiet.reset();
    std::fprintf(stderr, "playdesk: cannot open a window (%s); try --headless or --tour DIR\n", SDL_GetError());
    return 1;
  }
  SDL_ShowWindow(win.get());
  std::string error;
  std::unique_ptr<Presenter> presenter = choosePresenter(win.get(), frame, error);
  quiet.reset();
  if (!presenter) {
    std::fprintf(stderr, "playdesk: cannot draw into the window (%s)\n", error.c_str());
    return 1;
  }

#if defined(__EMSCRIPTEN__)
  // The page outlives this function: the game, its window and SDL stay
  // until the page closes.
  static Window* self = nullptr;
  auto sound = std::make_unique<eng::SdlMixerBackend>();
  std::unique_ptr<eng::AudioBackend> audio;
  if (sound->ready()) audio = std::move(sound);
  auto* session = new Session(options, frame, std::move(audio), [] {
    if (self) self->leave();
  });
  // The sound switch as the player left it last time.
  session->setMuted(options.mute || session->engine().store().getBool("Muted"));
  // The window keeps a reference to the options, which must outlive main().
  self = gPage = new Window(*new Options(options), video, win.release(), std::move(presenter), frame, *session);
  self->watch(session->engine().events());
  session->launch();
  return self->run();
#else
  Window* self = nullptr;
  WindowGone gone(win.get());
  int code = 0;
  {
    auto sound = std::make_unique<eng::SdlMixerBackend>();
    std::unique_ptr<eng::AudioBackend> audio;
    if (sound->ready()) audio = std::move(sound);
    Session session(options, frame, std::move(audio), [&self] {
      if (self) self->leave();  // the player said yes in the game's exit box
    });
    Window window(options, video, win.get(), std::move(presenter), frame, session);
    window.endWhenGone(gone);
    self = &window;
    session.launch();
    code = window.run();
    self = nullptr;
  }
  win.reset();  // before the watch ends: a window destroyed from outside still answers with errors
  return code;
#endif
}

}  // namespace host

#if defined(__EMSCRIPTEN__)
// Called by the benchmark in the page: mean milliseconds a frame, the
// worst one kept for playdesk_measured_worst().
// With `show`, each frame is put on the canvas too.
extern "C" EMSCRIPTEN_KEEPALIVE double playdesk_measure(int frames, int paint, int show) {
  if (!host::gPage) return -1;
  host::gMeasured = host::gPage->measure(frames, paint != 0, show != 0);
  return host::gMeasured.meanMs;
}
extern "C" EMSCRIPTEN_KEEPALIVE double playdesk_measured_worst() { return host::gMeasured.worstMs; }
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
