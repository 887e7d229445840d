#include "host/driver.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "GameApplication.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "host/dump.h"
#include "host/session.h"
#include "mHelper.h"

namespace host {

void Driver::frame() { session_.engine().frame(kFrame); }

void Driver::frames(long n) {
  for (long i = 0; i < n; ++i) frame();
}

void Driver::wait(double seconds) { frames(std::lround(seconds / kFrame)); }

void Driver::down(eng::Vec2 p) {
  session_.engine().input().queueTouch(eng::TouchPhase::Began, p);
  frame();
}

void Driver::move(eng::Vec2 p) {
  session_.engine().input().queueTouch(eng::TouchPhase::Moved, p);
  frame();
}

void Driver::up(eng::Vec2 p) {
  session_.engine().input().queueTouch(eng::TouchPhase::Ended, p);
  frame();
}

void Driver::tap(eng::Vec2 p) {
  session_.engine().input().queueTouch(eng::TouchPhase::Began, p);
  session_.engine().input().queueTouch(eng::TouchPhase::Ended, p);
  frame();
}

void Driver::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
  down(from);
  long n = std::max(1L, std::lround(seconds / kFrame));
  for (long i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  up(to);
}

void Driver::key(int code) {
  session_.engine().input().queueKey(code);
  frame();
}

void Driver::background() {
  session_.app().onEnterBackground();
  frame();
}

void Driver::foreground() {
  session_.app().onEnterForeground();
  frame();
}

void Driver::banner(float h) {
  BannerAdLoaded(h);
  frame();
}

bool Driver::shot(const std::string& path) { return session_.engine().renderer().saveFrame(path); }

bool Driver::dump(const std::string& path) { return writeDump(session_.engine().runningScene(), path); }

std::string Driver::sceneName() const {
  auto* s = session_.engine().runningScene();
  return s ? s->name() : "";
}

bool Driver::run(const Command& c) {
  using K = Command::Kind;
  auto at = [&](size_t i) { return eng::Vec2{static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1])}; };
  switch (c.kind) {
    case K::Wait: wait(c.numbers[0]); break;
    case K::Down: down(at(0)); break;
    case K::Move: move(at(0)); break;
    case K::Up: up(at(0)); break;
    case K::Tap: tap(at(0)); break;
    case K::Drag: drag(at(0), at(2), c.numbers[4]); break;
    case K::Key: key(c.code); break;
    case K::Background: background(); break;
    case K::Foreground: foreground(); break;
    case K::Banner: banner(static_cast<float>(c.numbers[0])); break;
    case K::Shot: shot(c.file); break;
    case K::Dump: dump(c.file); break;
    case K::Quit: return false;
  }
  return true;
}

int runScript(Session& session, const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "playdesk: cannot read the script \"%s\"\n", path.c_str());
    return 2;
  }
  Driver driver(session);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    ParsedLine parsed = parseLine(line);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "playdesk: %s:%d: %s\n", path.c_str(), number, parsed.error.c_str());
      return 2;
    }
    if (parsed.command && !driver.run(*parsed.command)) break;
  }
  return 0;
}

}  // namespace host
