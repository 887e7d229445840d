#pragma once
// The program: parses the command line and plays in a window, or runs
// headless (a script, a tour, or a number of frames).
#include <string>
#include <vector>

namespace host {

// `args` without the program name. Returns the exit code: 0, 1 when the
// game cannot start (no window, no tour folder), 2 for a bad command line
// or a malformed script line.
int runPlaydesk(const std::vector<std::string>& args);

}  // namespace host
