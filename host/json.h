#pragma once
// The little JSON the host writes (trace lines, scene dumps).
#include <string>

namespace host::json {

// A quoted, escaped JSON string.
std::string quote(const std::string& s);
// A JSON number: whole numbers without a fraction, others with up to six
// decimals; NaN and infinities (not JSON) become null.
std::string number(double v);

}  // namespace host::json
