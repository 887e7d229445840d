#include "quantise.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace pg {
namespace {

struct Colour {
  Rgba c;
  uint32_t count;
  float p[4];    // premultiplied, 0..255
  float weight;  // how much it pulls on its entry
};

uint32_t key(const Rgba& c) { return uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | c[3]; }

void premultiply(const Rgba& c, float* p) {
  float a = c[3] / 255.0f;
  for (int k = 0; k < 3; ++k) p[k] = c[k] * a;
  p[3] = c[3];
}

Rgba straighten(const float* p) {
  int a = std::clamp(int(std::lround(p[3])), 0, 255);
  Rgba c{0, 0, 0, uint8_t(a)};
  if (a > 0)
    for (int k = 0; k < 3; ++k) c[k] = uint8_t(std::clamp(int(std::lround(p[k] * 255.0f / a)), 0, 255));
  return c;
}

float distance(const float* a, const float* b) {
  float d = 0;
  for (int k = 0; k < 4; ++k) d += (a[k] - b[k]) * (a[k] - b[k]);
  return d;
}

struct Histogram {
  std::vector<Colour> colours;
  std::vector<uint32_t> ofPixel;  // each pixel's colour
  std::vector<uint8_t> allowed;   // the error each pixel's surroundings hide
};

Histogram histogram(const std::vector<Rgba>& pixels) {
  Histogram h;
  std::unordered_map<uint32_t, uint32_t> at;
  h.ofPixel.reserve(pixels.size());
  for (const Rgba& c : pixels) {
    auto [it, added] = at.try_emplace(key(c), uint32_t(h.colours.size()));
    if (added) {
      Colour col{c, 0, {}, 0};
      premultiply(c, col.p);
      h.colours.push_back(col);
    }
    ++h.colours[it->second].count;
    h.ofPixel.push_back(it->second);
  }
  // The square root of the count: a rare edge colour still gets a say, so
  // no pixel ends up far from its entry.
  for (Colour& c : h.colours) c.weight = std::sqrt(float(c.count));
  return h;
}

double pixel_error(const Rgba& a, const Rgba& b) {
  double e = 0;
  for (int k = 0; k < 4; ++k) e = std::max(e, channel_error(a, b, k));
  return e;
}

// What the eye forgives at each pixel: little on a smooth run, half the
// step to its most different neighbour on an edge.
void allowances(Histogram& h, const std::vector<Rgba>& pixels, int w, int ht) {
  std::vector<float> step(pixels.size(), 0.0f);
  // Each pair of neighbours once; most are the same colour (a flat fill).
  auto pair = [&](size_t i, size_t j) {
    if (pixels[i] == pixels[j]) return;
    float e = float(pixel_error(pixels[i], pixels[j]));
    step[i] = std::max(step[i], e), step[j] = std::max(step[j], e);
  };
  for (int y = 0; y < ht; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * w + x;
      if (x + 1 < w) pair(i, i + 1);
      if (y + 1 < ht) {
        size_t below = i + size_t(w);
        pair(i, below);
        if (x > 0) pair(i, below - 1);
        if (x + 1 < w) pair(i, below + 1);
      }
    }
  h.allowed.resize(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i)
    h.allowed[i] = uint8_t(std::clamp(double(step[i]) / 2, kSmoothError, kWorstError));
}

using Entry = std::array<float, 4>;

// Splits the box with the largest weighted spread where the two halves'
// spreads add up least.
std::vector<Entry> median_cut(std::vector<Colour> colours, size_t most) {
  struct Box {
    size_t begin, end;
    double spread;
    int channel;
  };
  auto measure = [&](Box& b) {
    double best = -1;
    for (int k = 0; k < 4; ++k) {
      double w = 0, s = 0, s2 = 0;
      for (size_t i = b.begin; i < b.end; ++i) {
        double v = colours[i].p[k];
        w += colours[i].weight, s += v * colours[i].weight, s2 += v * v * colours[i].weight;
      }
      double var = w > 0 ? s2 - s * s / w : 0;
      if (var > best) best = var, b.channel = k;
    }
    b.spread = b.end - b.begin < 2 ? 0 : best;
  };
  std::vector<Box> boxes{{0, colours.size(), 0, 0}};
  measure(boxes[0]);
  while (boxes.size() < most) {
    size_t pick = 0;
    for (size_t i = 1; i < boxes.size(); ++i)
      if (boxes[i].spread > boxes[pick].spread) pick = i;
    Box b = boxes[pick];
    if (b.spread <= 0) break;
    int ch = b.channel;
    std::sort(colours.begin() + long(b.begin), colours.begin() + long(b.end),
              [ch](const Colour& x, const Colour& y) { return x.p[ch] < y.p[ch]; });
    // The cut that leaves the least spread along this channel.
    double tw = 0, ts = 0, ts2 = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      double v = colours[i].p[ch], w = colours[i].weight;
      tw += w, ts += v * w, ts2 += v * v * w;
    }
    double lw = 0, ls = 0, ls2 = 0, least = 1e300;
    size_t cut = b.begin + 1;
    for (size_t i = b.begin; i + 1 < b.end; ++i) {
      double v = colours[i].p[ch], w = colours[i].weight;
      lw += w, ls += v * w, ls2 += v * v * w;
      if (colours[i + 1].p[ch] == colours[i].p[ch]) continue;
      double rw = tw - lw, rs = ts - ls, rs2 = ts2 - ls2;
      double cost = (ls2 - ls * ls / lw) + (rw > 0 ? rs2 - rs * rs / rw : 0);
      if (cost < least) least = cost, cut = i + 1;
    }
    boxes[pick] = {b.begin, cut, 0, 0};
    boxes.push_back({cut, b.end, 0, 0});
    measure(boxes[pick]);
    measure(boxes.back());
  }
  std::vector<Entry> out;
  for (const Box& b : boxes) {
    Entry e{};
    double sum[4] = {}, w = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      for (int k = 0; k < 4; ++k) sum[k] += colours[i].p[k] * colours[i].weight;
      w += colours[i].weight;
    }
    for (int k = 0; k < 4; ++k) e[k] = float(sum[k] / w);
    out.push_back(e);
  }
  return out;
}

std::vector<uint32_t> nearest(const std::vector<Colour>& colours, const std::vector<Entry>& palette) {
  std::vector<uint32_t> pick(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    float best = 1e30f;
    for (size_t j = 0; j < palette.size(); ++j) {
      float d = distance(colours[i].p, palette[j].data());
      if (d < best) best = d, pick[i] = uint32_t(j);
    }
  }
  return pick;
}

}  // namespace

Likeness likeness(const std::vector<Rgba>& a, const std::vector<Rgba>& b, int w, int h) {
  auto luma = [](const Rgba& c) {
    double al = c[3] / 255.0, grey = 128 * (1 - al);
    return 0.299 * (c[0] * al + grey) + 0.587 * (c[1] * al + grey) + 0.114 * (c[2] * al + grey);
  };
  constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
  Likeness l;
  double sum = 0;
  size_t blocks = 0;
  for (int by = 0; by + 8 <= h; by += 8)
    for (int bx = 0; bx + 8 <= w; bx += 8) {
      double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) {
          double p = luma(a[size_t(y) * w + x]), q = luma(b[size_t(y) * w + x]);
          sa += p, sb += q, saa += p * p, sbb += q * q, sab += p * q;
        }
      double ma = sa / 64, mb = sb / 64, va = saa / 64 - ma * ma, vb = sbb / 64 - mb * mb, cov = sab / 64 - ma * mb;
      double s = ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
      sum += s, ++blocks;
      if (s < l.lowest) l.lowest = s, l.lowestX = bx, l.lowestY = by;
    }
  l.mean = blocks ? sum / double(blocks) : 1;
  return l;
}

double channel_error(const Rgba& drawn, const Rgba& shown, int k) {
  if (k == 3) return std::abs(double(drawn[3]) - shown[3]);
  return std::abs(double(drawn[k]) - shown[k]) * std::max(drawn[3], shown[3]) / 255.0;
}

namespace {

Quantised quantise(const Histogram& h, const std::vector<Rgba>& pixels, int w, int ht, size_t most) {
  const std::vector<Colour>& colours = h.colours;
  std::vector<Rgba> entries;
  std::vector<uint32_t> of;  // each colour's entry
  if (colours.size() <= most) {
    for (const Colour& c : colours) entries.push_back(c.c);
    of.resize(colours.size());
    for (size_t i = 0; i < of.size(); ++i) of[i] = uint32_t(i);
  } else {
    std::vector<Entry> palette = median_cut(colours, most);
    of = nearest(colours, palette);
    for (int round = 0; round < 4; ++round) {
      std::vector<std::array<double, 5>> sum(palette.size());
      for (size_t i = 0; i < colours.size(); ++i) {
        auto& s = sum[of[i]];
        for (int k = 0; k < 4; ++k) s[k] += colours[i].p[k] * colours[i].weight;
        s[4] += colours[i].weight;
      }
      for (size_t j = 0; j < palette.size(); ++j)
        if (sum[j][4] > 0)
          for (int k = 0; k < 4; ++k) palette[j][k] = float(sum[j][k] / sum[j][4]);
      std::vector<uint32_t> again = nearest(colours, palette);
      bool moved = again != of;
      of = std::move(again);
      if (!moved) break;
    }
    // An entry most of whose pixels are one colour takes that colour
    // exactly: a flat fill stays the colour it was drawn in.
    std::vector<uint32_t> top(palette.size(), UINT32_MAX);
    std::vector<uint64_t> total(palette.size(), 0);
    for (size_t i = 0; i < colours.size(); ++i) {
      total[of[i]] += colours[i].count;
      if (top[of[i]] == UINT32_MAX || colours[i].count > colours[top[of[i]]].count) top[of[i]] = uint32_t(i);
    }
    for (size_t j = 0; j < palette.size(); ++j) {
      if (top[j] == UINT32_MAX) continue;
      if (2 * uint64_t(colours[top[j]].count) >= total[j]) entries.push_back(colours[top[j]].c);
      else entries.push_back(straighten(palette[j].data()));
    }
    // Each colour goes to its nearest entry as written (straight, rounded);
    // entries nothing maps to are dropped below.
    std::vector<Entry> written;
    for (const Rgba& e : entries) {
      Entry p;
      premultiply(e, p.data());
      written.push_back(p);
    }
    of = nearest(colours, written);
  }
  // Translucent entries first, so the transparency chunk stops short; and
  // only the entries some pixel uses.
  std::vector<uint32_t> order;
  {
    std::vector<bool> usedEntry(entries.size(), false);
    for (uint32_t e : of) usedEntry[e] = true;
    for (uint32_t j = 0; j < entries.size(); ++j)
      if (usedEntry[j]) order.push_back(j);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return (entries[a][3] < 255) > (entries[b][3] < 255); });
  }
  std::vector<uint32_t> newIndex(entries.size(), 0);
  Quantised q;
  for (size_t i = 0; i < order.size(); ++i) {
    newIndex[order[i]] = uint32_t(i);
    q.palette.push_back(entries[order[i]]);
  }
  double sum = 0;
  for (size_t i = 0; i < colours.size(); ++i) {
    const Rgba& shown = q.palette[newIndex[of[i]]];
    for (int k = 0; k < 4; ++k) {
      double e = channel_error(colours[i].c, shown, k);
      sum += e * colours[i].count;
      q.worstError = std::max(q.worstError, e);
    }
  }
  q.meanError = pixels.empty() ? 0 : sum / (4.0 * double(pixels.size()));
  q.indices.resize(h.ofPixel.size());
  for (size_t i = 0; i < h.ofPixel.size(); ++i) q.indices[i] = uint8_t(newIndex[of[h.ofPixel[i]]]);
  // The rest only matters (and is only worth its time) where the errors
  // pass and something changed.
  if (q.meanError < kMeanError && q.worstError <= kWorstError && q.worstError > 0) {
    if (h.allowed.size() == pixels.size()) {
      std::vector<double> off(colours.size());
      for (size_t i = 0; i < colours.size(); ++i) off[i] = pixel_error(colours[i].c, q.palette[newIndex[of[i]]]);
      for (size_t i = 0; i < pixels.size(); ++i)
        if (off[h.ofPixel[i]] > h.allowed[i] + 1e-9) ++q.unmasked;
    }
  }
  if (q.meanError < kMeanError && q.worstError <= kWorstError && q.worstError > 0 && q.unmasked == 0) {
    std::vector<Rgba> shown(pixels.size());
    for (size_t i = 0; i < shown.size(); ++i) shown[i] = q.palette[q.indices[i]];
    q.like = likeness(pixels, shown, w, ht);
  }
  return q;
}

}  // namespace

Quantised quantise(const std::vector<Rgba>& pixels, int w, int h, size_t most) {
  most = std::clamp<size_t>(most, 1, 256);
  Histogram hist = histogram(pixels);
  allowances(hist, pixels, w, h);
  return quantise(hist, pixels, w, h, most);
}

bool quantise_fewest(const std::vector<Rgba>& pixels, int w, int h, Quantised& out) {
  Histogram hist = histogram(pixels);
  allowances(hist, pixels, w, h);
  // What 256 colours cannot fit, fewer will not: a gradient is given up at
  // once; the rest take the fewest that pass.
  Quantised full = quantise(hist, pixels, w, h, 256);
  if (!passes(full)) return false;
  for (size_t most = 2; most < 256 && most < hist.colours.size(); most *= 2) {
    Quantised q = quantise(hist, pixels, w, h, most);
    if (passes(q)) {
      out = std::move(q);
      return true;
    }
  }
  out = std::move(full);
  return true;
}

}  // namespace pg
