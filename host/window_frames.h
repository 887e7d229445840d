#pragma once
// What the desktop loop (window.cpp) and the browser's (browser_loop.cpp)
// share: SDL's video for the window's lifetime, the window opened with its
// presenter, and the session's frames run when due, at a composition scale
// that follows the screen. Each loop decides when to ask for a frame, what
// the picture's part of the window is, and how a frame is shown.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "host/composition_scale.h"
#include "host/letterbox.h"
#include "host/options.h"
#include "host/present.h"
#include "host/sdl_ptr.h"
#include "host/window_input.h"

namespace host {

class Session;

using Clock = std::chrono::steady_clock;

// The event wait in the background and on a still screen. It ends now and
// then all the same: a notice posted from another thread is seen by the
// frame that follows.
constexpr int kLongWaitMs = 250;

// SDL's video subsystem for the lifetime of the window host.
// The window system's libraries print remarks of their own while it starts
// (a missing XDG_RUNTIME_DIR, say); the player gets our one line on failure.
struct SdlVideo {
  SdlVideo();
  ~SdlVideo();

  // Game controllers start after the first frame is shown: looking for them
  // takes a while, and SDL reports those already plugged in as they are found.
  void startControllers();

  bool ok = false;
  bool controllersStarted = false;
};

// The window as opened for the game, with the frame the game is launched
// with and the presenter that shows it.
struct OpenedWindow {
  SdlPtr<SDL_Window> window;
  std::unique_ptr<Presenter> presenter;
  eng::Size frame;
};

// Sets SDL's hints, starts `video` and opens the window for the options;
// nullopt after one line on stderr saying why not.
std::optional<OpenedWindow> openWindow(const Options& options, SdlVideo& video);

// F11: into full screen, remembering the window's size in `windowed`, or
// back out of it, to that size (the launch frame's if the game started full
// screen) shrunk to fit on the screen.
void toggleFullscreen(SDL_Window* window, eng::Size launchFrame, std::optional<eng::Size>& windowed);

class Window {
 public:
  Window(const Options& o, SdlVideo& video, SDL_Window* win, std::unique_ptr<Presenter> presenter,
         eng::Size launchFrame, Session& s);
  virtual ~Window() = default;

  void leave() { running_ = false; }

 protected:
  // The screen's own scale from now on, with the pictures' density for it
  // (called before the first screen loads its pictures, so that they come
  // in the density the window needs); --density fixes it instead.
  void composeForScreen();
  // The frame clock starts now.
  void startClock();

  // A frame when one is due.
  void tick(Clock::time_point now);

  // The composition scale: the window's own, or less while frames at it
  // cost more than the budget (ScaleChooser). --density fixes it instead.
  void followScreen(double ms, bool drew);
  void composeFor(eng::Vec2 target);
  // The screen's own scale for the picture's part of the window.
  eng::Vec2 wantedScale() const;

  // The picture's part of the window in its pixels.
  virtual PixelRect shownPixels() const = 0;
  // The density of the pictures for a scale.
  virtual int pictureDensity(eng::Vec2 target) const = 0;
  // Shows the frame buffer.
  virtual void present() = 0;

  // Whether the window lost what it showed; the presenter is told, so that
  // the next present draws it whole.
  bool takeLost();

  eng::Size windowSize() const;

  const Options& options_;
  SdlVideo& video_;
  SDL_Window* win_;
  std::unique_ptr<Presenter> presenter_;
  eng::Size launchFrame_;
  std::optional<eng::Size> windowed_;  // the window's size before it went full screen
  Session& s_;
  WindowInput input_;
  bool running_ = true;
  Clock::duration interval_{};
  Clock::time_point last_, next_;
  long frames_ = 0;
  ScaleChooser chooser_;
};

}  // namespace host
