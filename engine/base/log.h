#pragma once
// One clear warning line on stderr; warnOnce keeps quiet after the first
// warning for the same key (a missing picture is reported once, not per frame).
#include <string>

namespace eng {

void warn(const std::string& message);
void warnOnce(const std::string& key, const std::string& message);
// Counts every warning issued so far (tests check that a run stayed clean).
int warningCount();
// Forgets which keys warnOnce has seen, as if the program had just started.
void forgetWarnedKeys();

}  // namespace eng
