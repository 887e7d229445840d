// --help, the manual page and the parser read one description of the
// command line; these keep the three in step.
#include <gtest/gtest.h>

#include <sstream>

#include "host/manual.h"
#include "host/options.h"
#include "host_support.h"
#include "kit/language.h"
#include "playdesk_version.h"

namespace {

// Titles are compared as std::string, so by their text and not by pointer. A title that isn't
// found fails the test without stopping it and returns an empty static section: the reference
// stays valid, and the caller's loop has no entries to visit.
const host::DocSection& section(const char* title) {
  for (const host::DocSection& s : host::commandLineDoc())
    if (std::string(s.title) == title) return s;
  ADD_FAILURE() << "no section " << title;
  static host::DocSection none{"", {}};
  return none;
}

// A value of the kind the option's documentation names.
std::string sampleValue(const std::string& arg) {
  if (arg == "WxH") return "800x600";
  if (arg == "N" || arg == "S") return "2";
  if (arg == "CODE") return "en";
  if (auto bar = arg.find('|'); bar != std::string::npos) return arg.substr(0, bar);  // one of the choices
  return "x";
}

}  // namespace

TEST(Manual, EveryDocumentedOptionIsTheParsersAndAppearsInHelpAndManual) {
  const std::string help = host::usage(), page = host::manualPage();
  int documented = 0;
  for (const host::DocEntry& e : section("Options").entries) {
    ASSERT_TRUE(e.term);
    // A term is the option's name and, after a space, its argument: "--x N" gives the name "--x"
    // and the argument "N". Without a space, find returns npos and substr takes the whole term, so
    // name == term marks an option without a value.
    std::string term = e.term, name = term.substr(0, term.find(' '));
    SCOPED_TRACE(name);
    std::vector<std::string> args{name};
    if (name != term) args.push_back(sampleValue(term.substr(name.size() + 1)));
    std::string error;
    EXPECT_TRUE(host::parseOptions(args, error)) << error;
    EXPECT_NE(help.find("  " + term), std::string::npos);
    std::string roff = "\\-\\-" + name.substr(2);
    // The ternary completes the macro's name: .B for a bare option, .BI when an argument follows
    // in italics.
    EXPECT_NE(page.find("\n.TP\n.B" + std::string(name == term ? " " : "I ") + roff), std::string::npos);
    ++documented;
  }
  // Fails if the section is missing or empty, where the loop would check nothing.
  EXPECT_GE(documented, 14);
}

TEST(Manual, HelpFitsATerminalAndTheManualPageIsWellFormed) {
  std::istringstream help(host::usage());
  for (std::string line; std::getline(help, line);) {
    EXPECT_LE(line.size(), 78u) << line;
    EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing space: \"" << line << '"';
  }
  const std::string page = host::manualPage();
  // rfind with position 0 can match at the start alone, so this is a starts-with test.
  EXPECT_EQ(page.rfind(".\\\"", 0), 0u) << "a comment first";
  EXPECT_NE(page.find(".TH PLAYDESK 6 \"" PLAYDESK_RELEASE_DATE "\" \"Playdesk " PLAYDESK_VERSION "\""),
            std::string::npos);
  EXPECT_NE(page.find("\n.SH NAME\nplaydesk \\- " PLAYDESK_SUMMARY "\n"), std::string::npos)
      << "whatis reads the name line";
  for (const char* title : {"DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS"})
    EXPECT_NE(page.find(std::string("\n.SH ") + title + "\n"), std::string::npos) << title;
  // Text lines never start as a request would, and a dash starting a word
  // (an option, a negative number) is a minus.
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    // Lines that start with a dot are requests and are let off these checks.
    if (line.empty() || line[0] != '.') {
      EXPECT_TRUE(line.empty() || line[0] != '\'') << line;
      EXPECT_EQ(line.find(" --"), std::string::npos) << line;
      EXPECT_EQ(line.find(" -1"), std::string::npos) << line;
    }
  }
}

TEST(Manual, VersionIsTheProjects) {
  hosttest::Outcome v = hosttest::runProgram({"--version"});
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(v.out, "playdesk " PLAYDESK_VERSION "\n");
  EXPECT_TRUE(v.err.empty()) << v.err;
}

// The languages --lang takes are listed from the game's own table, so a new
// language shows in --help and the manual page without a second edit.
TEST(Manual, LangListsEveryLanguage) {
  std::string text;
  for (const host::DocEntry& e : section("Options").entries)
    if (e.term && std::string(e.term) == "--lang CODE") text = e.text;
  const size_t from = text.find("play in "), to = text.find(" for this run");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::string list = text.substr(from + 8, to - from - 8);
  std::vector<std::string> listed;
  for (size_t at = 0; at <= list.size();) {
    size_t end = std::min(list.find(", ", at), list.find(" or ", at));
    if (end == std::string::npos) end = list.size();
    listed.push_back(list.substr(at, end - at));
    at = end + (list.compare(end, 4, " or ") == 0 ? 4 : 2);
  }
  std::vector<std::string> codes;
  for (const Language& l : languages()) codes.push_back(l.code);
  EXPECT_EQ(listed, codes) << text;
  EXPECT_GE(codes.size(), 8u);
}
