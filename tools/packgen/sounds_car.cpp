// The car run's sounds: the engine hum (one second, played again every
// second), the second jump, a caught fruit and the crash.
#include <cmath>

#include "sounds.h"

namespace pg {

namespace {

// A friendly putt-putt: a low buzzing tone with a slow chug.
Samples engine_hum() {
  size_t n = frames(1.0);
  Samples out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = 78 + 6 * std::sin(kTau * 2 * t);
    phase += kTau * f / kRate;
    double tone = 0;
    for (int h = 1; h <= 6; ++h) tone += std::sin(h * phase) / h;  // a soft sawtooth
    double chug = 0.65 + 0.35 * std::sin(kTau * 8 * t);
    out[i] = static_cast<float>(tone * chug * edge(i, n, 0.03, 0.05));
  }
  return out;
}

// A springy rise for the higher jump.
Samples boing() {
  size_t n = frames(0.4);
  Samples out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = 220 + 700 * (t / 0.4) + 40 * std::sin(kTau * 18 * t);
    phase += kTau * f / kRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.25) * edge(i, n, 0.004, 0.03));
  }
  return out;
}

Samples fruit_caught() {
  Track t(0.7, false);
  t.add(0, bell(note_freq("E6"), 0.6));
  t.add(0.08, bell(note_freq("B6"), 0.6), 0.9);
  return t.s;
}

// A bump and a rattle: a falling thud with a short burst of noise.
Samples crash() {
  size_t n = frames(0.6);
  Samples out(n);
  uint32_t x = 0x2545f491u;
  double phase = 0, lp = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    phase += kTau * (60 + 120 * std::exp(-t / 0.05)) / kRate;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    double noise = x / 2147483648.0 - 1.0;
    lp += 0.25 * (noise - lp);
    double thud = std::sin(phase) * std::exp(-t / 0.12);
    double rattle = lp * std::exp(-t / 0.09) * (0.6 + 0.4 * std::sin(kTau * 30 * t));
    out[i] = static_cast<float>((thud + 0.8 * rattle) * edge(i, n, 0.001, 0.05));
  }
  return out;
}

Sound made(std::string name, Samples (*f)(), double peak) {
  return {std::move(name), "", [f, peak] {
            Samples x = f();
            normalise(x, peak);
            return x;
          }};
}

}  // namespace

std::vector<Sound> car_sounds() {
  return {made("Car_snd.mp3", engine_hum, 0.45), made("jump2.mp3", boing, 0.7),
          made("Get_fruit.mp3", fruit_caught, 0.8), made("Car_Crash.mp3", crash, 0.85)};
}

}  // namespace pg
