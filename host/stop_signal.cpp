/*
 * Turns stop signals into a flag that loops can poll, with an alarm behind it for a process that
 * does not stop. The first signal sets the flag and arms the alarm; when it fires, its handler
 * re-arms it while a save runs and grace remains, or else exits.
 */
#include "host/stop_signal.h"

#include <unistd.h>

namespace host {
namespace {
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gSignals = 0;    // stop signals so far
volatile std::sig_atomic_t gSaving = 0;     // saves in progress
volatile std::sig_atomic_t gGraceLeft = 0;  // seconds the watchdog may still give a save

void say(const char* text) {
  size_t n = 0;
  while (text[n]) ++n;
  ssize_t ignored = ::write(2, text, n);
  (void)ignored;
}

// Only async-signal-safe calls from here on. Both stop signals are blocked
// while the handler runs, so it never interrupts itself.
extern "C" void onStopSignal(int sig) {
  gSignals = gSignals + 1;
  if (gSignals == 1) {
    gStop = 1;
    // 120 - 10 leaves 110 seconds, spent after the first alarm in 22 steps of 5.
    gGraceLeft = kSaveGraceSeconds - kStopGraceSeconds;
    ::alarm(kStopGraceSeconds);
    return;
  }
  if (gSaving && gSignals == 2) {
    say("playdesk: finishing the picture's save first (a third signal ends at once)\n");
    return;
  }
  say("playdesk: a second stop signal: ending at once\n");
  // The signal is blocked inside its own handler, so the raised one ends the process only once
  // this returns.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

extern "C" void onWatchdog(int) {
  if (gSaving && gGraceLeft > 0) {
    if (gGraceLeft == int(kSaveGraceSeconds - kStopGraceSeconds))
      say("playdesk: waiting for the picture's save to finish\n");
    // Short steps notice a finished save within 5 seconds; the next alarm then ends a game still
    // running.
    unsigned step = gGraceLeft < 5 ? unsigned(gGraceLeft) : 5u;
    gGraceLeft = gGraceLeft - int(step);
    ::alarm(step);
    return;
  }
  say("playdesk: the game did not stop after the stop signal: ending at once\n");
  ::_exit(1);
}
}  // namespace

void installStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaddset(&sa.sa_mask, SIGINT);
  sigaddset(&sa.sa_mask, SIGTERM);
  sigaddset(&sa.sa_mask, SIGALRM);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  struct sigaction dog {};
  dog.sa_handler = onWatchdog;
  sigemptyset(&dog.sa_mask);
  sigaddset(&dog.sa_mask, SIGINT);
  sigaddset(&dog.sa_mask, SIGTERM);
  sigaction(SIGALRM, &dog, nullptr);
}

bool stopRequested() { return gStop != 0; }

const volatile std::sig_atomic_t* stopFlag() { return &gStop; }

// A count, not a flag, so overlapping saves hold the grace until the last one ends.
SaveInProgress::SaveInProgress() { gSaving = gSaving + 1; }
SaveInProgress::~SaveInProgress() { gSaving = gSaving - 1; }

}  // namespace host
