/*
 * Takes an exclusive flock on a file inside the folder and ties it to an object: the open
 * descriptor carries the lock, and closing it in the destructor gives the lock up. The file itself
 * stays behind.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

FolderLock::Result FolderLock::tryLock(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string* why) {
  out.reset();
  std::string path = (std::filesystem::path(dir) / kFileName).string();
  // Never blocks on a pipe of that name, never follows a link out of the folder.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return Result::Unavailable;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // EWOULDBLOCK means that another open of the file holds the lock. errno is used before close,
    // which may change it.
    Result r = errno == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    if (why && r == Result::Unavailable) *why = std::strerror(errno);
    ::close(fd);
    return r;
  }
  out.reset(new FolderLock(fd));
  return Result::Held;
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace eng
