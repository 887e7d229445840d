#pragma once
// Resource look-up along search paths (an override folder first, then the
// pack) and the writable directory. With a language set, each search folder's
// subfolder of that name comes first: a language holds only what differs.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class EventLog;

// Reads the whole of path when it is a regular file of at most maxBytes.
// Anything else (a pipe, a device, a folder, a huge or sparse file) is
// refused unread and without blocking; error says why.
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string* error);
// The one way a file named from outside is opened for reading: a
// descriptor (the caller closes it) when path is a regular file of at most
// maxBytes, else -1 with error saying why, unblocked by a pipe or a device.
// A loader that reads by itself takes this descriptor, so what it reads is
// what was checked.
int openRegularFile(const std::string& path, size_t maxBytes, std::string* error);
// The same check alone, for a caller that only needs to know.
bool isReadableRegularFile(const std::string& path, size_t maxBytes, std::string* error);

// Parts of the pack that arrive while the game runs (the browser fetches
// the pack in parts, the title's first). The game names the parts
// ("activity 7"); without a source of arrivals every part is in.
class Arrivals {
 public:
  virtual ~Arrivals() = default;
  // How much of the part is in, from 0 to 1 (1: every file of it).
  virtual float progress(const std::string& part) = 0;
  // The part is wanted now: it is fetched before the others.
  virtual void want(const std::string& part) = 0;
};

class Files {
 public:
  Files(std::vector<std::string> searchDirs, std::string writableDir, EventLog& events);

  void addSearchDir(const std::string& dir, bool first = false);
  const std::vector<std::string>& searchDirs() const { return dirs_; }
  // The language folder looked in first ("" for none); a name with a path
  // separator or a dot is refused.
  void setLanguage(const std::string& folder);
  const std::string& language() const { return language_; }
  // Full path of a resource, or "" when no search path has it. Names that
  // would step outside the search folders are refused.
  std::string fullPath(const std::string& name) const;
  // Every search folder's file of that name, in search order: a loader that
  // cannot decode the first one falls back to the next.
  std::vector<std::string> fullPaths(const std::string& name) const;
  // A picture's files for a screen of `density` pixels per design unit: in
  // each search folder its sharpest copy that is no sharper than needed
  // ("@2x/NAME" beside NAME), then NAME itself; a folder with only the 2x
  // copy gives that at any density. So an override folder's 1x picture
  // still wins over the pack's 2x one.
  struct Found {
    std::string path;
    int density = 1;
  };
  std::vector<Found> picturePaths(const std::string& name, int density) const;

  void setArrivals(std::unique_ptr<Arrivals> arrivals) { arrivals_ = std::move(arrivals); }
  // How much of a part of the pack is in (1 when nothing arrives later).
  float arrived(const std::string& part) const { return arrivals_ ? arrivals_->progress(part) : 1.0f; }
  // Asks for a part ahead of the others (nothing when nothing arrives later).
  void want(const std::string& part) {
    if (arrivals_) arrivals_->want(part);
  }

  const std::string& writableDir() const { return writable_; }
  std::string writablePath(const std::string& name) const;
  // Reports a file written into the writable directory (the trace shows it).
  void reportWritten(const std::string& name);
  // Writes bytes into the writable directory under name, atomically, and
  // keeps them in memory too: what was written is at hand even when the
  // folder could not take it (read-only, missing). True when the file was
  // written (and reported).
  bool writeFile(const std::string& name, std::string bytes);
  // The bytes last given to writeFile under name in this run, or null.
  const std::string* lastWritten(const std::string& name) const;

  // A resource that no search folder could give (missing, or every file
  // of that name broken): the engine tells the player once that the pack
  // is damaged, not only on stderr. Main thread only.
  void noteDamaged(const std::string& name);
  const std::vector<std::string>& damaged() const { return damaged_; }

  // The user's data folder for the game (XDG); "" without a home.
  static std::string defaultWritableDir();
  // The user's home: HOME, else the account's home from the password
  // database; "" when there is none.
  static std::string homeDir();

 private:
  std::vector<std::string> dirs_;
  std::string language_;
  std::string writable_;
  EventLog& events_;
  std::map<std::string, std::string> kept_;
  std::vector<std::string> damaged_;
  std::unique_ptr<Arrivals> arrivals_;
};

}  // namespace eng
