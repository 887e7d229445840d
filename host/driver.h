#pragma once
// Drives a session headless: fixed 1/60 s frames, input at window
// coordinates, and the script commands. The tour uses it too.
#include <string>

#include "engine/base/geometry.h"
#include "host/script.h"

namespace host {

class Session;

class Driver {
 public:
  explicit Driver(Session& session) : session_(session) {}

  static constexpr double kFrame = 1.0 / 60.0;
  void frame();
  void frames(long n);
  void wait(double seconds);

  // Each delivers its input and then runs one frame.
  void down(eng::Vec2 p);
  void move(eng::Vec2 p);
  void up(eng::Vec2 p);
  void tap(eng::Vec2 p);
  void drag(eng::Vec2 from, eng::Vec2 to, double seconds);
  void key(int code);
  void background();
  void foreground();
  void banner(float h);

  bool shot(const std::string& path);
  bool dump(const std::string& path);

  // Runs one command; false once the script should end (quit).
  bool run(const Command& c);

  std::string sceneName() const;

 private:
  Session& session_;
};

// Runs a script file line by line. Returns the exit code: 0, or 2 after
// reporting a malformed line (or an unreadable file) on stderr.
int runScript(Session& session, const std::string& path);

}  // namespace host
