// Saved settings: any file loads (the readable lines kept), and what a store
// saves reads back as the same settings.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/events.h"
#include "engine/platform/store.h"
#include "input_file.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > eng::Store::kMaxFileBytes + 16) return 0;
  std::string path = fuzz::writeInput("settings", data, size);
  eng::EventLog events;
  std::string first;
  {
    eng::Store store(path, events);
    store.getInt("AdScale");
    store.getFloat("AdScaleRatio");
    if (!store.flush()) std::abort();
    first = readAll(path);
  }
  // Read back and saved again, the file does not change.
  eng::Store again(path, events);
  if (!again.flush()) std::abort();
  if (readAll(path) != first) std::abort();
  return 0;
}
