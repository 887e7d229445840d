// A small X client for the tests that drive the window on a real X server:
// what another window, a window manager or an outside program does to ours.
//
//   x_client pixel X Y          prints the screen's colour at X, Y as RRGGBB
//   x_client area X Y W H       prints a digest of what the screen shows there
//   x_client cover X Y W H      lays a magenta window over that part of the
//                               screen until it shows, then takes it away
//   x_client close WINDOW       asks WINDOW to close, as a window manager
//                               does (WM_DELETE_WINDOW)
//   x_client destroy WINDOW     destroys WINDOW from outside
//
// Exits 0 on success, 1 when the X server is not reached or the cover never
// shows (within 30 s), 2 on bad arguments.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr unsigned long kCover = 0xff00ff;  // magenta: nothing the game draws

unsigned long screenPixel(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0ul;
  unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p & 0xffffff;
}

// FNV-1a over the area's colours: equal digests, equal pictures.
unsigned long long areaDigest(Display* d, int x, int y, int w, int h) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, w, h, AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long long digest = 1469598103934665603ull;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      digest ^= XGetPixel(image, i, j) & 0xffffff;
      digest *= 1099511628211ull;
    }
  XDestroyImage(image);
  return digest;
}

// Maps a plain window over (x, y, w, h), outside any window manager's
// reach, waits until the screen shows it, and unmaps it: the window below
// is uncovered and must draw itself again.
bool cover(Display* d, int x, int y, int w, int h) {
  XSetWindowAttributes a{};
  a.override_redirect = True;
  a.background_pixel = kCover;
  Window win = XCreateWindow(d, DefaultRootWindow(d), x, y, w, h, 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, win);
  XSync(d, False);
  bool shown = false;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!shown && std::chrono::steady_clock::now() < until) {
    shown = screenPixel(d, x + w / 2, y + h / 2) == kCover && screenPixel(d, x + 1, y + 1) == kCover;
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(d, win);
  XSync(d, False);
  return shown;
}

void sendClose(Display* d, Window target) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = target;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, target, False, NoEventMask, &e);
  XSync(d, False);
}

bool number(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 0);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  long v[4] = {};
  int wanted = what == "pixel" ? 2 : (what == "cover" || what == "area") ? 4 : (what == "close" || what == "destroy") ? 1 : -1;
  bool ok = wanted > 0 && argc == 2 + wanted;
  for (int i = 0; ok && i < wanted; ++i) ok = number(argv[2 + i], v[i]);
  if (!ok) {
    std::fprintf(stderr, "usage: x_client pixel X Y | area X Y W H | cover X Y W H | close WINDOW | destroy WINDOW\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x_client: cannot open the display\n");
    return 1;
  }
  int code = 0;
  if (what == "pixel") {
    std::printf("%06lx\n", screenPixel(d, int(v[0]), int(v[1])));
  } else if (what == "area") {
    std::printf("%016llx\n", areaDigest(d, int(v[0]), int(v[1]), int(v[2]), int(v[3])));
  } else if (what == "cover") {
    if (!cover(d, int(v[0]), int(v[1]), int(v[2]), int(v[3]))) {
      std::fprintf(stderr, "x_client: the cover never showed\n");
      code = 1;
    }
  } else if (what == "close") {
    sendClose(d, Window(v[0]));
  } else {
    XDestroyWindow(d, Window(v[0]));
    XSync(d, False);
  }
  XCloseDisplay(d);
  return code;
}
