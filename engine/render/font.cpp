#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

FontCache::FontCache(Files& files) : files_(files) {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) warn(std::string("the font system did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& file, int size, int outline) {
  if (!ready_) return nullptr;
  std::string key = file + "#" + std::to_string(size) + "#" + std::to_string(outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  std::vector<std::string> paths = files_.fullPaths(file);
  if (paths.empty()) warnOnce("font:" + file, "missing font \"" + file + "\"");
  // A broken file in the override folder gives way to the pack's.
  std::string broken;
  for (auto& path : paths) {
    font = TTF_OpenFont(path.c_str(), size);
    if (font) break;
    if (broken.empty()) broken = "broken font \"" + path + "\": " + TTF_GetError();
  }
  if (!broken.empty())
    warnOnce("font:" + file, broken + (font ? "; using the one in the next resource folder" : ""));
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
    warn("ignored the script name \"" + script + "\"");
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
