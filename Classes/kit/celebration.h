#pragma once
// A game's celebration: the success sound, a burst of the celebration
// particles at a point of the screen, and the next round once, after a delay;
// at a round's end, a spoken praise after the sound.
// The burst leaves the scene by itself when its last particle has died.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/node.h"

namespace kit {

inline constexpr const char* kChime = "2_menu_toggle_click.mp3";
inline constexpr const char* kCelebration = "ToolCompleteParticle.plist";

// Adds one burst of `particles` to `screen` at `at` and z-order z.
eng::Node* burst(eng::Node* screen, eng::Vec2 at, int z = 100, const char* particles = kCelebration);

struct Celebration {
  const char* sound = kChime;   // null: no sound
  double nextAfter = -1;        // seconds; below 0: no next round
  std::function<void()> next{}; // the next round (scheduled once on the screen)
  bool praise = false;          // a round's end: a spoken praise follows the sound (kit/instructions)
};

// Plays the sound, adds a burst at each point, and schedules the next round.
void celebrate(eng::Node* screen, std::initializer_list<eng::Vec2> at, const Celebration& c, int z = 100);

}  // namespace kit
