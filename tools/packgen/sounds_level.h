// The level and the edges of spoken sounds. Every spoken file of the pack is
// cut to its speech with the same short pad of silence at each end and
// brought to one loudness, so no word is quieter or later than another.
// Effects and music keep their own levels.
//
// Loudness here is the active speech level: the signal is weighted like the
// ear hears it (the K-weighting of broadcast loudness meters), its mean
// square taken over 100 ms blocks, and the blocks of silence and of quiet
// breath more than 10 dB below the rest left out. A short word and a long
// phrase said alike measure alike, whatever their pads.
#pragma once

#include <cstddef>
#include <vector>

namespace pg {

inline constexpr double kSpeechLoudness = -18.0;  // dB of full scale, K-weighted
inline constexpr double kSpeechPeak = 0.89;       // -1 dB: room for the encoder
inline constexpr double kLeadPad = 0.04;          // seconds of silence before the word
inline constexpr double kTailPad = 0.12;          // and after it

// The active speech level of mono samples in [-1, 1]; -100 for silence.
double speech_loudness(const float* s, size_t n, int rate);
inline double speech_loudness(const std::vector<float>& s, int rate) {
  return speech_loudness(s.data(), s.size(), rate);
}

// Where the speech lies: from 20 ms before the first to 30 ms after the last
// run of three 10 ms frames within 48 dB of the loudest frame, so the faint
// ends of a word (the hiss of an "f", the burst of a "t") stay in and the
// engine's breath after it (puffs about 50 dB down) goes. {0, 0} for silence.
struct Span {
  size_t begin = 0, end = 0;
  bool empty() const { return end <= begin; }
};
Span speech_span(const std::vector<float>& s, int rate);

// The samples at another rate (a windowed-sinc filter that keeps what lies
// below 0.46 of the new rate).
std::vector<float> resampled(const std::vector<float>& s, int from, int to);

// Cuts the speech out with kLeadPad and kTailPad of silence around it, brings
// it to kSpeechLoudness and keeps its peaks under kSpeechPeak (a gentle
// limiter takes the rare peak that would clip). False for silence.
bool finish_speech(std::vector<float>& s, int rate);

}  // namespace pg
