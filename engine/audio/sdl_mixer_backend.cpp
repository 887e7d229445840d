#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/base/log.h"
#include "engine/base/quiet_stderr.h"
#include "engine/platform/files.h"

namespace eng {
namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
// The device buffer: 512 frames at 44.1 kHz is 11.6 ms from a touch to the
// speaker, half of what 1,024 gave, and still plays without gaps on one busy
// core; 256 frames left too little slack for a frame that runs long.
#if defined(__EMSCRIPTEN__)
// In the browser each buffer is a task on the page's one thread, handed over
// from the audio thread: at 512 frames the hand-over alone cost a still hub
// more than its frames. The page's device runs at 22,050 Hz, the pack's own
// rate (nothing to resample, half the samples of 44.1 kHz): 1,024 frames
// are 46 ms, a quarter of the hand-overs of 512 at 44.1 kHz.
constexpr int kMixerFrames = 1024;
#else
constexpr int kMixerFrames = 512;
#endif
// Decoded effects kept for later plays: a screen's set (the piano's eight
// notes are about 6 MB) several times over.
constexpr size_t kChunkBudget = size_t(32) << 20;

// The sound file as the mixer reads it, opened once and checked (a regular
// file of a sound's size): the mixer reads the very file that was checked,
// never a pipe put in its place. Null with error set otherwise.
SDL_RWops* openSound(const std::string& path, std::string& error) {
  int fd = openRegularFile(path, kMaxSoundFileBytes, &error);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    error = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
  if (!rw) {
    error = SDL_GetError();
    std::fclose(f);
  }
  return rw;
}

#if defined(__EMSCRIPTEN__)
// The page's device takes a task on the page's thread for every buffer,
// silent or not: the page suspends it while nothing is audible, and asks
// here whether anything is, and is told when something may start.
EM_JS(void, playdesk_sound_wanted, (), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.soundWanted) hooks.soundWanted();
});
#else
void playdesk_sound_wanted() {}
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
// Whether the mixer plays anything at a volume above nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int playdesk_audible() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
  if (Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_VolumeMusic(-1) > 0) return 1;
  for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch) && Mix_Volume(ch, -1) > 0) return 1;
  return 0;
}
#endif

SdlMixerBackend::SdlMixerBackend() {
  std::string error;
  {
    QuietStderr quiet;  // the libraries below print lines of their own without a device
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
    } else {
      Mix_Init(MIX_INIT_MP3);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kMixerFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (!error.empty()) {
    warn("no sound device (" + error + "); playing silently");
    return;
  }
  ready_ = true;
  // The mixer marks a paused channel with the tick count, and tick 0 reads
  // as "not paused": a pause in SDL's first millisecond would be lost.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!ready_) return;
  // Nothing may still play a chunk or the music when it is freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::mixVolume(float v) const {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop) {
  if (!ready_) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  std::string error;
  if (SDL_RWops* rw = openSound(path, error)) {
    QuietStderr quiet;  // the decoder's own remarks on an odd file
    music_ = Mix_LoadMUSType_RW(rw, path.ends_with(".mp3") ? MUS_MP3 : MUS_NONE, 1);
    if (!music_) error = Mix_GetError();
  } else {
    music_ = nullptr;
  }
  if (!music_) {
    warnOnce("mixer-music:" + path, "cannot play the music " + quote(path) + ": " + error);
    return;
  }
  Mix_VolumeMusic(mixVolume(musicVolume_));
  Mix_PlayMusic(music_, loop ? -1 : 1);
  playdesk_sound_wanted();
}

void SdlMixerBackend::stopMusic() {
  if (ready_) Mix_HaltMusic();
}

void SdlMixerBackend::pauseMusic() {
  if (ready_) Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic() {
  if (!ready_) return;
  Mix_ResumeMusic();
  playdesk_sound_wanted();
}

void SdlMixerBackend::setMusicVolume(float v) {
  musicVolume_ = v;
  if (!ready_) return;
  Mix_VolumeMusic(mixVolume(v));
  playdesk_sound_wanted();
}

Mix_Chunk* SdlMixerBackend::chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) {
    auto use = std::find(recentChunks_.begin(), recentChunks_.end(), path);
    if (use != recentChunks_.end()) recentChunks_.splice(recentChunks_.begin(), recentChunks_, use);
    return it->second;
  }
  Mix_Chunk* c = nullptr;
  std::string error;
  if (SDL_RWops* rw = openSound(path, error)) {
    QuietStderr quiet;  // the decoder's own remarks on an odd file
    c = Mix_LoadWAV_RW(rw, 1);
    if (!c) error = Mix_GetError();
  }
  if (!c) warn("cannot play the sound " + quote(path) + ": " + error);
  chunks_[path] = c;  // a broken file is not retried on every play
  if (c) {
    recentChunks_.push_front(path);
    chunkBytes_ += c->alen;
    trimChunks();
  }
  return c;
}

void SdlMixerBackend::trimChunks() {
  for (auto use = recentChunks_.end(); chunkBytes_ > kChunkBudget && use != recentChunks_.begin();) {
    --use;
    Mix_Chunk* c = chunks_[*use];
    bool sounding = false;
    for (size_t ch = 0; ch < channels_.size() && !sounding; ++ch)
      sounding = Mix_Playing(int(ch)) && Mix_GetChunk(int(ch)) == c;
    if (sounding || use == recentChunks_.begin()) continue;  // the newest is about to play
    chunkBytes_ -= c->alen;
    Mix_FreeChunk(c);
    chunks_.erase(*use);
    use = recentChunks_.erase(use);
  }
}

void SdlMixerBackend::preloadEffect(const std::string& path) {
  if (ready_) chunk(path);
}

void SdlMixerBackend::playEffect(unsigned id, const std::string& path, bool loop, float, float pan, float gain) {
  // SDL_mixer has no pitch control; the game plays everything at pitch 1.
  if (!ready_) return;
  Mix_Chunk* c = chunk(path);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 && static_cast<int>(channels_.size()) < kMaxChannels) {
    // Every channel is busy: overlapping effects are allowed, so grow.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
    ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  }
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return;
  channels_[static_cast<size_t>(ch)] = {id, gain};
  effects_[id] = ch;
  Mix_Volume(ch, mixVolume(gain * effectsVolume_));
  float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(ch, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
  playdesk_sound_wanted();
  // Forget ids whose channels went to later effects.
  for (auto it = effects_.begin(); it != effects_.end();)
    it = channels_[static_cast<size_t>(it->second)].id != it->first ? effects_.erase(it) : std::next(it);
}

int SdlMixerBackend::channelOf(unsigned id) const {
  auto it = effects_.find(id);
  if (it == effects_.end()) return -1;
  int ch = it->second;
  if (channels_[static_cast<size_t>(ch)].id != id || !Mix_Playing(ch)) return -1;
  return ch;
}

void SdlMixerBackend::stopEffect(unsigned id) {
  if (!ready_) return;
  if (int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
  effects_.erase(id);
}

void SdlMixerBackend::stopAllEffects() {
  if (!ready_) return;
  Mix_HaltChannel(-1);
  effects_.clear();
}

void SdlMixerBackend::pauseAllEffects() {
  if (ready_) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAllEffects() {
  if (!ready_) return;
  Mix_Resume(-1);
  playdesk_sound_wanted();
}

void SdlMixerBackend::setEffectsVolume(float v) {
  effectsVolume_ = v;
  if (!ready_) return;
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    Mix_Volume(static_cast<int>(ch), mixVolume(channels_[ch].gain * v));
  playdesk_sound_wanted();
}

bool SdlMixerBackend::effectSounding(unsigned id) const { return ready_ && channelOf(id) >= 0; }

bool SdlMixerBackend::effectPaused(unsigned id) const {
  int ch = ready_ ? channelOf(id) : -1;
  return ch >= 0 && Mix_Paused(ch);
}

int SdlMixerBackend::effectVolume(unsigned id) const {
  int ch = ready_ ? channelOf(id) : -1;
  return ch >= 0 ? Mix_Volume(ch, -1) : -1;
}

bool SdlMixerBackend::musicSounding() const { return ready_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

}  // namespace eng
