// The sound table: every MP3 of the pack, spoken (sounds_voice.h) or
// synthesised, encoded by lame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sounds_voice.h"
#include "synth.h"

namespace pg {

struct Sound {
  std::string name;
  std::string say;                 // spoken words; empty for a synthesised sound
  std::function<Samples()> synth;  // the synthesised sound
  const Voice* voice = &kEnglish;  // who says the words
};

std::vector<Sound> all_sounds();
std::vector<Sound> matching_sounds();  // memory cards and letter pairs
std::vector<Sound> car_sounds();  // the car run

// Makes dir/name; temporary files go to tmp_dir.
bool make_sound(const Sound& s, const std::string& dir, const std::string& tmp_dir);

// Encodes a WAV file as the pack's MP3: small, mono, the same bytes every run.
bool encode_mp3(const std::string& wav, const std::string& mp3);

}  // namespace pg
