#pragma once
// The tour's index.html: one page showing every screenshot the tour saved,
// with its number and caption.
#include <filesystem>
#include <string>
#include <vector>

namespace host {

struct TourPicture {
  std::string file;     // NN-ClassName.png, in the tour's folder
  std::string caption;
};

// Writes dir/index.html, whole (never into a pipe or a device of that
// name); `language` heads the page ("English (en)"). False, with one
// warning, when it cannot.
bool writeTourIndex(const std::filesystem::path& dir, const std::string& language,
                    const std::vector<TourPicture>& pictures);

}  // namespace host
