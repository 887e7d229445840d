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
};

std::vector<Sound> all_sounds();
std::vector<Sound> matching_sounds();  // memory cards and letter pairs
std::vector<Sound> car_sounds();  // the car run

// Makes dir/name; temporary files go to tmp_dir.
bool make_sound(const Sound& s, const std::string& dir, const std::string& tmp_dir);

}  // namespace pg
