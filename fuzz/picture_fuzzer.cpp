// Pictures: any file decodes into a picture whose pixels match its size, or
// is refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/texture.h"
#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeInput("picture.png", data, size);
  std::string error;
  eng::TexturePtr tex = eng::decodePngFile(path, &error);
  if (!tex) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (tex->width <= 0 || tex->height <= 0 || uint32_t(tex->width) > eng::kMaxPictureSide ||
      uint32_t(tex->height) > eng::kMaxPictureSide ||
      tex->pixels.size() != size_t(tex->width) * size_t(tex->height))
    std::abort();
  // Premultiplied: no colour channel above its alpha.
  for (uint32_t p : tex->pixels) {
    uint32_t a = p >> 24;
    if (((p >> 16) & 255) > a || ((p >> 8) & 255) > a || (p & 255) > a) std::abort();
  }
  return 0;
}
