/*
 * Builds one table of words from the "strings.xml" files on the search paths and answers look-ups
 * from it. A reload drops the old table and the list of missed keys before it reads anything.
 */
#include "engine/platform/words.h"

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

std::optional<WordTable> Words::readFile(const std::string& path, std::string* error) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_file(path.c_str());
  pugi::xml_node root = doc.child("strings");
  // Well-formed XML with another root element is refused as well, with its own reason.
  if (!r || !root) {
    if (error) *error = r ? "no <strings> element" : r.description();
    return std::nullopt;
  }
  WordTable t;
  for (pugi::xml_node s : root.children("string")) {
    std::string key = s.attribute("key").as_string();
    // Entries without a key are skipped; a repeated key keeps its last text.
    if (!key.empty()) t[key] = s.text().as_string();
  }
  return t;
}

void Words::reload() {
  table_.clear();
  missed_.clear();
  // Lowest priority first: each file's words replace the ones read before.
  auto paths = files_.fullPaths("strings.xml");
  // With files A, B in search order, B is read first and A then overwrites the keys they share.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    std::string error;
    auto t = readFile(*it, &error);
    if (!t) {
      warnOnce("words:" + *it, "unreadable word list \"" + *it + "\": " + error);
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
