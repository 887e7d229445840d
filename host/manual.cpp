#include "host/manual.h"

#include <cctype>

#include "host/options.h"
#include "playdesk_version.h"

namespace host {
namespace {

// Text for roff: backslashes spelled out, a dash that starts a word is a
// minus (options, negative numbers), and no line may start with a control
// character.
std::string escape(const std::string& text) {
  std::string out;
  char before = ' ';
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-' && (before == ' ' || before == '-' || before == '\n' || before == '(' || before == '|'))
      out += "\\-";
    else out += c;
    before = c;
  }
  std::string lines;
  size_t start = 0;
  while (start <= out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(start, end - start);
    if (!line.empty() && (line[0] == '.' || line[0] == '\'')) line = "\\&" + line;
    lines += line + '\n';
    start = end + 1;
  }
  return lines;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An option's name in bold and its value in italics; other terms in bold.
std::string term(const std::string& t) {
  size_t space = t.find(' ');
  if (t.rfind("--", 0) != 0 || space == std::string::npos) return ".B " + escape(t);
  std::string name = escape(t.substr(0, space));
  name.pop_back();  // its newline
  return ".BI " + name + " \" " + t.substr(space + 1) + "\"\n";
}

}  // namespace

std::string manualPage() {
  std::string out = ".\\\" Made by the build from the source of --help (host/options.cpp).\n";
  out += ".TH PLAYDESK 6 \"" PLAYDESK_RELEASE_DATE "\" \"Playdesk " PLAYDESK_VERSION "\" \"Games\"\n";
  out += ".nh\n.ad l\n";  // paths and options are never hyphenated
  out += ".SH NAME\nplaydesk \\- " + escape(PLAYDESK_SUMMARY);
  out += ".SH SYNOPSIS\n.B playdesk\n.RI [ options ]\n";
  for (const DocSection& section : commandLineDoc()) {
    out += ".SH " + upper(section.title) + '\n';
    bool first = true;
    for (const DocEntry& e : section.entries) {
      if (e.term) {
        out += ".TP\n" + term(e.term) + escape(e.text);
      } else if (e.verbatim) {
        out += ".PP\n.RS\n.nf\n" + escape(e.text) + ".fi\n.RE\n";
      } else {
        if (!first) out += ".PP\n";
        out += escape(e.text);
      }
      first = false;
    }
  }
  return out;
}

}  // namespace host
