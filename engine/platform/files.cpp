#include "engine/platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/events.h"

namespace fs = std::filesystem;

namespace eng {

Files::Files(std::vector<std::string> searchDirs, std::string writableDir, EventLog& events)
    : dirs_(std::move(searchDirs)), writable_(std::move(writableDir)), events_(events) {
  if (writable_.empty()) writable_ = defaultWritableDir();
  std::error_code ec;
  fs::create_directories(writable_, ec);
  if (ec || !fs::is_directory(writable_))
    warn("cannot use the data folder \"" + writable_ + "\": " + ec.message() + "; nothing will be saved");
}

void Files::addSearchDir(const std::string& dir, bool first) {
  if (first) dirs_.insert(dirs_.begin(), dir);
  else dirs_.push_back(dir);
}

std::string Files::fullPath(const std::string& name) const {
  if (name.empty()) return "";
  fs::path rel(name);
  if (rel.is_absolute()) return fs::exists(rel) ? name : "";
  for (auto& part : rel)
    if (part == "..") return "";
  for (auto& dir : dirs_) {
    fs::path p = fs::path(dir) / rel;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return "";
}

std::string Files::writablePath(const std::string& name) const { return (fs::path(writable_) / name).string(); }

void Files::reportWritten(const std::string& name) {
  std::error_code ec;
  auto bytes = fs::file_size(writablePath(name), ec);
  events_.emit("file", {{"name", name}, {"bytes", ec ? 0.0 : static_cast<double>(bytes)}});
}

std::string Files::defaultWritableDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
  return (base / "playdesk").string();
}

}  // namespace eng
