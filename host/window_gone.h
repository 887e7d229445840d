#pragma once
// A window destroyed by another program (an X client destroying it from
// outside) ends the game as a close does, its settings kept. SDL has no
// event for it, and its next requests on the dead window fail with an X
// error that Xlib's default handler answers by ending the process at once.
// While a WindowGone lives those errors are taken as the news, and so is
// the window system's own word that the window was destroyed. Away from X
// it watches nothing.
#include <SDL.h>

namespace host {

class WindowGone {
 public:
  // After the window's presenter is made: the renderer path remakes the
  // window, and the one watched is the one on screen.
  explicit WindowGone(SDL_Window* window);
  // After the SDL window is destroyed and before SDL quits: the errors of
  // the window's last requests are taken here, not by the default handler.
  ~WindowGone();
  WindowGone(const WindowGone&) = delete;
  WindowGone& operator=(const WindowGone&) = delete;

  bool gone() const;
};

}  // namespace host
