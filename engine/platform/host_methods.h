#pragma once
// The host's static methods, looked up by name and signature. The host
// defines what it offers; a call to a method that is not there does nothing.
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace eng {

class EventLog;

class HostMethods {
 public:
  explicit HostMethods(EventLog& events) : events_(events) {}
  void define(const std::string& name, const std::string& signature, std::function<void()> fn);
  // Calls the method if it exists; returns whether it did.
  bool call(const std::string& name, const std::string& signature);

 private:
  EventLog& events_;
  std::mutex mutex_;
  std::map<std::string, std::function<void()>> methods_;
};

}  // namespace eng
