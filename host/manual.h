#pragma once
// The manual page (section 6, roff), written from the same source as --help.
#include <string>

namespace host {

std::string manualPage();

}  // namespace host
