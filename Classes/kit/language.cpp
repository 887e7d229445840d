#include "kit/language.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/platform/words.h"

namespace fs = std::filesystem;

namespace {

// The pack's list is some 27 KB; a megabyte holds every language many times.
constexpr size_t kMaxLanguageListBytes = size_t(1) << 20;

// The pack's top folder is English, so English has no folder of its own.
std::string folderOf(const Language& l) { return std::string(l.code) == "en" ? "" : l.code; }

// "pt_BR.UTF-8", "de", "fr_FR@euro" -> "pt", "de", "fr".
std::string codeOf(std::string_view locale) {
  // Without a separator find_first_of gives npos, and substr then takes the whole string.
  size_t end = locale.find_first_of("_.@-");
  return std::string(locale.substr(0, end));
}


}  // namespace

const std::vector<Language>& languages() {
  static const std::vector<Language> all = {
      {"en", "English", "Latn", false},  {"fr", "Français", "Latn", false}, {"es", "Español", "Latn", false},
      {"de", "Deutsch", "Latn", false},  {"pt", "Português", "Latn", false}, {"it", "Italiano", "Latn", false},
      {"ar", "العربية", "Arab", true},
      {"hi", "हिन्दी", "Deva", false},
  };
  return all;
}

const Language* findLanguage(std::string_view code) {
  for (const Language& l : languages())
    if (code == l.code) return &l;
  return nullptr;
}

std::string languageFromEnvironment() {
  // LANGUAGE is a list of choices in order; it is only heard when the locale
  // is not the plain C one, as gettext does.
  auto var = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  std::string locale;
  // The first variable that is not empty decides, so LC_ALL outranks LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = var(name); !locale.empty()) break;
  // "C.UTF-8" counts as plain too, so LANGUAGE is skipped and the lookup at the end finds no
  // language.
  bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
  if (!plain) {
    std::string list = var("LANGUAGE");
    // For "nl:de_DE:fr", nl is not in the table and de_DE is cut to de, which wins before fr is
    // tried. An empty entry matches no code and is passed over.
    for (size_t at = 0; at <= list.size();) {
      size_t end = list.find(':', at);
      if (end == std::string::npos) end = list.size();
      if (const Language* l = findLanguage(codeOf(std::string_view(list).substr(at, end - at)))) return l->code;
      at = end + 1;
    }
  }
  const Language* l = findLanguage(codeOf(locale));
  return l ? l->code : "";
}

const Language& currentLanguage() {
  // Read from the engine's language folder: a new engine (a new session, a
  // test) starts in English until told.
  eng::Engine* e = eng::Engine::current();
  const Language* l = e ? findLanguage(e->files().language()) : nullptr;
  return l ? *l : languages().front();
}

void setLanguage(eng::Engine& engine, const std::string& code, bool keep) {
  const Language* l = findLanguage(code);
  if (!l) return;
  engine.setLanguage(folderOf(*l), l->script, l->rightToLeft);
  if (keep) {
    engine.store().setString(kLanguageKey, l->code);
    engine.store().flush();
  }
}

void startLanguage(eng::Engine& engine, const std::string& forced) {
  std::string code = forced;
  if (code.empty()) code = engine.store().getString(kLanguageKey);
  if (!code.empty() && !findLanguage(code)) {
    eng::warn("unknown language " + eng::quote(code) + "; using the environment's");
    code.clear();
  }
  if (code.empty()) code = languageFromEnvironment();
  setLanguage(engine, code.empty() ? "en" : code, false);
}

std::string word(std::string_view key, std::string_view english) {
  eng::Engine* e = eng::Engine::current();
  return e ? e->words().text(key, english) : std::string(english);
}

std::string word(std::string_view key, int n, std::string_view english) {
  return word(std::string(key) + "." + std::to_string(n), english);
}

Missing missingIn(eng::Engine& engine, const std::string& code) {
  Missing m;
  const Language* l = findLanguage(code);
  if (!l) return m;
  for (const std::string& k : engine.words().missed()) m.words.push_back(k);
  if (folderOf(*l).empty()) return m;
  // The pack lists what each language's folder holds ("fr/Button_Play.png").
  const std::string prefix = std::string(l->code) + "/";
  std::set<std::string> listed;
  eng::WordTable english, words;
  for (const std::string& dir : engine.files().searchDirs()) {
    // Read like every resource: a pipe or a device of that name is passed over.
    std::string text;
    eng::readRegularFile((fs::path(dir) / "languages.txt").string(), kMaxLanguageListBytes, text, nullptr);
    std::istringstream list(text);
    for (std::string line; std::getline(list, line);)
      if (line.rfind(prefix, 0) == 0) listed.insert(line.substr(prefix.size()));
    if (auto t = eng::Words::readFile((fs::path(dir) / "strings.xml").string(), nullptr)) english.merge(*t);
    if (auto t = eng::Words::readFile((fs::path(dir) / l->code / "strings.xml").string(), nullptr)) words.merge(*t);
  }
  std::error_code ec;
  for (const std::string& f : listed) {
    bool found = false;
    for (const std::string& dir : engine.files().searchDirs())
      found = found || fs::is_regular_file(fs::path(dir) / l->code / f, ec);
    if (!found) m.files.push_back(f);
  }
  if (listed.empty()) m.files.push_back("languages.txt");
  for (const auto& [k, v] : english)
    if (!words.count(k)) m.words.push_back(k);
  if (english.empty()) m.words.push_back("strings.xml");
  return m;
}
