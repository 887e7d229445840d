#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "GameApplication.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/base/log.h"
#include "engine/base/quiet_stderr.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/window_input.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// SDL's video subsystem for the lifetime of the window host.
// The window system's libraries print remarks of their own while it starts
// (a missing XDG_RUNTIME_DIR, say); the player gets our one line on failure.
struct SdlVideo {
  SdlVideo() {
    eng::QuietStderr quiet;
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  ~SdlVideo() { SDL_Quit(); }
  bool ok = false;
};

class Window {
 public:
  Window(const Options& o, SDL_Window* win, SDL_Renderer* ren, Session& s)
      : options_(o),
        win_(win),
        ren_(ren),
        s_(s),
        input_(s, {[this] { return windowSize(); }, [this] { toggleFullscreen(); }, [this] { running_ = false; }}) {}

  void askToLeave() { exitAsked_ = true; }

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
      present();
      if (exitAsked_) leaveDialog();
      next += interval;
      if (next < now) next = now + interval;
      if (options_.frames && ++frames >= *options_.frames) running_ = false;
    }
    if (stopRequested()) s_.engine().store().flush();
    return 0;
  }

 private:
  void present() {
    const eng::Texture& fb = s_.engine().renderer().frameBuffer();
    if (fb.width <= 0 || fb.height <= 0 || fb.pixels.empty()) return;
    if (!tex_ || texW_ != fb.width || texH_ != fb.height) {
      tex_.reset(SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fb.width, fb.height));
      texW_ = fb.width;
      texH_ = fb.height;
      shownFrame_ = ~0ull;
      if (!tex_) {
        eng::warnOnce("window-texture", std::string("cannot show the frame: ") + SDL_GetError());
        return;
      }
    }
    if (shownFrame_ != s_.engine().frameCount()) {
      shownFrame_ = s_.engine().frameCount();
      SDL_UpdateTexture(tex_.get(), nullptr, fb.pixels.data(), fb.width * 4);
    }
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
    SDL_RenderCopy(ren_, tex_.get(), nullptr, nullptr);  // exact fit: the frame covers the window
    SDL_RenderPresent(ren_);
  }

  eng::Size windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  void toggleFullscreen() {
    bool full = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(win_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void leaveDialog() {
    exitAsked_ = false;
    input_.endTouch();
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, win_, "Playdesk", "Leave Playdesk?", 2, buttons, nullptr};
    int answer = 0;
    // The dialog blocks the loop: the settings go to disk first, so a
    // signal while it is up can end the game at once.
    s_.engine().store().flush();
    setBlockingDialog(true);
    int shown = SDL_ShowMessageBox(&box, &answer);
    setBlockingDialog(false);
    if (stopRequested()) return;
    if (shown != 0) {
      eng::warn(std::string("cannot ask whether to leave: ") + SDL_GetError() + "; playing on");
      return;
    }
    if (answer == 1) running_ = false;
  }

  const Options& options_;
  SDL_Window* win_;
  SDL_Renderer* ren_;
  Session& s_;
  WindowInput input_;
  SdlPtr<SDL_Texture> tex_;
  int texW_ = 0, texH_ = 0;
  uint64_t shownFrame_ = ~0ull;
  bool running_ = true;
  bool exitAsked_ = false;
};

}  // namespace

int runWindow(const Options& options) {
  // Touch fingers are handled as fingers; SDL must not also fake a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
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

  eng::Size frame = options.frame;
  if (options.fullscreen && !options.frameGiven) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
      frame = {static_cast<float>(mode.w), static_cast<float>(mode.h)};
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  std::optional<eng::QuietStderr> quiet(std::in_place);
  SdlPtr<SDL_Window> win(SDL_CreateWindow("Playdesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(frame.width), static_cast<int>(frame.height), flags));
  if (!win) {
    quiet.reset();
    std::fprintf(stderr, "playdesk: cannot open a window (%s); try --headless or --tour DIR\n", SDL_GetError());
    return 1;
  }
  SdlPtr<SDL_Renderer> ren(SDL_CreateRenderer(win.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!ren) ren.reset(SDL_CreateRenderer(win.get(), -1, SDL_RENDERER_SOFTWARE));
  quiet.reset();
  if (!ren) {
    std::fprintf(stderr, "playdesk: cannot draw into the window (%s)\n", SDL_GetError());
    return 1;
  }

  Window* self = nullptr;
  {
    auto sound = std::make_unique<eng::SdlMixerBackend>();
    std::unique_ptr<eng::AudioBackend> audio;
    if (sound->ready()) audio = std::move(sound);
    Session session(options, frame, std::move(audio), [&self] {
      if (self) self->askToLeave();  // asked after the frame, so the game's call returns at once
    });
    Window window(options, win.get(), ren.get(), session);
    self = &window;
    session.launch();
    int code = window.run();
    self = nullptr;
    return code;
  }
}

}  // namespace host
