/*
 * Gives a test its own temporary folder, fills it with PNG files on request and deletes it with
 * the object. Both ways of adding a picture end in write(), which turns a failure into an
 * exception.
 */
#include "picture_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace harness {

PictureFolder::PictureFolder() {
  // mkdtemp, so that test programs running side by side never share a folder.
  std::string pattern = (fs::temp_directory_path() / "playdesk-pictures-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a picture folder from " + pattern);
  path_ = buf.data();
}

PictureFolder::~PictureFolder() {
  // A folder that cannot be removed is left behind, as a destructor should not throw.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void PictureFolder::solid(const std::string& name, int w, int h, uint32_t argb) const {
  eng::Texture t;
  t.width = w;
  t.height = h;
  // The cast comes before the product, so the pixel count is worked out in size_t and not in int.
  t.pixels.assign(static_cast<size_t>(w) * h, argb);
  write(name, t);
}

void PictureFolder::write(const std::string& name, const eng::Texture& picture) const {
  std::string error;
  if (!eng::writePngFile((fs::path(path_) / name).string(), picture, &error))
    throw std::runtime_error("cannot write " + name + ": " + error);
}

}  // namespace harness
