#include "sounds_level.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pg {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two stages of the K-weighting at any sample rate: a high shelf of
// about +4 dB above 1.5 kHz (the head's effect) and a high pass at 38 Hz.
Biquad shelf(int rate) {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(kPi * f0 / rate), vh = std::pow(10, gain_db / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
Biquad high_pass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double to_db(double mean_square) { return mean_square > 1e-10 ? 10 * std::log10(mean_square) : -100; }

// Keeps every peak under `peak` with a gain that never jumps: the gain each
// sample needs, taken at its smallest over 2 ms each side and then averaged
// over 1 ms each side, which stays at or below what every sample needs.
void limit(std::vector<float>& s, int rate, double peak) {
  size_t n = s.size(), w = static_cast<size_t>(rate * 0.002), h = w / 2;
  std::vector<double> low(n, 1.0);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    double a = std::abs(s[i]);
    if (a <= peak) continue;
    any = true;
    for (size_t j = i > w ? i - w : 0; j < std::min(n, i + w + 1); ++j) low[j] = std::min(low[j], peak / a);
  }
  if (!any) return;
  std::vector<double> sum(n + 1, 0.0);  // running sums, for the averages
  for (size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + low[i];
  for (size_t i = 0; i < n; ++i) {
    size_t lo = i > h ? i - h : 0, hi = std::min(n, i + h + 1);
    s[i] = static_cast<float>(s[i] * (sum[hi] - sum[lo]) / (hi - lo));
  }
}

}  // namespace

double speech_loudness(const float* s, size_t n, int rate) {
  Biquad a = shelf(rate), b = high_pass(rate);
  std::vector<double> sq(n);
  for (size_t i = 0; i < n; ++i) {
    double y = b(a(s[i]));
    sq[i] = y * y;
  }
  // 100 ms blocks every 25 ms (a sound shorter than a block is one block).
  size_t block = std::min(n, static_cast<size_t>(rate / 10)), hop = std::max<size_t>(1, block / 4);
  if (block == 0) return -100;
  std::vector<double> blocks;
  double sum = 0;
  for (size_t i = 0; i < block; ++i) sum += sq[i];
  for (size_t start = 0;; start += hop) {
    blocks.push_back(sum / block);
    if (start + hop + block > n) break;
    for (size_t i = 0; i < hop; ++i) sum += sq[start + block + i] - sq[start + i];
  }
  // Silence out first (an absolute gate at -70 dB), then what is more than
  // 10 dB below the mean of what is left.
  auto mean_above = [&](double gate_db) {
    double total = 0;
    size_t count = 0;
    for (double z : blocks)
      if (to_db(z) > gate_db) total += z, ++count;
    return count ? total / count : 0.0;
  };
  double ungated = mean_above(-70);
  if (ungated <= 0) return -100;
  return to_db(mean_above(std::max(-70.0, to_db(ungated) - 10)));
}

Span speech_span(const std::vector<float>& s, int rate) {
  size_t frame = std::max(1, rate / 100), count = s.size() / frame;
  std::vector<double> level(count);
  double loudest = -100;
  for (size_t f = 0; f < count; ++f) {
    double sum = 0;
    for (size_t i = f * frame; i < (f + 1) * frame; ++i) sum += static_cast<double>(s[i]) * s[i];
    level[f] = to_db(sum / frame);
    loudest = std::max(loudest, level[f]);
  }
  double gate = std::max(loudest - 48, -70.0);
  if (loudest <= -70) return {};
  // Speech holds for 30 ms at least; a lone frame over the gate is a puff
  // of the engine's breath.
  auto held = [&](size_t f) { return f + 2 < count && level[f] >= gate && level[f + 1] >= gate && level[f + 2] >= gate; };
  size_t first = 0, last = 0;
  bool found = false;
  for (size_t f = 0; f < count; ++f)
    if (held(f)) {
      if (!found) first = f;
      found = true;
      last = f + 2;
    }
  if (!found) return {};
  size_t before = 2 * frame, after = 3 * frame;
  return {first * frame > before ? first * frame - before : 0, std::min(s.size(), (last + 1) * frame + after)};
}

std::vector<float> resampled(const std::vector<float>& s, int from, int to) {
  if (from == to || s.empty()) return s;
  // Output sample i lies at input time i * m / l: l phases, one filter each.
  const long g = std::gcd(from, to), l = to / g, m = from / g;
  const double cutoff = 0.46 * std::min(from, to) / from;  // in cycles per input sample
  const long half = static_cast<long>(std::ceil(16 * std::max(1.0, static_cast<double>(from) / to)));
  std::vector<double> taps(static_cast<size_t>(l * 2 * half));
  for (long p = 0; p < l; ++p)
    for (long k = 0; k < 2 * half; ++k) {
      double x = static_cast<double>(p) / l + half - 1 - k, arg = 2 * cutoff * x;
      double sinc = arg == 0 ? 1 : std::sin(kPi * arg) / (kPi * arg);
      double window = 0.42 + 0.5 * std::cos(kPi * x / half) + 0.08 * std::cos(2 * kPi * x / half);  // Blackman
      taps[static_cast<size_t>(p * 2 * half + k)] = 2 * cutoff * sinc * window;
    }
  size_t n = static_cast<size_t>(static_cast<double>(s.size()) * to / from);
  std::vector<float> out(n);
  const long size = static_cast<long>(s.size());
  for (size_t i = 0; i < n; ++i) {
    long at = static_cast<long>(i) * m, centre = at / l, p = at % l;
    const double* h = &taps[static_cast<size_t>(p * 2 * half)];
    double sum = 0;
    for (long k = 0, j = centre - half + 1; k < 2 * half; ++k, ++j)
      if (j >= 0 && j < size) sum += s[static_cast<size_t>(j)] * h[k];
    out[i] = static_cast<float>(sum);
  }
  return out;
}

bool finish_speech(std::vector<float>& s, int rate) {
  Span span = speech_span(s, rate);
  if (span.empty()) return false;
  size_t lead = static_cast<size_t>(kLeadPad * rate), tail = static_cast<size_t>(kTailPad * rate);
  std::vector<float> out(lead, 0.f);
  out.insert(out.end(), s.begin() + span.begin, s.begin() + span.end);
  // Short fades where the cut falls, so neither edge clicks.
  size_t len = span.end - span.begin, in = std::min(len / 4, static_cast<size_t>(rate * 0.003)),
         fade = std::min(len / 4, static_cast<size_t>(rate * 0.025));
  for (size_t i = 0; i < in; ++i) out[lead + i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < fade; ++i) out[lead + len - 1 - i] *= static_cast<float>(i) / fade;
  out.resize(out.size() + tail, 0.f);
  // The limiter lowers the level a little where it works: measure again.
  for (int round = 0; round < 4; ++round) {
    double off = kSpeechLoudness - speech_loudness(out, rate);
    if (std::abs(off) < 0.05) break;
    double gain = std::pow(10, off / 20);
    for (float& v : out) v = static_cast<float>(v * gain);
    limit(out, rate, kSpeechPeak);
  }
  for (float& v : out) v = std::clamp(v, static_cast<float>(-kSpeechPeak), static_cast<float>(kSpeechPeak));
  s = std::move(out);
  return true;
}

}  // namespace pg
