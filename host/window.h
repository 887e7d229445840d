#pragma once
// The desktop host: a resizable SDL window showing the game letterboxed in
// it (the launch frame's aspect ratio kept, bars around), the mouse and touch fingers as the one touch, the back keys, and the
// app going to the background when the window is minimised or loses focus.
#include <SDL_video.h>

#include <chrono>
#include <optional>

#include "engine/base/geometry.h"
#include "host/options.h"

namespace host {

// Plays until the window closes (or the player leaves from the exit
// dialog). Returns the exit code.
int runWindow(const Options& options);

// The window loop's sleep, in the whole milliseconds SDL waits for, until
// the next frame due in `untilNext`: never 0 while the frame is still
// ahead, 0 once it is due, at most a second.
int frameWaitMs(std::chrono::steady_clock::duration untilNext);

// F11: into full screen, remembering the window's size in `windowed`, or
// back out of it, to that size (the launch frame's if the game started full
// screen) shrunk to fit on the screen.
void toggleFullscreen(SDL_Window* window, eng::Size launchFrame, std::optional<eng::Size>& windowed);

}  // namespace host
