#include "host/web.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// clang-format off
EM_JS(void, playdesk_download, (const char* name, const char* bytes, int size), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.download) hooks.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, playdesk_hook, (const char* what), {
  var hooks = Module["playdesk"], f = hooks && hooks[UTF8ToString(what)];
  if (f) f();
});
EM_JS(void, playdesk_scene, (const char* name), {
  var hooks = Module["playdesk"];
  if (hooks && hooks.scene) hooks.scene(UTF8ToString(name));
});
EM_JS(int, playdesk_pack_complete, (), {
  var hooks = Module["playdesk"];
  return !hooks || !hooks.packComplete || hooks.packComplete() ? 1 : 0;
});
// clang-format on

namespace host::web {

void download(const std::string& name, const std::string& bytes) {
  playdesk_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}
void dataChanged() { playdesk_hook("dataChanged"); }
void started() { playdesk_hook("started"); }
void leave() { playdesk_hook("leave"); }
void heldTap() { playdesk_hook("heldTap"); }
void sceneChanged(const std::string& name) { playdesk_scene(name.c_str()); }
bool packComplete() { return playdesk_pack_complete() != 0; }

}  // namespace host::web

#else

namespace host::web {

void download(const std::string&, const std::string&) {}
void dataChanged() {}
void started() {}
void leave() {}
void heldTap() {}
void sceneChanged(const std::string&) {}
bool packComplete() { return true; }

}  // namespace host::web

#endif
