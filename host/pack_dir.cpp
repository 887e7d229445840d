#include "host/pack_dir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#ifndef PLAYDESK_PACK_FROM_BIN
#define PLAYDESK_PACK_FROM_BIN "../share/playdesk/pack"
#endif

namespace fs = std::filesystem;

namespace host {

std::string packDirFor(const std::string& executable) {
  std::vector<fs::path> dirs;
  if (!executable.empty()) {
    fs::path bin = fs::path(executable).parent_path();
    dirs = {(bin / PLAYDESK_PACK_FROM_BIN).lexically_normal(), bin / "pack"};
  }
  // The build's own pack last: programs elsewhere in the build tree (the
  // tests) run the game in-process.
  dirs.push_back(PLAYDESK_PACK_DIR);
  for (const fs::path& dir : dirs) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return dir.string();
  }
  return dirs.front().string();
}

std::string packDir() {
  // Set by tests that need the pack somewhere else (or nowhere).
  if (const char* dir = std::getenv("PLAYDESK_PACK_DIR"); dir && *dir) return dir;
  // /proc/self/exe resolves symlinks, so a link to the game in another
  // folder still leads to the real prefix.
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return packDirFor(ec ? std::string() : self.string());
}

}  // namespace host
