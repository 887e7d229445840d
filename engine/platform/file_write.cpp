#include "engine/platform/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace eng {
namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool fail(std::string* error, int e) {
  if (error) *error = std::strerror(e);
  return false;
}

// Errors that say "this folder cannot do that" (FAT: no hard links, no
// unnamed files; an old kernel: no rename flags; no /proc), as opposed to
// a real failure such as a full disk.
bool unsupported(int e) {
  return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == EXDEV || e == EMLINK || e == EINVAL || e == ENOSYS ||
         e == EISDIR;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Writes and syncs; errno says why not.
bool fill(int fd, std::string_view bytes) { return writeAll(fd, bytes) && ::fsync(fd) == 0; }

void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string randomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char raw[6] = {};
#if defined(__EMSCRIPTEN__)  // the browser build's C library declares getrandom but has only getentropy
  if (::getentropy(raw, sizeof raw) != 0)
#else
  if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != ssize_t(sizeof raw))
#endif
    for (auto& c : raw) c = static_cast<unsigned char>(std::rand());
  std::string out(6, 'A');
  for (int i = 0; i < 6; ++i) out[i] = kChars[raw[i] % 62];
  return out;
}

// An unnamed file in dir holding bytes, synced: its descriptor, or -1 with
// errno set.
int unnamedTemporary(const std::string& dir, std::string_view bytes) {
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (!fill(fd, bytes)) {
    int e = errno;
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
}

// Gives the unnamed file a name; 0 or the errno. linkat() on the
// descriptor itself needs a privilege, the /proc name does not.
int linkUnnamed(int fd, const std::string& name) {
  std::string proc = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  return errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? ENOTSUP : errno;
}

std::string temporaryName(const std::string& target) { return target + std::string(kTemporaryMark) + randomSuffix(); }

void at(const WriteSteps& steps, std::string_view moment) {
  if (steps.at) steps.at(moment);
}

// The writer's hold on its temporary: a sweep skips a file someone holds.
// A folder that cannot lock (some network disks) leaves only the sweep's
// age check, which is why the sweep has one too.
void holdTemporary(int fd) {
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
}

// A fresh temporary file beside path (path.playdesk-tmp-XXXXXX), written,
// synced and held: its descriptor (which the caller closes once the file is
// moved), or -1 with error set and nothing left behind.
int namedTemporary(const std::string& path, std::string_view bytes, std::string& tmp, std::string* error) {
  std::string pattern = path + std::string(kTemporaryMark) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return fail(error, errno), -1;
  tmp = name.data();
  holdTemporary(fd);
  // Readable like any file the user saves (mkstemp makes it private), from
  // the first moment: a stray left by a kill is no secret either.
  ::fchmod(fd, 0644);
  if (!fill(fd, bytes)) {
    int e = errno;
    ::unlink(tmp.c_str());
    ::close(fd);
    return fail(error, e), -1;
  }
  return fd;
}

// The file that writing to `path` replaces: path itself, or the target of
// the link it is. Anything but a regular file (or a free name) is refused.
bool resolveTarget(const std::string& path, std::string& target, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return fail(error, errno);
    target = path;
    return true;
  }
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
      if (error) *error = std::string("it is a link to nothing usable (") + std::strerror(errno) + ")";
      return false;
    }
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &st) != 0) return fail(error, errno);
  } else {
    target = path;
  }
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = "it is not a regular file (a folder, a device or a pipe), and is left alone";
    return false;
  }
  return true;
}

// The whole file at `tmp` replaces `target` in one step; the temporary never
// stays behind.
bool moveOnto(const std::string& tmp, const std::string& target, std::string* error) {
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(error, e);
  }
  syncFolder(folderOf(target));
  return true;
}

// Every game that moves files onto free names without the system's help
// holds this lock on the folder itself between looking and moving, so two
// never take the same free name. It waits a little for another one; a
// folder that cannot be locked at all is used without it.
class FolderTurn {
 public:
  explicit FolderTurn(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    for (int tries = 0; tries < 500; ++tries) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~FolderTurn() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderTurn(const FolderTurn&) = delete;
  FolderTurn& operator=(const FolderTurn&) = delete;

 private:
  int fd_;
};

// Gives the named file `tmp` the name `path` if nobody has it, without ever
// replacing anything there. 1: moved (tmp is gone); 0: the name is taken
// (tmp stays); -1: failed (tmp stays, error says why).
int claimName(const std::string& tmp, const std::string& path, std::string* error, const WriteSteps& steps) {
  if (steps.hardLink) {
    if (::link(tmp.c_str(), path.c_str()) == 0) {
      ::unlink(tmp.c_str());
      return 1;
    }
    int e = errno;
    if (e == EEXIST) return 0;
    if (!unsupported(e)) return fail(error, e), -1;
  }
#if defined(RENAME_NOREPLACE)  // not in every C library (the browser build's)
  if (steps.renameNoReplace) {
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 1;
    int e = errno;
    if (e == EEXIST) return 0;
    if (!unsupported(e)) return fail(error, e), -1;
  }
#endif
  // The last resort (no links, no rename flags): look for the name and
  // move onto it while holding the folder's turn. The whole file takes the
  // name in one step; no placeholder ever stands under it, so a kill leaves
  // the picture complete in its temporary, where the next start finds it.
  at(steps, "turn");
  FolderTurn turn(folderOf(path));
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return 0;
  if (errno != ENOENT) return fail(error, errno), -1;
  at(steps, "move");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(error, errno), -1;
  return 1;
}

// Moves the named file tmp to the first free name of nameFor(1 .. count);
// tmp is gone only once it has one. 1: moved (path says where); 0: every
// name is taken; -1: failed.
int claimFirstFree(const std::string& tmp, const std::string& dir, const std::function<std::string(int)>& nameFor,
                   int count, std::string& path, std::string* error, const WriteSteps& steps) {
  for (int n = 1; n <= count; ++n) {
    path = dir + "/" + nameFor(n);
    int r = claimName(tmp, path, error, steps);
    if (r == 1) syncFolder(dir);
    if (r != 0) return r;
  }
  return 0;
}

// The unnamed road: 1 written (path says where), 0 every name is taken,
// -1 failed, 2 the folder cannot do it.
int writeNewUnnamed(const std::string& dir, const std::function<std::string(int)>& nameFor, int count,
                    std::string_view bytes, std::string& path, std::string* error) {
  int fd = unnamedTemporary(dir, bytes);
  if (fd < 0) return unsupported(errno) ? 2 : (fail(error, errno), -1);
  // linkat() fails when the name exists: taking it is atomic, and the file
  // under it is whole from the first moment.
  int e = EEXIST;
  for (int n = 1; n <= count && e == EEXIST; ++n) e = linkUnnamed(fd, path = dir + "/" + nameFor(n));
  ::close(fd);
  if (e == 0) {
    syncFolder(dir);
    return 1;
  }
  if (e == EEXIST) return 0;
  return unsupported(e) ? 2 : (fail(error, e), -1);
}

// Writes bytes under the first free name of nameFor(1 .. count) in dir:
// 1 written, 0 every name is taken, -1 failed.
int writeUnderFreeName(const std::string& dir, const std::function<std::string(int)>& nameFor, int count,
                       std::string_view bytes, std::string& path, std::string* error, const WriteSteps& steps) {
  if (steps.unnamedTemporary) {
    int r = writeNewUnnamed(dir, nameFor, count, bytes, path, error);
    if (r != 2) return r;
  }
  // Written once, then offered name after name.
  std::string tmp;
  int fd = namedTemporary(dir + "/" + nameFor(1), bytes, tmp, error);
  if (fd < 0) return -1;
  int r = claimFirstFree(tmp, dir, nameFor, count, path, error, steps);
  if (r != 1) ::unlink(tmp.c_str());
  ::close(fd);
  return r;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteSteps& steps) {
  if (path.empty()) {
    if (error) *error = "no folder to write into";
    return false;
  }
  std::string target;
  if (!resolveTarget(path, target, error)) return false;
  if (steps.unnamedTemporary) {
    int fd = unnamedTemporary(folderOf(target), bytes);
    if (fd < 0 && !unsupported(errno)) return fail(error, errno);
    if (fd >= 0) {
      // It takes a name only for the moment between the link and the
      // rename, held all along.
      holdTemporary(fd);
      std::string tmp;
      int e = EEXIST;
      for (int tries = 0; tries < 8 && e == EEXIST; ++tries) e = linkUnnamed(fd, tmp = temporaryName(target));
      bool ok = e == 0 && moveOnto(tmp, target, error);
      ::close(fd);
      if (e == 0) return ok;
      if (!unsupported(e)) return fail(error, e);
    }
  }
  std::string tmp;
  int fd = namedTemporary(target, bytes, tmp, error);
  if (fd < 0) return false;
  at(steps, "move");
  bool ok = moveOnto(tmp, target, error);
  ::close(fd);
  return ok;
}

std::optional<std::string> writeNewFile(const std::string& dir, const std::function<std::string(int)>& nameFor,
                                        std::string_view bytes, std::string* error, const WriteSteps& steps) {
  if (dir.empty()) {
    if (error) *error = "no folder to write into";
    return std::nullopt;
  }
  std::string path;
  int r = writeUnderFreeName(dir, nameFor, 999, bytes, path, error, steps);
  if (r == 0 && error) *error = "no free name left in \"" + dir + "\"";
  return r == 1 ? std::optional<std::string>(path) : std::nullopt;
}

int writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error, const WriteSteps& steps) {
  if (path.empty()) {
    if (error) *error = "no folder to write into";
    return -1;
  }
  std::string name = path.substr(path.rfind('/') + 1), written;
  return writeUnderFreeName(folderOf(path), [&name](int) { return name; }, 1, bytes, written, error, steps);
}

std::optional<std::string> moveToNewFile(const std::string& from, const std::string& dir,
                                         const std::function<std::string(int)>& nameFor, std::string* error,
                                         const WriteSteps& steps) {
  std::string path;
  int r = claimFirstFree(from, dir, nameFor, 999, path, error, steps);
  if (r == 0 && error) *error = "no free name left in \"" + dir + "\"";
  return r == 1 ? std::optional<std::string>(path) : std::nullopt;
}

bool linkFileAtomically(const std::string& existing, const std::string& path, std::string* error) {
  std::string target;
  if (!resolveTarget(path, target, error)) return false;
  std::string tmp;
  int e = EEXIST;
  for (int tries = 0; tries < 8 && e == EEXIST; ++tries)
    e = ::link(existing.c_str(), (tmp = temporaryName(target)).c_str()) == 0 ? 0 : errno;
  if (e != 0) return fail(error, e);
  return moveOnto(tmp, target, error);
}

bool isTemporaryOf(const std::string& fileName, const std::function<bool(std::string_view)>& isTarget) {
  const size_t suffix = kTemporaryMark.size() + 6;
  if (fileName.size() <= suffix) return false;
  std::string_view tail = std::string_view(fileName).substr(fileName.size() - suffix);
  if (!tail.starts_with(kTemporaryMark)) return false;
  for (char c : tail.substr(kTemporaryMark.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return isTarget(std::string_view(fileName).substr(0, fileName.size() - suffix));
}

int removeStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view)>& isTarget,
                           std::time_t before, const RescueTemporary& rescue) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  const size_t suffix = kTemporaryMark.size() + 6;
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (!isTemporaryOf(name, isTarget)) continue;
    // Opened without following a link and without waiting on a pipe; then
    // only a plain file of ours, old enough, that no writer holds.
    int fd = ::openat(::dirfd(d), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {}, now {};
    bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_mtime < before &&
                 ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Still the same file under that name (not moved away meanwhile).
    stale = stale && ::fstatat(::dirfd(d), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino &&
            now.st_dev == st.st_dev;
    if (stale) {
      std::string path = dir + "/" + name;
      bool rescued = rescue && rescue(path, std::string_view(name).substr(0, name.size() - suffix));
      if (!rescued && ::unlinkat(::dirfd(d), name.c_str(), 0) == 0) ++removed;
    }
    ::close(fd);
  }
  ::closedir(d);
  return removed;
}

}  // namespace eng
