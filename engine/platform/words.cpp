#include "engine/platform/words.h"

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

// Cuts text to at most kMaxWordCharacters characters, at a character's
// boundary; true when it was longer.
bool cutWord(std::string& text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) continue;  // inside a character
    if (++characters > kMaxWordCharacters) {
      text.resize(i);
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<WordTable> Words::readFile(const std::string& path, std::string* error) {
  // Read like every resource: a regular file of a stated size, never a pipe.
  std::string bytes;
  if (!readRegularFile(path, kMaxWordsFileBytes, bytes, error)) return std::nullopt;
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size());
  pugi::xml_node root = doc.child("strings");
  if (!r || !root) {
    if (error) *error = r ? "no <strings> element" : r.description();
    return std::nullopt;
  }
  WordTable t;
  std::string firstCut;
  int cut = 0;
  for (pugi::xml_node s : root.children("string")) {
    std::string key = s.attribute("key").as_string();
    if (key.empty()) continue;
    std::string text = s.text().as_string();
    if (cutWord(text) && cut++ == 0) firstCut = key;
    t[key] = std::move(text);
  }
  // One line for the file, however many words it has that long.
  if (cut > 0)
    warnOnce("long-words:" + path, quote(path) + " has " + std::to_string(cut) + (cut > 1 ? " words" : " word") +
                                       " longer than " + std::to_string(kMaxWordCharacters) + " characters (" +
                                       quote(firstCut) + (cut > 1 ? " first" : "") + "), cut there");
  return t;
}

void Words::reload() {
  table_.clear();
  missed_.clear();
  // Lowest priority first: each file's words replace the ones read before.
  auto paths = files_.fullPaths("strings.xml");
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    std::string error;
    auto t = readFile(*it, &error);
    if (!t) {
      warnOnce("words:" + *it, "unreadable word list " + quote(*it) + ": " + error);
      continue;
    }
    for (auto& [k, v] : *t) table_.insert_or_assign(k, v);
  }
}

std::string Words::text(std::string_view key, std::string_view fallback) const {
  auto it = table_.find(key);
  if (it != table_.end()) return it->second;
  if (!missed_.count(key)) missed_.emplace(key);
  return std::string(fallback);
}

}  // namespace eng
