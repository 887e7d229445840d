// The game's application icon: a toy computer with a smiling screen, drawn
// at the usual menu sizes into a hicolor icon theme tree.
#pragma once

#include <string>

namespace pg {

inline constexpr int kIconSizes[] = {48, 64, 128, 256};

// Writes dir/hicolor/NxN/apps/playdesk.png for every size.
bool write_icons(const std::string& dir);

}  // namespace pg
