#pragma once
// The next and previous arrows of a two-page thumbnail screen (the hub and
// the colouring picker). A live arrow has opacity 255, a dimmed one 150; a
// tap on a live arrow at rest slides every thumbnail one page sideways.
#include <span>

#include "engine/scene/sprite.h"

namespace PageArrows {

bool live(const eng::Sprite* arrow);
// Tries the arrows at the layer point p; true when one of them slid the pages.
bool tap(eng::Vec2 p, eng::Sprite* next, eng::Sprite* previous, std::span<eng::Sprite* const> thumbs,
         float distance);

}  // namespace PageArrows
