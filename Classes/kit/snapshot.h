#pragma once
// The picture of a page that share and save hand to the host: the page as
// the player sees it, on white (no see-through parts), at the frame's
// proportions (so a wide frame gives a wide picture, nothing squeezed), at
// the frame's composition scale: the design height times the scale high.
#include <initializer_list>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace kit {

inline constexpr const char* kSavedPicture = "Image_Save.png";

// Draws `page` with its subtree, leaving out `hidden`, and writes it as
// kSavedPicture into the writable directory now.
void savePagePicture(eng::Node* page, std::initializer_list<eng::Node*> hidden = {});

// `design` (the design area's pixels) stretched to `width` x its height,
// laid over white.
eng::Texture asSeen(const eng::Texture& design, int width);

}  // namespace kit
