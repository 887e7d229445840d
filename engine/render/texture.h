#pragma once
// Pictures in memory: premultiplied ARGB, 32 bits a pixel (alpha in the top
// byte, host order), rows top first. Decoded from PNG through the cache.
#include <cstdint>
#include <list>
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

// Decoded pictures kept for the next screen that shows them, up to a budget
// of bytes: past it, the pictures used least recently go first. A picture
// still on screen is never dropped (its memory would stay anyway, and a
// second decode would only double it), so the budget can be exceeded while
// one screen holds more than it.
class TextureCache {
 public:
  // Every screen's pictures fit several times over; a long session of all
  // of them does not.
  static constexpr size_t kDefaultBudget = size_t(64) << 20;

  explicit TextureCache(Files& files) : files_(files) {}
  // The picture by resource name; null (with one warning) when it is missing
  // or broken.
  TexturePtr get(const std::string& name);
  void clear() {
    cache_.clear();
    recent_.clear();
    bytes_ = 0;
  }
  void setBudget(size_t bytes) {
    budget_ = bytes;
    trim();
  }
  size_t budget() const { return budget_; }
  // The pixels of the pictures kept.
  size_t bytes() const { return bytes_; }
  size_t size() const { return cache_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    std::list<std::string>::iterator use;  // its place in recent_
  };
  static size_t bytesOf(const TexturePtr& t) { return t ? t->pixels.size() * sizeof(uint32_t) : 0; }
  void trim();

  Files& files_;
  std::unordered_map<std::string, Entry> cache_;
  std::list<std::string> recent_;  // most recently used first
  size_t bytes_ = 0;
  size_t budget_ = kDefaultBudget;
};

}  // namespace eng
