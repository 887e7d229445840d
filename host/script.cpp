/*
 * Turns one line of script text into a Command, or into a message saying what was expected. The
 * first word picks a row of kShapes, and that row's numbers field decides how parseLine reads the
 * rest: as a file name, a key, or a fixed count of numbers. Nothing is carried over from one line
 * to the next.
 */
#include "host/script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/log.h"
#include "engine/core/input.h"

namespace host {
namespace {

struct Shape {
  const char* name;
  Command::Kind kind;
  int numbers;        // how many numbers follow (-1: a file name, -2: a key, -3: a key name)
  const char* usage;  // shown when the line does not fit
};

// The limits in the usage texts are written out by hand, so they must change together with
// kMaxSeconds and kMaxCoordinate. The row order is also the order in which an unknown command's
// message lists the names.
constexpr Shape kShapes[] = {
    {"wait", Command::Kind::Wait, 1, "wait S (seconds, 0 to 3600)"},
    {"down", Command::Kind::Down, 2, "down X Y (design units, -100000 to 100000)"},
    {"move", Command::Kind::Move, 2, "move X Y (design units, -100000 to 100000)"},
    {"up", Command::Kind::Up, 2, "up X Y (design units, -100000 to 100000)"},
    {"tap", Command::Kind::Tap, 2, "tap X Y (design units, -100000 to 100000)"},
    {"drag", Command::Kind::Drag, 5, "drag X1 Y1 X2 Y2 S (design units, -100000 to 100000; seconds, 0 to 3600)"},
    {"key", Command::Kind::Key, -2,
     "key NAME (back, left, right, up, down, tab, backtab, enter, space, digit1 .. digit9) or key N (a whole number)"},
    {"hold", Command::Kind::Hold, -3, "hold NAME (left, right, up, down, tab, backtab, enter, space, digit1 .. digit9)"},
    {"release", Command::Kind::Release, -3,
     "release NAME (left, right, up, down, tab, backtab, enter, space, digit1 .. digit9)"},
    {"background", Command::Kind::Background, 0, "background (nothing after it)"},
    {"foreground", Command::Kind::Foreground, 0, "foreground (nothing after it)"},
    {"banner", Command::Kind::Banner, 1, "banner H (-100000 to 100000)"},
    {"shot", Command::Kind::Shot, -1, "shot FILE"},
    {"dump", Command::Kind::Dump, -1, "dump FILE"},
    {"quit", Command::Kind::Quit, 0, "quit (nothing after it)"},
};

// A plain decimal number ("12", "-0.5", "1e3"): no hex, no "inf" or "nan".
bool toNumber(const std::string& s, double& out) {
  if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // "1.2.3" passes the character test but strtod stops after "1.2", so the end check refuses it;
  // "1e999" is read whole but overflows to infinity.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

// Returns -1 for an unknown name. "back" is left out on purpose of this table: parseLine takes it
// for key alone, so hold and release refuse it.
int keyNamed(const std::string& name) {
  struct Named { const char* name; int code; };
  static constexpr Named kNames[] = {
      {"left", eng::kKeyLeft}, {"right", eng::kKeyRight}, {"up", eng::kKeyUp},       {"down", eng::kKeyDown},
      {"tab", eng::kKeyTab},   {"backtab", eng::kKeyBackTab}, {"enter", eng::kKeyEnter}, {"space", eng::kKeySpace},
  };
  for (const Named& n : kNames)
    if (name == n.name) return n.code;
  if (name.size() == 6 && name.starts_with("digit") && name[5] >= '1' && name[5] <= '9')
    return eng::keyDigit(name[5] - '0');
  return -1;
}

ParsedLine parseLine(const std::string& raw) {
  std::string line = raw;
  // The cut comes before anything else is read, so a file name cannot hold a '#': "shot a#b.png"
  // names the file "a".
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  line = trim(line);
  if (line.empty()) return {};

  std::istringstream in(line);
  std::string word;
  in >> word;
  const Shape* shape = nullptr;
  for (auto& s : kShapes)
    if (word == s.name) shape = &s;
  if (!shape) {
    std::string names;
    for (auto& s : kShapes) names += std::string(names.empty() ? "" : ", ") + s.name;
    return {std::nullopt, "expected a command (" + names + "), got " + eng::quote(word)};
  }

  Command c;
  c.kind = shape->kind;
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);
  // Quotes the line as trimmed and without its comment, not the raw text.
  auto bad = [&] {
    return ParsedLine{std::nullopt, std::string("expected \"") + shape->usage + "\", got " + eng::quote(line)};
  };

  if (shape->numbers == -1) {  // the file name is the rest of the line, spaces and all
    // A NUL would cut the name short of what the line says.
    if (rest.empty() || rest.find('\0') != std::string::npos) return bad();
    c.file = rest;
    return {c, ""};
  }
  std::istringstream args(rest);
  std::vector<std::string> words;
  for (std::string w; args >> w;) words.push_back(w);
  if (shape->numbers == -3) {
    if (words.size() != 1 || keyNamed(words[0]) < 0) return bad();
    c.code = keyNamed(words[0]);
    return {c, ""};
  }
  if (shape->numbers == -2) {
    if (words.size() != 1) return bad();
    if (words[0] == "back") {
      c.code = eng::kKeyBack;
      return {c, ""};
    }
    if (int code = keyNamed(words[0]); code >= 0) {
      c.code = code;
      // Only a key given by name sets stroke; "back" and a numeric code leave it as it was.
      c.stroke = true;
      return {c, ""};
    }
    double v = 0;
    // The bound keeps the cast within int. "1e3" gives 1000, while "2.5" is refused because it is
    // not its own floor.
    if (!toNumber(words[0], v) || v != std::floor(v) || std::fabs(v) > 1e9) return bad();
    c.code = static_cast<int>(v);
    return {c, ""};
  }
  // For a command that takes no numbers, one extra word is enough to fail here.
  if (static_cast<int>(words.size()) != shape->numbers) return bad();
  // The last number of a wait or a drag is seconds; every other one is a
  // coordinate (or the banner's height).
  bool timed = c.kind == Command::Kind::Wait || c.kind == Command::Kind::Drag;
  for (size_t i = 0; i < words.size(); ++i) {
    double v = 0;
    if (!toNumber(words[i], v)) return bad();
    bool seconds = timed && i + 1 == words.size();
    // In "drag 0 0 -5 10 2" the -5 is a coordinate and passes, but the last word, at i = 4, is
    // seconds and may not be negative.
    if (seconds ? (v < 0 || v > kMaxSeconds) : std::fabs(v) > kMaxCoordinate) return bad();
    c.numbers.push_back(v);
  }
  return {c, ""};
}

}  // namespace host
