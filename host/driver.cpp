/*
 * Turns script lines into engine input and the host's own commands. runScript reads a line,
 * parseLine checks it and Driver::run dispatches the result, so a malformed line is reported only
 * when reached, after the earlier ones have taken effect. The driver holds a reference to the
 * session, which must outlive it.
 */
#include "host/driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/stretch.h"
#include "engine/scene/scene.h"
#include "host/dump.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "shell/mHelper.h"

namespace host {

Driver::Driver(Session& session) : eng::Driver(session.engine()), session_(session) { setStopFlag(stopFlag()); }

// As the host activity would: straight into the game's native callback.
void Driver::banner(float h) {
  BannerAdLoaded(h);
  frame();
}

// Saved as a window of the frame's shape shows it, not as the squeezed design area.
bool Driver::shot(const std::string& path) {
  eng::Engine& e = session_.engine();
  eng::Size frame = e.frameSize();
  eng::PictureSize s = eng::shownSize(e.renderer().width(), e.renderer().height(), static_cast<int>(frame.width),
                                      static_cast<int>(frame.height));
  return e.renderer().saveFrame(path, s.width, s.height);
}

bool Driver::dump(const std::string& path) { return writeDump(session_.engine().runningScene(), path); }

std::string Driver::sceneName() const {
  auto* s = session_.engine().runningScene();
  return s ? s->name() : "";
}

bool Driver::run(const Command& c) {
  using K = Command::Kind;
  // Reads numbers i and i + 1 unchecked, relying on the parser for the count: a drag's five split
  // into at(0) from 0 and 1, at(2) from 2 and 3, and numbers[4].
  auto at = [&](size_t i) { return eng::Vec2{static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1])}; };
  switch (c.kind) {
    case K::Wait: wait(c.numbers[0]); break;
    case K::Down: down(at(0)); break;
    case K::Move: move(at(0)); break;
    case K::Up: up(at(0)); break;
    case K::Tap: tap(at(0)); break;
    case K::Drag: drag(at(0), at(2), c.numbers[4]); break;
    case K::Key:
      if (c.stroke) stroke(c.code);
      else key(c.code);
      break;
    case K::Hold: keyDown(c.code); break;
    case K::Release: keyUp(c.code); break;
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
  std::error_code ec;
  std::ifstream in(path);
  // Opening a directory can succeed on Linux, so the stream test alone would not refuse one; ec
  // keeps the check from throwing.
  if (!in || std::filesystem::is_directory(path, ec)) {
    std::fprintf(stderr, "playdesk: cannot read the script %s\n", eng::quote(path).c_str());
    return 2;
  }
  Driver driver(session);
  int number = 0;
  // The stop flag is tested before each read, so a stop takes no further line and still returns 0.
  for (std::string line; !driver.stopped() && std::getline(in, line);) {
    ++number;
    ParsedLine parsed = parseLine(line);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "playdesk: %s:%d: %s\n", eng::shown(path).c_str(), number, parsed.error.c_str());
      return 2;
    }
    if (parsed.command && !driver.run(*parsed.command)) break;
  }
  // getline fails alike at the end of the file and on a read error; bad() tells them apart.
  if (in.bad()) {
    std::fprintf(stderr, "playdesk: cannot read the script %s to its end\n", eng::quote(path).c_str());
    return 2;
  }
  return 0;
}

}  // namespace host
