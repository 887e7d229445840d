#pragma once
// The engine's event log: what the game did that a tester can observe
// (scenes, sounds, host calls, stored keys, written files). The host writes
// it as a trace; tests read it.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using EventValue = std::variant<std::string, double, bool>;

struct Event {
  double t = 0;
  std::string ev;
  std::vector<std::pair<std::string, EventValue>> fields;

  const EventValue* field(const std::string& key) const;
  std::string text(const std::string& key) const;   // "" when absent or not text
  double number(const std::string& key) const;      // 0 when absent or not a number
  bool flag(const std::string& key) const;
};

class EventLog {
 public:
  void emit(std::string ev, std::vector<std::pair<std::string, EventValue>> fields = {});
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
  // Keep every event in memory (tests); off by default so a long game
  // does not grow without bound.
  void setRecording(bool on) { recording_ = on; }
  void setSink(std::function<void(const Event&)> sink) { sink_ = std::move(sink); }
  std::vector<Event> recorded() const;
  std::vector<Event> recorded(const std::string& ev) const;
  void clearRecorded();

 private:
  std::function<double()> clock_;
  std::function<void(const Event&)> sink_;
  bool recording_ = false;
  std::vector<Event> recorded_;
  mutable std::mutex mutex_;  // the banner callback writes from the host thread
};

}  // namespace eng
