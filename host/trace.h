#pragma once
// The trace: every engine event as one JSON line, flushed at once so that a
// run that stops early (or crashes) keeps what it wrote.
#include <cstdio>
#include <string>

#include "engine/base/events.h"

namespace host {

class Trace {
 public:
  // Opens (truncates) the file; ok() is false, with one warning, when it
  // cannot be written.
  explicit Trace(const std::string& path);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  bool ok() const { return file_ != nullptr; }
  void write(const eng::Event& e);
  static std::string line(const eng::Event& e);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace host
