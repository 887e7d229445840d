#pragma once
#include <algorithm>
#include <cstdint>
#include <random>

namespace eng {

// The engine's one random source: uniform 32-bit values and small ranges.
class Random {
 public:
  explicit Random(uint32_t seed) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  uint32_t next32() { return static_cast<uint32_t>(gen_()); }
  // Uniform integer in [lo, hi], both included. Spelled out rather than
  // left to std::uniform_int_distribution, whose algorithm each C++ library
  // chooses: a seed gives the same game with every library (the browser
  // build's too). The numbers are those of GCC's library, by multiplying
  // and rejecting the few values that would bias the result.
  int range(int lo, int hi) {
    uint32_t span = uint32_t(hi) - uint32_t(lo);
    if (span == UINT32_MAX) return int(uint32_t(lo) + next32());
    uint32_t n = span + 1;
    uint64_t product = uint64_t(next32()) * n;
    if (uint32_t(product) < n) {
      uint32_t threshold = uint32_t(-n) % n;
      while (uint32_t(product) < threshold) product = uint64_t(next32()) * n;
    }
    return int(uint32_t(lo) + uint32_t(product >> 32));
  }
  // Uniform in [0, 1). The largest values would round up to 1 in single
  // precision; they stay just below it.
  float fraction() { return std::min(static_cast<float>(next32() / 4294967296.0), 0x1.fffffep-1f); }
  // A uniform shuffle of [first, last).
  template <class It>
  void shuffle(It first, It last) {
    for (auto n = last - first; n > 1; --n) std::iter_swap(first + (n - 1), first + range(0, int(n - 1)));
  }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
