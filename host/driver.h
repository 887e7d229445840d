#pragma once
// Drives a session headless: the engine's scripted input, plus the host's
// own script commands (banner, shot, dump). The tour uses it too.
#include <string>

#include "engine/core/driver.h"
#include "host/script.h"

namespace host {

class Session;

class Driver : public eng::Driver {
 public:
  explicit Driver(Session& session);

  // The host reports a banner of height h, then one frame runs.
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
