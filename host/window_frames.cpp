#include "host/window_frames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/quiet_stderr.h"
#include "engine/render/renderer.h"
#include "host/controller_mappings.h"
#include "host/present_choice.h"
#include "host/session.h"

namespace host {
namespace {

// `wanted` shrunk, if need be, to fit on screen `display`.
eng::Size onScreen(int display, eng::Size wanted) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return wanted;
  return windowOnScreen(wanted, usable.w, usable.h);
}

eng::Size onScreen(SDL_Window* window, eng::Size wanted) {
  return onScreen(std::max(0, SDL_GetWindowDisplayIndex(window)), wanted);
}

}  // namespace

SdlVideo::SdlVideo() {
  // Touch fingers are handled as fingers; SDL must not also fake a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The click that activates the window is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  setPresentHints();
  // Our own handlers end the game on SIGINT and SIGTERM, window or not.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The game takes no typed text, so the window system's table of compose
  // sequences (thousands of lines, read at every start) is not needed. A
  // table the player chose is still read.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  eng::QuietStderr quiet;
  ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

void SdlVideo::startControllers() {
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

std::optional<OpenedWindow> openWindow(const Options& options, SdlVideo& video) {
  if (!video.ok) {
    std::fprintf(stderr, "playdesk: cannot open a window (%s); try --headless or --tour DIR\n", SDL_GetError());
    return std::nullopt;
  }
  // Without a display SDL falls back to drivers that show nothing; a player
  // would wait for a window that never comes. Tests ask for them by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && *asked)) {
    std::fprintf(stderr, "playdesk: cannot open a window (no display found); try --headless or --tour DIR\n");
    return std::nullopt;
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
    return std::nullopt;
  }
  SDL_ShowWindow(win.get());
  std::string error;
  std::unique_ptr<Presenter> presenter = choosePresenter(win.get(), frame, error);
  quiet.reset();
  if (!presenter) {
    std::fprintf(stderr, "playdesk: cannot draw into the window (%s)\n", error.c_str());
    return std::nullopt;
  }
  return OpenedWindow{std::move(win), std::move(presenter), frame};
}

Window::Window(const Options& o, SdlVideo& video, SDL_Window* win, std::unique_ptr<Presenter> presenter,
               eng::Size launchFrame, Session& s)
    : options_(o),
      video_(video),
      win_(win),
      presenter_(std::move(presenter)),
      launchFrame_(launchFrame),
      s_(s),
      input_(s, {[this] { return windowSize(); }, [this] { toggleFullscreen(win_, launchFrame_, windowed_); },
                 [this] { running_ = false; }}) {}

void Window::composeForScreen() { composeFor(wantedScale()); }

void Window::startClock() {
  interval_ = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(s_.engine().frameInterval()));
  last_ = next_ = Clock::now();
}

void Window::tick(Clock::time_point now) {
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

void Window::followScreen(double ms, bool drew) {
  if (options_.density) return;
  eng::Vec2 target = wantedScale();
  s_.engine().setPictureDensity(pictureDensity(target));
  eng::Vec2 now = s_.engine().compositionScale();
  float level = chooser_.next(std::max(target.x, target.y), std::max(now.x, now.y), ms, drew);
  eng::Vec2 next = atLevel(target, level);
  if (next != now) s_.engine().setCompositionScale(next);
}

void Window::composeFor(eng::Vec2 target) {
  if (options_.density) return;
  s_.engine().setPictureDensity(pictureDensity(target));
  s_.engine().setCompositionScale(target);
}

eng::Vec2 Window::wantedScale() const {
  PixelRect fit = shownPixels();
  const eng::Renderer& r = s_.engine().renderer();
  return screenScale(fit.w, fit.h, r.designWidth(), r.designHeight());
}

bool Window::takeLost() {
  if (!input_.takeExposed()) return false;
  presenter_->contentsLost();
  return true;
}

eng::Size Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(win_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace host
