#pragma once
// SIGINT and SIGTERM end the game cleanly: the handler only sets a flag, and
// the frame loops (window, script, tour, monkey, frame count) check it, stop, flush
// the settings and exit 0. A game stuck in a call never gets back to its
// loop: a second signal ends it at once, and so does a watchdog
// kStopGraceSeconds after the first.
#include <csignal>

namespace host {

inline constexpr unsigned kStopGraceSeconds = 10;

void installStopSignals();
bool stopRequested();
// The flag itself, for the scripted driver's frame loop.
const volatile std::sig_atomic_t* stopFlag();

}  // namespace host
