#include "kit/alphabet.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/words.h"

namespace kit {
namespace {

eng::Words* words() {
  eng::Engine* e = eng::Engine::current();
  return e ? &e->words() : nullptr;
}

std::string letterKey(int k) { return "letter." + std::to_string(k); }

// The characters of a UTF-8 text, one string each (a broken byte stands alone).
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    if (i + n > s.size()) n = 1;
    for (size_t j = 1; j < n; ++j)
      if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) n = 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

// The language's own letters, 0 when it has none. Fewer than three is no
// alphabet (the pairs game deals three): one warning, and A to Z.
int ownLetters() {
  eng::Words* w = words();
  if (!w) return 0;
  int n = 0;
  while (w->has(letterKey(n + 1))) ++n;
  if (n > 0 && n < 3) {
    eng::warnOnce("letters", "only " + std::to_string(n) + " letter words (letter.1 ...); using A to Z");
    return 0;
  }
  return n;
}

int letterCount() {
  int n = ownLetters();
  return n ? n : kLatinLetters;
}

std::string letter(int k) {
  if (ownLetters()) return words()->text(letterKey(k), "");
  return k >= 1 && k <= kLatinLetters ? std::string(1, char('A' + k - 1)) : "";
}

std::string digits(int n) {
  std::string plain = std::to_string(n);
  eng::Words* w = words();
  if (!w || !w->has("digits")) return plain;
  const std::string word = w->text("digits", "0123456789");
  const std::vector<std::string> ten = characters(word);
  if (ten.size() != 10) {
    // One line per odd list, not one per number shown.
    eng::warnOnce("digits " + word, "the digits " + eng::quote(word) + " are not ten characters; showing 0-9");
    return plain;
  }
  std::string out;
  for (char c : plain) out += c >= '0' && c <= '9' ? ten[c - '0'] : std::string(1, c);
  return out;
}

}  // namespace kit
