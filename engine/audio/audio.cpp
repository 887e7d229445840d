/*
 * Plays music and effects by name while keeping its own clock-driven record of what is on. A play
 * call turns the name into a path, gets its length from a cached mpg123 scan, stores a track,
 * emits an event, and reaches the backend only if the length is above zero. The backend is never
 * asked what has finished: update() adds elapsed time to the tracks and retires those that reach
 * their length, so it has to be called regularly.
 */
#include "engine/audio/audio.h"

#include <mpg123.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/events.h"
#include "engine/audio/silent_backend.h"
#include "engine/platform/files.h"

namespace eng {

// backend_ is never null after this, so the methods call it unchecked. files and events are held
// by reference and must outlive this object.
Audio::Audio(std::unique_ptr<AudioBackend> backend, Files& files, EventLog& events)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()), files_(files), events_(events) {}

Audio::~Audio() = default;

std::string Audio::resolve(const std::string& file) {
  std::vector<std::string> paths = files_.fullPaths(file);
  if (paths.empty()) {
    warnOnce("sound:" + file, "missing sound " + quote(file));
    files_.noteDamaged(file);
    return "";
  }
  // A sound in the override folder that does not decode gives way to the
  // pack's; when none decodes, the first one is reported as unreadable.
  for (size_t i = 0; i < paths.size(); ++i) {
    // With a broken override at index 0 and a good pack file at index 1, the warning names
    // paths[0] and paths[1] is returned.
    if (measure(paths[i]) <= 0) continue;
    if (i > 0) {
      auto why = refused_.find(paths[0]);
      warnOnce("sound:" + file, "unreadable sound " + quote(paths[0]) +
                                    (why == refused_.end() ? "" : ": " + why->second) +
                                    "; using the one in the next resource folder");
    }
    return paths[i];
  }
  files_.noteDamaged(file);
  // The path is returned though nothing decodes, so that the caller's duration() finds the cached
  // 0 and gives the warning.
  return paths.front();
}

// Failures are cached as 0 too, so a broken file is opened once and a later change on disk goes
// unnoticed. refused_ gets a reason only when opening fails, not when decoding does.
double Audio::measure(const std::string& path) {
  if (path.empty()) return 0;
  auto it = lengths_.find(path);
  if (it != lengths_.end()) return it->second;
  double seconds = 0;
  int err = 0;
  std::string refused;
  // The decoder reads the descriptor that was checked, not the name again.
  int fd = openRegularFile(path, kMaxSoundFileBytes, &refused);
  if (fd < 0) {
    refused_[path] = refused;
    return lengths_[path] = 0;
  }
  mpg123_handle* h = mpg123_new(nullptr, &err);
  if (h) {
    // The decoder's own complaints about a broken file stay off stderr; the
    // player gets our one line.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    long rate = 0;
    int channels = 0, enc = 0;
    if (mpg123_open_fd(h, fd) == MPG123_OK && mpg123_getformat(h, &rate, &channels, &enc) == MPG123_OK &&
        mpg123_scan(h) == MPG123_OK) {
      // The scan makes this length exact rather than an estimate. It counts samples per channel,
      // so stereo needs no halving: 441000 at 44100 Hz is 10 seconds. Errors come back negative
      // and leave 0.
      off_t samples = mpg123_length(h);
      if (samples > 0 && rate > 0) seconds = static_cast<double>(samples) / static_cast<double>(rate);
    }
    // mpg123 does not close a descriptor it was handed, hence the separate close below, which also
    // covers a failed mpg123_new.
    mpg123_close(h);
    mpg123_delete(h);
  }
  ::close(fd);
  lengths_[path] = seconds;
  return seconds;
}

double Audio::duration(const std::string& path) {
  double seconds = measure(path);
  if (!path.empty() && seconds <= 0) {
    auto why = refused_.find(path);
    warnOnce("sound-broken:" + path,
             "unreadable sound " + quote(path) + (why == refused_.end() ? "" : ": " + why->second));
  }
  return seconds;
}

void Audio::advance(Track& t, double dt) {
  if (!t.playing || t.paused) return;
  t.played += dt;
  // At length 2.0 and played 1.9, a dt of 0.2 gives 2.1 and ends the track. A track of length 0
  // that does not loop ends at the next update.
  if (!t.loop && t.played >= t.length) t.playing = false;
}

bool Audio::waitsForTime() const {
  return !effects_.empty() || (music_.playing && !music_.paused && !music_.loop);
}

void Audio::update(double now) {
  // The first call only sets the clock; otherwise a start at now = 100 would count as 100 seconds
  // played.
  double dt = started_ ? now - now_ : 0;
  started_ = true;
  now_ = now;
  advance(music_, dt);
  for (auto it = effects_.begin(); it != effects_.end();) {
    advance(it->second, dt);
    it = it->second.playing ? std::next(it) : effects_.erase(it);
  }
}

void Audio::playMusic(const std::string& file, bool loop, MusicLevel level) {
  std::string path = resolve(file);
  music_ = Track{file, duration(path), loop, true, false, 0};
  std::vector<std::pair<std::string, EventValue>> fields{{"file", file}, {"loop", loop}};
  if (level == MusicLevel::Effects) fields.push_back({"level", std::string("effects")});
  events_.emit("music", std::move(fields));
  // Sent before the piece starts, so that it does not begin at the previous level's volume.
  if (level != level_) {
    level_ = level;
    backend_->setMusicVolume(musicChannelVolume());
  }
  // A file that does not decode was reported once already; the device
  // would only add its own complaint.
  if (music_.length > 0) backend_->playMusic(path, loop);
}

// The track keeps its file name, so musicFile() still returns it after a stop.
void Audio::stopMusic() {
  music_.playing = false;
  events_.emit("music_stop");
  backend_->stopMusic();
}

void Audio::pauseMusic() {
  if (music_.playing) music_.paused = true;
  events_.emit("music_pause");
  backend_->pauseMusic();
}

void Audio::resumeMusic() {
  music_.paused = false;
  events_.emit("music_resume");
  backend_->resumeMusic();
}

// The event carries the player's clamped setting, the backend the channel volume with level and
// duck applied.
void Audio::setMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  events_.emit("music_volume", {{"v", static_cast<double>(musicVolume_)}});
  backend_->setMusicVolume(musicChannelVolume());
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  unsigned id = nextId_++;
  std::string path = resolve(file);
  Track t{file, duration(path), loop, true, false, 0};
  // A loop of length 0 stays listed until stopped; a one-shot of length 0 is never listed, though
  // it still gets an id and an event.
  if (t.length > 0 || loop) effects_[id] = t;
  events_.emit("effect", {{"file", file}, {"id", static_cast<double>(id)}});
  if (t.length > 0) backend_->playEffect(id, path, loop, pitch, pan, gain);
  return id;
}

void Audio::preloadEffect(const std::string& file) {
  std::string path = resolve(file);
  // A file that does not decode (or is refused for its size) never reaches
  // the device, which would read it whole.
  if (path.empty() || duration(path) <= 0) return;
  backend_->preloadEffect(path);
}

void Audio::stopEffect(unsigned id) {
  auto it = effects_.find(id);
  if (it == effects_.end()) return;  // finished already: nothing to stop
  effects_.erase(it);
  events_.emit("effect_stop", {{"id", static_cast<double>(id)}});
  backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
  effects_.clear();
  events_.emit("effects_stop_all");
  backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
  for (auto& [id, t] : effects_) t.paused = true;
  events_.emit("effects_pause_all");
  backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
  for (auto& [id, t] : effects_) t.paused = false;
  events_.emit("effects_resume_all");
  backend_->resumeAllEffects();
}

void Audio::setEffectsVolume(float v) {
  effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
  events_.emit("effects_volume", {{"v", static_cast<double>(effectsVolume_)}});
  backend_->setEffectsVolume(effectsVolume_);
  // Music at the effects' level follows this setting: effects at 0.5 under a duck of 0.4 give 0.2.
  if (level_ == MusicLevel::Effects) backend_->setMusicVolume(musicChannelVolume());
}

void Audio::duckMusic(float factor) {
  factor = std::clamp(factor, 0.0f, 1.0f);
  // Compared after clamping, so 1.5 on an unducked channel changes nothing and emits no event.
  if (factor == duck_) return;
  duck_ = factor;
  events_.emit("music_duck", {{"v", static_cast<double>(duck_)}});
  backend_->setMusicVolume(musicChannelVolume());
}

// Unlike musicPlaying(), this stays true while the effect is paused.
bool Audio::effectPlaying(unsigned id) const {
  auto it = effects_.find(id);
  return it != effects_.end() && it->second.playing;
}

int Audio::effectsPlaying() const { return static_cast<int>(effects_.size()); }

}  // namespace eng
