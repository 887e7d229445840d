#pragma once
// The next and previous arrows of a two-page screen (the hub, the colouring
// picker, the letters lesson). A live arrow has opacity 255, a dimmed one
// 150; a tap on a live arrow at rest slides every page item one page
// sideways. Next points onwards in reading order: to the right, or in a
// right-to-left language to the left, where the next page waits.
#include <span>
#include <string>

#include "engine/scene/sprite.h"

namespace PageArrows {

// The arrows' pictures: next points onwards, previous back.
std::string nextPicture();
std::string previousPicture();

bool live(const eng::Sprite* arrow);
// Tries the arrows at the layer point p; true when one of them slid the pages.
// `distance` is how far the pages lie apart, onwards.
bool tap(eng::Vec2 p, eng::Sprite* next, eng::Sprite* previous, std::span<eng::Sprite* const> thumbs,
         float distance);

}  // namespace PageArrows
