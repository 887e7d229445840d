#include "engine/render/texture.h"

#include <png.h>

#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/file_write.h"
#include "engine/platform/files.h"

namespace eng {

TexturePtr decodePngFile(const std::string& path, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    if (error) *error = image.message;
    return nullptr;
  }
  // The header is read first: a picture claiming more pixels than any screen
  // needs is refused before anything is allocated for it.
  if (image.width > kMaxPictureSide || image.height > kMaxPictureSide ||
      uint64_t(image.width) * image.height > kMaxPicturePixels) {
    if (error)
      *error = "too large (" + std::to_string(image.width) + " x " + std::to_string(image.height) + "; at most " +
               std::to_string(kMaxPictureSide) + " on a side and " + std::to_string(kMaxPicturePixels >> 20) +
               " megapixels)";
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    if (error) *error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  auto tex = std::make_shared<Texture>();
  tex->width = static_cast<int>(image.width);
  tex->height = static_cast<int>(image.height);
  tex->pixels.resize(static_cast<size_t>(tex->width) * tex->height);
  for (size_t i = 0; i < tex->pixels.size(); ++i) {
    uint32_t r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
    r = (r * a + 127) / 255;
    g = (g * a + 127) / 255;
    b = (b * a + 127) / 255;
    tex->pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  return tex;
}

bool encodePng(const Texture& tex, std::string& out, std::string* error) {
  std::vector<uint8_t> rgba(tex.pixels.size() * 4);
  for (size_t i = 0; i < tex.pixels.size(); ++i) {
    uint32_t p = tex.pixels[i];
    uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (a != 0 && a != 255) {
      r = std::min(255u, (r * 255 + a / 2) / a);
      g = std::min(255u, (g * 255 + a / 2) / a);
      b = std::min(255u, (b * 255 + a / 2) / a);
    } else if (a == 0) {
      r = g = b = 0;
    }
    rgba[i * 4] = static_cast<uint8_t>(r);
    rgba[i * 4 + 1] = static_cast<uint8_t>(g);
    rgba[i * 4 + 2] = static_cast<uint8_t>(b);
    rgba[i * 4 + 3] = static_cast<uint8_t>(a);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(tex.width);
  image.height = static_cast<png_uint_32>(tex.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
    if (error) *error = image.message;
    return false;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
    if (error) *error = image.message;
    return false;
  }
  out.resize(size);
  return true;
}

bool writePngFile(const std::string& path, const Texture& tex, std::string* error) {
  std::string bytes;
  return encodePng(tex, bytes, error) && writeFileAtomically(path, bytes, error);
}

TexturePtr TextureCache::get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = cache_.find(name);
  if (it != cache_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return it->second.texture;
  }
  TexturePtr tex;
  std::vector<std::string> paths = files_.fullPaths(name);
  if (paths.empty()) warnOnce("picture:" + name, "missing picture \"" + name + "\"");
  // A broken file in the override folder gives way to the pack's.
  std::string broken;
  for (auto& path : paths) {
    std::string error;
    tex = decodePngFile(path, &error);
    if (tex) break;
    if (broken.empty()) broken = "broken picture \"" + path + "\": " + error;
  }
  if (!broken.empty())
    warnOnce("picture:" + name, broken + (tex ? "; using the one in the next resource folder" : ""));
  if (tex) tex->name = name;
  recent_.push_front(name);
  cache_[name] = Entry{tex, recent_.begin()};
  bytes_ += bytesOf(tex);
  trim();
  return tex;
}

void TextureCache::trim() {
  for (auto use = recent_.end(); bytes_ > budget_ && use != recent_.begin();) {
    --use;
    auto it = cache_.find(*use);
    // Held by nothing but us; a missing picture costs nothing and keeps its
    // one warning.
    if (!it->second.texture || it->second.texture.use_count() > 1) continue;
    bytes_ -= bytesOf(it->second.texture);
    cache_.erase(it);
    use = recent_.erase(use);
  }
}

}  // namespace eng
