#pragma once
// Script lines: one command a line, '#' starts a comment. Parsing is kept
// apart from running so that a bad line can be reported precisely.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Command {
  enum class Kind { Wait, Down, Move, Up, Tap, Drag, Key, Hold, Release, Background, Foreground, Banner, Shot, Dump, Quit };
  Kind kind = Kind::Quit;
  std::vector<double> numbers;  // coordinates, seconds, the banner size
  int code = 0;                 // key code
  bool stroke = false;          // a named key: pressed and released (else released only)
  std::string file;             // shot and dump
};

struct ParsedLine {
  std::optional<Command> command;  // empty for blank and comment lines
  std::string error;               // set when the line is malformed: what was expected
};

// Bounds on what a line may ask for: a finger lands within kMaxCoordinate
// design units of the origin, a wait or a drag lasts at most kMaxSeconds.
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxSeconds = 3600;

ParsedLine parseLine(const std::string& line);

// The key code of a key name ("left", "enter", "digit3" ...), or -1.
int keyNamed(const std::string& name);

}  // namespace host
