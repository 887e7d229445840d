#include "host/present_choice.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "engine/base/log.h"
#include "host/sdl_ptr.h"

namespace host {
namespace {

std::string lower(const char* s) {
  std::string out = s ? s : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Whether SDL's accelerated renderer runs on a graphics device. An OpenGL
// renderer can be a rasterizer on the CPU (no GPU, a virtual display); its
// device name tells. Tried on a hidden window of its own, since a window
// that had a renderer must not present through its surface. It loads a GL
// driver, which costs tens of milliseconds and megabytes that stay: only
// run where a graphics device was found.
bool realRendererAvailable() {
  SdlPtr<SDL_Window> probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
  if (!probe) return false;
  SdlPtr<SDL_Renderer> r(SDL_CreateRenderer(probe.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!r) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r.get(), &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
  std::string name = lower(info.name);
  if (name == "software") return false;
  if (name.rfind("opengl", 0) == 0) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    std::string device = lower(reinterpret_cast<const char*>(getString(kGlRenderer)));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "lavapipe"})
      if (device.find(soft) != std::string::npos) return false;
  }
  return true;
}

}  // namespace

std::optional<PresentPath> presentPathAsked(const char* value, std::string& warning) {
  warning.clear();
  if (!value || !*value) return std::nullopt;
  std::string v = lower(value);
  if (v == "surface") return PresentPath::Surface;
  if (v == "renderer") return PresentPath::Renderer;
  warning = std::string("PLAYDESK_PRESENT is \"") + value + "\"; expected surface or renderer, choosing by itself";
  return std::nullopt;
}

std::optional<bool> gpuDeviceFound(const std::string& devDir) {
#if defined(__linux__)
  // A GL driver renders on a device through a render node (dri/renderD128,
  // ...); one vendor's own driver has nodes of its own (nvidia0, ...). Nodes
  // we may not open are no device to us: the driver could not use them
  // either. dri/card* alone is left out: a plain display (a virtual
  // machine's, a firmware frame buffer) has one and no GL on it.
  auto openable = [](const std::filesystem::path& dir, std::string_view prefix) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      std::string name = entry.path().filename().string();
      if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
          std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
          ::access(entry.path().c_str(), R_OK | W_OK) == 0)
        return true;
    }
    return false;
  };
  std::filesystem::path dev(devDir);
  return openable(dev / "dri", "renderD") || openable(dev, "nvidia");
#else
  (void)devDir;
  return std::nullopt;  // device nodes tell nothing here: ask the driver
#endif
}

PresentPath choosePresentPath(std::optional<PresentPath> asked, std::optional<bool> gpuDevice,
                              const std::function<bool()>& realRenderer) {
  if (asked) return *asked;
  if (gpuDevice == false) return PresentPath::Surface;
  return realRenderer() ? PresentPath::Renderer : PresentPath::Surface;
}

std::unique_ptr<Presenter> choosePresenter(SDL_Window* window, eng::Size launchFrame, std::string& error) {
  std::string warning;
  auto asked = presentPathAsked(std::getenv("PLAYDESK_PRESENT"), warning);
  if (!warning.empty()) eng::warn(warning);
  PresentPath first = choosePresentPath(asked, gpuDeviceFound("/dev"), realRendererAvailable);
  if (auto p = Presenter::createPath(window, launchFrame, first, true, error)) return p;
  PresentPath other = first == PresentPath::Surface ? PresentPath::Renderer : PresentPath::Surface;
  eng::warn(std::string("cannot present through the window's ") +
            (first == PresentPath::Surface ? "surface" : "renderer") + " (" + error + "); trying the " +
            (other == PresentPath::Surface ? "surface" : "renderer"));
  return Presenter::createPath(window, launchFrame, other, true, error);
}

}  // namespace host
