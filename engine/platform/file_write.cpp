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
#include <utility>
#include <vector>

namespace eng {
namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The one place a failure is put into words.
WriteOutcome failed(std::string* error, int e) {
  if (error) *error = std::strerror(e);
  return WriteOutcome::Failed;
}

WriteOutcome failed(std::string* error, const std::string& why) {
  if (error) *error = why;
  return WriteOutcome::Failed;
}

// Errors that say "this folder cannot do that" (FAT: no hard links, no
// unnamed files; an old kernel: no rename flags; no /proc), as opposed to
// a real failure such as a full disk.
bool unsupported(int e) {
  return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == EXDEV || e == EMLINK || e == EINVAL || e == ENOSYS ||
         e == EISDIR;
}

// A step that another road can stand in for: the folder's refusal lets
// the next road try, anything else is a failure.
WriteOutcome refusedOrFailed(std::string* error, int e) {
  return unsupported(e) ? WriteOutcome::Refused : failed(error, e);
}

// The same for a step that takes a name: a name someone has is Taken.
WriteOutcome takingName(std::string* error, int e) {
  return e == EEXIST ? WriteOutcome::Taken : refusedOrFailed(error, e);
}

// A descriptor of ours, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(Descriptor&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& o) noexcept {
    if (this != &o) {
      reset();
      fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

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

// An unnamed file in dir holding bytes, synced.
WriteOutcome unnamedTemporary(const std::string& dir, std::string_view bytes, Descriptor& out, std::string* error) {
  Descriptor fd(::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
  if (!fd || !fill(fd.get(), bytes)) return refusedOrFailed(error, errno);
  out = std::move(fd);
  return WriteOutcome::Done;
}

// Gives the unnamed file a name. linkat() on the descriptor itself needs a
// privilege, the /proc name does not.
WriteOutcome linkUnnamed(const Descriptor& fd, const std::string& name, std::string* error) {
  std::string proc = "/proc/self/fd/" + std::to_string(fd.get());
  if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return WriteOutcome::Done;
  int e = errno;
  return takingName(error, e == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? ENOTSUP : e);
}

std::string temporaryName(const std::string& target) { return target + std::string(kTemporaryMark) + randomSuffix(); }

// Links a file under a fresh temporary name beside target (into tmp),
// drawing another name while one is taken; eight taken names in a row are
// a failure, not a full folder.
WriteOutcome linkAsTemporary(const std::string& target, std::string& tmp, std::string* error,
                             const std::function<WriteOutcome(const std::string& name)>& link) {
  WriteOutcome o = WriteOutcome::Taken;
  for (int tries = 0; tries < 8 && o == WriteOutcome::Taken; ++tries) o = link(tmp = temporaryName(target));
  return o == WriteOutcome::Taken ? failed(error, EEXIST) : o;
}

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
// synced and held (the caller keeps the descriptor until the file is
// moved); on failure nothing is left behind.
WriteOutcome namedTemporary(const std::string& path, std::string_view bytes, std::string& tmp, Descriptor& out,
                            std::string* error) {
  std::string pattern = path + std::string(kTemporaryMark) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Descriptor fd(::mkstemp(name.data()));
  if (!fd) return failed(error, errno);
  tmp = name.data();
  holdTemporary(fd.get());
  // Readable like any file the user saves (mkstemp makes it private), from
  // the first moment: a stray left by a kill is no secret either.
  ::fchmod(fd.get(), 0644);
  if (!fill(fd.get(), bytes)) {
    int e = errno;
    ::unlink(tmp.c_str());
    return failed(error, e);
  }
  out = std::move(fd);
  return WriteOutcome::Done;
}

// Every write goes the unnamed way where the folder allows it (a kill then
// leaves nothing behind), else through a named temporary.
WriteOutcome unnamedElseNamed(const WriteSteps& steps, const std::function<WriteOutcome()>& unnamed,
                              const std::function<WriteOutcome()>& named) {
  if (steps.unnamedTemporary) {
    WriteOutcome o = unnamed();
    if (o != WriteOutcome::Refused) return o;
  }
  return named();
}

// The file that writing to `path` replaces: path itself, or the target of
// the link it is. Anything but a regular file (or a free name) is refused.
WriteOutcome resolveTarget(const std::string& path, std::string& target, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return failed(error, errno);
    target = path;
    return WriteOutcome::Done;
  }
  if (S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return failed(error, std::string("it is a link to nothing usable (") + std::strerror(errno) + ")");
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &st) != 0) return failed(error, errno);
  } else {
    target = path;
  }
  if (!S_ISREG(st.st_mode)) return failed(error, "it is not a regular file (a folder, a device or a pipe), and is left alone");
  return WriteOutcome::Done;
}

// The whole file at `tmp` replaces `target` in one step; the temporary never
// stays behind.
WriteOutcome moveOnto(const std::string& tmp, const std::string& target, std::string* error) {
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return failed(error, e);
  }
  syncFolder(folderOf(target));
  return WriteOutcome::Done;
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
// replacing anything there. Done: moved (tmp is gone); Taken or Failed: tmp
// stays.
WriteOutcome claimName(const std::string& tmp, const std::string& path, std::string* error, const WriteSteps& steps) {
  if (steps.hardLink) {
    if (::link(tmp.c_str(), path.c_str()) == 0) {
      ::unlink(tmp.c_str());
      return WriteOutcome::Done;
    }
    WriteOutcome o = takingName(error, errno);
    if (o != WriteOutcome::Refused) return o;
  }
#if defined(RENAME_NOREPLACE)  // not in every C library (the browser build's)
  if (steps.renameNoReplace) {
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return WriteOutcome::Done;
    WriteOutcome o = takingName(error, errno);
    if (o != WriteOutcome::Refused) return o;
  }
#endif
  // The last resort (no links, no rename flags): look for the name and
  // move onto it while holding the folder's turn. The whole file takes the
  // name in one step; no placeholder ever stands under it, so a kill leaves
  // the picture complete in its temporary, where the next start finds it.
  at(steps, "turn");
  FolderTurn turn(folderOf(path));
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return WriteOutcome::Taken;
  if (errno != ENOENT) return failed(error, errno);
  at(steps, "move");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return failed(error, errno);
  return WriteOutcome::Done;
}

// Moves the named file tmp to the first free name of nameFor(1 .. count)
// (path says which); tmp is gone only once it has one. Taken: every name
// is.
WriteOutcome claimFirstFree(const std::string& tmp, const std::string& dir,
                            const std::function<std::string(int)>& nameFor, int count, std::string& path,
                            std::string* error, const WriteSteps& steps) {
  for (int n = 1; n <= count; ++n) {
    path = dir + "/" + nameFor(n);
    WriteOutcome o = claimName(tmp, path, error, steps);
    if (o == WriteOutcome::Done) syncFolder(dir);
    if (o != WriteOutcome::Taken) return o;
  }
  return WriteOutcome::Taken;
}

// Writes bytes under the first free name of nameFor(1 .. count) in dir
// (path says which). Taken: every name is.
WriteOutcome writeUnderFreeName(const std::string& dir, const std::function<std::string(int)>& nameFor, int count,
                                std::string_view bytes, std::string& path, std::string* error,
                                const WriteSteps& steps) {
  auto unnamed = [&] {
    Descriptor fd;
    WriteOutcome o = unnamedTemporary(dir, bytes, fd, error);
    if (o != WriteOutcome::Done) return o;
    // linkat() fails when the name exists: taking it is atomic, and the
    // file under it is whole from the first moment.
    o = WriteOutcome::Taken;
    for (int n = 1; n <= count && o == WriteOutcome::Taken; ++n) o = linkUnnamed(fd, path = dir + "/" + nameFor(n), error);
    fd.reset();
    if (o == WriteOutcome::Done) syncFolder(dir);
    return o;
  };
  auto named = [&] {
    // Written once, then offered name after name.
    std::string tmp;
    Descriptor fd;
    WriteOutcome o = namedTemporary(dir + "/" + nameFor(1), bytes, tmp, fd, error);
    if (o != WriteOutcome::Done) return o;
    o = claimFirstFree(tmp, dir, nameFor, count, path, error, steps);
    if (o != WriteOutcome::Done) ::unlink(tmp.c_str());
    return o;
  };
  return unnamedElseNamed(steps, unnamed, named);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteSteps& steps) {
  if (path.empty()) {
    failed(error, "no folder to write into");
    return false;
  }
  std::string target;
  if (resolveTarget(path, target, error) != WriteOutcome::Done) return false;
  auto unnamed = [&] {
    Descriptor fd;
    WriteOutcome o = unnamedTemporary(folderOf(target), bytes, fd, error);
    if (o != WriteOutcome::Done) return o;
    // It takes a name only for the moment between the link and the
    // rename, held all along.
    holdTemporary(fd.get());
    std::string tmp;
    o = linkAsTemporary(target, tmp, error, [&](const std::string& name) { return linkUnnamed(fd, name, error); });
    return o == WriteOutcome::Done ? moveOnto(tmp, target, error) : o;
  };
  auto named = [&] {
    std::string tmp;
    Descriptor fd;
    WriteOutcome o = namedTemporary(target, bytes, tmp, fd, error);
    if (o != WriteOutcome::Done) return o;
    at(steps, "move");
    return moveOnto(tmp, target, error);
  };
  return unnamedElseNamed(steps, unnamed, named) == WriteOutcome::Done;
}

std::optional<std::string> writeNewFile(const std::string& dir, const std::function<std::string(int)>& nameFor,
                                        std::string_view bytes, std::string* error, const WriteSteps& steps) {
  if (dir.empty()) {
    failed(error, "no folder to write into");
    return std::nullopt;
  }
  std::string path;
  WriteOutcome o = writeUnderFreeName(dir, nameFor, 999, bytes, path, error, steps);
  if (o == WriteOutcome::Taken) failed(error, "no free name left in \"" + dir + "\"");
  return o == WriteOutcome::Done ? std::optional<std::string>(path) : std::nullopt;
}

WriteOutcome writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error,
                           const WriteSteps& steps) {
  if (path.empty()) return failed(error, "no folder to write into");
  std::string name = path.substr(path.rfind('/') + 1), written;
  return writeUnderFreeName(folderOf(path), [&name](int) { return name; }, 1, bytes, written, error, steps);
}

std::optional<std::string> moveToNewFile(const std::string& from, const std::string& dir,
                                         const std::function<std::string(int)>& nameFor, std::string* error,
                                         const WriteSteps& steps) {
  std::string path;
  WriteOutcome o = claimFirstFree(from, dir, nameFor, 999, path, error, steps);
  if (o == WriteOutcome::Taken) failed(error, "no free name left in \"" + dir + "\"");
  return o == WriteOutcome::Done ? std::optional<std::string>(path) : std::nullopt;
}

bool linkFileAtomically(const std::string& existing, const std::string& path, std::string* error) {
  std::string target;
  if (resolveTarget(path, target, error) != WriteOutcome::Done) return false;
  std::string tmp;
  // Any failure but a taken name is final here: a link is all this does.
  WriteOutcome o = linkAsTemporary(target, tmp, error, [&](const std::string& name) {
    if (::link(existing.c_str(), name.c_str()) == 0) return WriteOutcome::Done;
    return errno == EEXIST ? WriteOutcome::Taken : failed(error, errno);
  });
  return o == WriteOutcome::Done && moveOnto(tmp, target, error) == WriteOutcome::Done;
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
