#include "engine/render/texture.h"

#include <png.h>
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/file_write.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

std::string tooLarge(png_uint_32 w, png_uint_32 h) {
  return "too large (" + std::to_string(w) + " x " + std::to_string(h) + "; at most " +
         std::to_string(kMaxPictureSide) + " on a side and " + std::to_string(kMaxPicturePixels >> 20) +
         " megapixels)";
}

bool withinLimits(const png_image& image) {
  return image.width <= kMaxPictureSide && image.height <= kMaxPictureSide &&
         uint64_t(image.width) * image.height <= kMaxPicturePixels;
}

// The pixels of a picture whose header has been read into `image` (freed here).
TexturePtr finishRead(png_image& image, std::string* error) {
  // The header is read first: a picture claiming more pixels than any screen
  // needs is refused before anything is allocated for it.
  if (!withinLimits(image)) {
    if (error) *error = tooLarge(image.width, image.height);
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
  uint32_t allAlpha = 255;
  for (size_t i = 0; i < tex->pixels.size(); ++i) {
    uint32_t r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
    allAlpha &= a;
    r = (r * a + 127) / 255;
    g = (g * a + 127) / 255;
    b = (b * a + 127) / 255;
    tex->pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  tex->opaque = allAlpha == 255;
  return tex;
}

}  // namespace

TexturePtr decodePngFile(const std::string& path, std::string* error) {
  std::string bytes;
  if (!readRegularFile(path, kMaxPictureFileBytes, bytes, error)) return nullptr;
  return decodePng(bytes, error);
}

TexturePtr decodePng(const std::string& bytes, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    if (error) *error = image.message;
    return nullptr;
  }
  return finishRead(image, error);
}

bool readPngSize(const std::string& bytes, int* width, int* height, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    if (error) *error = image.message;
    return false;
  }
  bool fits = withinLimits(image);
  if (!fits && error) *error = tooLarge(image.width, image.height);
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  png_image_free(&image);
  return fits && image.width > 0 && image.height > 0;
}

void Texture::arrive() {
  DecodedPixels got = pending.get();  // leaves `pending` empty
  if (!got.error.empty()) {
    warnOnce("picture:" + name, "broken picture " + quote(name) + ": " + got.error);
    failed = true;
    pixels.clear();
    deviceImage.reset();
    return;
  }
  pixels = std::move(got.pixels);
  opaque = got.opaque;
}

DecodePool::DecodePool(unsigned threads) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser build without threads: the pixels are decoded on the main
  // thread when the picture is first drawn or read (see decode()).
  threads = 0;
#endif
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

std::future<DecodedPixels> DecodePool::decode(std::string bytes) {
  auto decodeBytes = [bytes = std::move(bytes)] {
    DecodedPixels out;
    std::string error;
    TexturePtr tex = decodePng(bytes, &error);
    if (tex) {
      out.pixels = std::move(tex->pixels);
      out.opaque = tex->opaque.value_or(false);
    } else out.error = error.empty() ? "could not be decoded" : error;
    return out;
  };
  // Without threads the job waits in its future and runs where the pixels
  // are first needed.
  if (threads_.empty()) return std::async(std::launch::deferred, std::move(decodeBytes));
  std::packaged_task<DecodedPixels()> job(std::move(decodeBytes));
  std::future<DecodedPixels> result = job.get_future();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void DecodePool::work() {
#if defined(__linux__)
  // Decoding fills the time the frames leave over: at idle priority a frame
  // thread that wakes takes the core at once, so on a single core a frame is
  // not stretched by the pictures of the next screen. A picture a frame needs
  // is waited for, and then the frame thread is asleep and the pool runs.
  sched_param idle{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
  for (;;) {
    std::packaged_task<DecodedPixels()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // closing, and every job done
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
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

TextureCache::TextureCache(Files& files, bool decodeAhead) : files_(files) {
  // Two threads: the pictures of one screen decode side by side, and on a
  // single core the frames still come first (the main thread never waits
  // for a picture it does not draw yet).
  if (decodeAhead) pool_ = std::make_unique<DecodePool>(2);
}

TextureCache::~TextureCache() {
  // Every picture still on its way arrives (or gives its warning) now; the
  // pool then closes with nothing left to do.
  collect(true);
  pool_.reset();
}

void TextureCache::collect(bool all) {
  for (auto it = arriving_.begin(); it != arriving_.end();) {
    TexturePtr t = it->lock();
    if (t && t->arriving() &&
        !all && t->pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    if (t && !t->ready() && t->failed) files_.noteDamaged(t->name);
    it = arriving_.erase(it);
  }
}

TexturePtr TextureCache::get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = cache_.find(name);
  if (it != cache_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return it->second.texture;
  }
  TexturePtr tex;
  std::vector<Files::Found> paths = files_.picturePaths(name, density_);
  if (paths.empty()) warnOnce("picture:" + name, "missing picture " + quote(name));
  // A file in the override folder that fails in any way (too large, a
  // broken header, broken data) gives way to the pack's. The file and its
  // header are read here, so the picture's size is known at once. Only the
  // last candidate's pixels go to the pool: nothing is left to fall back to
  // when they fail (the picture then keeps its size and draws nothing, with
  // one warning when they arrive). An override is decoded here, whole, so
  // that its failure still finds the pack's file.
  std::string broken;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i].path;
    std::string error, bytes;
    int w = 0, h = 0;
    if (!readRegularFile(path, kMaxPictureFileBytes, bytes, &error) || !readPngSize(bytes, &w, &h, &error)) {
      if (broken.empty()) broken = "broken picture " + quote(path) + ": " + error;
      continue;
    }
    if (pool_ && i + 1 == paths.size()) {
      tex = std::make_shared<Texture>();
      tex->width = w;
      tex->height = h;
      tex->setDensity(float(paths[i].density));
      tex->pending = pool_->decode(std::move(bytes));
      arriving_.push_back(tex);
      break;
    }
    tex = decodePng(bytes, &error);
    if (tex) tex->setDensity(float(paths[i].density));
    if (tex) break;
    if (broken.empty()) broken = "broken picture " + quote(path) + ": " + error;
  }
  if (!broken.empty())
    warnOnce("picture:" + name, broken + (tex ? "; using the one in the next resource folder" : ""));
  if (!tex) files_.noteDamaged(name);
  if (tex) tex->name = name;
  recent_.push_front(name);
  size_t bytes = tex ? size_t(tex->width) * tex->height * sizeof(uint32_t) : 0;
  cache_[name] = Entry{tex, recent_.begin(), bytes};
  bytes_ += bytes;
  trim();
  return tex;
}

void TextureCache::setDensity(int density) {
  density = std::clamp(density, 1, 4);
  if (density == density_) return;
  density_ = density;
  clear();
}

void TextureCache::trim() {
  for (auto use = recent_.end(); bytes_ > budget_ && use != recent_.begin();) {
    --use;
    auto it = cache_.find(*use);
    // Held by nothing but us; a missing picture costs nothing and keeps its
    // one warning.
    if (!it->second.texture || it->second.texture.use_count() > 1) continue;
    bytes_ -= it->second.bytes;
    cache_.erase(it);
    use = recent_.erase(use);
  }
}

}  // namespace eng
