#pragma once
// The audio engine: one music channel and any number of effects. The front
// keeps the state (ids, what plays, volumes) the same with or without a sound
// device; a backend only makes it audible.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

class Files;
class EventLog;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float v) = 0;
  virtual void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float v) = 0;
  // Makes the sound ready to start at once (decoded ahead of its first play).
  virtual void preloadEffect(const std::string& path) {}
};

// What a piece on the music channel is as loud as: the background music's
// own volume, or the effects' (a tune a child asked for, heard like a key).
enum class MusicLevel { Music, Effects };

class Audio {
 public:
  // A null backend means the silent one.
  Audio(std::unique_ptr<AudioBackend> backend, Files& files, EventLog& events);
  ~Audio();

  void playMusic(const std::string& file, bool loop = true, MusicLevel level = MusicLevel::Music);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(float v);
  float musicVolume() const { return musicVolume_; }
  // The volume the music channel plays at now: the music's, or the effects'
  // while a piece played at the effects' level is on, times the duck.
  float musicChannelVolume() const {
    return (level_ == MusicLevel::Effects ? effectsVolume_ : musicVolume_) * duck_;
  }
  // Holds the music channel down to `factor` (0..1) of its volume, under a
  // voice, without changing the volume a player set; 1 lets it up again.
  void duckMusic(float factor);
  float musicDuck() const { return duck_; }
  bool musicPlaying() const { return music_.playing && !music_.paused; }
  const std::string& musicFile() const { return music_.file; }

  // Returns an id that is never reused, also when muted or the file is missing.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  // Reads and decodes an effect now (a screen's set-up), so that its first
  // play starts as quickly as any later one. A missing file warns here.
  void preloadEffect(const std::string& file);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float v);
  float effectsVolume() const { return effectsVolume_; }
  bool effectPlaying(unsigned id) const;
  // The id the latest playEffect returned (0 before the first): ids only
  // grow, so a caller can tell whether any sound started since it looked.
  unsigned lastEffectId() const { return nextId_ - 1; }
  int effectsPlaying() const;

  // Retires sounds that have played to their end.
  void update(double now);
  // Whether a sound will end later (an effect, music that does not loop):
  // updates are owed until then.
  bool waitsForTime() const;
  // Length of a sound file in seconds (0 when it cannot be read).
  double duration(const std::string& path);

 private:
  struct Track {
    std::string file;
    double length = 0;  // seconds; 0: nothing audible
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double played = 0;  // seconds played so far
  };
  std::string resolve(const std::string& file);
  // Seconds of the file, 0 when it does not decode (cached, no warning).
  double measure(const std::string& path);
  void advance(Track& t, double dt);

  std::unique_ptr<AudioBackend> backend_;
  Files& files_;
  EventLog& events_;
  float musicVolume_ = 1, effectsVolume_ = 1, duck_ = 1;
  MusicLevel level_ = MusicLevel::Music;
  Track music_;
  std::map<unsigned, Track> effects_;
  unsigned nextId_ = 1;
  double now_ = 0;
  bool started_ = false;
  std::unordered_map<std::string, double> lengths_;
  std::unordered_map<std::string, std::string> refused_;  // why a file was not even opened
};

// A sound file larger than this is refused before it is opened.
inline constexpr size_t kMaxSoundFileBytes = size_t(64) << 20;

}  // namespace eng
