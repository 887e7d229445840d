/*
 * Turns the first SIGINT or SIGTERM into a flag for the loops to poll and starts an alarm; a
 * second signal, or the alarm running out, ends the process from inside a handler.
 */
#include "host/stop_signal.h"

#include <unistd.h>

namespace host {
namespace {
volatile std::sig_atomic_t gStop = 0;

void say(const char* text) {
  size_t n = 0;
  while (text[n]) ++n;
  ssize_t ignored = ::write(2, text, n);
  (void)ignored;
}

// Only async-signal-safe calls from here on.
extern "C" void onStopSignal(int sig) {
  if (gStop) {
    say("playdesk: a second stop signal: ending at once\n");
    // The signal is blocked while its own handler runs, so the raised one acts on return, with the
    // default action.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  gStop = 1;
  ::alarm(kStopGraceSeconds);
}

extern "C" void onWatchdog(int) {
  say("playdesk: the game did not stop after the stop signal: ending at once\n");
  ::_exit(1);
}
}  // namespace

void installStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  // Restartable system calls resume after the handler instead of failing with EINTR.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  struct sigaction dog {};
  dog.sa_handler = onWatchdog;
  sigemptyset(&dog.sa_mask);
  sigaction(SIGALRM, &dog, nullptr);
}

bool stopRequested() { return gStop != 0; }

const volatile std::sig_atomic_t* stopFlag() { return &gStop; }

}  // namespace host
