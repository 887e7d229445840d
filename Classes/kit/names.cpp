/*
 * Builds names by filling "%d" markers from the left, resuming after the inserted digits; surplus
 * numbers are dropped and surplus markers stay.
 */
#include "kit/names.h"

std::string numbered(const char* pattern, std::initializer_list<int> numbers) {
  std::string s = pattern;
  size_t from = 0;
  for (int n : numbers) {
    size_t at = s.find("%d", from);
    if (at == std::string::npos) break;
    std::string digits = std::to_string(n);
    s.replace(at, 2, digits);
    from = at + digits.size();
  }
  return s;
}

std::string numbered(const char* pattern, int n) { return numbered(pattern, {n}); }
