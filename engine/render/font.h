#pragma once
// The font cache, beside the texture cache: TrueType fonts by file name,
// size and outline, opened once and kept while the engine runs. A font that
// is missing, too large, or opens but cannot draw letters (a cut-off file)
// gives way to the next search folder's, then to the system's own sans-serif
// font (through fontconfig), so labels and boxes always have their words.
// A letter the font lacks (another script's) is drawn in a system font that
// has it, found by fontconfig for that letter; a page has no system fonts.
#include <optional>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Files;

// A font file larger than this is refused before it is opened.
inline constexpr size_t kMaxFontFileBytes = size_t(32) << 20;

class FontCache {
 public:
  explicit FontCache(Files& files);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  // Null (with one warning) only when neither the font nor a system font
  // can be opened. `across` widens the letters by that much (a frame
  // composed at a larger scale across than down draws them so, to be shown
  // pixel for pixel); 1 draws them as the font shapes them.
  TTF_Font* get(const std::string& file, int size, int outline = 0, float across = 1);
  // How labels are shaped: the script's ISO 15924 code ("Latn", "Arab",
  // "Deva") and the direction. The fonts open again with it.
  void setShaping(const std::string& script, bool rightToLeft);
  const std::string& script() const { return script_; }
  bool rightToLeft() const { return rightToLeft_; }
  // A system font that has the letter c, at that size, outline and width;
  // null when none has it.
  TTF_Font* fallbackFor(char32_t c, int size, int outline = 0, float across = 1);
  // The system's sans-serif font file, "" when there is none.
  static std::string systemFontPath();
  // The file of a system font that has the letter c, "" when there is none.
  static std::string systemFontPathFor(char32_t c);

 private:
  TTF_Font* open(const std::string& path, int size, unsigned acrossDpi, std::string* error) const;

  Files& files_;
  bool ready_ = false;
  std::string script_ = "Latn";
  bool rightToLeft_ = false;
  std::optional<std::string> system_;  // looked up once, when first needed
  std::unordered_map<std::string, TTF_Font*> fonts_;
  std::unordered_map<char32_t, std::string> fallbackPaths_;  // "" when none has the letter
};

}  // namespace eng
