#pragma once
// Waiting on a picture for a part of the pack that is still arriving (the
// browser fetches the pack in parts): the picture dims under a ring that
// fills as the part comes in, the part is asked for ahead of the others,
// and once it is all in the ring goes and `then` runs. A child reads the
// ring without words. Where nothing arrives later, `then` runs at once.
#include <functional>
#include <string>

#include "engine/scene/sprite.h"

namespace kit {

// Whether every file of the part is in.
bool partIn(const std::string& part);
// Waits on `on` for `part`; a second wait on the same picture replaces the
// first. `then` runs from the picture's schedule, once.
void waitForPart(eng::Sprite* on, const std::string& part, std::function<void()> then);
// Ends a wait without running its `then` (nothing when none).
void stopWaiting(eng::Sprite* on);

}  // namespace kit
