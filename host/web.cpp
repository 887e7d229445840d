/*
 * Passes frames, files and notices from the game to JavaScript functions that look up the page's
 * hooks at each call, so a hook may be set late or left out. Strings and pixels cross as addresses
 * in the module's memory and are read before the call returns. Outside the browser the same
 * functions exist with empty bodies, so callers need no conditional code.
 */
#include "host/web.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "host/dump.h"

// clang-format off
EM_JS(void, playdesk_download, (const char* name, const char* bytes, int size), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.download) hooks.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
// The hook is called detached from its table, so unlike the hooks called as methods it cannot
// reach the table through "this".
EM_JS(void, playdesk_hook, (const char* what), {
  var hooks = Module["playdesk"], f = hooks && hooks[UTF8ToString(what)];
  if (f) f();
});
EM_JS(void, playdesk_scene, (const char* name), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.scene) hooks.scene(UTF8ToString(name));
});
EM_JS(void, playdesk_language, (const char* code), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.language) hooks.language(UTF8ToString(code));
});
// Setting a canvas's size clears it, even to the same value, hence the comparison first. The view
// over the heap is made anew for each frame, because growing the memory would detach an old one.
EM_JS(void, playdesk_show, (const uint8_t* rgba, int width, int height), {
  var canvas = Module["canvas"];
  if (!canvas) return;
  if (canvas.width != width || canvas.height != height) { canvas.width = width; canvas.height = height; }
  var ctx = Module.playdeskContext || (Module.playdeskContext = canvas.getContext("2d"));
  ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height), 0, 0);
});
// Without the hook the answer is 1, not 0, so a page that fetches nothing in parts reports each
// part as fully arrived.
EM_JS(double, playdesk_arrived, (const char* part), {
  var hooks = Module["playdesk"];
  return hooks && hooks.arrived ? hooks.arrived(UTF8ToString(part)) : 1;
});
EM_JS(void, playdesk_want, (const char* part), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.want) hooks.want(UTF8ToString(part));
});
// clang-format on

namespace host::web {

void showFrame(const eng::Texture& frame) {
  if (!frame.ready()) return;
  // Kept between calls so that frames of one size reuse the allocation. The page reads width *
  // height * 4 bytes from it, so the frame must hold width * height pixels.
  static std::vector<uint32_t> rgba;
  rgba.resize(frame.pixels.size());
  // 0xAARRGGBB in memory is B, G, R, A; the canvas takes R, G, B, A, opaque.
  const uint32_t* in = frame.pixels.data();
  uint32_t* out = rgba.data();
  for (size_t i = 0, n = rgba.size(); i < n; ++i) {
    uint32_t p = in[i];
    // For example 0x80112233 becomes 0xff332211, which lies in memory as 11 22 33 ff: red and blue
    // change places, green stays, and the old alpha is dropped.
    out[i] = 0xff000000u | ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
  }
  playdesk_show(reinterpret_cast<const uint8_t*>(out), frame.width, frame.height);
}

void download(const std::string& name, const std::string& bytes) {
  // The size goes along because a picture's bytes may contain zeros; the name ends at its first
  // one.
  playdesk_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}
void dataChanged() { playdesk_hook("dataChanged"); }
void started() { playdesk_hook("started"); }
void leave() { playdesk_hook("leave"); }
void sceneChanged(const std::string& name) { playdesk_scene(name.c_str()); }

namespace {
class PageArrivals : public eng::Arrivals {
 public:
  float progress(const std::string& part) override {
    return static_cast<float>(playdesk_arrived(part.c_str()));
  }
  void want(const std::string& part) override { playdesk_want(part.c_str()); }
};
}  // namespace

void watchArrivals(eng::Files& files) { files.setArrivals(std::make_unique<PageArrivals>()); }
void languageChanged(const std::string& code) { playdesk_language(code.c_str()); }

}  // namespace host::web

// The running scene as the headless dump writes it, into a file of the
// page's memory, for the page's checks.
extern "C" EMSCRIPTEN_KEEPALIVE int playdesk_dump() {
  // Gives 0 both when no engine exists and when the dump could not be written.
  eng::Engine* e = eng::Engine::current();
  return e && host::writeDump(e->runningScene(), "/tmp/playdesk-dump.json") ? 1 : 0;
}

#else

namespace host::web {

void showFrame(const eng::Texture&) {}
void download(const std::string&, const std::string&) {}
void dataChanged() {}
void started() {}
void leave() {}
void sceneChanged(const std::string&) {}
void watchArrivals(eng::Files&) {}
void languageChanged(const std::string&) {}

}  // namespace host::web

#endif
