#pragma once
// The persistent key-value store: typed get/set, an atomic flush (temporary
// file, then rename), safe from any thread. A missing or corrupt file reads
// as empty, with one warning.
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

  bool flush();
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<bool, int, float, double, std::string>;
  void set(const std::string& key, Value v, const std::string& shown);
  template <class T>
  T get(const std::string& key, T fallback) const;
  void load();

  std::string path_;
  EventLog& events_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
};

}  // namespace eng
