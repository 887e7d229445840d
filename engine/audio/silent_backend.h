#pragma once
// The backend without a sound device (headless runs, tests, a machine with
// no audio): it hears every call and makes no sound. The front keeps all the
// state, so a silent game behaves exactly like an audible one.
#include "engine/audio/audio.h"

namespace eng {

class SilentBackend : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
  void playEffect(unsigned, const std::string&, bool, float, float, float) override {}
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setEffectsVolume(float) override {}
};

}  // namespace eng
