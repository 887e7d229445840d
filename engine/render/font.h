#pragma once
// The font cache, beside the texture cache: TrueType fonts by file name,
// size and outline, opened once and kept while the engine runs.
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Files;

class FontCache {
 public:
  explicit FontCache(Files& files);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  // Null (with one warning) when the font cannot be opened.
  TTF_Font* get(const std::string& file, int size, int outline = 0);
  // How labels are shaped: the script's ISO 15924 code ("Latn", "Arab",
  // "Deva") and the direction. The fonts open again with it.
  void setShaping(const std::string& script, bool rightToLeft);

 private:
  Files& files_;
  bool ready_ = false;
  std::string script_ = "Latn";
  bool rightToLeft_ = false;
  std::unordered_map<std::string, TTF_Font*> fonts_;
};

}  // namespace eng
