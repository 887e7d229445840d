#pragma once
// Whether a file is a whole PNG, as a saved picture must be before it is
// kept or rescued: checked by its chunks, without decoding it.
#include <string_view>

namespace host {

// Whether bytes are a whole PNG file: the signature, then chunks whose
// checksums hold, from IHDR to an IEND that ends the file.
bool isCompletePng(std::string_view bytes);

}  // namespace host
