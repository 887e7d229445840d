#pragma once
// Folders of our own under the system's temporary folder
// (playdesk-KIND.playdesk-tmp-XXXXXX): locked while the game that made it
// runs, removed when it closes. One left by a killed game is removed by the
// next one that starts, and only then: the sweep takes a folder only when
// it carries both marks (that name, and the mark file the game writes into
// a folder it made, naming it), is no link, is the user's, is not the data
// folder in use, and its lock can be taken.
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/folder_lock.h"

namespace host {

class TemporaryFolder {
 public:
  // kind: "data", "monkey". path() is "" (and error() says why) when no
  // folder could be made or locked.
  explicit TemporaryFolder(const std::string& kind);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

  // The mark file inside each such folder; it holds markText(folder name).
  static constexpr const char* kMarkFile = ".playdesk-tmp";
  static std::string markText(const std::string& folderName);

 private:
  std::string path_, error_;
  std::unique_ptr<eng::FolderLock> lock_;
};

// Removes our temporary folders in `root` ("" for the system's temporary
// folder) whose game has ended: nobody holds their lock, and they are older
// than `before` (a folder just made is not locked yet). `inUse` (the data
// folder this game was given) and any folder holding it are never removed.
// Returns how many went.
int removeDeadTemporaryFolders(const std::string& root, std::time_t before, const std::string& inUse = "");

// Sweeps what killed games left: the temporaries of the settings and of
// "Image_Save.png" in the data folder (which the caller holds locked), those of
// saved pictures in the pictures folder (older than a minute: another
// game may be saving now), and dead temporary folders. A picture's
// temporary that holds a whole picture is not removed but saved under a
// free name, as its game meant to.
void removeLeftovers(const std::string& dataDir, std::time_t lockedAt);

}  // namespace host
