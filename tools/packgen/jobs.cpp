#include "jobs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace pg {

bool run_all(const std::vector<Job>& jobs) {
  // The cores this process may use (a container or taskset may allow fewer
  // than the machine has): each sound thread keeps a speech engine running.
  unsigned n = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) n = static_cast<unsigned>(CPU_COUNT(&allowed));
  n = std::max(2u, n);
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < n; ++i)
    pool.emplace_back([&] {
      for (size_t j; (j = next++) < jobs.size();)
        if (!jobs[j].make()) ok = false;
    });
  for (auto& t : pool) t.join();
  return ok;
}

}  // namespace pg
