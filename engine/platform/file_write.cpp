#include "engine/platform/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A fresh temporary file beside path (path.XXXXXX), written and synced.
bool namedTemporary(const std::string& path, std::string_view bytes, std::string& tmp, std::string* error) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return fail(error, errno);
  tmp = name.data();
  // Readable like any file the user saves (mkstemp makes it private), from
  // the first moment: a stray left by a kill is no secret either.
  ::fchmod(fd, 0644);
  bool ok = fill(fd, bytes);
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(error, e);
  }
  return true;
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

// Moves the synced temporary tmp to the free name path without ever
// replacing anything there. 1 done (tmp is gone), 0 taken, -1 failed.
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

int claimName(const std::string& tmp, const std::string& path, std::string* error, const WriteSteps& steps) {
  if (steps.hardLink) {
    if (::link(tmp.c_str(), path.c_str()) == 0) {
      ::unlink(tmp.c_str());
      return 1;
    }
    int e = errno;
    if (e == EEXIST || !unsupported(e)) {
      ::unlink(tmp.c_str());
      return e == EEXIST ? 0 : (fail(error, e), -1);
    }
  }
#if defined(RENAME_NOREPLACE)  // not in every C library (the browser build's)
  if (steps.renameNoReplace) {
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 1;
    int e = errno;
    if (e == EEXIST || !unsupported(e)) {
      ::unlink(tmp.c_str());
      return e == EEXIST ? 0 : (fail(error, e), -1);
    }
  }
#endif
  // The last resort: the name is claimed by an empty file, which the whole
  // file then replaces in one step. Never a cut-off file under the name.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return e == EEXIST ? 0 : (fail(error, e), -1);
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(path.c_str());
    ::unlink(tmp.c_str());
    return fail(error, e), -1;
  }
  return 1;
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
      // It takes a name only for the moment between the link and the rename.
      std::string tmp;
      int e = EEXIST;
      for (int tries = 0; tries < 8 && e == EEXIST; ++tries) e = linkUnnamed(fd, tmp = target + "." + randomSuffix());
      ::close(fd);
      if (e == 0) return moveOnto(tmp, target, error);
      if (!unsupported(e)) return fail(error, e);
    }
  }
  std::string tmp;
  if (!namedTemporary(target, bytes, tmp, error)) return false;
  return moveOnto(tmp, target, error);
}

int writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error, const WriteSteps& steps) {
  if (path.empty()) {
    if (error) *error = "no folder to write into";
    return -1;
  }
  if (steps.unnamedTemporary) {
    int fd = unnamedTemporary(folderOf(path), bytes);
    if (fd < 0 && !unsupported(errno)) return fail(error, errno), -1;
    if (fd >= 0) {
      // linkat() fails when the name exists: taking it is atomic, and the
      // file under it is whole from the first moment.
      int e = linkUnnamed(fd, path);
      ::close(fd);
      if (e == 0) {
        syncFolder(folderOf(path));
        return 1;
      }
      if (e == EEXIST) return 0;
      if (!unsupported(e)) return fail(error, e), -1;
    }
  }
  std::string tmp;
  if (!namedTemporary(path, bytes, tmp, error)) return -1;
  int r = claimName(tmp, path, error, steps);
  if (r == 1) syncFolder(folderOf(path));
  return r;
}

std::optional<std::string> writeNewFile(const std::string& dir, const std::function<std::string(int)>& nameFor,
                                        std::string_view bytes, std::string* error, const WriteSteps& steps) {
  for (int n = 1; n < 1000; ++n) {
    std::string path = dir + "/" + nameFor(n);
    int r = writeIfAbsent(path, bytes, error, steps);
    if (r == 1) return path;
    if (r < 0) return std::nullopt;
  }
  if (error) *error = "no free name left in \"" + dir + "\"";
  return std::nullopt;
}

bool linkFileAtomically(const std::string& existing, const std::string& path, std::string* error) {
  std::string target;
  if (!resolveTarget(path, target, error)) return false;
  std::string tmp;
  int e = EEXIST;
  for (int tries = 0; tries < 8 && e == EEXIST; ++tries)
    e = ::link(existing.c_str(), (tmp = target + "." + randomSuffix()).c_str()) == 0 ? 0 : errno;
  if (e != 0) return fail(error, e);
  return moveOnto(tmp, target, error);
}

bool isTemporaryOf(const std::string& fileName, const std::function<bool(std::string_view)>& isTarget) {
  constexpr size_t kSuffix = 7;  // ".XXXXXX"
  if (fileName.size() <= kSuffix || fileName[fileName.size() - kSuffix] != '.') return false;
  for (size_t i = fileName.size() - kSuffix + 1; i < fileName.size(); ++i) {
    char c = fileName[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return isTarget(std::string_view(fileName).substr(0, fileName.size() - kSuffix));
}

int removeStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view)>& isTarget,
                           std::time_t before) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (!isTemporaryOf(name, isTarget)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || st.st_mtime >= before) continue;
    if (::unlinkat(::dirfd(d), name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

}  // namespace eng
