/*
 * Writes warnings to stderr and counts them; warnOnce drops a repeated key before it is printed or
 * counted.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {
std::mutex gMutex;
std::set<std::string> gSeen;
std::atomic<int> gCount{0};
}  // namespace

void warn(const std::string& message) {
  ++gCount;
  std::fprintf(stderr, "playdesk: warning: %s\n", message.c_str());
}

void warnOnce(const std::string& key, const std::string& message) {
  {
    // The lock guards only the set of keys and is released before printing.
    std::lock_guard lock(gMutex);
    if (!gSeen.insert(key).second) return;
  }
  warn(message);
}

int warningCount() { return gCount.load(); }

void forgetWarnedKeys() {
  std::lock_guard lock(gMutex);
  gSeen.clear();
}

}  // namespace eng
