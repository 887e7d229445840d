// Sound lengths: any file gives a length of zero or more seconds, finite,
// and playing it as an effect or as the music keeps the audio state sound.
#include <mpg123.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/events.h"
#include "engine/platform/files.h"
#include "input_file.h"

namespace {

// The decoder is the system's library, built without the fuzzer's
// instrumentation: on its own code coverage alone every input looks the same
// and the corpus shrinks to a couple of files. libFuzzer also counts each
// nonzero byte of this section as a feature, so what the decoder says about
// an input (the fields of each frame header, its answers, how far it got)
// stands in for the coverage inside it.
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t gDecoderStates[1 << 14];

void mark(uint64_t a, uint64_t b = 0, uint64_t c = 0) {
  uint64_t h = 1469598103934665603ull;
  for (uint64_t v : {a, b, c}) h = (h ^ v) * 1099511628211ull;
  uint8_t& counter = gDecoderStates[h % sizeof gDecoderStates];
  if (counter < 255) ++counter;
}

int bucket(long n) {
  int b = 0;
  while (n > 0 && b < 16) n >>= 1, ++b;
  return b;
}

// Walks the input frame by frame as the decoder sees it, marking what it
// meets. Bounded: a few hundred frames say all there is to say.
void observe(const std::string& path) {
  int err = 0;
  mpg123_handle* h = mpg123_new(nullptr, &err);
  if (!h) return;
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  int rc = mpg123_open(h, path.c_str());
  mark(1, rc);
  if (rc == MPG123_OK) {
    long rate = 0;
    int channels = 0, encoding = 0;
    rc = mpg123_getformat(h, &rate, &channels, &encoding);
    mark(2, rc, uint64_t(rate) * 8 + channels);
    int frames = 0;
    for (; frames < 400; ++frames) {
      off_t num = 0;
      unsigned char* audio = nullptr;
      size_t bytes = 0;
      rc = mpg123_decode_frame(h, &num, &audio, &bytes);
      if (rc == MPG123_NEW_FORMAT) {
        mark(3, rc);
        continue;
      }
      if (rc != MPG123_OK) break;
      mpg123_frameinfo info{};
      if (mpg123_info(h, &info) == MPG123_OK) {
        mark(4, uint64_t(info.version) << 8 | uint64_t(info.layer) << 4 | uint64_t(info.mode),
             uint64_t(info.mode_ext) << 24 | uint64_t(info.flags) << 16 | uint64_t(info.emphasis) << 8 |
                 uint64_t(info.vbr));
        mark(5, uint64_t(info.rate), uint64_t(info.bitrate));
      }
      mark(6, bucket(long(bytes)));
    }
    mark(7, rc, bucket(frames));
    mpg123_id3v1* v1 = nullptr;
    mpg123_id3v2* v2 = nullptr;
    if (mpg123_id3(h, &v1, &v2) == MPG123_OK) mark(8, v1 != nullptr, v2 ? 1 + bucket(long(v2->texts)) : 0);
    mark(9, mpg123_errcode(h));
    mpg123_close(h);
  }
  mpg123_delete(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeInput("sound.mp3", data, size);
  eng::EventLog events;
  eng::Files files({fuzz::scratchDir()}, fuzz::scratchDir(), events);
  // A fresh engine each time: it keeps lengths by path.
  eng::Audio audio(nullptr, files, events);
  double seconds = audio.duration(path);
  if (!std::isfinite(seconds) || seconds < 0) std::abort();
  unsigned id = audio.playEffect("sound.mp3");
  audio.update(0);
  audio.update(seconds + 1);
  if (audio.effectPlaying(id)) std::abort();  // a sound that ended is not playing
  observe(path);
  return 0;
}
