#pragma once
// The tour: drives the real game with taps and keys through every screen
// that exists in this build, touches each once or twice and saves one
// screenshot per screen, NN-ClassName.png, with an index.html.
#include <string>

namespace host {

class Session;

// Returns the exit code (0, or 1 when the folder cannot be written).
int runTour(Session& session, const std::string& dir);

}  // namespace host
