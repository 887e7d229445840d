#pragma once
// The system font for a letter the pack's font lacks: a bold sans-serif
// face that has it, as fontconfig matches one; "" when none has it (and
// always in the browser, which has no system fonts to look up). Shared by
// the game's labels and the pack generator's picture text.
#include <string>

namespace eng {

std::string systemFontFileWith(char32_t c);

}  // namespace eng
