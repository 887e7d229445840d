/*
 * Turns an event into one line of JSON and appends it to a file held open for the object's
 * lifetime; without a file, write() does nothing.
 */
#include "host/trace.h"

#include <cerrno>
#include <cstring>

#include "engine/base/log.h"
#include "host/json.h"

namespace host {

Trace::Trace(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_)
    eng::warn("cannot write the trace " + eng::quote(path) + ": " + std::strerror(errno) + "; running without it");
}

Trace::~Trace() {
  if (file_) std::fclose(file_);
}

std::string Trace::line(const eng::Event& e) {
  std::string s = "{\"t\":" + json::number(e.t) + ",\"ev\":" + json::quote(e.ev);
  for (auto& [key, value] : e.fields) {
    s += "," + json::quote(key) + ":";
    // The last branch takes what is neither text nor number for a bool; std::get throws on another
    // type, so a new one needs its own branch first.
    if (auto* text = std::get_if<std::string>(&value)) s += json::quote(*text);
    else if (auto* num = std::get_if<double>(&value)) s += json::number(*num);
    else s += std::get<bool>(value) ? "true" : "false";
  }
  return s + "}";
}

void Trace::write(const eng::Event& e) {
  if (!file_) return;
  std::string s = line(e) + "\n";
  std::fwrite(s.data(), 1, s.size(), file_);
  std::fflush(file_);
}

}  // namespace host
