// Running the external tools (festival, espeak-ng, lame) with an argument
// vector, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pg {

// Runs argv[0] (looked up on PATH) and waits; true when it exits with status 0.
bool run(const std::vector<std::string>& argv);

// A tool that stays running and takes one request after another on its
// standard input, answering on its standard output: a speech engine pays for
// loading its voice once instead of once a word. Its standard error is ours;
// the caller says why it could not start (error()), once however many start.
class Coprocess {
 public:
  explicit Coprocess(const std::vector<std::string>& argv);
  ~Coprocess();  // closes its input and waits for it to end
  Coprocess(const Coprocess&) = delete;
  Coprocess& operator=(const Coprocess&) = delete;

  bool running() const { return pid_ > 0; }
  const std::string& error() const { return error_; }  // why it is not running
  bool send(const std::string& text);
  // The next line it prints, without the newline; false once it has ended.
  bool read_line(std::string& line);

 private:
  void stop();
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  std::string pending_, error_;
};

}  // namespace pg
