// Running the external encoders (espeak-ng, lame) with an argument vector,
// never through a shell.
#pragma once

#include <string>
#include <vector>

namespace pg {

// Runs argv[0] (looked up on PATH) and waits; true when it exits with status 0.
bool run(const std::vector<std::string>& argv);

}  // namespace pg
