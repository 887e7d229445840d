#pragma once
// Folders of our own under the system's temporary folder
// (playdesk-KIND-XXXXXX): locked while the game that made it runs, removed
// when it closes. One left by a killed game is removed by the next one that
// starts.
#include <ctime>
#include <memory>
#include <string>

#include "engine/platform/folder_lock.h"

namespace host {

class TemporaryFolder {
 public:
  // kind: "data", "monkey". path() is "" (and error() says why) when no
  // folder could be made.
  explicit TemporaryFolder(const std::string& kind);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_, error_;
  std::unique_ptr<eng::FolderLock> lock_;
};

// Removes our playdesk-data-* and playdesk-monkey-* folders in `root` (""
// for the system's temporary folder) whose game has ended: nobody holds
// their lock, and they are older than `before` (a folder just made is not
// locked yet). Returns how many went.
int removeDeadTemporaryFolders(const std::string& root, std::time_t before);

// Sweeps what killed games left: the temporaries of the settings and of
// "Image_Save.png" in the data folder (which the caller holds locked), those of
// saved pictures in the pictures folder (older than a minute: another
// game may be saving now), and dead temporary folders.
void removeLeftovers(const std::string& dataDir, std::time_t lockedAt);

}  // namespace host
