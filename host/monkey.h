#pragma once
// The monkey: random taps, drags, bursts of taps, a second finger, back keys
// and trips to the background, as fast as frames run headless, on whatever
// screen is shown. Each hub entry gets its share of the time, opened from
// the hub. A screen whose tree grows past a bound fails the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/temp_folder.h"

namespace host {

class Session;

struct MonkeyOptions {
  double seconds = 60;        // game time in all
  uint32_t seed = 1;          // the monkey's own random source
  size_t maxNodes = 1000;     // the largest screen holds some 60
  std::vector<int> entries;   // hub entries to start from (empty: 1 to 19)
  bool stayIn = false;        // back into the entry whenever the hub or the title shows
};

struct MonkeyResult {
  bool ok = true;
  std::string failure;                // what went wrong, naming the screen
  std::vector<std::string> screens;   // every screen shown, in order of first sight
  long gestures = 0;
  size_t mostNodes = 0;               // the largest tree seen
  std::string mostNodesScreen;
  bool stopped = false;               // a stop signal ended the run early
  double seconds = 0;                 // game time played
};

MonkeyResult runMonkey(Session& session, const MonkeyOptions& options);

// The --monkey run of the program: prints a summary, or the failure on
// stderr. Returns the exit code: 0, or 3 when the monkey found a fault.
int runMonkeyMain(Session& session, const MonkeyOptions& options);

// A temporary folder for one monkey run, gone with the object: the pictures
// folder points into it meanwhile (XDG_PICTURES_DIR), so nothing lands among
// the user's pictures; data() is a place for the settings.
class MonkeyFolder {
 public:
  MonkeyFolder();
  ~MonkeyFolder();
  MonkeyFolder(const MonkeyFolder&) = delete;
  MonkeyFolder& operator=(const MonkeyFolder&) = delete;
  std::string data() const { return folder_.path().empty() ? "" : folder_.path() + "/data"; }

 private:
  TemporaryFolder folder_{"monkey"};
  std::optional<std::string> oldPictures_;
};

}  // namespace host
