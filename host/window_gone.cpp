#include "host/window_gone.h"

#if defined(PLAYDESK_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // XESetCloseDisplay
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

// A request on our window that finds no window says it is gone, on any of
// SDL's connections (it wakes its event wait through a second one). From
// then on every error is one of its leftovers (its renderer's, its
// input's): the game is ending, and none is worth dying for.
int onXError(Display* d, XErrorEvent* e) {
  bool dead = e->resourceid == gWindow &&
              (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == gGlxBadDrawable);
  if (gGone || dead) {
    gGone = true;
    return 0;
  }
  return gPrevious ? gPrevious(d, e) : 0;
}

// SDL closes its main connection after it has put back Xlib's handler, and
// its second one after that. A wake-up it sent through the second to the
// dead window may still wait there with its error: ours is put back for it.
int onClosing(Display*, XExtCodes*) {
  if (gGone) XSetErrorHandler(onXError);
  return 0;
}

// Sees each event as SDL queues it; the window system's own are otherwise
// ignored by the game.
int SDLCALL seeEvent(void*, SDL_Event* e) {
  const SDL_SysWMmsg* m = e->type == SDL_SYSWMEVENT ? e->syswm.msg : nullptr;
  if (m && m->subsystem == SDL_SYSWM_X11 && m->msg.x11.event.type == DestroyNotify &&
      m->msg.x11.event.xdestroywindow.window == gWindow)
    gGone = true;
  return 1;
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
  if (XExtCodes* codes = XAddExtension(gDisplay)) XESetCloseDisplay(gDisplay, codes->extension, onClosing);
  SDL_AddEventWatch(seeEvent, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowGone::~WindowGone() {
  if (!gDisplay) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
  SDL_DelEventWatch(seeEvent, nullptr);
  XSync(gDisplay, False);
  // A dead window's errors go on coming while SDL quits; a live one's are
  // SDL's business again.
  if (!gGone) XSetErrorHandler(gPrevious);
}

bool WindowGone::gone() const { return gGone; }

#else
WindowGone::WindowGone(SDL_Window*) {}
WindowGone::~WindowGone() = default;
bool WindowGone::gone() const { return false; }
#endif

}  // namespace host
