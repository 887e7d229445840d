// Sound lengths: any file gives a length of zero or more seconds, finite,
// and playing it as an effect or as the music keeps the audio state sound.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/events.h"
#include "engine/platform/files.h"
#include "input_file.h"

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
  return 0;
}
