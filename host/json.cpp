/*
 * Formats strings and numbers as JSON text, with number picking a whole or a decimal form by
 * value.
 */
#include "host/json.h"

#include <cmath>
#include <cstdio>

namespace host::json {

std::string quote(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall under
  // the control character test; they are copied unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    // Negative zero prints as "-0" and is written as plain 0.
    return std::string(buf) == "-0" ? "0" : buf;
  }
  // Six decimals keep game seconds and volumes readable (0.016667, 0.01)
  // instead of the float noise of a shortest round trip.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Trimming 2.5 goes from "2.500000" to "2.5". A fraction that rounds away, as in 3.0000001,
  // leaves "3.", which loses its point here.
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0000001 has been trimmed to "-0" by now.
  if (s == "-0") s = "0";
  return s;
}

}  // namespace host::json
