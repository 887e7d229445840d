// Sound synthesis: tones, drums and tunes rendered into mono sample buffers.
// Everything is deterministic (noise comes from a fixed-seed generator).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

inline constexpr int kRate = 22050;
inline constexpr double kTau = 2 * 3.14159265358979323846;

using Samples = std::vector<float>;

// Building blocks of every synthesised sound.
// A small fixed-seed noise source, uniform in [-1, 1).
struct Noise {
  uint32_t x;
  explicit Noise(uint32_t seed) : x(seed ? seed : 0x9e3779b9u) {}
  float next() {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x / 2147483648.0 - 1.0);
  }
};
inline size_t frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }
// An attack-release envelope that is zero at both ends, so a sound starts
// and stops without a click.
double edge(size_t i, size_t n, double attack_s = 0.004, double release_s = 0.02);

// A buffer of `seconds`; `loop` buffers wrap around, so a note that rings past
// the end continues at the start and the waveform is continuous at the loop point.
struct Track {
  Track(double seconds, bool loop) : s(static_cast<size_t>(seconds * kRate + 0.5), 0.f), loop(loop) {}
  Samples s;
  bool loop;
  void add(double at_seconds, const Samples& x, double gain = 1);
};

double note_freq(std::string_view name);  // "C4", "F#3", "Bb4"

// Instruments: one struck note each, `seconds` long.
Samples piano(double freq, double seconds = 1.6);
Samples bell(double freq, double seconds = 1.2);     // xylophone bar / chime
Samples marimba(double freq, double seconds = 0.9);  // soft mallet for the tunes
Samples pluck(double freq, double seconds, uint32_t seed, double brightness = 0.5);
Samples bass(double freq, double seconds);

// Drum kit pieces 1..10, the tap, the chime and the entry pop.
Samples drum(int piece);
Samples tap_click();
Samples chime();
Samples pop();
// The arcade games: a balloon's pop, a slice's swish, the bomb's boom.
Samples balloon_pop();
Samples slice_swish();
Samples boom();

// A melody in a tiny notation: notes "C4", "F#4:2" (beats), rests "R:1", separated
// by spaces. Returns (start beat, duration beats, frequency) triples via callback.
struct Note {
  double beat, beats, freq;
};
std::vector<Note> parse_melody(std::string_view text);
double melody_beats(const std::vector<Note>& notes);

// Tunes.
Samples nursery_tune(int n);       // 1..4, played once
Samples background_tune(int n);    // 1: "BG", 2: "bg_dark cartoon"; seamless loops
Samples rhythm_loop(int n);        // 1..7 guitar rhythms; seamless loops

// Scales to a peak of `peak` (no change for silence).
void normalise(Samples& s, double peak = 0.85);
bool write_wav(const std::string& path, const Samples& s, int rate = kRate);

}  // namespace pg
