#pragma once
// The command line of the program: what the player or tester asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace host {

// The largest frame on a side: a frame buffer of 8192 x 8192 is 256 MB.
constexpr int kMaxFrameSide = 8192;
// Switch access: off, or the seconds between steps, at most kMaxSwitchStep.
constexpr double kSwitchOff = -1;
constexpr double kMinSwitchStep = 0.5;
constexpr double kMaxSwitchStep = 60;
// The steps --switch and the kept setting may hold: 0 (two switches) or
// kMinSwitchStep to kMaxSwitchStep seconds; never a negative number, "-0"
// among them.
bool isSwitchStep(double seconds);

struct Options {
  eng::Size frame{1024, 768};
  bool frameGiven = false;  // --fullscreen without --frame uses the screen's size
  bool headless = false;
  bool fullscreen = false;
  bool mute = false;
  bool help = false;
  bool version = false;
  std::string script;
  std::string trace;
  std::string tour;
  std::string resources;
  std::string data;
  std::string lang;  // a language code; "" for the kept choice or the environment's
  std::optional<uint32_t> seed;  // none: from the system
  std::optional<long> frames;  // stop after this many frames
  std::optional<double> monkey;  // seconds of random play (headless)
  std::optional<int> entry;  // --entry: the monkey plays this hub entry alone
  // --switch: seconds between the highlight's steps (0: two switches, one
  // steps and one selects), or kSwitchOff; kept in the settings for next time.
  std::optional<double> switchStep;
  // --instructions: the spoken instructions on or off; kept in the settings.
  std::optional<bool> instructions;
  // --density: pixels per design unit headless (1 or 2); none: 1 headless,
  // the window's own scale in a window.
  std::optional<int> density;
};

// Parses argv (without the program name). On a bad argument returns nullopt
// and puts a one-line reason into `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The command line's documentation, the one source of --help and of the
// manual page. An entry with a term is a definition (an option, an exit
// code); one without is a paragraph; a verbatim one keeps its lines as
// written. Texts are unwrapped: each reader fills them to its own width.
struct DocEntry {
  const char* term = nullptr;
  const char* text = "";
  bool verbatim = false;
};
struct DocSection {
  const char* title;
  std::vector<DocEntry> entries;
};
// The sections in order: the description, the options, then the rest.
const std::vector<DocSection>& commandLineDoc();
// The --help text.
std::string usage();
// The --version line.
std::string versionLine();

}  // namespace host
