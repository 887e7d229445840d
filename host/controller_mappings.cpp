/*
 * Checks the mappings file the environment names and, on refusal, hides it from whatever reads the
 * variable later.
 */
#include "host/controller_mappings.h"

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace host {

void refuseUnusableControllerMappings() {
  constexpr const char* kVariable = "SDL_GAMECONTROLLERCONFIG_FILE";
  const char* path = std::getenv(kVariable);
  if (!path || !*path) return;
  std::string error;
  if (eng::isReadableRegularFile(path, kMaxControllerMappingsBytes, &error)) return;
  // Warn before unsetting: path points into the environment, and unsetenv may invalidate it.
  eng::warn(std::string("ignoring the controller mappings ") + kVariable + "=" + eng::quote(path) + ": " + error);
  ::unsetenv(kVariable);
}

}  // namespace host
