#pragma once
// Numbers as people and files write them for the game: the command line and
// the settings file read them the same way, so a value that one refuses the
// other refuses too.
//
//   decimal: an optional "-", digits with an optional "." (one digit at
//            least), an optional exponent ("e", optional sign, digits);
//            finite and in range. No "+", hex, "inf", "nan" or spaces.
//   whole:   an optional "-" and digits, in range.
#include <string_view>

namespace eng {

bool readDecimal(std::string_view text, double& out);
bool readWhole(std::string_view text, long long& out);

}  // namespace eng
