// Fitting a picture into a small palette without a visible change: median
// cut over its colours, then a few rounds of k-means, both in premultiplied
// colour (what a pixel adds to the screen, so a faint edge pixel's colour
// counts as little as it shows), with the fewest colours that still pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pg {

using Rgba = std::array<uint8_t, 4>;  // straight (not premultiplied) colour

// How alike two pictures look: the mean of an SSIM-like index over 8x8
// blocks of their luma over mid grey (1 = the same), and the lowest block's.
struct Likeness {
  double mean = 1, lowest = 1;
  int lowestX = 0, lowestY = 0;  // that block's corner
};
Likeness likeness(const std::vector<Rgba>& a, const std::vector<Rgba>& b, int w, int h);

struct Quantised {
  std::vector<Rgba> palette;     // translucent entries first
  std::vector<uint8_t> indices;  // one a pixel
  double meanError = 0;          // per channel and pixel, in levels of 255
  double worstError = 0;         // the worst channel of any pixel
  size_t unmasked = 0;           // pixels off by more than their edges hide
  Likeness like;                 // against the picture as drawn
};

// Errors as the eye weighs them: a colour channel's difference counts as much
// as the pixel shows (its alpha, the larger of the two), alpha's in full.
double channel_error(const Rgba& drawn, const Rgba& shown, int channel);

// Accepted when a palette form is off by less than a level on average, by at
// most kWorstError on any pixel's channel, by no more than kSmoothError
// where the picture is smooth (an edge hides more: half the step to its
// neighbour, up to kWorstError), and no 8x8 block of it looks less alike
// than kLeastLikeness. Flat art with soft edges passes; a soft gradient cut
// into bands does not, nor a wide one.
inline constexpr double kMeanError = 1.0, kWorstError = 24, kSmoothError = 2, kLeastLikeness = 0.98;
inline bool passes(const Quantised& q) {
  return q.meanError < kMeanError && q.worstError <= kWorstError && q.unmasked == 0 &&
         q.like.lowest >= kLeastLikeness;
}

// The palette of at most `most` colours (1..256) for `pixels` (w x h), and
// each pixel's entry. A picture with no more colours than that keeps them
// exactly.
Quantised quantise(const std::vector<Rgba>& pixels, int w, int h, size_t most);

// The smallest palette that passes, trying 2, 4, ... 256 colours; false when
// even 256 do not (a wide gradient stays in true colour).
bool quantise_fewest(const std::vector<Rgba>& pixels, int w, int h, Quantised& out);

}  // namespace pg
