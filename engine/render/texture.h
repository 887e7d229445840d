#pragma once
// Pictures in memory: premultiplied ARGB, 32 bits a pixel (alpha in the top
// byte, host order), rows top first. Decoded from PNG through the cache.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Files;

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  std::string name;
  // The renderer may hang its own handle for this picture here.
  std::shared_ptr<void> deviceImage;

  uint32_t pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

using TexturePtr = std::shared_ptr<Texture>;

// PNG codec (straight alpha in the file, premultiplied in memory). Pictures
// larger than these limits are refused from their header, unread.
inline constexpr uint32_t kMaxPictureSide = 8192;
inline constexpr uint64_t kMaxPicturePixels = uint64_t(32) << 20;
TexturePtr decodePngFile(const std::string& path, std::string* error);
// Encodes into out (PNG bytes); writing replaces the file atomically.
bool encodePng(const Texture& tex, std::string& out, std::string* error);
bool writePngFile(const std::string& path, const Texture& tex, std::string* error);

class TextureCache {
 public:
  explicit TextureCache(Files& files) : files_(files) {}
  // The picture by resource name; null (with one warning) when it is missing
  // or broken.
  TexturePtr get(const std::string& name);
  void clear() { cache_.clear(); }

 private:
  Files& files_;
  std::unordered_map<std::string, TexturePtr> cache_;
};

}  // namespace eng
