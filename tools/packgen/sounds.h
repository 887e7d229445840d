// The sound table: every MP3 of the pack, spoken (espeak-ng) or synthesised,
// encoded by lame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace pg {

struct Sound {
  std::string name;
  std::string say;                 // spoken words; empty for a synthesised sound
  std::function<Samples()> synth;  // the synthesised sound
  std::vector<std::string> voice = {};  // another language's voice (espeak-ng's arguments); empty: English
  bool markup = false;                  // `say` is SSML (letters spelled by name)
};

std::vector<Sound> all_sounds();
std::vector<Sound> matching_sounds();  // memory cards and letter pairs
std::vector<Sound> car_sounds();  // the car run
struct Language;
// The spoken sounds of another language, named into its folder ("fr/...").
std::vector<Sound> language_sounds(const Language& l);

// Makes dir/name; temporary files go to tmp_dir.
bool make_sound(const Sound& s, const std::string& dir, const std::string& tmp_dir);

}  // namespace pg
