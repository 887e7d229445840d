/*
 * Steps through the bytes chunk by chunk, each chunk's length leading to its checksum and to the
 * next chunk, until one fails or IEND is reached.
 */
#include "host/png_check.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace host {
namespace {

// Complementing on entry as well as on exit lets an earlier result, passed as crc, be continued.
uint32_t crc32(const unsigned char* p, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

bool isCompletePng(std::string_view bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size(), at = 8;
  if (n < 8 || std::memcmp(p, kSignature, 8) != 0) return false;
  for (bool first = true; n - at >= 12; first = false) {
    uint32_t length = be32(p + at);
    // Subtracting on this side keeps a huge length from wrapping a sum, and keeps at from passing
    // n.
    if (length > n - at - 12) return false;
    const unsigned char* type = p + at + 4;
    if (be32(type + 4 + length) != crc32(type, 4 + length)) return false;
    // Refuses a second IHDR as well as a missing first one.
    if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
    at += 12 + length;
    if (std::memcmp(type, "IEND", 4) == 0) return at == n;
  }
  return false;
}

}  // namespace host
