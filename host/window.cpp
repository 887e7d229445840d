#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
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
#include "host/letterbox.h"
#include "host/present.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/window_input.h"
#include "shell/GameApplication.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// `wanted` shrunk, if need be, to fit on the window's screen.
eng::Size onScreen(SDL_Window* window, eng::Size wanted) {
  SDL_Rect usable{};
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return wanted;
  return windowOnScreen(wanted, usable.w, usable.h);
}

// SDL's video subsystem for the lifetime of the window host.
// The window system's libraries print remarks of their own while it starts
// (a missing XDG_RUNTIME_DIR, say); the player gets our one line on failure.
struct SdlVideo {
  SdlVideo() {
    bool pads = false;
    {
      eng::QuietStderr quiet;
      ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
      pads = ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    // Without game controllers the keyboard and the mouse still play.
    if (ok && !pads) eng::warn(std::string("no game controllers: ") + SDL_GetError());
  }
  ~SdlVideo() { SDL_Quit(); }
  bool ok = false;
};

class Window {
 public:
  Window(const Options& o, SDL_Window* win, std::unique_ptr<Presenter> presenter, eng::Size launchFrame, Session& s)
      : options_(o),
        win_(win),
        presenter_(std::move(presenter)),
        launchFrame_(launchFrame),
        s_(s),
        input_(s, {[this] { return windowSize(); }, [this] { toggleFullscreen(win_, launchFrame_, windowed_); },
                   [this] { running_ = false; }}) {}

  void leave() { running_ = false; }

  int run() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(s_.engine().frameInterval()));
    auto last = Clock::now();
    auto next = last;
    long frames = 0;
    while (running_ && !stopRequested()) {
      // Sleep in the event wait until the next frame is due: no busy loop.
      auto now = Clock::now();
      long long untilNext = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
      int waitMs = input_.background() ? 250 : static_cast<int>(std::clamp(untilNext, 0LL, 1000LL));
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, waitMs)) {
        input_.handle(e);
        while (SDL_PollEvent(&e)) input_.handle(e);
      }
      if (!running_ || stopRequested()) break;
      now = Clock::now();
      if (input_.background()) {
        // No frames while in the background; only redraw what is shown.
        last = next = now;
        if (input_.takeExposed()) present();
        continue;
      }
      if (now < next) continue;
      // A stall (a dragged window, a dialog) must not fast-forward the game.
      double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.1);
      last = now;
      s_.engine().frame(dt);
      // An unchanged frame is not presented again, unless the window lost it.
      bool exposed = input_.takeExposed();
      if (s_.engine().frameChanged() || exposed) present();
      next += interval;
      if (next < now) next = now + interval;
      if (options_.frames && ++frames >= *options_.frames) running_ = false;
    }
    if (stopRequested()) s_.engine().store().flush();
    return 0;
  }

 private:
  void present() { presenter_->present(s_.engine().renderer().frameBuffer(), s_.engine().frameCount()); }

  eng::Size windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  const Options& options_;
  SDL_Window* win_;
  std::unique_ptr<Presenter> presenter_;
  eng::Size launchFrame_;
  std::optional<eng::Size> windowed_;  // the window's size before it went full screen
  Session& s_;
  WindowInput input_;
  bool running_ = true;
};

}  // namespace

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
  setPresentHints();
  // Our own handlers end the game on SIGINT and SIGTERM, window or not.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SdlVideo video;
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
  std::optional<eng::QuietStderr> quiet(std::in_place);
  SdlPtr<SDL_Window> win(SDL_CreateWindow("Playdesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                                          flags | SDL_WINDOW_HIDDEN));
  if (!win) {
    quiet.reset();
    std::fprintf(stderr, "playdesk: cannot open a window (%s); try --headless or --tour DIR\n", SDL_GetError());
    return 1;
  }
  if (!options.fullscreen) {
    // A frame larger than the screen still opens a window that fits on it.
    eng::Size fitted = onScreen(win.get(), windowSize);
    if (!(fitted == windowSize)) {
      SDL_SetWindowSize(win.get(), static_cast<int>(fitted.width), static_cast<int>(fitted.height));
      SDL_SetWindowPosition(win.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  SDL_ShowWindow(win.get());
  std::string error;
  std::unique_ptr<Presenter> presenter = Presenter::create(win.get(), frame, error);
  quiet.reset();
  if (!presenter) {
    std::fprintf(stderr, "playdesk: cannot draw into the window (%s)\n", error.c_str());
    return 1;
  }

  Window* self = nullptr;
  {
    auto sound = std::make_unique<eng::SdlMixerBackend>();
    std::unique_ptr<eng::AudioBackend> audio;
    if (sound->ready()) audio = std::move(sound);
    Session session(options, frame, std::move(audio), [&self] {
      if (self) self->leave();  // the player said yes in the game's exit box
    });
    Window window(options, win.get(), std::move(presenter), frame, session);
    self = &window;
    session.launch();
    int code = window.run();
    self = nullptr;
    return code;
  }
}

}  // namespace host
