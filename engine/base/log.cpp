/*
 * Writes warnings to stderr, counts them, and makes outside text fit to appear in them. Text is
 * split into characters, shortened in the middle when too long, and escaped piece by piece, so a
 * cut never falls inside a character. The set of seen keys is guarded by a mutex, while the count
 * is atomic and needs no lock.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace eng {
namespace {
std::mutex gMutex;
std::set<std::string> gSeen;
std::atomic<int> gCount{0};

// One character of text: its bytes, and whether it may be shown as it is.
struct Piece {
  std::string_view bytes;
  bool plain;
};

// Splits text into UTF-8 characters; a byte that starts no valid sequence
// is a piece of its own, not plain.
std::vector<Piece> pieces(std::string_view text) {
  std::vector<Piece> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The length check comes first so the loop below never reads past the end. Lead bytes 0xc0 and
    // 0xc1 could only start overlong forms, and those above 0xf4 only values past U+10FFFF.
    bool valid = n > 0 && i + n <= text.size() && (n == 1 || c >= 0xc2) && c <= 0xf4;
    for (size_t k = 1; valid && k < n; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    if (valid && n == 3) {
      unsigned char d = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xe0 && d < 0xa0) && !(c == 0xed && d >= 0xa0);  // overlong, surrogates
    }
    if (valid && n == 4) {
      unsigned char d = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xf0 && d < 0x90) && !(c == 0xf4 && d >= 0x90);
    }
    if (!valid) {
      out.push_back({text.substr(i, 1), false});
      // Moves on by one byte only, so a valid character right after a broken one is still
      // recognised.
      ++i;
      continue;
    }
    bool control = n == 1 ? (c < 0x20 || c == 0x7f)
                          : (n == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);  // C1
    out.push_back({text.substr(i, n), !control});
    i += n;
  }
  return out;
}

void append(std::string& out, const Piece& p) {
  if (p.plain) {
    out += p.bytes;
    return;
  }
  for (char b : p.bytes) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(b));
    out += hex;
  }
}

// The shown text, and the length to name after it when it was cut (0: whole).
std::string cut(std::string_view text, size_t& length) {
  std::vector<Piece> all = pieces(text);
  std::string out;
  length = 0;
  if (all.size() <= kMaxShownCharacters) {
    for (const Piece& p : all) append(out, p);
    return out;
  }
  // The head gets 80 - 27 - 3 = 50 pieces, so head, dots and tail make 80. An escaped byte counts
  // as one piece though it prints as four characters.
  constexpr size_t kTail = 27, kHead = kMaxShownCharacters - kTail - 3;
  for (size_t i = 0; i < kHead; ++i) append(out, all[i]);
  out += "...";
  for (size_t i = all.size() - kTail; i < all.size(); ++i) append(out, all[i]);
  length = all.size();
  return out;
}
}  // namespace

void warn(const std::string& message) {
  ++gCount;
  std::fprintf(stderr, "playdesk: warning: %s\n", message.c_str());
}

void warnOnce(const std::string& key, const std::string& message) {
  {
    std::lock_guard lock(gMutex);
    // A repeated key returns before warn(), so it is not counted either. The lock ends with this
    // block and is not held while printing.
    if (!gSeen.insert(key).second) return;
  }
  warn(message);
}

int warningCount() { return gCount.load(); }

void forgetWarnedKeys() {
  std::lock_guard lock(gMutex);
  // The warning count is left as it is.
  gSeen.clear();
}

std::string shown(std::string_view text) {
  size_t length = 0;
  std::string out = cut(text, length);
  return length ? out + " (" + std::to_string(length) + " characters)" : out;
}

std::string quote(std::string_view text) {
  size_t length = 0;
  std::string out = "\"" + cut(text, length) + "\"";
  return length ? out + " (" + std::to_string(length) + " characters)" : out;
}

}  // namespace eng
