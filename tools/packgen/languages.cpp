/*
 * Builds each language's word table once, on first use, and answers lookups by string key. The
 * table builders and the spoken-only fillers declared here are joined by with(). A DrawingIn
 * object sets the calling thread's language, which word(), optional_word() and the digit functions
 * read through drawing_language(). Keys a table lacks collect in one mutex-guarded map that
 * missing_rows() copies out, so that call is complete only after the drawing and strings_xml() are
 * done.
 */
#include "languages.h"

#include <mutex>
#include <set>

namespace pg {

Language french();
Language spanish();
Language german();
Language portuguese();
Language italian();
Language arabic();
Language hindi();
Language english_words();
void spoken_en(Language& l);
void spoken_fr(Language& l);
void spoken_es(Language& l);
void spoken_de(Language& l);
void spoken_pt(Language& l);
void spoken_it(Language& l);
void spoken_ar(Language& l);
void spoken_hi(Language& l);

namespace {
// The spoken-only rows live in a file of their own per language.
Language with(Language l, void (*spoken)(Language&)) {
  // Runs after the table is built, so a spoken row with the same key would replace the table's
  // row.
  spoken(l);
  return l;
}
}  // namespace

const std::vector<std::string>& instruction_keys() {
  // Each key needs a "say.do.KEY" row in a language's table; without one, spoken() returns "".
  static const std::vector<std::string> keys = {
      "hub",     "drawings", "jigsaws", "mathgames", "abc",      "number", "shape",     "colour",    "vehicle",
      "fruit",   "animal",   "balloon", "music",     "drawing",  "shadow", "memory",    "jigsaw",    "body",
      "fruitcut", "car",     "pairs",   "mathcount", "mathbuild", "mathquiz", "roads"};
  return keys;
}

void Language::list(const std::string& prefix, std::initializer_list<const char*> items) {
  int k = 1;
  // The key comes from the position, counted from 1, so inserting an item renumbers those after
  // it.
  for (const char* w : items) words[prefix + "." + std::to_string(k++)] = w;
}

void Language::letters(std::initializer_list<std::pair<const char*, const char*>> word_and_art) {
  int k = 1;
  for (auto [w, art] : word_and_art) {
    words["lesson.abc." + std::to_string(k)] = w;
    // k moves on only here, so both rows share a number: German's first pair gives "lesson.abc.1"
    // = "Apfel" and "art.1" = "apple".
    words["art." + std::to_string(k++)] = art;
  }
}

std::string Language::spoken(std::string_view key) const {
  if (auto it = said.find(key); it != said.end()) return it->second;
  if (auto it = words.find(key); it != words.end()) return it->second;
  return "";
}

int Language::letter_count() const {
  // Counts up to the first gap: Arabic's "letter.1" to "letter.28" give 28, while German has no
  // such rows and gets 26.
  int n = 0;
  while (words.count("letter." + std::to_string(n + 1))) ++n;
  return n ? n : 26;
}

const Language& english() {
  static const Language l = with(english_words(), spoken_en);
  return l;
}

const std::vector<const Language*>& other_languages() {
  // Static, so the pointers in `all` and those kept by DrawingIn stay valid after the call.
  static const Language fr = with(french(), spoken_fr), es = with(spanish(), spoken_es),
                        de = with(german(), spoken_de), pt = with(portuguese(), spoken_pt),
                        it = with(italian(), spoken_it), ar = with(arabic(), spoken_ar),
                        hi = with(hindi(), spoken_hi);
  static const std::vector<const Language*> all = {&fr, &es, &de, &pt, &it, &ar, &hi};
  return all;
}

namespace {
// One per thread, so pool threads can draw for different languages at once; null means English.
thread_local const Language* tDrawing = nullptr;
std::mutex gMissingMutex;
std::map<std::string, std::set<std::string>> gMissing;
}  // namespace

// The old language, shaping and font are saved before the body replaces them. Only a pointer to l
// is kept, so l must outlive this object.
DrawingIn::DrawingIn(const Language& l) : before_(tDrawing), shaping_(text_shaping()), font_(drawing_font()) {
  tDrawing = &l;
  set_text_shaping({l.code, l.script, l.right_to_left});
  set_drawing_font(l.font);
}
// Puts back what was saved, so nested objects must end in reverse order, as scopes do.
DrawingIn::~DrawingIn() {
  tDrawing = before_;
  set_text_shaping(shaping_);
  set_drawing_font(font_);
}
const Language& drawing_language() { return tDrawing ? *tDrawing : english(); }

std::string word(std::string_view key, std::string_view en) {
  const Language& l = drawing_language();
  // English takes the caller's text without a look at its table.
  if (l.english()) return std::string(en);
  if (auto it = l.words.find(key); it != l.words.end()) return it->second;
  note_missing(l, key);
  return std::string(en);
}

std::string optional_word(std::string_view key, std::string_view en) {
  const Language& l = drawing_language();
  if (auto it = l.words.find(key); it != l.words.end()) return it->second;
  return std::string(en);
}

std::string shown_number(int n) { return shown_digits(std::to_string(n)); }

// With Arabic's digits "12" becomes "١٢"; characters other than 0 to 9 pass through.
std::string shown_digits(std::string_view western) {
  const std::string digits = optional_word("digits", "0123456789");
  // Ten characters of any length in UTF-8: find where each one starts.
  std::vector<std::string> own;
  for (size_t at = 0; at < digits.size();) {
    // Starts at one byte, so the loop moves on even at a stray continuation byte.
    size_t len = 1;
    while (at + len < digits.size() && (static_cast<unsigned char>(digits[at + len]) & 0xc0) == 0x80) ++len;
    own.push_back(digits.substr(at, len));
    at += len;
  }
  // Anything but ten characters keeps the Western digits; it also keeps the index below within
  // range.
  if (own.size() != 10) return std::string(western);
  std::string out;
  for (char c : western) out += c >= '0' && c <= '9' ? own[c - '0'] : std::string(1, c);
  return out;
}

void note_missing(const Language& l, std::string_view key) {
  std::lock_guard<std::mutex> lock(gMissingMutex);
  // A set, so a key missed by many pictures is listed once.
  gMissing[l.code].insert(std::string(key));
}

std::map<std::string, std::vector<std::string>> missing_rows() {
  std::lock_guard<std::mutex> lock(gMissingMutex);
  std::map<std::string, std::vector<std::string>> out;
  for (auto& [code, keys] : gMissing) out[code].assign(keys.begin(), keys.end());
  return out;
}

bool differs(const Language& l, const std::vector<std::string>& keys) {
  if (l.english()) return false;
  for (const std::string& k : keys) {
    auto it = l.words.find(k);
    // A key l lacks is no difference, since word() then falls back to the English text.
    if (it == l.words.end()) continue;
    auto en = english().words.find(k);
    if (en == english().words.end() || en->second != it->second) return true;
  }
  return false;
}

std::string xml_escaped(const std::string& s) {
  std::string out;
  // One pass, so the "&" of an added entity is not escaped again. Apostrophes stay, so attributes
  // need double quotes.
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string strings_xml(const Language& l) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings lang=\"" + l.code + "\">\n";
  for (const auto& [key, en] : english().words) {
    // rfind at position 0 tests for a prefix; art, colour, body, say and picture rows stay out of
    // the file.
    if (key.rfind("lesson.", 0) != 0 && key.rfind("box.", 0) != 0) continue;
    auto it = l.words.find(key);
    if (it == l.words.end()) {
      note_missing(l, key);
      continue;
    }
    out += "  <string key=\"" + xml_escaped(key) + "\">" + xml_escaped(it->second) + "</string>\n";
  }
  // A language's own alphabet and digits, where it has them.
  for (const auto& [key, w] : l.words)
    if (key == "digits" || key.rfind("letter.", 0) == 0 ||
        (key.rfind("lesson.abc.", 0) == 0 && !english().words.count(key)))
      out += "  <string key=\"" + xml_escaped(key) + "\">" + xml_escaped(w) + "</string>\n";
  return out + "</strings>\n";
}

}  // namespace pg
