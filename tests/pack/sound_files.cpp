/*
 * Streams one MP3 through its own mpg123 handle, block by block, into a single sample vector.
 */
#include "sound_files.h"

#include <mpg123.h>

std::vector<short> decode(const std::filesystem::path& path, long* rate) {
  std::vector<short> out;
#if MPG123_API_VERSION < 46
  // Older mpg123 needs this before the first handle; a static initialiser runs just once.
  static const bool initialised = (mpg123_init(), true);
  (void)initialised;
#endif
  mpg123_handle* h = mpg123_new(nullptr, nullptr);
  if (!h) return out;
  if (mpg123_open(h, path.c_str()) == MPG123_OK) {
    unsigned char buf[16384];
    size_t done = 0;
    int r;
    do {
      r = mpg123_read(h, buf, sizeof buf, &done);
      const short* s = reinterpret_cast<const short*>(buf);
      // done counts bytes: a full 16384-byte block adds 8192 samples, and zero adds none.
      out.insert(out.end(), s, s + done / 2);
    } while (r == MPG123_OK || r == MPG123_NEW_FORMAT);
    if (r != MPG123_DONE) out.clear();
    long r_hz = 0;
    int channels = 0, encoding = 0;
    if (rate && mpg123_getformat(h, &r_hz, &channels, &encoding) == MPG123_OK) *rate = r_hz;
    mpg123_close(h);
  }
  mpg123_delete(h);
  return out;
}
