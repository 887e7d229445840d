#pragma once
// Pictures in memory: premultiplied ARGB, 32 bits a pixel (alpha in the top
// byte, host order), rows top first. Decoded from PNG through the cache.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace eng {

class Files;

// Pixels decoded away from the frame, or why they could not be.
struct DecodedPixels {
  std::vector<uint32_t> pixels;
  bool opaque = false;  // every pixel's alpha is 255
  std::string error;
};

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  std::string name;
  // Pixels per design unit, across and down: a picture drawn for a 2x
  // screen has twice the pixels on a side and is shown at its design size,
  // width / densityX by height / densityY. Letters and render targets made
  // for a frame composed at a different scale on each axis differ.
  float densityX = 1;
  float densityY = 1;
  void setDensity(float d) { densityX = densityY = d; }
  bool atDensity1() const { return densityX == 1 && densityY == 1; }
  float shownWidth() const { return float(width) / densityX; }
  float shownHeight() const { return float(height) / densityY; }
  // Whether every pixel is opaque, when the decoder has looked already
  // (a picture from a file); unknown for pixels made in memory.
  std::optional<bool> opaque;
  // The renderer may hang its own handle for this picture here.
  std::shared_ptr<void> deviceImage;
  // A picture from the cache knows its size at once; its pixels may still be
  // on their way from a decoding thread. Whatever reads `pixels` calls
  // ready() first (main thread only): it waits for them if need be. A picture
  // whose data fails to decode keeps its size and draws nothing.
  // The pixels are moved out of it when they arrive, never copied.
  std::future<DecodedPixels> pending;
  bool failed = false;  // its pixels came back broken

  bool ready() const {
    if (pending.valid()) const_cast<Texture*>(this)->arrive();
    return pixels.size() >= static_cast<size_t>(width) * height && width > 0 && height > 0;
  }
  bool arriving() const { return pending.valid(); }
  uint32_t pixel(int x, int y) const {
    if (!ready()) return 0;
    return pixels[static_cast<size_t>(y) * width + x];
  }

 private:
  void arrive();
};

using TexturePtr = std::shared_ptr<Texture>;

// PNG codec (straight alpha in the file, premultiplied in memory). Pictures
// larger than these limits are refused from their header, unread.
inline constexpr uint32_t kMaxPictureSide = 8192;
inline constexpr uint64_t kMaxPicturePixels = uint64_t(32) << 20;
// A picture file larger than this is refused before it is read.
inline constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;
TexturePtr decodePngFile(const std::string& path, std::string* error);
// The same from bytes in memory.
TexturePtr decodePng(const std::string& bytes, std::string* error);
// Only the header: the picture's size, checked against the limits above.
bool readPngSize(const std::string& bytes, int* width, int* height, std::string* error);

// A couple of threads that decode pictures while the frames go on. Jobs
// touch nothing but their own bytes and hand back through their future;
// the pool finishes every job given to it before it closes.
class DecodePool {
 public:
  explicit DecodePool(unsigned threads);
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;
  std::future<DecodedPixels> decode(std::string bytes);
  // Whether decodes run ahead on threads; without, each waits in its future
  // until the picture is first needed.
  bool ahead() const { return !threads_.empty(); }

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<DecodedPixels()>> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};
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

  explicit TextureCache(Files& files, bool decodeAhead = true);
  ~TextureCache();
  // The picture by resource name; null (with one warning) when it is missing
  // or its header is broken. Its size is known on return; its pixels are
  // decoded on the pool (when there is one) and waited for by whatever needs
  // them first.
  TexturePtr get(const std::string& name);
  // Takes in the pixels that have arrived (all of them, waiting, with
  // `all`); a picture that failed gives its warning here. Called every frame.
  void collect(bool all = false);
  void clear() {
    collect(true);
    cache_.clear();
    recent_.clear();
    bytes_ = 0;
  }
  void setBudget(size_t bytes) {
    budget_ = bytes;
    trim();
  }
  size_t budget() const { return budget_; }
  // The pixels per design unit of the screen: pictures are taken from the
  // pack's copy nearest above it (falling back to 1x). Changing it forgets
  // the pictures kept.
  void setDensity(int density);
  int density() const { return density_; }
  // The pixels of the pictures kept.
  size_t bytes() const { return bytes_; }
  size_t size() const { return cache_.size(); }
  // Whether pictures are still decoding on the pool. Decodes that wait to be
  // needed (no threads) owe no frame: they run where the picture is drawn.
  bool decoding() const { return pool_ && pool_->ahead() && !arriving_.empty(); }

 private:
  struct Entry {
    TexturePtr texture;
    std::list<std::string>::iterator use;  // its place in recent_
    size_t bytes = 0;                      // counted from its size: the pixels may not be here yet
  };
  void trim();

  Files& files_;
  std::unique_ptr<DecodePool> pool_;
  std::vector<std::weak_ptr<Texture>> arriving_;  // decoding on the pool
  std::unordered_map<std::string, Entry> cache_;
  std::list<std::string> recent_;  // most recently used first
  size_t bytes_ = 0;
  size_t budget_ = kDefaultBudget;
  int density_ = 1;
};

}  // namespace eng
