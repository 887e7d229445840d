#pragma once
// One line of text as the eye reads it: the Unicode bidirectional algorithm
// cuts the line into runs of one direction and one script and puts the runs
// in the order they stand on screen, leftmost first. Each run is then shaped
// on its own, in its own direction and script, so Latin words and numbers
// inside right-to-left text keep their order ("Version 1.0.0", a folder's
// path, "OK").
//
// FriBidi resolves the levels where the build has it; otherwise a small pass
// of our own does (strong letters, numbers, separators and neutrals, no
// explicit embeddings), which is all the game's words need. Plain C++ with
// no engine below it: the pack generator uses it too.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextRun {
  std::string text;          // UTF-8, in reading order
  bool rightToLeft = false;  // the run's own direction
  std::string script;        // ISO 15924: "Latn", "Hebr", "Arab" ...; "Zyyy" when only digits and signs
};

// The runs of one line, leftmost first, in a paragraph of the given direction.
std::vector<TextRun> visualRuns(std::string_view utf8, bool rightToLeft);
// The same through the built-in pass, whatever the build has (tests compare).
std::vector<TextRun> visualRunsBuiltIn(std::string_view utf8, bool rightToLeft);
// Whether visualRuns() is FriBidi's.
bool bidiIsFriBidi();

// UTF-8 to code points and back; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
// The script of a code point; "Zyyy" (common) for digits, signs and spaces,
// "Zinh" for combining marks, which take their base letter's.
const char* scriptOf(char32_t c);

}  // namespace eng
