#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <unistd.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/system_font.h"

namespace eng {
namespace {

// A font's size is its letters' height in pixels at this many dots an inch.
constexpr unsigned kDpi = 72;

// Letters widened by `across` are drawn at that many more dots an inch
// across than down (whole dots: within 0.7 % of the width asked for).
unsigned acrossDpi(float across) {
  if (!(across >= 0.25f && across <= 4.0f)) return kDpi;  // each axis of the frame is 1 to 4
  return unsigned(std::lround(kDpi * across));
}

std::string fontKey(const std::string& file, int size, int outline, unsigned dpi) {
  std::string key = file + "#" + std::to_string(size) + "#" + std::to_string(outline);
  return dpi == kDpi ? key : key + "#" + std::to_string(dpi);
}

}  // namespace

FontCache::FontCache(Files& files) : files_(files) {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) warn(std::string("the font system did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

std::string FontCache::systemFontPath() {
#if defined(__EMSCRIPTEN__)
  return "";  // a page has no system fonts: the pack's font is the only one
#else
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string path;
  // Bold, like the game's own font.
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"));
  if (want) {
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    if (FcPattern* got = FcFontMatch(config, want, &result)) {
      // The name belongs to the pattern, so it is copied into path before the pattern is
      // destroyed.
      FcChar8* file = nullptr;
      if (FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      FcPatternDestroy(got);
    }
    FcPatternDestroy(want);
  }
  FcConfigDestroy(config);
  return path;
#endif
}

std::string FontCache::systemFontPathFor(char32_t c) { return systemFontFileWith(c); }

TTF_Font* FontCache::fallbackFor(char32_t c, int size, int outline, float across) {
  if (!ready_) return nullptr;
  auto known = fallbackPaths_.find(c);
  if (known == fallbackPaths_.end()) known = fallbackPaths_.emplace(c, systemFontPathFor(c)).first;
  const std::string& path = known->second;
  if (path.empty()) return nullptr;
  unsigned dpi = acrossDpi(across);
  std::string key = "system:" + fontKey(path, size, outline, dpi);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = open(path, size, dpi, nullptr);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

TTF_Font* FontCache::open(const std::string& path, int size, unsigned dpi, std::string* error) const {
  // The face is read from the descriptor that was checked, not the name again.
  int fd = openRegularFile(path, kMaxFontFileBytes, error);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  SDL_RWops* rw = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
  if (!rw) {
    if (error) *error = file ? SDL_GetError() : std::strerror(errno);
    if (file) std::fclose(file);
    else ::close(fd);
    return nullptr;
  }
  TTF_Font* font = dpi == kDpi ? TTF_OpenFontRW(rw, 1, size) : TTF_OpenFontDPIRW(rw, 1, size, dpi, kDpi);
  if (!font) {
    if (error) *error = TTF_GetError();
    return nullptr;
  }
  // A cut-off file may open and still have no letters to draw.
  SDL_Surface* probe = TTF_RenderUTF8_Blended(font, "Ag", SDL_Color{0, 0, 0, 255});
  if (!probe) {
    if (error) *error = std::string("it draws no letters (") + TTF_GetError() + ")";
    TTF_CloseFont(font);
    return nullptr;
  }
  SDL_FreeSurface(probe);
  return font;
}

TTF_Font* FontCache::get(const std::string& file, int size, int outline, float across) {
  if (!ready_) return nullptr;
  unsigned dpi = acrossDpi(across);
  std::string key = fontKey(file, size, outline, dpi);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  std::vector<std::string> paths = files_.fullPaths(file);
  std::string broken = paths.empty() ? "missing font " + quote(file) : "";
  // A broken file in the override folder gives way to the pack's.
  for (auto& path : paths) {
    std::string error;
    font = open(path, size, dpi, &error);
    if (font) break;
    if (broken.empty()) broken = "broken font " + quote(path) + ": " + error;
  }
  if (!font && !paths.empty() && broken.empty()) broken = "broken font " + quote(file);
  if (!font) {
    files_.noteDamaged(file);
    if (!system_) system_ = systemFontPath();
    if (!system_->empty()) font = open(*system_, size, dpi, nullptr);
    if (font) broken += "; using the system font " + quote(*system_) + " instead";
    else broken += "; and no system font could stand in for it";
  } else if (!broken.empty()) {
    broken += "; using the one in the next resource folder";
  }
  if (!broken.empty()) warnOnce("font:" + file, broken);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  if (font) {
    TTF_SetFontScriptName(font, script_.c_str());
    TTF_SetFontDirection(font, rightToLeft_ ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  }
#endif
  fonts_[key] = font;
  return font;
}

void FontCache::setShaping(const std::string& script, bool rightToLeft) {
  if (script.size() != 4) {
    warn("ignored the script name " + quote(script));
    return;
  }
  if (script == script_ && rightToLeft == rightToLeft_) return;
  script_ = script;
  rightToLeft_ = rightToLeft;
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

}  // namespace eng
