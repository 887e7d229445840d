// The pack's languages. English is the pack's top folder; every other
// language has one table (languages_fr.cpp ...) of the words that differ,
// by key, and its voice, and gets a folder of its own with the pictures that
// show its words, its spoken sounds and its "strings.xml".
//
// Keys: "lesson.abc.1" ... the lesson names (shown by the game, and spoken),
// "art.1" ... the drawing of each letter's word, "colour.N", "body.N" (words
// on pictures, spoken), "say.*" (only spoken), "picture.*" (only on
// pictures), "box.*" (the game's boxes).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font.h"
#include "paint.h"
#include "sounds_voice.h"

namespace pg {

struct Language {
  std::string code;                 // ISO 639-1; the folder name
  Voice voice;                      // who speaks it
  std::map<std::string, std::string, std::less<>> words;  // key -> word
  std::map<std::string, std::string, std::less<>> said;   // key -> spoken, where it differs from the word
  std::string script = "Latn";  // ISO 15924: how its words on pictures are shaped
  bool right_to_left = false;
  // Its own face (font.h), carried in its folder as the game's font; empty:
  // the game's. It draws the language's pictures too.
  const LanguageFont* font = nullptr;

  bool english() const { return code == "en"; }
  std::string folder() const { return english() ? "" : code + "/"; }
  // Rows: "prefix.1", "prefix.2" ... from a list; the letters' words and drawings.
  void list(const std::string& prefix, std::initializer_list<const char*> items);
  void letters(std::initializer_list<std::pair<const char*, const char*>> word_and_art);
  void row(std::string key, std::string word) { words[std::move(key)] = std::move(word); }
  // The spoken text of a key: `said`, else the word; "" when the table lacks it.
  std::string spoken(std::string_view key) const;
  // Its letters ("letter.1" ...): 26 (A to Z) unless it lists its own.
  int letter_count() const;
};

const Language& english();
// French, Spanish, German, Portuguese, Italian, Arabic, Hindi.
const std::vector<const Language*>& other_languages();

// The language the calling thread draws for (English unless set): the
// picture code asks for its words through word(), and text() shapes them in
// the language's script and direction.
class DrawingIn {
 public:
  explicit DrawingIn(const Language& l);
  ~DrawingIn();

 private:
  const Language* before_;
  TextShaping shaping_;
  const LanguageFont* font_;
};
const Language& drawing_language();
// The word of key in the drawing language; `english` for English, and when
// the language lacks the key (then noted as a missing row).
std::string word(std::string_view key, std::string_view english);
void note_missing(const Language& l, std::string_view key);
// The same for a row a language may leave out (its own letters, its
// digits): never noted missing.
std::string optional_word(std::string_view key, std::string_view english);
// A number's Western digits in the drawing language's own ("digits").
std::string shown_number(int n);
std::string shown_digits(std::string_view western);  // every digit of a text
// The rows noted missing so far, by language code.
std::map<std::string, std::vector<std::string>> missing_rows();

// Whether a picture drawn from these keys looks different in `l` than in
// English: some key has a word in l other than English's.
bool differs(const Language& l, const std::vector<std::string>& keys);

// The game's word list of a language: every key of English's "lesson." and
// "box." rows, as the game reads it. Missing rows are noted and left out.
std::string strings_xml(const Language& l);

// The screens that say what to do ("say.do.KEY", spoken as "Say_KEY.mp3")
// and the number of praise phrases ("say.praise.N", as "Praise_N.mp3").
const std::vector<std::string>& instruction_keys();
inline constexpr int kPraises = 4;

// Text made safe inside an XML element or attribute (word lists, SSML).
std::string xml_escaped(const std::string& s);

}  // namespace pg
