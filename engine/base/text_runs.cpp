/*
 * Turns a line of UTF-8 into runs in the order they appear from left to right, each with one
 * direction and one script. The text is decoded to code points, each code point gets an embedding
 * level from FriBidi or from the built-in pass, and code points of equal level and compatible
 * script are grouped and reordered. Levels and code points share indices throughout, so no step
 * may insert or drop a code point. Text inside a run stays in reading order; only whole runs
 * change places.
 */
#include "engine/base/text_runs.h"

#include <algorithm>
#include <cstdint>

#if defined(PLAYDESK_HAVE_FRIBIDI)
#include <fribidi.h>
#endif

namespace eng {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int more = b < 0x80 ? 0 : (b & 0xe0) == 0xc0 ? 1 : (b & 0xf0) == 0xe0 ? 2 : (b & 0xf8) == 0xf0 ? 3 : -1;
    char32_t c = more == 0 ? b : more == 1 ? (b & 0x1f) : more == 2 ? (b & 0x0f) : (b & 0x07);
    // Checked before any continuation byte is read. For a byte that cannot lead a sequence, more
    // is -1 and the loop is skipped.
    bool ok = more >= 0 && i + more < s.size();
    for (int k = 1; ok && k <= more; ++k) {
      auto n = static_cast<unsigned char>(s[i + k]);
      ok = (n & 0xc0) == 0x80;
      c = c << 6 | (n & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // The smallest value allowed for each length exposes overlong forms: 0xc0 0x80 decodes to 0,
    // below the 0x80 a two-byte form must reach.
    if (ok && more > 0 && (c < kLeast[more] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))) ok = false;
    out += ok ? c : U'\ufffd';
    // After a failure only the lead byte is consumed, so a sequence cut short after 0xe2 0x82
    // gives two replacement characters, and valid text after bad bytes is kept.
    i += ok ? more + 1 : 1;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // Values that have no UTF-8 form are replaced, so the output is well formed for any input.
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = U'\ufffd';
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      // U+20AC takes this branch and becomes 0xe2 0x82 0xac: the top four bits, then two groups of
      // six.
      out += static_cast<char>(0xe0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

namespace {

bool in(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

bool isMark(char32_t c) {
  return in(c, 0x0300, 0x036f) || in(c, 0x0591, 0x05bd) || c == 0x05bf || in(c, 0x05c1, 0x05c2) ||
         in(c, 0x05c4, 0x05c5) || c == 0x05c7 || in(c, 0x0610, 0x061a) || in(c, 0x064b, 0x065f) || c == 0x0670 ||
         in(c, 0x06d6, 0x06dc) || in(c, 0x06df, 0x06e4) || in(c, 0x06e7, 0x06e8) || in(c, 0x06ea, 0x06ed) ||
         in(c, 0x0900, 0x0903) || in(c, 0x093a, 0x094f) || in(c, 0x1ab0, 0x1aff) || in(c, 0x20d0, 0x20ff) ||
         in(c, 0xfe00, 0xfe0f) || in(c, 0xfe20, 0xfe2f);
}

bool isDigit(char32_t c) { return in(c, '0', '9'); }
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xa0 || in(c, 0x2000, 0x200a) || c == 0x3000; }
bool isLetterLike(char32_t c) {
  // Everything that is not ASCII punctuation, Latin-1's signs or the general
  // punctuation blocks counts as a letter of its script.
  if (c < 0x80) return in(c | 0x20, 'a', 'z');
  if (in(c, 0x80, 0xbf) || c == 0xd7 || c == 0xf7) return false;
  if (in(c, 0x2000, 0x2bff) || in(c, 0x3000, 0x303f) || in(c, 0xfe30, 0xfe4f) || in(c, 0xff00, 0xff20)) return false;
  if (in(c, 0x0600, 0x060f) || in(c, 0x0660, 0x066d) || in(c, 0x06f0, 0x06f9)) return false;
  return !isMark(c);
}

}  // namespace

// Returns four-letter ISO 15924 codes: "Zinh" for marks, which take the script of their base, and
// "Zyyy" for characters common to several scripts or outside the table. Marks are tested first
// because some of them lie inside a script's block, as the Hebrew points do.
const char* scriptOf(char32_t c) {
  if (isMark(c)) return "Zinh";
  if (!isLetterLike(c)) return "Zyyy";
  struct Block {
    char32_t from, to;
    const char* script;
  };
  static constexpr Block kBlocks[] = {
      {0x0000, 0x024f, "Latn"}, {0x0370, 0x03ff, "Grek"}, {0x0400, 0x052f, "Cyrl"}, {0x0530, 0x058f, "Armn"},
      {0x0590, 0x05ff, "Hebr"}, {0x0600, 0x06ff, "Arab"}, {0x0700, 0x074f, "Syrc"}, {0x0750, 0x077f, "Arab"},
      {0x0780, 0x07bf, "Thaa"}, {0x08a0, 0x08ff, "Arab"}, {0x0900, 0x097f, "Deva"}, {0x0980, 0x09ff, "Beng"},
      {0x0a00, 0x0a7f, "Guru"}, {0x0a80, 0x0aff, "Gujr"}, {0x0b80, 0x0bff, "Taml"}, {0x0e00, 0x0e7f, "Thai"},
      {0x10a0, 0x10ff, "Geor"}, {0x1100, 0x11ff, "Hang"}, {0x1e00, 0x1eff, "Latn"}, {0x1f00, 0x1fff, "Grek"},
      {0x3040, 0x309f, "Hira"}, {0x30a0, 0x30ff, "Kana"}, {0x4e00, 0x9fff, "Hani"}, {0xac00, 0xd7af, "Hang"},
      {0xfb1d, 0xfb4f, "Hebr"}, {0xfb50, 0xfdff, "Arab"}, {0xfe70, 0xfeff, "Arab"},
  };
  for (const Block& b : kBlocks)
    if (in(c, b.from, b.to)) return b.script;
  return "Zyyy";
}

namespace {

// The bidirectional classes the built-in pass tells apart.
enum class Bidi : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };

// The order of the tests matters: digits, separators and marks inside the Hebrew and Arabic blocks
// must be picked out before the block tests, which would class them as letters or neutrals. The
// no-break space likewise becomes CS before isSpace() could make it WS.
Bidi classOf(char32_t c) {
  if (isDigit(c) || in(c, 0x06f0, 0x06f9) || in(c, 0x00b2, 0x00b3) || c == 0xb9) return Bidi::EN;
  if (in(c, 0x0660, 0x0669) || in(c, 0x066b, 0x066c)) return Bidi::AN;
  if (c == '+' || c == '-' || c == 0x2212) return Bidi::ES;
  if (c == '#' || c == '$' || c == '%' || in(c, 0xa2, 0xa5) || c == 0xb0 || c == 0x20ac || c == 0x066a) return Bidi::ET;
  if (c == ',' || c == '.' || c == '/' || c == ':' || c == 0xa0 || c == 0x060c) return Bidi::CS;
  if (isMark(c)) return Bidi::NSM;
  if (isSpace(c)) return Bidi::WS;
  if (in(c, 0x0590, 0x05ff) || in(c, 0x07c0, 0x085f) || in(c, 0xfb1d, 0xfb4f)) return isLetterLike(c) ? Bidi::R : Bidi::ON;
  if (in(c, 0x0600, 0x07bf) || in(c, 0x08a0, 0x08ff) || in(c, 0xfb50, 0xfdff) || in(c, 0xfe70, 0xfeff))
    return isLetterLike(c) ? Bidi::AL : Bidi::ON;
  return isLetterLike(c) ? Bidi::L : Bidi::ON;
}

// Numbers count as right-to-left here, as rule N1 asks when it settles the neutrals beside them.
bool strongRight(Bidi t) { return t == Bidi::R || t == Bidi::AL || t == Bidi::EN || t == Bidi::AN; }

// Resolved embedding levels, one a code point (rules W1-W7, N1-N2, I1-I2, L1
// of the algorithm, in one paragraph without explicit embeddings).
std::vector<uint8_t> builtInLevels(const std::u32string& s, bool rightToLeft) {
  const size_t n = s.size();
  // Stands in for the missing neighbour before the first character, and follows the paragraph's
  // direction.
  const Bidi sos = rightToLeft ? Bidi::R : Bidi::L;
  std::vector<Bidi> t(n);
  for (size_t i = 0; i < n; ++i) t[i] = classOf(s[i]);
  // Going forward lets a chain of marks all take the class of the same base, since each
  // predecessor is already resolved.
  for (size_t i = 0; i < n; ++i)  // W1
    if (t[i] == Bidi::NSM) t[i] = i == 0 ? sos : t[i - 1];
  Bidi strong = sos;  // W2, W3
  for (size_t i = 0; i < n; ++i) {
    if (t[i] == Bidi::L || t[i] == Bidi::R || t[i] == Bidi::AL) strong = t[i];
    // Digits after an Arabic letter become AN. AL may be folded into R only after this pass, which
    // needs to tell the two apart.
    if (t[i] == Bidi::EN && strong == Bidi::AL) t[i] = Bidi::AN;
  }
  for (Bidi& x : t)
    if (x == Bidi::AL) x = Bidi::R;
  // Joins a single separator to the numbers around it: in "1,5" the comma becomes EN, or AN after
  // an Arabic letter. In "1,,5" neither comma has numbers on both sides, so both stay separators.
  for (size_t i = 1; i + 1 < n; ++i) {  // W4
    if (t[i] == Bidi::ES && t[i - 1] == Bidi::EN && t[i + 1] == Bidi::EN) t[i] = Bidi::EN;
    if (t[i] == Bidi::CS && (t[i - 1] == Bidi::EN || t[i - 1] == Bidi::AN) && t[i + 1] == t[i - 1]) t[i] = t[i - 1];
  }
  for (size_t i = 0; i < n; ++i) {  // W5: terminators next to European numbers
    if (t[i] != Bidi::ET) continue;
    size_t j = i;
    while (j < n && t[j] == Bidi::ET) ++j;
    // One number at either end is enough for the whole stretch, so the signs in "$5" and "50%"
    // both become EN.
    bool number = (i > 0 && t[i - 1] == Bidi::EN) || (j < n && t[j] == Bidi::EN);
    for (size_t k = i; k < j; ++k) t[k] = number ? Bidi::EN : Bidi::ON;
    i = j - 1;
  }
  // Separators and terminators that joined no number become neutral, so the N1 and N2 pass below
  // settles them too.
  for (Bidi& x : t)  // W6
    if (x == Bidi::ES || x == Bidi::ET || x == Bidi::CS) x = Bidi::ON;
  strong = sos;  // W7
  for (size_t i = 0; i < n; ++i) {
    if (t[i] == Bidi::L || t[i] == Bidi::R) strong = t[i];
    // Digits in left-to-right text become plain L, so "a 1" stays at one level. Any EN left after
    // this has right-to-left context.
    if (t[i] == Bidi::EN && strong == Bidi::L) t[i] = Bidi::L;
  }
  for (size_t i = 0; i < n; ++i) {  // N1, N2
    if (t[i] != Bidi::WS && t[i] != Bidi::ON) continue;
    size_t j = i;
    while (j < n && (t[j] == Bidi::WS || t[j] == Bidi::ON)) ++j;
    bool before = i == 0 ? rightToLeft : strongRight(t[i - 1]);
    bool after = j == n ? rightToLeft : strongRight(t[j]);
    // Neutrals between sides that agree take that direction; otherwise they take the paragraph's.
    // A space between two Hebrew words becomes R even in a left-to-right paragraph, which keeps
    // the words in one stretch.
    Bidi resolved = before == after ? (before ? Bidi::R : Bidi::L) : sos;
    for (size_t k = i; k < j; ++k) t[k] = resolved;
    i = j - 1;
  }
  std::vector<uint8_t> levels(n);
  const uint8_t e = rightToLeft ? 1 : 0;
  for (size_t i = 0; i < n; ++i) {  // I1, I2
    // Even levels read left to right and odd ones right to left. A number in right-to-left context
    // gets 2, so its digits keep their order inside the reversed text.
    if (!rightToLeft) levels[i] = t[i] == Bidi::R ? 1 : (t[i] == Bidi::AN || t[i] == Bidi::EN) ? 2 : 0;
    else levels[i] = t[i] == Bidi::R ? 1 : 2;
  }
  // Looks at the original characters, because the classes of the spaces have been overwritten by
  // now. Trailing spaces then sit at the paragraph's end side rather than inside an embedded
  // stretch.
  for (size_t i = n; i > 0 && isSpace(s[i - 1]); --i) levels[i - 1] = e;  // L1
  return levels;
}

#if defined(PLAYDESK_HAVE_FRIBIDI)
std::vector<uint8_t> friBidiLevels(const std::u32string& s, bool rightToLeft) {
  const auto n = static_cast<FriBidiStrIndex>(s.size());
  std::vector<FriBidiChar> chars(s.begin(), s.end());
  std::vector<FriBidiCharType> types(s.size());
  std::vector<FriBidiBracketType> brackets(s.size());
  std::vector<FriBidiLevel> levels(s.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // FriBidi returns 0 on failure; the built-in levels then take over, so the caller gets one level
  // per code point either way.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
    return builtInLevels(s, rightToLeft);
  // Rule L1 for the one line: the spaces at its end go back to the paragraph's level.
  if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), n, 0, base, levels.data(), nullptr, nullptr) == 0)
    return builtInLevels(s, rightToLeft);
  return {levels.begin(), levels.end()};
}
#endif

// Runs of one level and one script in reading order, then rule L2: from the
// highest level down to the lowest odd one, every stretch at that level or
// above turns round.
std::vector<TextRun> runsOf(const std::u32string& s, const std::vector<uint8_t>& levels) {
  struct Piece {
    size_t from, to;
    uint8_t level;
    std::string script;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i < s.size();) {
    size_t j = i;
    std::string script;
    // Common characters and marks never end a piece, so "ab, cd" stays whole. The first character
    // is always accepted, because script is still empty then, so each round moves i forward.
    for (; j < s.size() && levels[j] == levels[i]; ++j) {
      std::string here = scriptOf(s[j]);
      if (here == "Zyyy" || here == "Zinh") continue;
      if (script.empty()) script = here;
      else if (here != script) break;
    }
    pieces.push_back({i, j, levels[i], script.empty() ? "Zyyy" : script});
    i = j;
  }
  // A number or a sign between letters reads in the script around it.
  for (size_t k = 0; k < pieces.size(); ++k)
    if (pieces[k].script == "Zyyy") {
      if (k > 0 && pieces[k - 1].level == pieces[k].level) pieces[k].script = pieces[k - 1].script;
      else if (k + 1 < pieces.size() && pieces[k + 1].level == pieces[k].level) pieces[k].script = pieces[k + 1].script;
    }
  // With no odd level, lowestOdd stays 255 and the loop below does not run: purely left-to-right
  // text keeps its order.
  uint8_t top = 0, lowestOdd = 255;
  for (const Piece& p : pieces) {
    top = std::max(top, p.level);
    if (p.level % 2) lowestOdd = std::min(lowestOdd, p.level);
  }
  // Each level needs its own pass. Hebrew letters followed by "12" in a right-to-left paragraph
  // give pieces at levels 1 and 2; the pass for 2 turns the number alone, and the pass for 1 swaps
  // both, which puts the number on the left. Two scripts side by side at level 2 are swapped by
  // the first pass and swapped back by the second.
  for (int level = top; level >= lowestOdd && level > 0; --level)
    for (size_t k = 0; k < pieces.size();) {
      if (pieces[k].level < level) {
        ++k;
        continue;
      }
      size_t j = k;
      while (j < pieces.size() && pieces[j].level >= level) ++j;
      std::reverse(pieces.begin() + static_cast<long>(k), pieces.begin() + static_cast<long>(j));
      k = j;
    }
  std::vector<TextRun> runs;
  for (const Piece& p : pieces)
    runs.push_back({encodeUtf8(std::u32string_view(s).substr(p.from, p.to - p.from)), p.level % 2 == 1, p.script});
  return runs;
}

}  // namespace

// Built with or without FriBidi, so the built-in pass can be called in either configuration.
std::vector<TextRun> visualRunsBuiltIn(std::string_view utf8, bool rightToLeft) {
  std::u32string s = decodeUtf8(utf8);
  return runsOf(s, builtInLevels(s, rightToLeft));
}

std::vector<TextRun> visualRuns(std::string_view utf8, bool rightToLeft) {
#if defined(PLAYDESK_HAVE_FRIBIDI)
  std::u32string s = decodeUtf8(utf8);
  return runsOf(s, friBidiLevels(s, rightToLeft));
#else
  return visualRunsBuiltIn(utf8, rightToLeft);
#endif
}

bool bidiIsFriBidi() {
#if defined(PLAYDESK_HAVE_FRIBIDI)
  return true;
#else
  return false;
#endif
}

}  // namespace eng
