/*
 * Makes scratch folders and deletes those whose owner is gone. The lock is a folder's sign of
 * life: the constructor asks for it right after making the folder, and the sweep deletes only what
 * it can lock itself. A folder exists for a moment before its lock, so the sweep also takes a
 * cutoff time that spares new ones.
 */
#include "host/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <vector>

#include "engine/platform/file_write.h"
#include "host/services.h"

namespace fs = std::filesystem;

namespace host {
namespace {

std::string tempRoot() {
  std::error_code ec;
  std::string base = fs::temp_directory_path(ec).string();
  return ec || base.empty() ? "/tmp" : base;
}

bool isOurFolderName(const std::string& name) {
  for (const char* prefix : {"playdesk-data-", "playdesk-monkey-"}) {
    size_t n = std::strlen(prefix);
    // mkdtemp swaps the six X's for six characters, so a "playdesk-data-" name (14) is 20 long. A
    // kind without a prefix here is never swept.
    if (name.size() == n + 6 && name.compare(0, n, prefix) == 0) return true;
  }
  return false;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& kind) {
  std::string pattern = tempRoot() + "/playdesk-" + kind + "-XXXXXX";
  // mkdtemp writes the final name into its argument, which must be writable and end in a null.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    error_ = std::strerror(errno);
    return;
  }
  path_ = buf.data();
  // The lock tells a later game that this folder is in use.
  eng::FolderLock::tryLock(path_, lock_);
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // lock_ is destroyed after this body, so a lock that was taken still holds during the removal.
  fs::remove_all(path_, ec);
}

int removeDeadTemporaryFolders(const std::string& root, std::time_t before) {
  std::string dir = root.empty() ? tempRoot() : root;
  std::error_code ec;
  int removed = 0;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!isOurFolderName(name)) continue;
    struct stat st {};
    // Only real folders of ours: a link of that name is someone else's.
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        st.st_mtime >= before)
      continue;
    std::unique_ptr<eng::FolderLock> lock;
    // The lock lasts until this pass ends, so it covers the removal.
    if (eng::FolderLock::tryLock(it->path().string(), lock) != eng::FolderLock::Result::Held) continue;
    std::error_code rm;
    fs::remove_all(it->path(), rm);
    removed += !rm;
  }
  return removed;
}

void removeLeftovers(const std::string& dataDir, std::time_t lockedAt) {
  eng::removeStaleTemporaries(
      dataDir, [](std::string_view t) { return t == "playdesk.store" || t == "Image_Save.png"; }, lockedAt);
  static const std::regex kSaved(R"(Playdesk-\d{8}-\d{6}(-\d+)?\.png)");
  if (std::string pictures = picturesDir(); !pictures.empty())
    eng::removeStaleTemporaries(
        pictures, [](std::string_view t) { return std::regex_match(t.begin(), t.end(), kSaved); }, lockedAt - 60);
  // With lockedAt at 1000 the cutoff is 940: a folder changed at 939 may go, one at 940 stays.
  removeDeadTemporaryFolders("", lockedAt - 60);
}

}  // namespace host
