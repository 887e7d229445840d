#include "kit/snapshot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/render_target.h"

using namespace eng;

namespace kit {

Texture asSeen(const Texture& design, int width) {
  Texture out;
  out.width = std::max(width, 1);
  out.height = design.height;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0xffffffffu);
  if (design.width <= 0 || design.height <= 0 || design.pixels.empty()) return out;
  const float step = static_cast<float>(design.width) / out.width;
  for (int x = 0; x < out.width; ++x) {
    // Linear between the two nearest columns, so thin lines stay whole.
    float sx = std::clamp((x + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(design.width - 1));
    int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, design.width - 1);
    uint32_t f = static_cast<uint32_t>(std::lround((sx - x0) * 256));
    for (int y = 0; y < out.height; ++y) {
      uint32_t a = design.pixel(x0, y), b = design.pixel(x1, y), p = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t ca = a >> shift & 0xff, cb = b >> shift & 0xff;
        p |= ((ca * (256 - f) + cb * f) >> 8) << shift;
      }
      // Premultiplied: over white is colour + (255 - alpha) in each channel.
      uint32_t alpha = p >> 24, rest = 255 - alpha, seen = 0xff000000u;
      for (int shift = 0; shift < 24; shift += 8) seen |= std::min(255u, (p >> shift & 0xff) + rest) << shift;
      out.pixels[static_cast<size_t>(y) * out.width + x] = seen;
    }
  }
  return out;
}

void savePagePicture(Node* page, std::initializer_list<Node*> hidden) {
  Engine* e = Engine::current();
  if (!e || !page) return;
  Size win = e->winSize();
  Size frame = e->frameSize();
  auto target = RenderTarget::create(static_cast<int>(win.width), static_cast<int>(win.height));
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
