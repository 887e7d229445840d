/*
 * Keeps callbacks in a mutex-guarded map under name and signature joined; each call is reported as
 * an event, found or not.
 */
#include "engine/platform/host_methods.h"

#include "engine/base/events.h"

namespace eng {

void HostMethods::define(const std::string& name, const std::string& signature, std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  methods_[name + signature] = std::move(fn);
}

bool HostMethods::call(const std::string& name, const std::string& signature) {
  events_.emit("host", {{"method", name}});
  std::function<void()> fn;
  {
    std::lock_guard lock(mutex_);
    auto it = methods_.find(name + signature);
    if (it == methods_.end()) return false;
    // Copied so that it runs unlocked: a callback may then use define or call itself.
    fn = it->second;
  }
  if (fn) fn();
  return true;
}

}  // namespace eng
