#include "kit/snapshot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/stretch.h"
#include "engine/scene/render_target.h"

using namespace eng;

namespace kit {

Texture asSeen(const Texture& design, int width) {
  Texture out;
  out.width = std::max(width, 1);
  out.height = design.height;
  if (design.width <= 0 || design.height <= 0 || design.pixels.empty()) {
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0xffffffffu);
    return out;
  }
  // The same stretch as a saved frame, then laid over white: premultiplied,
  // so over white is colour + (255 - alpha) in each channel.
  out = stretched(design, out.width, out.height);
  for (uint32_t& p : out.pixels) {
    uint32_t rest = 255 - (p >> 24), seen = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) seen |= std::min(255u, (p >> shift & 0xff) + rest) << shift;
    p = seen;
  }
  return out;
}

void savePagePicture(Node* page, std::initializer_list<Node*> hidden) {
  Engine* e = Engine::current();
  if (!e || !page) return;
  Size win = e->winSize();
  Size frame = e->frameSize();
  // At the frame's pixels: the picture is as sharp as the screen showed it.
  auto target =
      RenderTarget::create(static_cast<int>(win.width), static_cast<int>(win.height), e->renderer().scale());
  target->setPosition(win.width / 2, win.height / 2);
  std::vector<std::pair<Node*, bool>> shown;
  for (Node* n : hidden)
    if (n) shown.push_back({n, n->visible()});
  target->begin();
  for (auto& [n, v] : shown) n->setVisible(false);
  target->drawNode(page);
  for (auto& [n, v] : shown) n->setVisible(v);
  target->end();
  e->renderer().flush();

  // The design area is stretched over the frame; the picture is stretched
  // the same way, so it shows what the frame shows.
  int width = target->pixelWidth();
  if (frame.width > 0 && frame.height > 0)
    width = static_cast<int>(std::lround(target->pixelHeight() * frame.width / frame.height));
  Texture seen = asSeen(*target->texture(), width);
  std::string bytes, error;
  if (!encodePng(seen, bytes, &error)) {
    warn(std::string("could not save \"") + kSavedPicture + "\": " + error);
    return;
  }
  e->files().writeFile(kSavedPicture, std::move(bytes));
}

}  // namespace kit
