#pragma once
// The host's initialisation entry point: there is one application object
// per process, made here before the engine launches it.
#include "shell/GameApplication.h"

namespace host {

// Creates the single GameApplication; calling it again destroys the previous
// object and keeps the new one.
GameApplication& initApplication();
GameApplication* application();
// Destroys it (the engine that ran it must be gone or no longer use it).
void releaseApplication();

}  // namespace host
