#pragma once
// SIGINT and SIGTERM end the game cleanly: the handler only sets a flag, and
// the frame loops (window, script, tour, frame count) check it, stop, flush
// the settings and exit 0.
#include <csignal>

namespace host {

void installStopSignals();
bool stopRequested();
// The flag itself, for the scripted driver's frame loop.
const volatile std::sig_atomic_t* stopFlag();
// While a system dialog blocks the frame loop, a signal ends the process at
// once: the settings were flushed before the dialog showed and nothing
// changes while it is up.
void setBlockingDialog(bool shown);

}  // namespace host
