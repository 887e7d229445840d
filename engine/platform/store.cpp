#include "engine/platform/store.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/events.h"
#include "engine/base/numbers.h"
#include "engine/platform/file_write.h"
#include "engine/platform/files.h"

namespace fs = std::filesystem;

namespace eng {
namespace {
// One entry a line: type letter, tab, escaped key, tab, escaped value.
std::string escape(const std::string& s) {
  // Tabs and newlines separate fields and entries, so neither may appear raw inside one. The
  // backslash is doubled to keep the text reversible: a tab becomes backslash and t, while a real
  // backslash before a t becomes two backslashes and t.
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
    // A backslash at the very end has nothing to escape, so the text is damaged.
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
  std::error_code ec;
  if (path_.empty() || !fs::exists(path_, ec)) return;  // no file yet: empty
  if (!fs::is_regular_file(path_, ec)) {
    // A pipe or a folder of that name is none of ours: it stays where it is,
    // and the settings live for this run only.
    warn("the saved settings " + quote(path_) + " are not a regular file; it is left alone");
    return;
  }
  auto size = fs::file_size(path_, ec);
  if (ec || size > kMaxFileBytes) {
    setAside(ec ? "cannot be read" : "are larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
    return;
  }
  // Never blocks on a pipe of that name; it is refused like a damaged file.
  std::string text, error;
  if (!readRegularFile(path_, kMaxFileBytes, text, &error)) {
    setAside("cannot be read (" + error + ")");
    return;
  }
  std::istringstream in(text);
  std::string line;
  // A line that cannot be read is skipped; the good ones are kept.
  int bad = 0;
  if (!std::getline(in, line) || line != "playdesk-store 1") ++bad;
  while (std::getline(in, line))
    if (!readLine(line)) ++bad;
  if (bad) setAside(std::to_string(bad) + " unreadable line" + (bad > 1 ? "s" : ""));
}

bool Store::readLine(const std::string& line) {
  size_t t1 = line.find('\t'), t2 = line.find('\t', t1 == std::string::npos ? 0 : t1 + 1);
  if (line.size() < 3 || t1 != 1 || t2 == std::string::npos) return false;
  std::string key, text;
  if (!unescape(line.substr(2, t2 - 2), key) || !unescape(line.substr(t2 + 1), text)) return false;
  // Numbers in the forms the command line takes (no hex, no "inf"): a
  // hand-edited "0x10" is an unreadable line, not 16.
  Value v;
  long long whole = 0;
  double decimal = 0;
  switch (line[0]) {
    case 'b':
      if (text != "0" && text != "1") return false;
      v = text == "1";
      break;
    case 'i':
      if (!readWhole(text, whole) || whole < std::numeric_limits<int>::min() ||
          whole > std::numeric_limits<int>::max())
        return false;
      v = static_cast<int>(whole);
      break;
    case 'f':
      if (!readDecimal(text, decimal) || std::fabs(decimal) > std::numeric_limits<float>::max()) return false;
      v = static_cast<float>(decimal);
      break;
    case 'd':
      if (!readDecimal(text, decimal)) return false;
      v = decimal;
      break;
    case 's': v = text; break;
    default: return false;
  }
  values_[key] = std::move(v);
  return true;
}

// The file as it was is kept beside (".bad") for a look later; the next
// flush writes the good values under the old name.
void Store::setAside(const std::string& why) {
  std::string bad = path_ + ".bad";
  std::error_code ec;
  fs::rename(path_, bad, ec);
  changed_ = !ec;  // the good values go back under the old name
  warn("the saved settings " + quote(path_) + " " + why + (ec ? "" : "; the file is kept as " + quote(bad)) +
       "; the readable settings are kept");
}

template <class T>
T Store::get(const std::string& key, T fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The type must match exactly: a value stored with setInt gives the fallback when asked for with
  // getDouble.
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
    changed_ = true;
  }
  events_.emit("store", {{"key", key}, {"value", shown}});
}

namespace {
std::string num(double v) {
  std::ostringstream o;
  // 17 significant digits bring any finite double back unchanged, and so any float, which widens
  // to double exactly.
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
    changed_ = false;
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
  std::lock_guard lock(mutex_);  // one writer at a time
  std::string error;
  if (!writeFileAtomically(path_, out.str(), &error)) {
    warnOnce("store-write:" + path_, "cannot save settings to " + quote(path_) + ": " + error);
    changed_ = true;
    return false;
  }
  return true;
}

bool Store::flushChanges() {
  {
    std::lock_guard lock(mutex_);
    if (!changed_) return true;
  }
  return flush();
}

}  // namespace eng
