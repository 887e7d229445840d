#pragma once
// Showing the game's frame in the window, letterboxed to the launch frame's
// aspect ratio. Two ways: through SDL's renderer where it runs on a real
// graphics device, or straight into the window's own surface, scaled by
// pixman, where the renderer would only be a slow rasterizer on the CPU.
// Which one a window takes is chosen in present_choice.h.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "host/letterbox.h"

namespace host {

enum class PresentPath { Surface, Renderer };

// Hints both paths rely on; set before SDL_Init.
void setPresentHints();

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows `frame` (the engine's frame buffer) fitted into the window with the
  // aspect ratio of `launchFrame`; `frameNumber` tells a new picture from
  // the one already shown.
  virtual void present(const eng::Texture& frame, uint64_t frameNumber) = 0;
  // The window lost what it showed (uncovered, restored, resized, moved to
  // another display, the graphics device reset): the next present draws
  // the whole frame, changed or not.
  virtual void contentsLost() = 0;
  virtual PresentPath path() const = 0;
  // "surface", or "renderer" with the name of SDL's renderer.
  virtual std::string name() const = 0;
  // The drawing size of the window in pixels (it can differ from the window
  // size in points on a high-density screen).
  virtual void outputSize(int& w, int& h) const = 0;

  // One path, as asked, with no fallback (benchmarks and tests).
  static std::unique_ptr<Presenter> createPath(SDL_Window* window, eng::Size launchFrame, PresentPath path,
                                               bool vsync, std::string& error);
};

}  // namespace host
