/*
 * Hands each named event to a sink as it happens and, when recording, keeps it in memory too.
 * Typed readers fall back to an empty value, and recorded events are returned as copies made under
 * the lock.
 */
#include "engine/base/events.h"

namespace eng {

const EventValue* Event::field(const std::string& key) const {
  for (auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

std::string Event::text(const std::string& key) const {
  auto* v = field(key);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return "";
}

double Event::number(const std::string& key) const {
  auto* v = field(key);
  if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
  return 0;
}

bool Event::flag(const std::string& key) const {
  auto* v = field(key);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

void EventLog::emit(std::string ev, std::vector<std::pair<std::string, EventValue>> fields) {
  std::lock_guard lock(mutex_);
  if (!recording_ && !sink_) return;
  Event e{clock_ ? clock_() : 0.0, std::move(ev), std::move(fields)};
  // The sink runs with the mutex held, so it must not call back into this log. It comes first
  // because the next line moves the event away.
  if (sink_) sink_(e);
  if (recording_) recorded_.push_back(std::move(e));
}

std::vector<Event> EventLog::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}

void EventLog::clearRecorded() {
  std::lock_guard lock(mutex_);
  recorded_.clear();
}

std::vector<Event> EventLog::recorded(const std::string& ev) const {
  std::lock_guard lock(mutex_);
  std::vector<Event> out;
  for (auto& e : recorded_)
    if (e.ev == ev) out.push_back(e);
  return out;
}

}  // namespace eng
