#include "engine/base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {
namespace {

bool digitsAt(std::string_view s, size_t& i) {
  size_t start = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i > start;
}

// The decimal grammar above, checked by hand: the C library's readers each
// take a few more forms (hex, "inf", leading spaces or "+").
bool isPlainDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  bool whole = digitsAt(s, i), fraction = false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = digitsAt(s, i);
  }
  if (!whole && !fraction) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digitsAt(s, i)) return false;
  }
  return i == s.size();
}

}  // namespace

bool readDecimal(std::string_view text, double& out) {
  if (!isPlainDecimal(text)) return false;
  double v = 0;
#if defined(__EMSCRIPTEN__)  // the browser build's C++ library has no from_chars for floating point
  std::string copy(text);
  char* end = nullptr;
  v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
#endif
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool readWhole(std::string_view text, long long& out) {
  // from_chars takes no "+" and no spaces; a lone "-" is no number.
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

}  // namespace eng
