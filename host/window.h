#pragma once
// The desktop host: a resizable SDL window showing the game stretched over
// it, the mouse and touch fingers as the one touch, the back keys, and the
// app going to the background when the window is minimised or loses focus.
#include "host/options.h"

namespace host {

// Plays until the window closes (or the player leaves from the exit
// dialog). Returns the exit code.
int runWindow(const Options& options);

}  // namespace host
