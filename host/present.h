#pragma once
// Showing the game's frame in the window, letterboxed to the launch frame's
// aspect ratio. Two ways: through SDL's renderer where it runs on a real
// graphics device, or straight into the window's own surface, scaled by
// pixman, where the renderer would only be a slow rasterizer on the CPU.
// PLAYDESK_PRESENT=surface or =renderer forces one (tests, benchmarks).
#include <SDL.h>

#include <cstdint>
#include <functional>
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

// The path asked for by PLAYDESK_PRESENT's value: nullopt for none or empty,
// and for anything else with a warning in `warning`.
std::optional<PresentPath> presentPathAsked(const char* value, std::string& warning);

// Whether the machine has a graphics device a GL driver could render on
// (device nodes under `devDir` that we may open); nullopt where the nodes
// tell nothing and only loading a driver can.
std::optional<bool> gpuDeviceFound(const std::string& devDir);

// The path to present through: the one asked for, else the surface where no
// graphics device was found, else the renderer if `realRenderer` (the costly
// check that loads a GL driver) finds it on a real device. The check runs
// only when the rest cannot decide.
PresentPath choosePresentPath(std::optional<PresentPath> asked, std::optional<bool> gpuDevice,
                              const std::function<bool()>& realRenderer);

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

  // Chooses the path (choosePresentPath, with PLAYDESK_PRESENT and /dev)
  // and sets it up on `window`, which must not have a renderer yet. Null,
  // with the reason in `error`, when neither path works.
  static std::unique_ptr<Presenter> create(SDL_Window* window, eng::Size launchFrame, std::string& error);
  // One path, as asked, with no fallback (benchmarks and tests).
  static std::unique_ptr<Presenter> createPath(SDL_Window* window, eng::Size launchFrame, PresentPath path,
                                               bool vsync, std::string& error);
};

}  // namespace host
