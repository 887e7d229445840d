// The spoken sounds of the other languages: the same names as English's,
// in the language's folder, said by its voice (sounds_voice.h). A row the
// table lacks leaves the English sound in place (and is reported).
#include "languages.h"
#include "paint.h"
#include "sounds.h"

namespace pg {

namespace {

// A letter said by its name in the language ("Y" is "i griega", not "i"):
// espeak-ng is told so in SSML; festival's voices read a lone capital so.
// A language with an alphabet of its own gives each letter's name
// ("letter.K" said as "بَاء"), or says the letter as it stands (Hindi's क).
std::string letter_name(const Language& l, int k, bool ssml) {
  const std::string key = "letter." + std::to_string(k);
  if (l.words.count(key)) return ssml ? xml_escaped(l.spoken(key)) : l.spoken(key);
  std::string capital(1, static_cast<char>('A' + k - 1));
  return ssml ? "<say-as interpret-as=\"characters\">" + capital + "</say-as>" : capital;
}

void replace(std::string& s, const std::string& what, const std::string& with) {
  if (auto at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
}

}  // namespace

std::vector<Sound> language_sounds(const Language& l) {
  std::vector<Sound> out;
  // espeak-ng's voices read SSML (their options say -m), so the letters in a
  // text can be spelled.
  const bool ssml = l.voice.festival.empty();
  auto say = [&](std::string name, const std::string& text) {
    out.push_back({l.folder() + name, ssml ? "<speak>" + text + "</speak>" : text, {}, &l.voice});
  };
  auto spoken = [&](const std::string& key) {
    std::string s = l.spoken(key);
    if (s.empty()) note_missing(l, key);
    return ssml ? xml_escaped(s) : s;
  };
  auto items = [&](const char* pattern, const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k)
      if (std::string s = spoken(prefix + "." + std::to_string(k)); !s.empty()) say(fmt(pattern, k), s);
  };
  const std::string yes = spoken("say.yes"), phrase = l.spoken("say.letter");
  if (phrase.empty()) note_missing(l, "say.letter");
  for (int k = 1; k <= l.letter_count(); ++k) {
    std::string w = spoken("lesson.abc." + std::to_string(k)), name = letter_name(l, k, ssml);
    say(fmt("Alpha_sound_%d.mp3", k), name);
    if (!yes.empty()) say(fmt("Latter_Sound_%d.mp3", k), yes + " " + name);
    if (w.empty()) continue;
    if (!phrase.empty()) {
      std::string p = ssml ? xml_escaped(phrase) : phrase;
      replace(p, "{L}", name);
      replace(p, "{W}", w);
      say(fmt("Alphabet_%d.mp3", k), p);
    }
    if (!yes.empty()) say(fmt("ABC_Sound_%d.mp3", k), yes + " " + w);
  }
  // Numbers are said from their digits: every voice reads them right.
  for (int k = 1; k <= 26; ++k) say(fmt("Number_%d.mp3", k), std::to_string(k));
  items("Shape%d.mp3", "lesson.shape", 12);
  items("Color_%d.mp3", "colour", 12);
  items("Vehicle%d.mp3", "lesson.vehicle", 10);
  items("Fruit_%d.mp3", "lesson.fruit", 10);
  items("Animal_%d.mp3", "lesson.animal", 10);
  items("BodyParts_%d.mp3", "body", 12);
  if (std::string s = spoken("say.cheer"); !s.empty()) say("cheer_star.mp3", s);
  for (const std::string& k : instruction_keys())
    if (std::string s = spoken("say.do." + k); !s.empty()) say("Say_" + k + ".mp3", s);
  items("Praise_%d.mp3", "say.praise", kPraises);
  const char* signs[] = {"say.equals", "say.plus", "say.minus"};
  for (int i = 0; i < 3; ++i)
    if (std::string s = spoken(signs[i]); !s.empty()) say(fmt("Number_%d.mp3", 101 + i), s);
  return out;
}

}  // namespace pg
