#pragma once
// A few worker threads that compose horizontal bands of a large frame beside
// the thread that asks. They start when first needed, sleep between frames
// and are joined when the pool goes.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// Bands for a large frame: PLAYDESK_BANDS when it holds a count from 1 to 16
// (anything else: one warning, then the default), else the cores this
// process may run on, at most 4. Always 1 in the browser, which has no threads.
int defaultBandCount();

class BandPool {
 public:
  // `workers` threads beside the caller.
  explicit BandPool(int workers);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;
  // The caller and the workers.
  int size() const { return int(workers_.size()) + 1; }
  // Runs fn(0) on the caller and fn(1) .. fn(n - 1) on workers (n at most
  // size()); returns once every one has.
  void run(int n, const std::function<void(int)>& fn);

 private:
  void work(int index);
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  int pending_ = 0;
  uint64_t round_ = 0;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eng
