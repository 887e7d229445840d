#pragma once
// The words a game shows, by key, read from "strings.xml" along the search
// paths: the language folder's files first, then the top's (the default
// language), so a language holds only what differs and a missing word falls
// back to the default's, then to the text the caller gives.
//
//   <strings><string key="leave.title">Leave Playdesk?</string> ...</strings>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class Files;

// The pack's word lists are some 6 KB and its longest word 64 characters:
// a list past a megabyte is no list of words, and a word past 500 characters
// (several screens of text in the smallest label) is cut there, so a damaged
// or hostile file costs no more than a normal one to lay out.
constexpr size_t kMaxWordsFileBytes = size_t(1) << 20;
constexpr size_t kMaxWordCharacters = 500;

using WordTable = std::map<std::string, std::string, std::less<>>;

class Words {
 public:
  explicit Words(Files& files) : files_(files) {}
  // Reads the files again (after the language changed). A file that does not
  // parse gives one warning and is left out.
  void reload();
  // The text of key, else `fallback` (quietly: the key is noted in missed()).
  std::string text(std::string_view key, std::string_view fallback) const;
  const std::set<std::string, std::less<>>& missed() const { return missed_; }
  bool has(std::string_view key) const { return table_.count(key) > 0; }
  const WordTable& table() const { return table_; }

  // One file's table; nullopt (and the reason) when it is no regular file
  // of at most kMaxWordsFileBytes or does not parse. A longer word than
  // kMaxWordCharacters is cut, with a warning.
  static std::optional<WordTable> readFile(const std::string& path, std::string* error);

 private:
  Files& files_;
  WordTable table_;
  mutable std::set<std::string, std::less<>> missed_;
};

}  // namespace eng
