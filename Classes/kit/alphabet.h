#pragma once
// The running language's letters and digits. A language's letters are its
// words "letter.1" .. "letter.N" (each letter alone, as its key shows it),
// as many as follow one another from 1; a language without them has A to Z.
// Its digits are the word "digits", the ten digits 0 to 9 in its own script
// (absent or not ten characters: 0123456789).
#include <string>

namespace kit {

inline constexpr int kLatinLetters = 26;

// How many letters the running language has.
int letterCount();
// Letter k of the running language, 1-based ("A" for 1 in the Latin six).
std::string letter(int k);
// n written in the running language's digits ("-" stays as it is).
std::string digits(int n);

}  // namespace kit
