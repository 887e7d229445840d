#pragma once
// The window host: a resizable SDL window showing the game letterboxed in
// it (the launch frame's aspect ratio kept, bars around), the mouse and touch fingers as the one touch, the back keys, and the
// app going to the background when the window is minimised or loses focus.
// The desktop's loop is window.cpp, the browser's browser_loop.cpp.
#include <chrono>

#include "host/options.h"

namespace host {

// Plays until the window closes (or the player leaves from the exit
// dialog). Returns the exit code. In the browser it returns once the page's
// loop is set up, and the game lives on with the page.
int runWindow(const Options& options);

// The window loop's sleep, in the whole milliseconds SDL waits for, until
// the next frame due in `untilNext`: never 0 while the frame is still
// ahead, 0 once it is due, at most a second.
int frameWaitMs(std::chrono::steady_clock::duration untilNext);

}  // namespace host
