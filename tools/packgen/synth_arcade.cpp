// The arcade games' effects: a balloon's pop, the swish of a slice and the
// bomb's boom. Deterministic, like the rest of the pack.
#include <algorithm>
#include <cmath>

#include "synth.h"

namespace pg {

namespace {

// One-pole low-pass with a cutoff that may change every sample.
struct Smooth {
  double y = 0;
  double operator()(double x, double cutoff) { return y += (1 - std::exp(-kTau * cutoff / kRate)) * (x - y); }
};

}  // namespace

Samples balloon_pop() {
  size_t n = frames(0.22);
  Samples out(n);
  Noise rnd{0x5eed1u};
  Smooth lp;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double crack = lp(rnd.next(), 6000 - 4000 * std::min(1.0, t / 0.05)) * std::exp(-t / 0.025);
    double thump = std::sin(kTau * (180 - 90 * t / 0.22) * t) * std::exp(-t / 0.04) * 0.6;
    out[i] = static_cast<float>((crack * 2.2 + thump) * edge(i, n, 0.0004, 0.01));
  }
  return out;
}

Samples slice_swish() {
  size_t n = frames(0.3);
  Samples out(n);
  Noise rnd{0xc0ffeeu};
  Smooth lo, hi;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate, u = t / 0.3;
    double cutoff = 900 + 5500 * std::sin(M_PI * u);  // a band that rises and falls
    double x = rnd.next();
    double band = lo(x, cutoff) - hi(x, cutoff * 0.35);
    out[i] = static_cast<float>(band * std::sin(M_PI * u) * edge(i, n, 0.01, 0.03));
  }
  return out;
}

Samples boom() {
  size_t n = frames(1.1);
  Samples out(n);
  Noise rnd{0xb00du};
  Smooth rumble;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    phase += kTau * (40 + 80 * std::exp(-t / 0.08)) / kRate;
    double body = std::sin(phase) * std::exp(-t / 0.35);
    double noise = rumble(rnd.next(), 300 + 2500 * std::exp(-t / 0.05)) * std::exp(-t / 0.3) * 2.5;
    out[i] = static_cast<float>((body + noise) * edge(i, n, 0.001, 0.1));
  }
  return out;
}

}  // namespace pg
