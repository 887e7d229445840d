/*
 * Resolves resource names against an ordered list of search folders, reads size-capped regular
 * files, and keeps one folder for what the program writes. The free functions share one
 * open-then-check step. The look-ups test the disk on each call and cache nothing, so a new
 * language or search folder counts from the next look-up. Writes go under writable_, and kept_
 * holds the bytes whether or not the disk took them.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/events.h"
#include "engine/platform/file_write.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

std::string sizeText(size_t bytes) {
  // Both units round down: 1572864 bytes read as "1 MB", 1000 bytes as "0 KB".
  return bytes >= (size_t(1) << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

int openRegularFile(const std::string& path, size_t maxBytes, std::string* error) {
  // The type is known only after opening, so the open itself must be harmless: O_NONBLOCK keeps a
  // pipe without a writer from stalling it, O_NOCTTY keeps a terminal from becoming the
  // controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  std::string why;
  // Asks the descriptor, not the path: a file swapped in under the same name after the open cannot
  // pass on the old one's check.
  if (::fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) why = "not a regular file";
  else if (uint64_t(st.st_size) > maxBytes) why = "larger than " + sizeText(maxBytes);
  if (why.empty()) return fd;
  ::close(fd);
  if (error) *error = why;
  return -1;
}

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string* error) {
  out.clear();
  int fd = openRegularFile(path, maxBytes, error);
  if (fd < 0) return false;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal cut the call short before it read anything; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = std::strerror(errno);
      break;
    }
    // End of file is the only way to succeed; the breaks lead to the clean-up below, which drops a
    // partial read.
    if (n == 0) {
      ::close(fd);
      return true;
    }
    // It may grow while it is read.
    if (out.size() + size_t(n) > maxBytes) {
      if (error) *error = "larger than " + sizeText(maxBytes);
      break;
    }
    // Appended only after the size test, so out never grows past maxBytes.
    out.append(buf, size_t(n));
  }
  ::close(fd);
  out.clear();
  return false;
}

bool isReadableRegularFile(const std::string& path, size_t maxBytes, std::string* error) {
  int fd = openRegularFile(path, maxBytes, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

Files::Files(std::vector<std::string> searchDirs, std::string writableDir, EventLog& events)
    : dirs_(std::move(searchDirs)), writable_(std::move(writableDir)), events_(events) {
  // An empty writableDir asks for the default; if that is empty too, writable_ stays empty and
  // writablePath gives "".
  if (writable_.empty()) writable_ = defaultWritableDir();
  if (writable_.empty()) {
    warn("no data folder: HOME is not set and the account has no home; nothing will be saved");
    return;
  }
  std::error_code ec;
  fs::create_directories(writable_, ec);
  if (ec || !fs::is_directory(writable_))
    warn("cannot use the data folder " + quote(writable_) + ": " + ec.message() + "; nothing will be saved");
}

void Files::addSearchDir(const std::string& dir, bool first) {
  // The folder goes ahead of those already there, so the last one added this way wins.
  if (first) dirs_.insert(dirs_.begin(), dir);
  else dirs_.push_back(dir);
}

void Files::setLanguage(const std::string& folder) {
  // Keeps the folder a single name directly below each search folder. A refused name leaves the
  // previous language in force; "" passes and turns the language look-up off.
  if (folder.find_first_of("/\\.") != std::string::npos) {
    warn("ignored the language folder " + quote(folder));
    return;
  }
  language_ = folder;
}

std::string Files::fullPath(const std::string& name) const {
  auto paths = fullPaths(name);
  return paths.empty() ? "" : paths.front();
}

std::vector<std::string> Files::fullPaths(const std::string& name) const {
  std::vector<std::string> out;
  if (name.empty()) return out;
  fs::path rel(name);
  std::error_code ec;
  if (rel.is_absolute()) {
    // An absolute name skips the search folders and the language, and yields at most itself.
    if (fs::exists(rel, ec)) out.push_back(name);
    return out;
  }
  // Compares whole path parts: "a/../b" is refused, "a..b" is not.
  for (auto& part : rel)
    if (part == "..") return out;
  // The language's files in every folder first, so an override folder of
  // default-language art does not hide the pack's words.
  if (!language_.empty())
    for (auto& dir : dirs_) {
      fs::path p = fs::path(dir) / language_ / rel;
      if (fs::is_regular_file(p, ec)) out.push_back(p.string());
    }
  // With language "de" and folders A, B, the order for "x" is A/de/x, B/de/x, A/x, B/x.
  for (auto& dir : dirs_) {
    fs::path p = fs::path(dir) / rel;
    if (fs::is_regular_file(p, ec)) out.push_back(p.string());
  }
  return out;
}

std::vector<Files::Found> Files::picturePaths(const std::string& name, int density) const {
  std::vector<Found> out;
  fs::path rel(name);
  if (name.empty() || rel.is_absolute()) {
    for (const std::string& path : fullPaths(name)) out.push_back({path, 1});
    return out;
  }
  for (auto& part : rel)
    if (part == "..") return out;
  // In each folder (the language's first, as for any file): the 2x copy
  // ("@2x/NAME") for a denser screen, then NAME. A folder holding only the
  // 2x copy (the browser's pack for dense screens) gives it at any density:
  // it is still shown at its design size.
  std::error_code ec;
  auto look = [&](const fs::path& folder) {
    fs::path plain = folder / rel;
    // The 2x folder sits beside the picture, not at the top: "art/a.png" gives "art/@2x/a.png".
    fs::path sharp = plain.parent_path() / "@2x" / plain.filename();
    bool hasPlain = fs::is_regular_file(plain, ec);
    // With both copies present, density 2 lists the sharp one and then the plain one, density 1
    // the plain one alone.
    if ((density > 1 || !hasPlain) && fs::is_regular_file(sharp, ec)) out.push_back({sharp.string(), 2});
    if (hasPlain) out.push_back({plain.string(), 1});
  };
  if (!language_.empty())
    for (auto& dir : dirs_) look(fs::path(dir) / language_);
  for (auto& dir : dirs_) look(dir);
  return out;
}

std::string Files::writablePath(const std::string& name) const {
  // Without a data folder nothing lands in the current folder by accident.
  return writable_.empty() ? "" : (fs::path(writable_) / name).string();
}

void Files::reportWritten(const std::string& name) {
  std::error_code ec;
  auto bytes = fs::file_size(writablePath(name), ec);
  // A size that cannot be read is reported as 0; the event still goes out.
  events_.emit("file", {{"name", name}, {"bytes", ec ? 0.0 : static_cast<double>(bytes)}});
}

bool Files::writeFile(const std::string& name, std::string bytes) {
  std::string& kept = kept_[name];
  // Stored before the write is tried, so lastWritten has the bytes even when the write fails.
  kept = std::move(bytes);
  std::string error;
  if (!writeFileAtomically(writablePath(name), kept, &error)) {
    warnOnce("write:" + name, "cannot write " + quote(writablePath(name)) + ": " + error);
    return false;
  }
  reportWritten(name);
  return true;
}

const std::string* Files::lastWritten(const std::string& name) const {
  auto it = kept_.find(name);
  // Points into kept_: a later writeFile under the same name changes the string behind it.
  return it == kept_.end() ? nullptr : &it->second;
}

void Files::noteDamaged(const std::string& name) {
  // Keeps each name once, in the order first noted.
  if (std::find(damaged_.begin(), damaged_.end(), name) == damaged_.end()) damaged_.push_back(name);
}

std::string Files::homeDir() {
  // A relative HOME is passed over, as it would depend on the current folder.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  // No HOME (a service, a bare session): the account's own home.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return "";
}

std::string Files::defaultWritableDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME counts; otherwise HOME=/home/u gives
  // /home/u/.local/share/playdesk.
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "playdesk").string();
  std::string home = homeDir();
  return home.empty() ? "" : (fs::path(home) / ".local" / "share" / "playdesk").string();
}

}  // namespace eng
