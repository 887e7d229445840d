#pragma once
// Resource look-up along search paths (an override folder first, then the
// pack) and the writable directory.
#include <string>
#include <vector>

namespace eng {

class EventLog;

class Files {
 public:
  Files(std::vector<std::string> searchDirs, std::string writableDir, EventLog& events);

  void addSearchDir(const std::string& dir, bool first = false);
  const std::vector<std::string>& searchDirs() const { return dirs_; }
  // Full path of a resource, or "" when no search path has it. Names that
  // would step outside the search folders are refused.
  std::string fullPath(const std::string& name) const;

  const std::string& writableDir() const { return writable_; }
  std::string writablePath(const std::string& name) const;
  // Reports a file written into the writable directory (the trace shows it).
  void reportWritten(const std::string& name);

  // The user's data folder for the game (XDG), created when missing.
  static std::string defaultWritableDir();

 private:
  std::vector<std::string> dirs_;
  std::string writable_;
  EventLog& events_;
};

}  // namespace eng
