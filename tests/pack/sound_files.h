// Reading the pack's MP3s back as the game's decoder would.
#pragma once

#include <filesystem>
#include <vector>

// Decodes a whole MP3 to 16-bit mono samples (gapless: the encoder's delay
// and padding removed); empty when it does not decode to the end. Its
// sample rate goes to *rate when asked.
std::vector<short> decode(const std::filesystem::path& path, long* rate = nullptr);
