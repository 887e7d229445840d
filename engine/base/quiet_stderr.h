#pragma once
// Keeps what system libraries print on stderr out of sight while one call
// runs (a device probe, a decoder opening a file): the player gets our one
// warning line instead.
#include <unistd.h>

#include <cstdio>

namespace eng {

class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    std::FILE* null = std::fopen("/dev/null", "w");
    if (saved_ >= 0 && null) dup2(fileno(null), STDERR_FILENO);
    if (null) std::fclose(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace eng
