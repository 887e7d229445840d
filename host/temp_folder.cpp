#include "host/temp_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <vector>

#include "engine/platform/file_write.h"
#include "engine/platform/files.h"
#include "host/png_check.h"
#include "host/services.h"

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr size_t kMaxPictureBytes = size_t(256) << 20;

std::string tempRoot() {
  std::error_code ec;
  std::string base = fs::temp_directory_path(ec).string();
  return ec || base.empty() ? "/tmp" : base;
}

bool isOurFolderName(const std::string& name) {
  for (const char* kind : {"playdesk-data", "playdesk-monkey"})
    if (eng::isTemporaryOf(name, [kind](std::string_view t) { return t == kind; })) return true;
  return false;
}

// The mark file says the game made this very folder: a plain file holding
// the folder's own name (a copy under another name is not ours to remove).
bool carriesMark(const fs::path& folder) {
  std::string text;
  std::string mark = (folder / TemporaryFolder::kMarkFile).string();
  struct stat st {};
  if (::lstat(mark.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return eng::readRegularFile(mark, 4096, text, nullptr) &&
         text == TemporaryFolder::markText(folder.filename().string());
}

// Whether `folder` is `inUse` or holds it.
bool holds(const fs::path& folder, const std::string& inUse) {
  if (inUse.empty()) return false;
  std::error_code usedError, mineError;
  fs::path used = fs::weakly_canonical(inUse, usedError);
  fs::path mine = fs::weakly_canonical(folder, mineError);
  if (usedError || mineError) return true;  // cannot tell: leave it
  auto u = used.begin(), m = mine.begin();
  for (; m != mine.end(); ++m, ++u)
    if (u == used.end() || *u != *m) return false;
  return true;
}

// The temporary of a saved picture holding the whole picture gets a free
// name beside the one it was meant for; anything else is left to the sweep.
bool rescuePicture(const std::string& dir, const std::string& path, std::string_view target) {
  std::string bytes;
  if (!eng::readRegularFile(path, kMaxPictureBytes, bytes, nullptr) || !isCompletePng(bytes)) return false;
  static const std::regex kName(R"((Playdesk-\d{8}-\d{6})(-\d+)?\.png)");
  std::string name(target);
  std::smatch m;
  if (!std::regex_match(name, m, kName)) return false;
  std::string stem = m[1].str();
  auto nameFor = [&](int n) { return n == 1 ? name : stem + "-" + std::to_string(n) + ".png"; };
  std::string error;
  auto saved = eng::moveToNewFile(path, dir, nameFor, &error);
  if (!saved) return false;
  std::printf("playdesk: a picture a stopped game was saving is now %s\n", saved->c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace

std::string TemporaryFolder::markText(const std::string& folderName) {
  return "Playdesk made this folder for one run and removes it: " + folderName + "\n";
}

TemporaryFolder::TemporaryFolder(const std::string& kind) {
  std::string pattern = tempRoot() + "/playdesk-" + kind + std::string(eng::kTemporaryMark) + "XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) {
    error_ = std::strerror(errno);
    return;
  }
  std::string made = buf.data();
  // The lock tells a later game that this folder is in use: a folder that
  // cannot be locked could be swept from under this one, so it is not used.
  std::string why;
  if (eng::FolderLock::tryLock(made, lock_, &why) != eng::FolderLock::Result::Held) {
    error_ = "cannot lock \"" + made + "\"" + (why.empty() ? "" : ": " + why);
    // Just made: nothing but the lock file can be in it.
    ::unlink((fs::path(made) / eng::FolderLock::kFileName).c_str());
    ::rmdir(made.c_str());
    return;
  }
  path_ = made;
  // Written once locked: a sweep removes only a folder that carries it.
  std::string name = fs::path(made).filename().string();
  eng::writeFileAtomically((fs::path(made) / kMarkFile).string(), markText(name), nullptr);
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // lock_ is destroyed after this body, so a lock that was taken still holds during the removal.
  fs::remove_all(path_, ec);
}

int removeDeadTemporaryFolders(const std::string& root, std::time_t before, const std::string& inUse) {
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
    if (!carriesMark(it->path()) || holds(it->path(), inUse)) continue;
    std::unique_ptr<eng::FolderLock> lock;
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
        pictures, [](std::string_view t) { return std::regex_match(t.begin(), t.end(), kSaved); }, lockedAt - 60,
        [&pictures](const std::string& path, std::string_view target) {
          return rescuePicture(pictures, path, target);
        });
  removeDeadTemporaryFolders("", lockedAt - 60, dataDir);
}

}  // namespace host
