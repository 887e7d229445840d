#pragma once
// One clear warning line on stderr; warnOnce keeps quiet after the first
// warning for the same key (a missing picture is reported once, not per frame).
//
// Every warning that shows outside input (a path, a setting, a line of a
// script) shows it through quote(): a value can neither steer the terminal
// nor fill the screen.
#include <string>
#include <string_view>

namespace eng {

void warn(const std::string& message);
void warnOnce(const std::string& key, const std::string& message);
// Counts every warning issued so far (tests check that a run stayed clean).
int warningCount();
// Forgets which keys warnOnce has seen, as if the program had just started.
void forgetWarnedKeys();

// The most characters of one value a message shows.
constexpr size_t kMaxShownCharacters = 80;
// text as a message shows it: control characters (C0, DEL, C1) and bytes
// that are not UTF-8 as \xNN; past kMaxShownCharacters its start and its end
// around "...", and its length after it: "/home/ann/.../Button_Play.png"
// (212 characters). The end stays because that is where a file's name is.
std::string shown(std::string_view text);
// The same in double quotes, the length (when cut) after the closing one.
std::string quote(std::string_view text);

}  // namespace eng
