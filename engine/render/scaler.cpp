#include "engine/render/scaler.h"

#include <algorithm>
#include <cstring>

// The vector loops are for x86-64 (SSE2 always, AVX2 when the processor
// has it); elsewhere, as in the browser build, the plain loops do it all.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define PLAYDESK_X86_VECTORS 1
#include <immintrin.h>
#endif

namespace eng {
namespace {

// A scaled row keeps 7 bits of fraction: 255 * 128 still fits 15 bits, so
// the blend of two rows stays in 16-bit lanes.
constexpr int kWeightBits = 7;
constexpr int kOne = 1 << kWeightBits;

// The blend of one output row from two scaled rows, weight `w` (0..127) on
// the second, in plain code. It rounds as the vector loops do, step for step,
// so a pixel comes out the same whichever loop draws it.
void blendRowsPlain(const uint16_t* a, const uint16_t* b, int w, uint32_t* out, int x0, int x1) {
  const uint32_t wa = uint32_t(kOne - w) << (16 - kWeightBits), wb = uint32_t(w) << (16 - kWeightBits);
  for (int x = x0; x < x1; ++x) {
    uint32_t px = 0;
    for (int c = 0; c < 4; ++c) {
      int i = x * 4 + c;
      uint32_t v = w == 0 ? a[i] : ((a[i] * wa) >> 16) + ((b[i] * wb) >> 16);
      px |= std::min((v + kOne / 2) >> kWeightBits, 255u) << (8 * c);
    }
    out[x] = px;
  }
}

#ifdef PLAYDESK_X86_VECTORS

// Eight lanes of `a * (1 - w) + b * w`, rounded back to 8 bits. The
// high-half multiply does the division by 128 for free; a weight of zero
// would need 65536 on the first row, so that case only rounds `a`.
inline __m128i blend8(__m128i a, __m128i b, __m128i wa, __m128i wb, bool plain) {
  const __m128i half = _mm_set1_epi16(kOne / 2);
  __m128i v = plain ? a : _mm_add_epi16(_mm_mulhi_epu16(a, wa), _mm_mulhi_epu16(b, wb));
  return _mm_srli_epi16(_mm_add_epi16(v, half), kWeightBits);
}

void blendRowsSse2(const uint16_t* a, const uint16_t* b, int w, uint32_t* out, int x0, int x1) {
  const __m128i wa = _mm_set1_epi16(static_cast<short>((kOne - w) << (16 - kWeightBits)));
  const __m128i wb = _mm_set1_epi16(static_cast<short>(w << (16 - kWeightBits)));
  const bool plain = w == 0;
  int x = x0;
  for (; x + 4 <= x1; x += 4) {
    const __m128i* pa = reinterpret_cast<const __m128i*>(a + x * 4);
    const __m128i* pb = reinterpret_cast<const __m128i*>(b + x * 4);
    __m128i lo = blend8(_mm_loadu_si128(pa), _mm_loadu_si128(pb), wa, wb, plain);
    __m128i hi = blend8(_mm_loadu_si128(pa + 1), _mm_loadu_si128(pb + 1), wa, wb, plain);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
  }
  blendRowsPlain(a, b, w, out, x, x1);
}

__attribute__((target("avx2"))) inline __m256i blend16(__m256i a, __m256i b, __m256i wa, __m256i wb, bool plain) {
  const __m256i half = _mm256_set1_epi16(kOne / 2);
  __m256i v = plain ? a : _mm256_add_epi16(_mm256_mulhi_epu16(a, wa), _mm256_mulhi_epu16(b, wb));
  return _mm256_srli_epi16(_mm256_add_epi16(v, half), kWeightBits);
}

// `stream`: the stores go past the caches, for a picture too big to stay in
// them anyway (it spares reading each line in before it is overwritten).
// Returns where it stopped; the caller does the rest. The AVX2 functions
// clear the upper halves of the registers before they return: left dirty,
// they slow every older vector instruction after them (pixman's, in the
// next game frame, took twice as long).
__attribute__((target("avx2"))) int blendRowsAvx2(const uint16_t* a, const uint16_t* b, int w, uint32_t* out,
                                                   int x0, int x1, bool stream) {
  const __m256i wa = _mm256_set1_epi16(static_cast<short>((kOne - w) << (16 - kWeightBits)));
  const __m256i wb = _mm256_set1_epi16(static_cast<short>(w << (16 - kWeightBits)));
  const bool plain = w == 0;
  int x = x0;
  if (stream) {
    while (x < x1 && (reinterpret_cast<uintptr_t>(out + x) & 31)) ++x;
    blendRowsPlain(a, b, w, out, x0, x);
  }
  for (; x + 8 <= x1; x += 8) {
    const __m256i* pa = reinterpret_cast<const __m256i*>(a + x * 4);
    const __m256i* pb = reinterpret_cast<const __m256i*>(b + x * 4);
    __m256i lo = blend16(_mm256_loadu_si256(pa), _mm256_loadu_si256(pb), wa, wb, plain);
    __m256i hi = blend16(_mm256_loadu_si256(pa + 1), _mm256_loadu_si256(pb + 1), wa, wb, plain);
    // The pack works within each 128-bit half; the permute puts the pixels back in order.
    __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), _MM_SHUFFLE(3, 1, 2, 0));
    if (stream)
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x), packed);
    else
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), packed);
  }
  _mm256_zeroupper();
  return x;
}

// Four output pixels of the row pass at a time. Each pixel's pair of source
// pixels is reordered channel by channel (b0 b1 g0 g1 ...) so that one
// multiply-add of bytes gives w0 * p0 + w1 * p1 per channel. That multiply
// takes signed pixels, so they are offset by 128 and the sum put back.
__attribute__((target("avx2"))) int scaleRowAvx2(const uint32_t* row, const int32_t* first, const uint8_t* weights,
                                                 uint16_t* out, int x0, int x1) {
  const __m256i byChannel =
      _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10,
                       14, 11, 15);
  const __m256i flip = _mm256_set1_epi8(char(0x80));
  const __m256i back = _mm256_set1_epi16(kOne * 128);
  int x = x0;
  for (; x + 4 <= x1; x += 4) {
    auto pair = [&](int i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[i])); };
    __m128i ab = _mm_unpacklo_epi64(pair(x), pair(x + 1));
    __m128i cd = _mm_unpacklo_epi64(pair(x + 2), pair(x + 3));
    __m256i p = _mm256_inserti128_si256(_mm256_castsi128_si256(ab), cd, 1);
    p = _mm256_xor_si256(_mm256_shuffle_epi8(p, byChannel), flip);
    __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + size_t(x) * 8));
    __m256i sum = _mm256_add_epi16(_mm256_maddubs_epi16(w, p), back);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x * 4), sum);
  }
  _mm256_zeroupper();
  return x;
}

bool haveAvx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}

#endif

void blendRows(const uint16_t* a, const uint16_t* b, int w, uint32_t* out, int x0, int x1, bool stream) {
#ifdef PLAYDESK_X86_VECTORS
  if (haveAvx2()) x0 = blendRowsAvx2(a, b, w, out, x0, x1, stream);
  blendRowsSse2(a, b, w, out, x0, x1);
#else
  (void)stream;
  blendRowsPlain(a, b, w, out, x0, x1);
#endif
}

// Output larger than this (in pixels) is written past the caches.
constexpr int64_t kStreamPixels = 2 << 20;

}  // namespace

std::vector<BilinearScaler::Tap> BilinearScaler::taps(int from, int to) {
  if (to > from && to * 4 <= from * 5) return coverTaps(from, to);
  // The sample positions pixman uses: the centre of each output pixel mapped
  // back through a 16.16 scale, less half a source pixel.
  const int64_t unit = static_cast<int64_t>(double(from) / to * 65536.0);
  std::vector<Tap> out(to);
  for (int i = 0; i < to; ++i) {
    int64_t pos = i * unit + ((unit + 1) >> 1) - 32768;
    int64_t left = pos >> 16;
    uint16_t frac = static_cast<uint16_t>((pos >> (16 - kWeightBits)) & (kOne - 1));
    Tap& t = out[i];
    if (from == 1) {
      t = {0, 0, kOne, 0};
    } else if (left < 0) {
      t = {0, 1, kOne, 0};  // padded: all of the first pixel
    } else if (left >= from - 1) {
      t = {from - 2, from - 1, 0, kOne};  // padded: all of the last pixel
    } else {
      t = {int(left), int(left) + 1, uint16_t(kOne - frac), frac};
    }
  }
  return out;
}

std::vector<BilinearScaler::Tap> BilinearScaler::coverTaps(int from, int to) {
  // Output pixel i covers source [i, i + 1) * from / to, less than one
  // source pixel: it takes one pixel whole, or two in the shares it covers
  // of each. Exact in integers: the boundary is at (left + 1) * to.
  std::vector<Tap> out(to);
  for (int i = 0; i < to; ++i) {
    int64_t start = int64_t(i) * from, end = int64_t(i + 1) * from;  // in 1/to of a source pixel
    int left = int(start / to);
    int64_t boundary = int64_t(left + 1) * to;
    Tap& t = out[i];
    if (end <= boundary) {
      t = left + 1 < from ? Tap{left, left + 1, kOne, 0} : Tap{from - 2, from - 1, 0, kOne};
    } else {
      auto second = static_cast<uint16_t>(((end - boundary) * kOne + from / 2) / from);
      t = {left, left + 1, uint16_t(kOne - second), second};
    }
  }
  return out;
}

void BilinearScaler::setSizes(int srcW, int srcH, int dstW, int dstH) {
  if (srcW == srcW_ && srcH == srcH_ && dstW == dstW_ && dstH == dstH_) return;
  srcW_ = srcW;
  srcH_ = srcH;
  dstW_ = dstW;
  dstH_ = dstH;
  cols_ = taps(srcW, dstW);
  rows_ = taps(srcH, dstH);
  colWeights_.resize(size_t(dstW) * 8);
  for (int x = 0; x < dstW; ++x)
    for (int c = 0; c < 4; ++c) {
      colWeights_[size_t(x) * 8 + c] = cols_[x].w0;
      colWeights_[size_t(x) * 8 + 4 + c] = cols_[x].w1;
    }
  firsts_.resize(dstW);
  byteWeights_.resize(size_t(dstW) * 8);
  for (int x = 0; x < dstW; ++x) {
    firsts_[x] = cols_[x].first;
    for (int c = 0; c < 4; ++c) {
      byteWeights_[size_t(x) * 8 + 2 * c] = uint8_t(cols_[x].w0);
      byteWeights_[size_t(x) * 8 + 2 * c + 1] = uint8_t(cols_[x].w1);
    }
  }
  // Room for a vector's worth past the end, so loads need no tail checks.
  for (auto& r : ring_) r.assign(size_t(dstW) * 4 + 16, 0);
  ringRow_[0] = ringRow_[1] = -1;
}

void BilinearScaler::scaleRow(const uint32_t* row, uint16_t* out, int x0, int x1) const {
  int x = x0;
#ifdef PLAYDESK_X86_VECTORS
  // Two neighbouring source pixels are one 8-byte load (every tap pairs a
  // pixel with the next one when the row has two or more). Each output pixel
  // multiplies the pair by its weights and adds the halves; two output pixels
  // fill a vector.
  if (srcW_ >= 2 && haveAvx2()) x = scaleRowAvx2(row, firsts_.data(), byteWeights_.data(), out, x0, x1);
  if (srcW_ >= 2) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i* weights = reinterpret_cast<const __m128i*>(colWeights_.data());
    for (; x + 2 <= x1; x += 2) {
      __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols_[x].first));
      __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + cols_[x + 1].first));
      a = _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_loadu_si128(weights + x));
      b = _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), _mm_loadu_si128(weights + x + 1));
      __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), sum);
    }
  }
#endif
  for (; x < x1; ++x) {
    const Tap& t = cols_[x];
    uint32_t p = row[t.first], q = row[t.second];
    for (int c = 0; c < 4; ++c)
      out[x * 4 + c] = static_cast<uint16_t>(((p >> (8 * c)) & 255) * t.w0 + ((q >> (8 * c)) & 255) * t.w1);
  }
}

const uint16_t* BilinearScaler::scaledRow(const uint32_t* src, int srcStride, int y, int x0, int x1, int other) {
  for (int i = 0; i < 2; ++i)
    if (ringRow_[i] == y) return ring_[i].data();
  // Into the slot the other row of this blend is not using.
  int slot = ringRow_[0] == other ? 1 : 0;
  scaleRow(src + size_t(y) * srcStride, ring_[slot].data(), x0, x1);
  ringRow_[slot] = y;
  return ring_[slot].data();
}

void BilinearScaler::scale(const uint32_t* src, int srcStride, uint32_t* dst, int dstStride, PixelBox part) {
  int x0 = std::max(part.x, 0), x1 = std::min(part.x + part.w, dstW_);
  int y0 = std::max(part.y, 0), y1 = std::min(part.y + part.h, dstH_);
  if (x0 >= x1 || y0 >= y1) return;
  // The ring holds columns of the last call only.
  ringRow_[0] = ringRow_[1] = -1;
  const bool stream = int64_t(x1 - x0) * (y1 - y0) > kStreamPixels;
  for (int y = y0; y < y1; ++y) {
    const Tap& t = rows_[y];
    // A row padded at the edge, or sampled exactly, needs one scaled row.
    int w = t.w1 == kOne ? 0 : t.w1;
    int only = t.w1 == kOne ? t.second : t.first;
    const uint16_t* a = scaledRow(src, srcStride, only, x0, x1, w ? t.second : -1);
    const uint16_t* b = w ? scaledRow(src, srcStride, t.second, x0, x1, only) : a;
    blendRows(a, b, w, dst + size_t(y) * dstStride, x0, x1, stream);
  }
#ifdef PLAYDESK_X86_VECTORS
  if (stream) _mm_sfence();  // streamed stores are seen before the picture is handed on
#endif
}

PixelBox BilinearScaler::reach(PixelBox changed) const {
  if (changed.empty() || srcW_ <= 0 || srcH_ <= 0) return {};
  // The filter reads one source pixel either side; a pixel of margin on the
  // output covers the rounding of the mapping.
  auto span = [](int from, int to, int a, int b, int& out0, int& out1) {
    int64_t lo = int64_t(std::max(a - 1, 0)) * to / from - 1;
    int64_t hi = (int64_t(std::min(b + 1, from)) * to + from - 1) / from + 1;
    out0 = int(std::max<int64_t>(lo, 0));
    out1 = int(std::min<int64_t>(hi, to));
  };
  int ax, bx, ay, by;
  span(srcW_, dstW_, changed.x, changed.x + changed.w, ax, bx);
  span(srcH_, dstH_, changed.y, changed.y + changed.h, ay, by);
  return {ax, ay, bx - ax, by - ay};
}

}  // namespace eng
