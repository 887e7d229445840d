#pragma once
// SIGINT and SIGTERM end the game cleanly: the handler only sets a flag, and
// the frame loops (window, script, tour, monkey, frame count) check it, stop, flush
// the settings and exit 0.
#include <csignal>

namespace host {

void installStopSignals();
bool stopRequested();
// The flag itself, for the scripted driver's frame loop.
const volatile std::sig_atomic_t* stopFlag();

}  // namespace host
