#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace eng {

FolderLock::Result FolderLock::tryLock(const std::string& dir, std::unique_ptr<FolderLock>& out) {
  out.reset();
  std::string path = (std::filesystem::path(dir) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::Unavailable;
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    Result r = errno == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    ::close(fd);
    return r;
  }
  out.reset(new FolderLock(fd));
  return Result::Held;
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace eng
