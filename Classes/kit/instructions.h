#pragma once
// Spoken instructions: each screen says in one short sentence what a child
// can do there ("Say_KEY.mp3", in the language's voice), and praise follows
// the end of a round. A screen's set-up calls instruct() once; from then on:
//
// - it is said once on opening, kOpening seconds in (after the pop-in) and
//   when no other sound is playing, unless the child touches first; a new
//   round of the same screen (the scene made again) does not say it again;
// - the say-again button (a speaking mouth in the window's bottom-left
//   corner, the same place on every screen, in the focus order) says it again;
// - after kIdle seconds without a touch it is said once more (again only
//   after the next touch and another quiet spell);
// - a touch that starts a sound of its own cuts it off, so it never talks
//   over an item; the music is ducked while it plays.
//
// Each saying is traced as "say" (`file`, `why`: open, button, idle, praise).
// Off (the parents' setting) nothing is said and the button is not shown.
#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace kit {

inline constexpr double kOpening = 0.8;  // seconds after set-up
inline constexpr double kIdle = 10;      // seconds without a touch
inline constexpr float kMusicDuck = 0.3f;
inline constexpr int kPraises = 4;       // "Praise_1.mp3" .. "Praise_4.mp3"
inline constexpr const char* kSayButton = "Button_Say.png";
inline constexpr const char* kInstructionsKey = "instructions";  // the store's bool; absent: on

// The file a screen's instruction is in: "Say_KEY.mp3".
std::string instructionFile(const std::string& key);

// Gives `screen` its instruction `key` (the rules above).
void instruct(eng::Node* screen, const std::string& key);

// Says one praise phrase, never the one said last, once the sound
// `afterEffect` (the celebration's) has ended; 0: as soon as it is quiet.
// Not before `notBefore` seconds: a round that still reads something out
// (the math games' rows, whose words leave short gaps) gives the start of
// its last word, and the praise follows that word.
// Lives on `screen`: a round that replaces the scene sooner takes it along.
void praise(eng::Node* screen, unsigned afterEffect = 0, double notBefore = 0);

// Runs `next` (a round's next step) once the praise `screen` is saying or
// about to say has ended, so it praises the round it follows; at once when
// there is none (instructions off), and at most a few seconds late. It
// waits as `key` on the screen: unscheduling `key` cancels it.
void afterPraise(eng::Node* screen, const std::string& key, std::function<void()> next);

// The parents' setting, kept in the store (kInstructionsKey).
bool instructionsOn();
void setInstructionsOn(bool on);

}  // namespace kit
