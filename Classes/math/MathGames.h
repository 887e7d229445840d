#pragma once
// The math menu's six thumbnails: which game each opens and with which
// LevelNo (1 adds, 4 subtracts). The three games live in their own screen
// classes.
#include <memory>

#include "engine/scene/scene.h"

// LevelNo of thumbnail 1..6, or 0 for any other number.
int mathLevelNo(int thumb);
// A new scene of the game of thumbnail 1..6; null for any other number.
// Reads LevelNo in its set-up, so set it first.
std::shared_ptr<eng::Scene> createMathGame(int thumb);
