// The generator's work, spread over the cores this process may use.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pg {

struct Job {
  std::string name;
  std::function<bool()> make;
};

// Runs the jobs on a small pool of threads; sound jobs spend their time in
// child processes, pictures in cairo, so both keep every core busy. False
// when any job failed.
bool run_all(const std::vector<Job>& jobs);

}  // namespace pg
