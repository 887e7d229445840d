/*
 * Shares one job between the calling thread and a fixed set of workers, and picks the default band
 * count. run publishes the job and a new round number under mutex_, does band 0 itself, then waits
 * until the last worker brings pending_ to zero. There is one job slot, so calls to run must not
 * overlap or nest.
 */
#include "engine/render/bands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace eng {
namespace {

#if !defined(__EMSCRIPTEN__)
constexpr int kMostByDefault = 4;

int allowedCores() {
#if defined(__linux__)
  // What taskset (or a container's limit) leaves this process.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  // hardware_concurrency may return 0 when the count is unknown.
  return int(std::max(1u, std::thread::hardware_concurrency()));
}
#endif

}  // namespace

int defaultBandCount() {
#if defined(__EMSCRIPTEN__)
  return 1;
#else
  // Worked out at the first call; later changes to the variable have no effect.
  static const int count = [] {
    int cores = std::min(allowedCores(), kMostByDefault);
    const char* given = std::getenv("PLAYDESK_BANDS");
    if (!given) return cores;
    char* end = nullptr;
    long n = std::strtol(given, &end, 10);
    // The whole text must be the number: "8" passes, "8x" and "" do not.
    if (end != given && *end == '\0' && n >= 1 && n <= 16) return int(n);
    warn("ignored PLAYDESK_BANDS=" + quote(given) + " (a count from 1 to 16); a large frame is composed in " +
         std::to_string(cores) + (cores == 1 ? " band" : " bands"));
    return cores;
  }();
  return count;
#endif
}

BandPool::BandPool(int workers) {
#if !defined(__EMSCRIPTEN__)
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this, i] { work(i + 1); });
#endif
}

BandPool::~BandPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
#if !defined(__EMSCRIPTEN__)
  for (auto& t : workers_) t.join();
#endif
}

void BandPool::run(int n, const std::function<void(int)>& fn) {
  // With size() 4, a request for 9 runs 4 bands, and 0 runs one.
  n = std::clamp(n, 1, size());
  if (n > 1) {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &fn;
    bands_ = n;
    pending_ = n - 1;
    ++round_;
  }
  if (n > 1) start_.notify_all();
  fn(0);
  if (n == 1) return;
  std::unique_lock<std::mutex> lock(mutex_);
  // job_ points at the caller's fn, so run cannot return while a worker may still use it.
  done_.wait(lock, [this] { return pending_ == 0; });
  job_ = nullptr;
}

void BandPool::work(int index) {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    start_.wait(lock, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    // Marked before the index test, so a worker without a band sleeps until the next round.
    seen = round_;
    if (index >= bands_) continue;
    const auto* fn = job_;
    // Unlocked while the band runs, or the bands would go one after another.
    lock.unlock();
    (*fn)(index);
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

}  // namespace eng
