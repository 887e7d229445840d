#include "engine/platform/store.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/events.h"

namespace eng {
namespace {
// One entry a line: type letter, tab, escaped key, tab, escaped value.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

bool unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') { out += s[i]; continue; }
    if (++i == s.size()) return false;
    if (s[i] == '\\') out += '\\';
    else if (s[i] == 't') out += '\t';
    else if (s[i] == 'n') out += '\n';
    else return false;
  }
  return true;
}
}  // namespace

Store::Store(std::string path, EventLog& events) : path_(std::move(path)), events_(events) { load(); }

void Store::load() {
  std::ifstream in(path_);
  if (!in) return;  // no file yet: empty
  std::map<std::string, Value> read;
  std::string line;
  bool ok = true;
  std::string first;
  if (!std::getline(in, first) || first != "playdesk-store 1") ok = false;
  while (ok && std::getline(in, line)) {
    size_t t1 = line.find('\t'), t2 = line.find('\t', t1 == std::string::npos ? 0 : t1 + 1);
    if (line.size() < 3 || t1 != 1 || t2 == std::string::npos) { ok = false; break; }
    std::string key, text;
    if (!unescape(line.substr(2, t2 - 2), key) || !unescape(line.substr(t2 + 1), text)) { ok = false; break; }
    try {
      size_t used = 0;
      switch (line[0]) {
        case 'b': read[key] = text == "1"; break;
        case 'i': read[key] = std::stoi(text, &used); ok = used == text.size(); break;
        case 'f': read[key] = std::stof(text, &used); ok = used == text.size(); break;
        case 'd': read[key] = std::stod(text, &used); ok = used == text.size(); break;
        case 's': read[key] = text; break;
        default: ok = false;
      }
    } catch (...) {
      ok = false;
    }
  }
  if (!ok) {
    warn("the saved settings \"" + path_ + "\" are corrupt; starting from empty settings");
    return;
  }
  values_ = std::move(read);
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

bool Store::getBool(const std::string& k, bool f) const { return get<bool>(k, f); }
int Store::getInt(const std::string& k, int f) const { return get<int>(k, f); }
float Store::getFloat(const std::string& k, float f) const { return get<float>(k, f); }
double Store::getDouble(const std::string& k, double f) const { return get<double>(k, f); }
std::string Store::getString(const std::string& k, const std::string& f) const { return get<std::string>(k, f); }

void Store::set(const std::string& key, Value v, const std::string& shown) {
  {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(v);
  }
  events_.emit("store", {{"key", key}, {"value", shown}});
}

namespace {
std::string num(double v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}
}  // namespace

void Store::setBool(const std::string& k, bool v) { set(k, v, v ? "true" : "false"); }
void Store::setInt(const std::string& k, int v) { set(k, v, std::to_string(v)); }
void Store::setFloat(const std::string& k, float v) { set(k, v, num(v)); }
void Store::setDouble(const std::string& k, double v) { set(k, v, num(v)); }
void Store::setString(const std::string& k, const std::string& v) { set(k, v, v); }

bool Store::flush() {
  std::ostringstream out;
  {
    std::lock_guard lock(mutex_);
    out << "playdesk-store 1\n";
    for (auto& [key, v] : values_) {
      std::string text;
      char type = 's';
      if (auto* b = std::get_if<bool>(&v)) { type = 'b'; text.assign(1, *b ? '1' : '0'); }
      else if (auto* i = std::get_if<int>(&v)) { type = 'i'; text = std::to_string(*i); }
      else if (auto* f = std::get_if<float>(&v)) { type = 'f'; text = num(*f); }
      else if (auto* d = std::get_if<double>(&v)) { type = 'd'; text = num(*d); }
      else text = std::get<std::string>(v);
      out << type << '\t' << escape(key) << '\t' << escape(text) << '\n';
    }
  }
  events_.emit("store_flush");
  std::string tmp = path_;
  tmp += ".tmp";
  std::lock_guard lock(mutex_);  // one writer of the temporary file at a time
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << out.str();
    f.flush();
    if (!f) {
      warnOnce("store-write:" + path_, "cannot save settings to \"" + path_ + "\"");
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
    warnOnce("store-write:" + path_, "cannot save settings to \"" + path_ + "\"");
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace eng
