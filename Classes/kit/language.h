#pragma once
// The languages the game speaks and shows. English is the pack's top folder
// and the fallback of every other; a language's folder holds only what
// differs (spoken sounds, pictures with words, "strings.xml"). The choice is
// kept in the store; at launch --lang wins over it, and without either the
// environment decides (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

struct Language {
  const char* code;      // ISO 639-1, also the pack folder ("" folder for English)
  const char* name;      // in the language itself, as the chooser lists it
  const char* script;    // ISO 15924, for the labels' shaping
  bool rightToLeft;
};

inline constexpr const char* kLanguageKey = "Language";  // the store key

// English first, then in the chooser's order.
const std::vector<Language>& languages();
// The language of that code, or null.
const Language* findLanguage(std::string_view code);
// The language the environment asks for ("" when it names none we have).
std::string languageFromEnvironment();

// At launch: `forced` (--lang) if given, else the stored choice, else the
// environment's, else English.
void startLanguage(eng::Engine& engine, const std::string& forced);
// Switches to the language of `code` (unknown: ignored); `keep` puts the
// choice into the store. Screens made afterwards show it.
void setLanguage(eng::Engine& engine, const std::string& code, bool keep);
// The running language (English when none was set).
const Language& currentLanguage();

// The shown word of `key` in the running language; `english` when the
// language (and the pack's English list) lacks it.
std::string word(std::string_view key, std::string_view english);
// The same for numbered keys: word("lesson.abc", 3, ...) asks "lesson.abc.3".
std::string word(std::string_view key, int n, std::string_view english);

// What a language's folder lacks, for the tests and the tour: the files the
// pack lists for it ("languages.txt") that are not there, the keys of the
// English word list its own lacks, and the keys the screens asked for that
// no list has.
struct Missing {
  std::vector<std::string> files;
  std::vector<std::string> words;
};
Missing missingIn(eng::Engine& engine, const std::string& code);
