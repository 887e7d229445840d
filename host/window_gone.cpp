#include "host/window_gone.h"

#if defined(PLAYDESK_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace host {

#if defined(PLAYDESK_X11)
namespace {
// Xlib has one error handler for the process, and the game one window.
Display* gDisplay = nullptr;
::Window gWindow = 0;
bool gGone = false;
XErrorHandler gPrevious = nullptr;
int gGlxBadDrawable = -1;  // the GL extension's own code for it, where there is one

// A request on our window that finds no window says it is gone. From then
// on every error is one of its leftovers (its renderer's, its input's): the
// game is ending, and none is worth dying for.
int onXError(Display* d, XErrorEvent* e) {
  bool dead = d == gDisplay && e->resourceid == gWindow &&
              (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == gGlxBadDrawable);
  if (gGone || dead) {
    gGone = true;
    return 0;
  }
  return gPrevious ? gPrevious(d, e) : 0;
}
}  // namespace

WindowGone::WindowGone(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  gDisplay = info.info.x11.display;
  gWindow = info.info.x11.window;
  gGone = false;
  int opcode = 0, event = 0, error = 0;
  constexpr int kGlxBadDrawable = 2;  // in the GL extension's numbering
  gGlxBadDrawable = XQueryExtension(gDisplay, "GLX", &opcode, &event, &error) ? error + kGlxBadDrawable : -1;
  gPrevious = XSetErrorHandler(onXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowGone::~WindowGone() {
  if (!gDisplay) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
  XSync(gDisplay, False);
  XSetErrorHandler(gPrevious);
  gDisplay = nullptr;
  gWindow = 0;
}

void WindowGone::see(const SDL_Event& e) {
  if (!gDisplay || e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == gWindow) gGone = true;
}

bool WindowGone::gone() const { return gGone; }

#else
WindowGone::WindowGone(SDL_Window*) {}
WindowGone::~WindowGone() = default;
void WindowGone::see(const SDL_Event&) {}
bool WindowGone::gone() const { return false; }
#endif

}  // namespace host
