/*
 * Holds the command line in two halves: a parser that fills an Options value from the arguments,
 * and a table of documentation from which the help text is laid out. The parser goes left to
 * right, checks each value as it is read and gives up at the first bad one with a single message;
 * clashes between options are looked at once all are known. The table is built once, and a small
 * word filler breaks its texts into lines. No code links the two halves, so a new option has to be
 * added to both.
 */
#include "host/options.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "kit/language.h"
#include "playdesk_version.h"

namespace host {
namespace {

// True only when the whole text is one number that fits T. from_chars skips no spaces and takes no
// plus sign, fails on an empty text or an overflow, and takes a minus only for signed types. For
// "12x" it stops at the x, so the end test refuses it, though `out` already holds 12: use `out`
// only after true.
template <class T>
bool parseInt(const std::string& s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first x: "1024x768" gives 1024 and 768, while "10x20x30" fails because "20x30" is
// not a whole number. `out` is written only after both sides have passed, so a refused text leaves
// the caller's size as it was.
bool parseFrame(const std::string& s, eng::Size& out) {
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h)) return false;
  if (w <= 0 || h <= 0 || w > kMaxFrameSide || h > kMaxFrameSide) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

}  // namespace

// Zero is let in apart from the range because it is a setting of its own (two switches), so values
// between 0 and the minimum are still refused. The sign needs its own test, since -0.0 == 0 is
// true.
bool isSwitchStep(double seconds) {
  // "-0" is a negative number as written, refused like "-1".
  return std::isfinite(seconds) && !std::signbit(seconds) &&
         (seconds == 0 || (seconds >= kMinSwitchStep && seconds <= kMaxSwitchStep));
}

// Returns nullopt with `error` set at the first problem; on success `error` is left untouched. An
// option given twice keeps its last value. --help and --version only set a flag, so a bad option
// after them still fails the parse.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      // An empty value is refused as if it were missing, which lets the checks after the loop read
      // an empty field as "not given". Whatever else follows is taken as the value, even a text
      // that starts with dashes: "--script --mute" names a script called --mute.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " expects a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--frame") {
      if (!value(v)) return std::nullopt;
      if (!parseFrame(v, o.frame)) {
        error = "--frame expects WIDTHxHEIGHT in pixels (such as 1024x768), each from 1 to " +
                std::to_string(kMaxFrameSide) + ", got " + eng::quote(v);
        return std::nullopt;
      }
      // The default size can also be asked for by name, so the size alone cannot tell a given
      // frame from none.
      o.frameGiven = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--tour") {
      if (!value(o.tour)) return std::nullopt;
    } else if (a == "--resources") {
      if (!value(o.resources)) return std::nullopt;
    } else if (a == "--data") {
      if (!value(o.data)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
      if (!findLanguage(o.lang)) {
        std::string codes;
        for (const Language& l : languages()) codes += std::string(codes.empty() ? "" : ", ") + l.code;
        error = "--lang expects one of " + codes + ", got " + eng::quote(o.lang);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The type sets the range: 4294967296 overflows and -1 has a sign, so parseInt refuses both
      // without a test here.
      uint32_t seed = 0;
      if (!parseInt(v, seed)) {
        error = "--seed expects a whole number from 0 to 4294967295, got " + eng::quote(v);
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      long n = 0;
      if (!parseInt(v, n) || n < 0) {
        error = "--frames expects a whole number of frames, got " + eng::quote(v);
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--monkey") {
      if (!value(v)) return std::nullopt;
      double seconds = 0;
      // The limit is 86400 s: exactly a day passes, anything above it is refused.
      if (!eng::readDecimal(v, seconds) || seconds <= 0 || seconds > 24 * 3600) {
        error = "--monkey expects seconds of play, more than 0 and at most a day, got " + eng::quote(v);
        return std::nullopt;
      }
      o.monkey = seconds;
    } else if (a == "--entry") {
      if (!value(v)) return std::nullopt;
      long n = 0;
      // The upper end has to agree with kEntries in host/monkey.cpp, which is written separately.
      if (!parseInt(v, n) || n < 1 || n > 19) {
        error = "--entry expects a hub entry from 1 to 19, got " + eng::quote(v);
        return std::nullopt;
      }
      o.entry = static_cast<int>(n);
    } else if (a == "--density") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      if (!parseInt(v, n) || (n != 1 && n != 2)) {
        error = "--density expects 1 or 2, got " + eng::quote(v);
        return std::nullopt;
      }
      o.density = n;
    } else if (a == "--instructions") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--instructions expects on or off, got " + eng::quote(v);
        return std::nullopt;
      }
      o.instructions = v == "on";
    } else if (a == "--switch") {
      if (!value(v)) return std::nullopt;
      double seconds = 0;
      // Tested before the number is read, as "off" is not one. It needs a value of its own because
      // 0 already stands for two switches.
      if (v == "off") {
        o.switchStep = kSwitchOff;
      } else if (!eng::readDecimal(v, seconds) || !isSwitchStep(seconds)) {
        error = "--switch expects the seconds between steps (0.5 to 60, or 0 for two switches) or \"off\", got " +
                eng::quote(v);
        return std::nullopt;
      } else {
        o.switchStep = seconds;
      }
    } else {
      error = "unknown option " + eng::quote(a) + " (see --help)";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the result does not depend on the order in which the options were
  // given.
  if (!o.script.empty() && !o.tour.empty()) {
    error = "--script and --tour cannot be combined";
    return std::nullopt;
  }
  if (o.monkey && (!o.script.empty() || !o.tour.empty())) {
    error = "--monkey cannot be combined with --script or --tour";
    return std::nullopt;
  }
  return o;
}

namespace {
// The codes of every language the game has, as the help and the manual
// page list them: "en, fr, ... or hi".
std::string languageCodes() {
  std::string codes;
  const std::vector<Language>& all = languages();
  // The first code gets no separator and the last gets " or ": three codes read "en, fr or hi",
  // and a single one stands alone.
  for (size_t i = 0; i < all.size(); ++i)
    codes += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i].code);
  return codes;
}
}  // namespace

// Built on the first call and shared by reference afterwards. Entries hold plain pointers, two of
// them into the static strings below, so those strings must be initialised before the table and
// never changed.
const std::vector<DocSection>& commandLineDoc() {
  // The texts that name the languages, kept alive beside the doc.
  static const std::string langText =
      "play in " + languageCodes() +
      " for this run, without keeping it; default: the one chosen on the title screen, else the "
      "environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English";
  static const std::string environmentText = "the language to play in, until one is chosen on the title screen "
                                             "(English when none is one of " + languageCodes() + ")";
  // An entry with a term is a list item, one with nullptr a paragraph, and a final true keeps the
  // text's own line breaks. Don't combine a term with that flag: usage() would drop the term and
  // manualPage() the layout. Newlines belong only in verbatim texts, since fill() breaks at spaces
  // alone and would count a newline as part of a word.
  static const std::vector<DocSection> doc = {
      {"Description",
       {{nullptr,
         "Playdesk is a learning game for young children dressed as a toy computer: a title screen, a hub "
         "of twenty thumbnails and the activities behind them. There are picture-and-name lessons "
         "(letters, numbers, shapes, colours, vehicles, fruits, animals, body parts), shadow matching, "
         "memory cards and letter pairs, a colouring book, a piano, a xylophone and a drum kit, a "
         "jigsaw, a road puzzle, counting games and three endless games without score or end."},
        {nullptr,
         "It is played with the mouse or a touch screen, or with the keyboard, a game controller or "
         "switches. It plays in a window; tests and tours run it headless."}}},
      {"Options",
       {{"--frame WxH",
         "frame size at launch in pixels (default 1024x768, at most 8192 on a side); it decides "
         "orientation and the wide-screen layout"},
        {"--fullscreen",
         "start full screen (F11 toggles it); without --frame the screen's own size is the frame size"},
        {"--mute", "start with the sound switched off"},
        {"--instructions on|off",
         "whether every screen says what to do there, and a round's end is praised (default on). Kept in "
         "the settings for the next start, like the switch in the About box that More opens on the title"},
        {"--resources DIR", "look for pictures and sounds in DIR first"},
        {"--data DIR", "keep saved data in DIR (default: the user's data folder)"},
        {"--lang CODE", langText.c_str()},
        {"--seed N", "fix the random source (same N, same game)"},
        {"--headless", "no window and no sound device; fixed 1/60 s frames as fast as possible"},
        {"--density N",
         "compose the frame at N pixels per design unit (1 or 2) with the pictures drawn for it; "
         "screenshots and tours are then N times the design size. Default: 1 headless; in a window, "
         "the window's size over the design size"},
        {"--script FILE", "run the commands of FILE headless, then quit"},
        {"--trace FILE", "write what the game does as JSON Lines (also in a window)"},
        {"--tour DIR",
         "visit every screen headless and save a screenshot of each into DIR, with an index.html"},
        {"--frames N", "stop after N frames (smoke tests)"},
        {"--monkey S",
         "play randomly for S seconds of game time headless, starting from every hub entry in turn (with "
         "--seed N to repeat a run); fails when a screen's tree keeps growing"},
        {"--entry N",
         "with --monkey: play hub entry N alone (1 to 19), going back into it whenever it is left"},
        {"--switch S",
         "switch access: the highlight steps by itself every S seconds (0.5 to 60) and any key selects when "
         "let go; held down 1.5 s it is the back key instead; 0: two switches, Space steps and Enter "
         "selects (held 1.5 s: back); off: ends it. Kept in the settings for the next start"},
        {"--version", "print the version"},
        {"--help", "show this text"}}},
      {"Keys",
       {{nullptr,
         "In the window, Escape or Backspace is the back key and F11 toggles full screen. The arrows and "
         "Tab move the highlight, Enter or Space touches, 1 to 9 play an instrument; a game controller's "
         "d-pad or stick moves, A touches, B is back. After a resize or F11 the window keeps the launch "
         "frame's shape, with bars."}}},
      {"Scripts",
       {{nullptr, "A script has one command a line (# starts a comment):"},
        {nullptr,
         "wait S | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 S\n"
         "key back | key N | key NAME | hold NAME | release NAME\n"
         "background | foreground | banner H\n"
         "shot FILE | dump FILE | quit",
         true},
        {nullptr,
         "Coordinates are design units, origin bottom left, from -100000 to 100000; seconds (wait, the "
         "last number of drag) are from 0 to 3600. Numbers are plain decimals (no hex, inf or nan). Key "
         "names: left right up down tab backtab enter space digit1 .. digit9. A malformed line stops the "
         "run with exit status 2 and its line number."}}},
      {"Environment",
       {{"PLAYDESK_PRESENT",
         "surface or renderer: how the window is drawn (default: the graphics device when there is one, "
         "else the window's surface)"},
        {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG", environmentText.c_str()},
        {"XDG_DATA_HOME", "the settings go into its playdesk folder (default ~/.local/share/playdesk)"},
        {"XDG_PICTURES_DIR",
         "where shared and saved pictures go (else the one in ~/.config/user-dirs.dirs, else ~/Pictures), "
         "as Playdesk-YYYYMMDD-HHMMSS.png"}}},
      {"Files",
       {{"~/.local/share/playdesk/playdesk.store",
         "the settings; a second Playdesk started on the same data folder keeps its own in a temporary "
         "folder"},
        {"PREFIX/share/playdesk/pack",
         "the pictures, sounds and font, found from the folder of the program (/usr/share/playdesk/pack "
         "for /usr/games/playdesk)"}}},
      {"Exit status",
       {{"0", "the game ended, also by SIGINT or SIGTERM, which save the settings first"},
        {"1", "no window could be opened, the resource pack is missing, or a tour could not be written"},
        {"2", "a bad option or a malformed or unreadable script"},
        {"3", "the monkey found a screen whose tree kept growing"}}},
  };
  return doc;
}

namespace {

// Fills `text` into lines of at most `width` columns, the first starting
// after `lead` (already `indent` wide or wider), the rest indented.
std::string fill(const std::string& lead, const char* text, size_t indent, size_t width) {
  // With indent 21, the lead "  --mute " is 9 columns wide and gets 12 spaces, so the text starts
  // beside it. "  --instructions on|off " is 24 wide, so its text starts on a line of its own.
  // Columns are counted in bytes, which holds for ASCII text.
  std::string out = lead, word;
  size_t column = lead.size();
  bool first = true;
  if (column > indent) {  // a long term: the text starts on the next line
    // Drops the blank that ends the lead, so no line ends in a space. A lead wider than the indent
    // must therefore end in one, as the terms from usage() do.
    out.pop_back();
    out += '\n' + std::string(indent, ' ');
    column = indent;
  } else {
    out += std::string(indent - column, ' ');
    column = indent;
  }
  auto put = [&] {
    if (word.empty()) return;
    // The 1 is the space before the word: at column 70 of 78 a word of 7 still fits and one of 8
    // wraps. The first word never wraps, as it already stands at the indent, and a word wider than
    // the line is left whole.
    if (!first && column + 1 + word.size() > width) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
    } else if (!first) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    first = false;
    word.clear();
  };
  for (const char* c = text; *c; ++c) {
    if (*c == ' ') put();
    else word += *c;
  }
  // The last word has no space after it, so it is still waiting here.
  put();
  return out + '\n';
}

}  // namespace

std::string usage() {
  constexpr size_t kWidth = 78, kTermColumn = 2, kTextColumn = 21;
  std::string out = "Usage: playdesk [options]\n";
  for (const DocSection& section : commandLineDoc()) {
    out += '\n';
    // The description opens the help without a heading and at the left edge; other sections get a
    // heading and indented paragraphs. The test is on the title's text, so renaming that section
    // in the table changes the layout.
    bool titled = std::string(section.title) != "Description";
    if (titled) out += std::string(section.title) + ":\n";
    for (const DocEntry& e : section.entries) {
      // A blank line parts a paragraph from what precedes it, except at the top of a section. The
      // first entry is recognised by its address, so the loop must go by reference: a copy would
      // never match.
      if (!e.term && &e != &section.entries.front()) out += '\n';
      if (e.verbatim) {
        std::string text = e.text;
        // Each line is indented by four and never refilled. When no newline is left, `end` becomes
        // the size and `start` one more than that, which ends the loop; a text that ended in a
        // newline would print one more, empty line.
        for (size_t start = 0; start <= text.size();) {
          size_t end = text.find('\n', start);
          if (end == std::string::npos) end = text.size();
          out += "    " + text.substr(start, end - start) + '\n';
          start = end + 1;
        }
      } else if (e.term) {
        // The term's trailing blank keeps it apart from the text: a term of 18 characters makes a
        // lead of exactly 21 and still shares its line.
        out += fill(std::string(kTermColumn, ' ') + e.term + ' ', e.text, kTextColumn, kWidth);
      } else {
        size_t indent = titled ? kTermColumn : 0;
        out += fill(std::string(indent, ' '), e.text, indent, kWidth);
      }
    }
  }
  return out;
}

std::string versionLine() { return std::string("playdesk ") + PLAYDESK_VERSION + "\n"; }

}  // namespace host
