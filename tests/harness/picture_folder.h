#pragma once
// A temporary folder of plain pictures written by a test, put first in
// Options::resourceDirs so that sizes and colours are known whatever the pack
// draws. The folder and everything in it go with the object.
#include <cstdint>
#include <string>

#include "engine/render/texture.h"

namespace harness {

class PictureFolder {
 public:
  PictureFolder();  // a new, empty folder under the system's temporary folder
  ~PictureFolder();
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  const std::string& path() const { return path_; }

  // Writes a PNG file by name in the folder. Failures throw: a picture that is
  // quietly missing would only show later as a puzzling layout.
  void solid(const std::string& name, int w, int h, uint32_t argb) const;  // premultiplied ARGB
  void write(const std::string& name, const eng::Texture& picture) const;

 private:
  std::string path_;
};

}  // namespace harness
