#pragma once
// The scenes the hub opens, by activity number (Currnat_Level), and the
// screens the settings panel's level button returns to.
#include <memory>

#include "engine/scene/scene.h"

// Null when the activity has no scene of its own (20, other apps) or is not
// in this build.
std::shared_ptr<eng::Scene> createActivityScene(int level);
// Where the settings panel's level button leads for a given activity.
std::shared_ptr<eng::Scene> createLevelMenuScene(int level);
