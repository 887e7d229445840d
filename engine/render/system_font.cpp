/*
 * Builds a fontconfig pattern from a family, a weight and one letter, then checks the best match
 * before copying out its file path.
 */
#include "engine/render/system_font.h"

#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

namespace eng {

std::string systemFontFileWith(char32_t c) {
#if defined(__EMSCRIPTEN__)
  (void)c;
  return "";
#else
  // A configuration loaded for this call alone and destroyed at the end, so every lookup pays for
  // the load.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string path;
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"));
  FcCharSet* chars = FcCharSetCreate();
  if (want && chars && FcCharSetAddChar(chars, c)) {
    FcPatternAddCharSet(want, FC_CHARSET, chars);
    // FcFontMatch needs both substitutions done on the pattern first.
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    if (FcPattern* got = FcFontMatch(config, want, &result)) {
      // The best match may still lack it: then there is none.
      FcChar8* file = nullptr;
      // `has` and `file` belong to `got`: don't free them, and copy the path before `got` is
      // destroyed.
      FcCharSet* has = nullptr;
      if (FcPatternGetCharSet(got, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, c) &&
          FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      FcPatternDestroy(got);
    }
  }
  if (chars) FcCharSetDestroy(chars);
  if (want) FcPatternDestroy(want);
  FcConfigDestroy(config);
  return path;
#endif
}

}  // namespace eng
