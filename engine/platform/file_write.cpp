#include "engine/platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace eng {
namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh temporary file beside path, written and synced; its name in tmp.
bool writeTemporary(const std::string& path, std::string_view bytes, std::string& tmp, std::string* error) {
  if (path.empty()) {
    if (error) *error = "no folder to write into";
    return false;
  }
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  tmp = name.data();
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok && error) *error = std::strerror(errno);
  // Readable like any file the user saves (mkstemp makes it private).
  ::fchmod(fd, 0644);
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = std::strerror(errno);
  }
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  std::string tmp;
  if (!writeTemporary(path, bytes, tmp, error)) return false;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

int writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error) {
  std::string tmp;
  if (!writeTemporary(path, bytes, tmp, error)) return -1;
  // A hard link fails when the name exists: taking the name is atomic, and
  // the file under it is complete from the first moment.
  int r = ::link(tmp.c_str(), path.c_str()) == 0 ? 1 : errno == EEXIST ? 0 : -1;
  int linkError = errno;
  ::unlink(tmp.c_str());
  if (r < 0 && (linkError == EPERM || linkError == ENOTSUP || linkError == EXDEV)) {
    // A folder without hard links (a memory stick): the name is still taken
    // exclusively, the bytes follow at once.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      r = errno == EEXIST ? 0 : -1;
      linkError = errno;
    } else {
      bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
      linkError = errno;
      ::close(fd);
      if (!ok) ::unlink(path.c_str());
      r = ok ? 1 : -1;
    }
  }
  if (r < 0 && error) *error = std::strerror(linkError);
  if (r == 1) syncFolder(folderOf(path));
  return r;
}

}  // namespace eng
