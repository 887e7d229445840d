#pragma once
// The sound device through SDL2_mixer: one music stream and a pool of effect
// channels. The audio front keeps the game's state (ids, volumes, what
// plays); this backend only makes it audible. Without a sound device it
// stays silent after one warning.
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace eng {

class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // False when no device could be opened (everything is then silent).
  bool ready() const { return ready_; }

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float v) override;
  void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float v) override;
  void preloadEffect(const std::string& path) override;

  // What the device is doing, for tests.
  bool effectSounding(unsigned id) const;
  bool effectPaused(unsigned id) const;
  int effectVolume(unsigned id) const;  // 0..128, -1 when not sounding
  bool musicSounding() const;

 private:
  Mix_Chunk* chunk(const std::string& path);
  // Frees the decoded sounds used least recently, past the budget; never one
  // that is sounding.
  void trimChunks();
  int channelOf(unsigned id) const;  // -1 when the effect no longer sounds
  int mixVolume(float v) const;

  bool ready_ = false;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::list<std::string> recentChunks_;  // most recently used first
  size_t chunkBytes_ = 0;
  // Channels are reused by later effects, so each remembers whose it is.
  struct Owner {
    unsigned id = 0;
    float gain = 1;
  };
  std::vector<Owner> channels_;
  std::map<unsigned, int> effects_;  // id -> channel it was started on
};

}  // namespace eng
