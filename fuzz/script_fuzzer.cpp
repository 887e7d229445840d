// Script lines: any text parses to a command or to an error, never a crash,
// and a command always carries what running it reads.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/script.h"

namespace {

size_t numbersOf(host::Command::Kind k) {
  using K = host::Command::Kind;
  switch (k) {
    case K::Wait: case K::Banner: return 1;
    case K::Down: case K::Move: case K::Up: case K::Tap: return 2;
    case K::Drag: return 5;
    default: return 0;
  }
}

void check(const host::ParsedLine& p) {
  if (!p.command) return;
  if (!p.error.empty()) std::abort();  // a command and an error at once
  const host::Command& c = *p.command;
  if (c.numbers.size() != numbersOf(c.kind)) std::abort();
  for (double v : c.numbers)
    if (!std::isfinite(v)) std::abort();
  using K = host::Command::Kind;
  if ((c.kind == K::Shot || c.kind == K::Dump) && c.file.empty()) std::abort();
  if ((c.kind == K::Wait || c.kind == K::Drag) && c.numbers.back() < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // The whole input as one line, then line by line as a script file is read.
  check(host::parseLine(text));
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    check(host::parseLine(text.substr(start, end - start)));
    start = end + 1;
  }
  return 0;
}
