#pragma once
// The persistent key-value store: typed get/set, an atomic flush (a fresh
// temporary file, synced, then renamed), safe from any thread. A missing file
// reads as empty. A file with unreadable lines keeps its good ones and is set
// aside as "<file>.bad", with one warning; so is a file too large to be
// settings (over kMaxFileBytes), unread.
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace eng {

class EventLog;

class Store {
 public:
  Store(std::string path, EventLog& events);

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  double getDouble(const std::string& key, double fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  void setBool(const std::string& key, bool v);
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setDouble(const std::string& key, double v);
  void setString(const std::string& key, const std::string& v);

  static constexpr size_t kMaxFileBytes = size_t(1) << 20;

  bool flush();
  // Flushes only when a value was set since the file was read or last
  // written (or the file was set aside): what a game does as it ends.
  bool flushChanges();
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<bool, int, float, double, std::string>;
  void set(const std::string& key, Value v, const std::string& shown);
  template <class T>
  T get(const std::string& key, T fallback) const;
  void load();
  bool readLine(const std::string& line);
  void setAside(const std::string& why);

  std::string path_;
  EventLog& events_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  bool changed_ = false;  // values not yet in the file
};

}  // namespace eng
