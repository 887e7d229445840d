// What a voice's engine is given to read: the respelt words (whole words of
// any script, letter case counting), and for festival the text in the one
// encoding its voice reads. A character a voice cannot read is named, so the
// caller can warn and let espeak-ng, which reads any UTF-8, say the words.
#pragma once

#include <string>

#include "sounds_voice.h"

namespace pg {

// The text with each whole word of voice.respell replaced.
std::string respelt(const std::string& text, const Voice& voice);

// The bytes festival's voice reads for the UTF-8 text: ISO-8859-1 for a
// voice that says so (a few typographic signs become their plain twins:
// ’ to ', « to "), ASCII otherwise. `lost` gets every character it cannot
// read, each once; true when there is none.
bool festival_text(const std::string& utf8, const Voice& voice, std::string& out, std::string& lost);

}  // namespace pg
