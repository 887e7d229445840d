/*
 * Prepares text for a voice's speech engine in two independent passes over decoded code points.
 * One swaps whole words by the voice's respell list; the other makes single-byte text and collects
 * what has no byte or plain twin.
 */
#include "spelling.h"

#include <string_view>

#include "engine/base/text_runs.h"

namespace pg {

namespace {

// A letter or a mark on one, of any script; digits and signs part words.
bool in_word(char32_t c) { return std::string_view(eng::scriptOf(c)) != "Zyyy"; }

// Typographic signs that Latin-1 lacks, as a voice would read their plain twins.
const char* plain_twin(char32_t c) {
  switch (c) {
    case 0x2018: case 0x2019: case 0x201b: return "'";
    case 0x201c: case 0x201d: case 0x201e: return "\"";
    case 0x2013: case 0x2014: case 0x2212: return "-";
    case 0x2026: return "...";
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    default: return nullptr;
  }
}

}  // namespace

std::string respelt(const std::string& text, const Voice& voice) {
  std::u32string s = eng::decodeUtf8(text);
  std::string out;
  for (size_t i = 0; i < s.size();) {
    size_t j = i;
    while (j < s.size() && in_word(s[j])) ++j;
    // Not a letter, so copied alone: "don't" is looked up as "don" and "t".
    if (j == i) {
      out += eng::encodeUtf8(s.substr(i++, 1));
      continue;
    }
    std::string word = eng::encodeUtf8(s.substr(i, j - i));
    for (const auto& [from, to] : voice.respell)
      if (word == from) {
        // The first matching pair wins, and its replacement is not looked up again.
        word = to;
        break;
      }
    out += word;
    i = j;
  }
  return out;
}

bool festival_text(const std::string& utf8, const Voice& voice, std::string& out, std::string& lost) {
  out.clear();
  lost.clear();
  const char32_t last = voice.latin1 ? 0xff : 0x7f;
  for (char32_t c : eng::decodeUtf8(utf8)) {
    // Here the code point is the byte: é (U+00E9) becomes 0xE9 for a latin1 voice, but is lost for
    // an ASCII one.
    if (c <= last) {
      out += static_cast<char>(c);
    } else if (const char* twin = plain_twin(c)) {
      out += twin;
    } else if (std::string ch = eng::encodeUtf8(std::u32string(1, c)); lost.find(ch) == std::string::npos) {
      lost += ch;
    }
  }
  // Even on false, `out` holds the readable rest.
  return lost.empty();
}

}  // namespace pg
