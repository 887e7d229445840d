#pragma once
// Numbered resource names: each "%d" of the pattern, from the left, is
// replaced by the next number ("PUZZLE_%d_%d.png", 3, 12 -> "PUZZLE_3_12.png").
#include <initializer_list>
#include <string>

std::string numbered(const char* pattern, int n);
std::string numbered(const char* pattern, std::initializer_list<int> numbers);
