// The desktop's loop; the browser's is browser_loop.cpp.
#if !defined(__EMSCRIPTEN__)
#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/audio/sdl_mixer_backend.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "host/letterbox.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/window_frames.h"
#include "host/window_gone.h"

namespace host {
namespace {

class DesktopWindow final : public Window {
 public:
  DesktopWindow(const Options& o, SdlVideo& video, SDL_Window* win, std::unique_ptr<Presenter> presenter,
                eng::Size launchFrame, Session& s)
      : Window(o, video, win, std::move(presenter), launchFrame, s) {
    composeForScreen();
  }

  // Ends the game, as a close does, once `gone` says the window was destroyed.
  void endWhenGone(const WindowGone& gone) { gone_ = &gone; }

  int run() {
    startClock();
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
  }

 private:
  bool ending() const { return !running_ || stopRequested() || (gone_ && gone_->gone()); }

  PixelRect shownPixels() const override {
    int ow = 0, oh = 0;
    presenter_->outputSize(ow, oh);
    return fitRect(launchFrame_, ow, oh);
  }

  int pictureDensity(eng::Vec2 target) const override { return std::max(target.x, target.y) > 1 ? 2 : 1; }

  void present() override { presenter_->present(s_.engine().renderer().frameBuffer(), s_.engine().frameCount()); }

  const WindowGone* gone_ = nullptr;
};

}  // namespace

int frameWaitMs(std::chrono::steady_clock::duration untilNext) {
  // Rounded up: truncated, the last fraction of a millisecond would be a
  // zero wait, and SDL_WaitEventTimeout(0) returns at once, over and over.
  // A frame is at worst a millisecond late; the schedule keeps its pace.
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(untilNext).count();
  return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 1000));
}

int runWindow(const Options& options) {
  SdlVideo video;
  std::optional<OpenedWindow> opened = openWindow(options, video);
  if (!opened) return 1;
  SdlPtr<SDL_Window>& win = opened->window;
  eng::Size frame = opened->frame;

  DesktopWindow* self = nullptr;
  WindowGone gone(win.get());
  int code = 0;
  {
    auto sound = std::make_unique<eng::SdlMixerBackend>();
    std::unique_ptr<eng::AudioBackend> audio;
    if (sound->ready()) audio = std::move(sound);
    Session session(options, frame, std::move(audio), [&self] {
      if (self) self->leave();  // the player said yes in the game's exit box
    });
    DesktopWindow window(options, video, win.get(), std::move(opened->presenter), frame, session);
    window.endWhenGone(gone);
    self = &window;
    session.launch();
    code = window.run();
    self = nullptr;
  }
  win.reset();  // before the watch ends: a window destroyed from outside still answers with errors
  return code;
}

}  // namespace host
#endif
