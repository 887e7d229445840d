/*
 * Renders mono sounds at kRate from arithmetic alone and writes sample buffers out as WAV. Small
 * generators (decaying sine partials, gliding sines, filtered noise, clusters of square waves)
 * make single strokes under the edge envelope, and the instruments and drum pieces are fixed mixes
 * of them. Tunes go from text to timed notes, each note is voiced on its own, and Track::add sums
 * them into one buffer. Sums can pass full scale, so the tunes are normalised once, after the last
 * add; single strokes are returned at their raw level. Filter and noise state lives inside one
 * call and seeds are fixed, so equal arguments give equal samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pg {

// The smallest of the rising ramp, 1 and the falling ramp wins, so a sound shorter than attack
// plus release never reaches full level. With the default 4 ms attack the gain climbs from 0 to 1
// over about 88 samples. i must stay below n, or n - i wraps around.
double edge(size_t i, size_t n, double attack_s, double release_s) {
  double t = static_cast<double>(i) / kRate, left = static_cast<double>(n - i) / kRate;
  return std::min({1.0, t / attack_s, left / release_s});
}

namespace {

// One-pole filters.
struct LowPass {
  // `y` is the filter's memory and carries over from sample to sample, so each sound needs its own
  // instance, fed in order. A cutoff of 800 Hz gives a = 0.204: every step closes about a fifth of
  // the gap to the input.
  double a, y = 0;
  explicit LowPass(double cutoff) : a(1 - std::exp(-kTau * cutoff / kRate)) {}
  double operator()(double x) { return y += a * (x - y); }
};
// What the low-pass removes: the input minus its smoothed self. It advances the inner filter, so
// call it exactly once per sample.
struct HighPass {
  LowPass lp;
  explicit HighPass(double cutoff) : lp(cutoff) {}
  double operator()(double x) { return x - lp(x); }
};

// Partials with their own amplitude and decay time: the base of the struck sounds.
struct Partial {
  // `ratio` multiplies the note's frequency; `decay` is the seconds a partial takes to fall to 1/e
  // (37%) of `amp`.
  double ratio, amp, decay;
};
// Partials at or above kRate / 2.2 (about 10023 Hz) are dropped, since beyond half the sample rate
// they would fold back as false low tones. A bell at 2000 Hz thus loses its 6.2 partial (12400 Hz)
// and keeps the others.
Samples partials(double freq, double seconds, std::initializer_list<Partial> ps, double attack_s = 0.003) {
  size_t n = frames(seconds);
  Samples out(n);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate, v = 0;
    for (const Partial& p : ps)
      if (freq * p.ratio < kRate / 2.2) v += p.amp * std::exp(-t / p.decay) * std::sin(kTau * freq * p.ratio * t);
    out[i] = static_cast<float>(v * edge(i, n, attack_s));
  }
  return out;
}

// A pitch that glides from f0 to f1 (exponentially, time constant `glide`).
Samples swept(double f0, double f1, double glide, double decay, double seconds) {
  size_t n = frames(seconds);
  Samples out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = f1 + (f0 - f1) * std::exp(-t / glide);
    // The phase is summed step by step because the frequency moves; sin(kTau * f * t) with a
    // changing f would sound at the wrong pitch. In the kick (160 to 48 Hz, glide 0.035) the pitch
    // is down to about 89 Hz after 35 ms.
    phase += kTau * f / kRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / decay) * edge(i, n, 0.001));
  }
  return out;
}

// White noise kept roughly between `hp` and `lp` Hz, fading with time constant `decay`. The
// one-pole slopes are gentle, so the band has soft borders. The 0.5 ms attack keeps the hit sharp.
Samples noise_burst(uint32_t seed, double decay, double seconds, double hp, double lp) {
  size_t n = frames(seconds);
  Samples out(n);
  Noise rnd(seed);
  HighPass h(hp);
  LowPass l(lp);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(l(h(rnd.next())) * std::exp(-t / decay) * edge(i, n, 0.0005));
  }
  return out;
}

// Inharmonic square waves: the shimmer of cymbals and hi-hats.
Samples metal(double base, double decay, double seconds, double hp) {
  static const double ratios[] = {1.0, 1.4836, 1.8023, 2.5513, 2.6341, 3.9024};
  size_t n = frames(seconds);
  Samples out(n);
  HighPass h(hp);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate, v = 0;
    // Six waves of +1 or -1 sum to at most 6 either way, so the division by 6 below holds the mix
    // within [-1, 1] before filtering.
    for (double r : ratios) v += std::sin(kTau * base * r * t) > 0 ? 1 : -1;
    out[i] = static_cast<float>(h(v / 6) * std::exp(-t / decay) * edge(i, n, 0.0005));
  }
  return out;
}

// Mixes two sounds that start together; the result is as long as the longer one. `a` is taken by
// value and serves as the output buffer.
Samples operator+(Samples a, const Samples& b) {
  if (b.size() > a.size()) a.resize(b.size(), 0.f);
  for (size_t i = 0; i < b.size(); ++i) a[i] += b[i];
  return a;
}
Samples operator*(Samples a, double g) {
  for (float& v : a) v = static_cast<float>(v * g);
  return a;
}

}  // namespace

// Adds on top of what the track already holds, without clipping. In a loop of 441000 samples, a
// 2000-sample note starting at 440000 ends at sample 999; in a plain track the part past the end
// is cut. `at_seconds` must not be negative, and a loop must hold at least one sample.
void Track::add(double at_seconds, const Samples& x, double gain) {
  size_t n = s.size(), start = frames(at_seconds);
  for (size_t i = 0; i < x.size(); ++i) {
    size_t j = start + i;
    if (loop) j %= n;
    else if (j >= n) break;
    s[j] += static_cast<float>(x[i] * gain);
  }
}

// Pitch in equal temperament from A4 = 440 Hz. "Bb4" gives semitone 11 - 1 = 10, MIDI number 12 *
// 5 + 10 = 70 and 466.2 Hz. A name that does not start with A to G ends the whole program, so a
// typo in a tune table cannot pass unnoticed.
double note_freq(std::string_view name) {
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    std::fprintf(stderr, "packgen: bad note \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::exit(1);
  }
  int semi = semis[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') semi++, i++;
  else if (i < name.size() && name[i] == 'b') semi--, i++;
  // One digit is read, and a name without one means octave 4. Octaves turn over at C, not A: B3 is
  // MIDI 59 and C4 is 60.
  int octave = i < name.size() ? name[i] - '0' : 4;
  int midi = 12 * (octave + 1) + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Samples piano(double f, double seconds) {
  // Higher partials fade sooner; low notes ring longer, as on a real piano.
  double d = 1.1 * std::pow(261.6 / f, 0.4);
  // The partial at 1.003 lies just beside the fundamental and beats slowly against it, about 0.8
  // times a second at 261.6 Hz. Its longer decay makes it the last to fade.
  return partials(f, seconds,
                  {{1, 1.0, d}, {2.0, 0.55, d * 0.55}, {3.0, 0.3, d * 0.35}, {4.0, 0.18, d * 0.25},
                   {5.0, 0.1, d * 0.18}, {6.0, 0.06, d * 0.14}, {1.003, 0.25, d * 1.4}},
                  0.002);
}

// The 6.2 partial is no whole multiple of the note and dies within a few hundredths of a second,
// which gives a metallic strike followed by a nearly pure tone.
Samples bell(double f, double seconds) {
  return partials(f, seconds, {{1, 1.0, 0.45}, {3.0, 0.35, 0.12}, {6.2, 0.12, 0.05}, {2.0, 0.1, 0.2}}, 0.001);
}

// Its 4 ms attack is four times the bell's, which softens the blow.
Samples marimba(double f, double seconds) {
  return partials(f, seconds, {{1, 1.0, 0.35}, {4.0, 0.25, 0.06}, {2.0, 0.08, 0.15}}, 0.004);
}

Samples pluck(double f, double seconds, uint32_t seed, double brightness) {
  // Karplus-Strong: a noise burst circulating in a delay line with a gentle low-pass.
  size_t n = frames(seconds);
  // The delay line holds one period in whole samples, so the tuning is approximate and coarser for
  // high notes: 440 Hz needs 50.1 samples and gets 50. At least two are kept, because the
  // averaging below needs a neighbour.
  size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / f + 0.5));
  std::vector<double> line(period);
  Noise rnd(seed);
  // `brightness` only filters the starting noise: 0.3 gives a cutoff of 2000 Hz, 0.6 one of 3200
  // Hz.
  LowPass shape(800 + brightness * 4000);
  for (double& v : line) v = shape(rnd.next());
  Samples out(n);
  size_t pos = 0;
  double damp = 0.996;
  for (size_t i = 0; i < n; ++i) {
    size_t next = (pos + 1) % period;
    double v = line[pos];
    // Averaging with the next sample wears off the high partials first, and `damp` takes a little
    // more on each trip round the line. High notes make more trips per second, so they die sooner.
    // `v` was read before this overwrite.
    line[pos] = damp * 0.5 * (line[pos] + line[next]);
    pos = next;
    out[i] = static_cast<float>(v * edge(i, n, 0.001, 0.05));
  }
  return out;
}

Samples bass(double f, double seconds) {
  return partials(f, seconds, {{1, 1.0, 0.6}, {2, 0.3, 0.3}, {3, 0.1, 0.2}}, 0.01);
}

// Each piece has its own noise seeds, so a piece sounds the same on every call. A number outside
// 1..10 gives an empty buffer, which Track::add takes as nothing to mix.
Samples drum(int piece) {
  switch (piece) {
    case 1:  // hi-hat
      return noise_burst(11, 0.045, 0.35, 6000, 11000) + metal(420, 0.05, 0.35, 5000) * 0.5;
    case 2:  // ride cymbal
      return metal(330, 0.9, 2.0, 2500) * 0.8 + noise_burst(12, 0.5, 2.0, 5000, 10000) * 0.4 +
             partials(900, 2.0, {{1, 0.15, 0.6}, {2.7, 0.08, 0.4}});
    case 3:  // high tom
      return swept(260, 190, 0.08, 0.28, 0.7) + noise_burst(13, 0.02, 0.7, 200, 4000) * 0.3;
    case 4:  // bongos: a quick high-low pair
    {
      Track t(0.5, false);
      t.add(0, swept(520, 430, 0.02, 0.09, 0.4));
      // The second stroke is 0.39 s long so that, starting at 0.11 s, it finishes its release just
      // as the 0.5 s track ends.
      t.add(0.11, swept(380, 320, 0.02, 0.11, 0.39), 0.9);
      return t.s;
    }
    case 5:  // snare
      return noise_burst(15, 0.13, 0.5, 1200, 9000) * 0.9 + swept(240, 180, 0.03, 0.08, 0.5) * 0.6;
    case 6:  // floor tom
      return swept(140, 92, 0.12, 0.45, 1.0) + noise_burst(16, 0.03, 1.0, 150, 3000) * 0.25;
    case 7:  // tambourine: three shakes of jingles
    {
      Track t(0.7, false);
      // Shakes start at 0, 0.09 and 0.18 s with gains 1, 0.8 and 0.6; a seed per shake keeps them
      // from being copies.
      for (int i = 0; i < 3; ++i)
        t.add(i * 0.09, noise_burst(170 + i, 0.06, 0.4, 5000, 11000) + metal(1100, 0.05, 0.4, 4000) * 0.5,
              1.0 - i * 0.2);
      return t.s;
    }
    case 8:  // kick
      return swept(160, 48, 0.035, 0.3, 0.7) * 1.2 + noise_burst(18, 0.004, 0.7, 500, 6000) * 0.3;
    case 9:  // crash cymbal
      return noise_burst(19, 0.9, 2.4, 3000, 11000) + metal(380, 0.7, 2.4, 3000) * 0.5;
    case 10:  // splash cymbal: short and bright
      return noise_burst(20, 0.3, 1.1, 5000, 11000) + metal(560, 0.25, 1.1, 4500) * 0.6;
  }
  return {};
}

Samples tap_click() {
  return partials(1500, 0.06, {{1, 1.0, 0.012}, {2.3, 0.4, 0.006}}, 0.0005) +
         noise_burst(31, 0.003, 0.06, 2000, 9000) * 0.4;
}

Samples chime() {
  Track t(1.2, false);
  const char* notes[] = {"C6", "E6", "G6"};
  // Each bell is shortened by its own delay, so all three end together at 1.2 s and none is cut
  // off mid-ring.
  for (int i = 0; i < 3; ++i) t.add(i * 0.09, bell(note_freq(notes[i]), 1.2 - i * 0.09), 1.0 - i * 0.1);
  return t.s;
}

Samples pop() {
  size_t n = frames(0.16);
  Samples out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch rises from 320 Hz towards 1220 Hz, reaching about 889 Hz after 40 ms, while the
    // level falls almost as fast.
    double f = 320 + 900 * (1 - std::exp(-t / 0.04));
    phase += kTau * f / kRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.035) * edge(i, n, 0.001));
  }
  return out;
}

// Notes follow one another, each starting where the last ended. "C4 R:1 E4:2" gives C4 at beat 0
// for 1 beat, E4 at beat 2 for 2, and the end marker at beat 4. Text without tokens gives an empty
// list.
std::vector<Note> parse_melody(std::string_view text) {
  std::vector<Note> notes;
  double beat = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (j == i) break;
    std::string_view tok = text.substr(i, j - i);
    double beats = 1;
    if (size_t c = tok.find(':'); c != std::string_view::npos) {
      // strtod needs a terminated string, which a view into the melody is not, hence the copy.
      beats = std::strtod(std::string(tok.substr(c + 1)).c_str(), nullptr);
      tok = tok.substr(0, c);
    }
    // A rest adds no note but still moves `beat` on, so a closing "R:1" counts towards the tune's
    // length.
    if (tok != "R") notes.push_back({beat, beats, note_freq(tok)});
    beat += beats;
    i = j;
  }
  if (!notes.empty() || beat > 0) notes.push_back({beat, 0, 0});  // end marker: total length
  return notes;
}

// Relies on parse_melody's end marker being last; a list without it would give the last note's
// start instead.
double melody_beats(const std::vector<Note>& notes) { return notes.empty() ? 0 : notes.back().beat; }

namespace {

// Renders a melody (and an optional bass line, same notation) into a track.
void render_melody(Track& t, std::string_view melody, double bpm, Samples (*voice)(double, double),
                   double gain, double ring_beats = 0) {
  // Every note sounds 0.6 beats past its written length to overlap the next: at 96 bpm a beat is
  // 0.625 s, so a 2-beat note lasts 1.625 s. `ring_beats` is a minimum length for short notes. The
  // freq > 0 test skips the end marker.
  double spb = 60 / bpm;
  for (const Note& n : parse_melody(melody))
    if (n.freq > 0) t.add(n.beat * spb, voice(n.freq, (std::max(n.beats, ring_beats) + 0.6) * spb), gain);
}

Samples piano_voice(double f, double s) { return piano(f, s); }
// Capped at 1.2 s, when the slowest partial (decay 0.35 s) is down to about 3%.
Samples marimba_voice(double f, double s) { return marimba(f, std::min(s, 1.2)); }
Samples bass_voice(double f, double s) { return bass(f, s); }

// Both lines use parse_melody's notation. The melody alone sets the length of the rendered track,
// so the bass should add up to the same number of beats.
struct Tune {
  const char* melody;
  const char* bass;
  double bpm;
};

// Public-domain nursery melodies.
const Tune kNursery[] = {
    // Twinkle, Twinkle, Little Star
    {"C4 C4 G4 G4 A4 A4 G4:2 F4 F4 E4 E4 D4 D4 C4:2 G4 G4 F4 F4 E4 E4 D4:2 "
     "G4 G4 F4 F4 E4 E4 D4:2 C4 C4 G4 G4 A4 A4 G4:2 F4 F4 E4 E4 D4 D4 C4:2",
     "C3:4 F3:2 C3:2 F3:2 C3:2 G3:2 C3:2 C3:2 F3:2 C3:2 G3:2 C3:2 F3:2 C3:2 G3:2 "
     "C3:4 F3:2 C3:2 F3:2 C3:2 G3:2 C3:2",
     120},
    // Mary Had a Little Lamb
    {"E4 D4 C4 D4 E4 E4 E4:2 D4 D4 D4:2 E4 G4 G4:2 E4 D4 C4 D4 E4 E4 E4 E4 D4 D4 E4 D4 C4:4",
     "C3:4 C3:4 G3:4 C3:4 C3:4 C3:4 G3:4 C3:4", 120},
    // Row, Row, Row Your Boat
    {"C4:1.5 C4:1.5 C4:1 D4:0.5 E4:1.5 E4:1 D4:0.5 E4:1 F4:0.5 G4:3 "
     "C5:0.5 C5:0.5 C5:0.5 G4:0.5 G4:0.5 G4:0.5 E4:0.5 E4:0.5 E4:0.5 C4:0.5 C4:0.5 C4:0.5 "
     "G4:1 F4:0.5 E4:1 D4:0.5 C4:3",
     "C3:3 C3:3 C3:3 C3:3 C3:3 G3:3 C3:3 G3:1.5 C3:1.5", 100},
    // Frere Jacques
    {"C4 D4 E4 C4 C4 D4 E4 C4 E4 F4 G4:2 E4 F4 G4:2 G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4 C4 "
     "G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4 C4 C4 G3 C4:2 C4 G3 C4:2",
     "C3:4 C3:4 C3:4 C3:4 C3:4 C3:4 C3:4 C3:4", 120},
};

// The two background tunes: gentle, a whole number of bars, rendered as loops.
const Tune kBackground[] = {
    // "BG": a calm pentatonic tune in C, 96 bpm, 32 beats = 20 s
    {"E5 G5 A5:2 G5 E5 D5:2 C5 D5 E5 G5 E5:4 "
     "A5 G5 E5:2 D5 E5 G5:2 A5 G5 E5 D5 C5:4",
     "C3:4 A2:4 F2:4 G2:4 C3:4 A2:4 F2:4 G2:4", 96},
    // "bg_dark cartoon": a sneaky, playful tune in A minor, 96 bpm, 32 beats = 20 s
    {"A4:0.5 R:0.5 C5:0.5 R:0.5 E5 D5:0.5 C5:0.5 B4:0.5 R:0.5 G#4:0.5 R:0.5 B4:2 "
     "A4:0.5 R:0.5 C5:0.5 R:0.5 E5 A5:0.5 G5:0.5 F5 E5 D5:2 "
     "E5:0.5 R:0.5 D5:0.5 R:0.5 C5 B4 A4:0.5 B4:0.5 C5 E4:2 "
     "A4:0.5 B4:0.5 C5:0.5 D5:0.5 E5 G#4 A4:3 R:1",
     "A2:2 E2:2 A2:2 E2:2 A2:2 C3:2 D3:2 E2:2 A2:2 E2:2 F2:2 E2:2 A2:2 E2:2 A2:2 E2:2", 96},
};

struct Rhythm {
  const char* chords;   // one chord per bar: root notes of the strings, '/' between chords
  const char* pattern;  // one bar: D = down strum, U = up strum, B = bass note, . = rest (eighths)
  // Quarter notes per minute; each pattern character lasts half of one.
  double bpm;
};

// The first note of a chord is its lowest string, the one a 'B' step plays. Bars may differ in
// length between rhythms: "B.D.D." has six eighths, the others eight.
const Rhythm kRhythms[] = {
    {"C3 E3 G3 C4 E4/G2 B2 D3 G3 B3/A2 E3 A3 C4 E4/F2 C3 F3 A3 C4", "D.DUD.DU", 100},
    {"A2 E3 A3 C4 E4/F2 C3 F3 A3 C4/C3 E3 G3 C4 E4/G2 B2 D3 G3 B3", "B.DUB.DU", 92},
    {"D3 A3 D4 F#4/A2 E3 A3 C#4 E4/G2 D3 G3 B3/A2 E3 A3 C#4 E4", ".D.D.D.D", 110},
    {"G2 D3 G3 B3 D4/C3 G3 C4 E4/D3 A3 D4 F#4/G2 D3 G3 B3 D4", "B.D.D.", 96},
    {"E2 B2 E3 G3 B3/C3 G3 C4 E4/D3 A3 D4 F#4/B2 F#3 B3 D4", "BDUDBDUD", 88},
    {"F2 C3 F3 A3 C4/C3 G3 C4 E4/G2 D3 G3 B3/C3 G3 C4 E4", "DDUUDUDU", 120},
    {"C3 G3 C4 E4/A2 E3 A3 C4/D3 A3 D4 F4/G2 D3 G3 B3", "B.UB.UDU", 104},
};

}  // namespace

// n must be 1..4; it indexes the table unchecked.
Samples nursery_tune(int n) {
  const Tune& tune = kNursery[n - 1];
  double spb = 60 / tune.bpm;
  double beats = melody_beats(parse_melody(tune.melody));
  // The extra 1.5 s leaves room for the last notes, which ring past the final beat.
  Track t(beats * spb + 1.5, false);
  render_melody(t, tune.melody, tune.bpm, piano_voice, 1.0);
  render_melody(t, tune.bass, tune.bpm, bass_voice, 0.35);
  normalise(t.s);
  // a short fade at the very end, so the last note stops cleanly
  size_t fade = frames(0.3);
  // Runs backwards from the last sample, which becomes exactly 0. The 1.5 s tail guarantees the
  // track is longer than the 0.3 s fade.
  for (size_t i = 0; i < fade; ++i) t.s[t.s.size() - 1 - i] *= static_cast<float>(i) / fade;
  return t.s;
}

// n must be 1 or 2; it indexes the table unchecked.
Samples background_tune(int n) {
  const Tune& tune = kBackground[n - 1];
  double spb = 60 / tune.bpm;
  double beats = melody_beats(parse_melody(tune.melody));
  // Exactly the melody's length, 32 beats * 0.625 s = 20 s, with no tail and no fade: either would
  // be heard as a gap at the seam. Notes still ringing at the end wrap to the start instead.
  Track t(beats * spb, true);
  render_melody(t, tune.melody, tune.bpm, marimba_voice, 0.8);
  render_melody(t, tune.bass, tune.bpm, bass_voice, 0.45, 1.5);
  // a soft tick on every beat keeps the pulse
  for (int b = 0; b < static_cast<int>(beats); ++b)
    t.add(b * spb, noise_burst(40 + b, 0.015, 0.1, 4000, 9000), b % 2 ? 0.05 : 0.08);
  normalise(t.s, 0.7);
  return t.s;
}

// n must be 1..7. At 100 bpm an eighth is 0.3 s, so eight steps make a 2.4 s bar and four chords a
// 9.6 s loop.
Samples rhythm_loop(int n) {
  const Rhythm& r = kRhythms[n - 1];
  double spb = 60 / r.bpm, eighth = spb / 2;
  std::string_view pattern = r.pattern;
  // Starts with one open chord; each '/' opens the next and a space only ends a note.
  std::vector<std::vector<double>> chords(1);
  for (std::string_view rest = r.chords; !rest.empty();) {
    size_t j = rest.find_first_of(" /");
    std::string_view tok = rest.substr(0, j);
    if (!tok.empty()) chords.back().push_back(note_freq(tok));
    if (j == std::string_view::npos) break;
    if (rest[j] == '/') chords.emplace_back();
    rest = rest.substr(j + 1);
  }
  double bar = pattern.size() * eighth;
  Track t(bar * chords.size(), true);
  // Every plucked string takes the next seed, so repeated notes differ slightly yet come out the
  // same on each run.
  uint32_t seed = 1000 * n;
  for (size_t c = 0; c < chords.size(); ++c) {
    const auto& chord = chords[c];
    for (size_t k = 0; k < pattern.size(); ++k) {
      double at = c * bar + k * eighth;
      char step = pattern[k];
      if (step == 'B') {
        // Reads chord[0], so each chord in the table needs at least one note.
        t.add(at, pluck(chord[0], 1.2, ++seed, 0.3), 0.9);
      } else if (step == 'D' || step == 'U') {
        // strings strummed 12 ms apart, downwards from the low string or back up
        for (size_t s = 0; s < chord.size(); ++s) {
          // An up strum walks the strings from last to first and is played softer.
          size_t idx = step == 'D' ? s : chord.size() - 1 - s;
          double gain = step == 'D' ? 0.5 : 0.35;
          t.add(at + s * 0.012, pluck(chord[idx], eighth * 2.5, ++seed, 0.6), gain);
        }
      }
    }
    // a soft kick and shaker keep the groove
    for (size_t k = 0; k < pattern.size(); k += 2) {
      double at = c * bar + k * eighth;
      // `k` moves by whole beats: the kick falls on the first and third beat of the bar, the
      // shaker halfway through every beat.
      if (k % 4 == 0) t.add(at, drum(8), 0.35);
      t.add(at + eighth, noise_burst(seed + 500 + k, 0.02, 0.12, 5000, 10000), 0.12);
    }
  }
  normalise(t.s, 0.8);
  return t.s;
}

// One factor for the whole buffer keeps the balance between its parts. Quiet sounds are raised as
// well as loud ones lowered.
void normalise(Samples& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m > 0)
    for (float& v : s) v = static_cast<float>(v * peak / m);
}

// Writes 16-bit mono PCM behind a 44-byte header. False when the file cannot be opened or closing
// it reports an error.
bool write_wav(const std::string& path, const Samples& s, int rate) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Bytes go out lowest first, as WAV wants, whatever the byte order of the machine.
  auto u32 = [&](uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  for (float v : s) {
    // Clamped before the conversion, since a value beyond 1 would not fit 16 bits and could flip
    // sign. 1.5 is written as 32767.
    double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
  }
  return std::fclose(f) == 0;
}

}  // namespace pg
