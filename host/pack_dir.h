#pragma once
// Where the built-in resource pack lives, found from the executable's own
// location so an installed game (and a moved install prefix) finds its pack:
// <bin>/<PLAYDESK_PACK_FROM_BIN> when installed, <bin>/pack in a build tree,
// else the build's pack.
#include <string>

namespace host {

// PLAYDESK_PACK_DIR when set; else the first of those folders that exists,
// the installed one when none does (a missing-pack error then names where
// the pack was expected).
std::string packDir();

// The same search from a given executable path ("": unknown, the build's pack).
std::string packDirFor(const std::string& executable);

}  // namespace host
