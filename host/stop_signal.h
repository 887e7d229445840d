#pragma once
// SIGINT and SIGTERM end the game cleanly: the handler only sets a flag, and
// the frame loops (window, script, tour, monkey, frame count) check it, stop, flush
// the settings and exit 0. A game stuck in a call never gets back to its
// loop: a second signal ends it at once, and so does a watchdog
// kStopGraceSeconds after the first.
//
// A picture being saved is the exception: while a SaveInProgress lives, the
// watchdog waits for it up to kSaveGraceSeconds after the first signal, and
// a second signal waits too; a third ends the game at once (the next start
// then finishes the save from the data folder's copy).
#include <csignal>

namespace host {

inline constexpr unsigned kStopGraceSeconds = 10;
inline constexpr unsigned kSaveGraceSeconds = 120;

void installStopSignals();
bool stopRequested();
// The flag itself, for the scripted driver's frame loop.
const volatile std::sig_atomic_t* stopFlag();

class SaveInProgress {
 public:
  SaveInProgress();
  ~SaveInProgress();
  SaveInProgress(const SaveInProgress&) = delete;
  SaveInProgress& operator=(const SaveInProgress&) = delete;
};

}  // namespace host
