#pragma once
// The game controller mappings file that the environment may name
// (SDL_GAMECONTROLLERCONFIG_FILE), checked before the controllers start:
// the library reads it by name and whole, so a pipe there would hold the
// game up for good and a huge file would be read to its end.
#include <cstddef>

namespace host {

// Community mapping lists are some 400 KB; 8 MB holds any of them many times.
constexpr size_t kMaxControllerMappingsBytes = size_t(8) << 20;

// When the environment names a file that is no regular file of at most
// kMaxControllerMappingsBytes, warns once and unsets the variable: the
// controllers start with the built-in mappings.
void refuseUnusableControllerMappings();

}  // namespace host
