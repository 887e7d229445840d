#pragma once
// Which way the window's frames are shown: PLAYDESK_PRESENT=surface or
// =renderer forces one (tests, benchmarks); otherwise the surface where no
// graphics device is found, and the renderer where it runs on a real one.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "host/present.h"

namespace host {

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

// Chooses the path (choosePresentPath, with PLAYDESK_PRESENT and /dev)
// and sets it up on `window`, which must not have a renderer yet; the other
// path when the first cannot be set up. Null, with the reason in `error`,
// when neither path works.
std::unique_ptr<Presenter> choosePresenter(SDL_Window* window, eng::Size launchFrame, std::string& error);

}  // namespace host
