#include "host/app_instance.h"

#include <memory>

namespace host {
namespace {
std::unique_ptr<GameApplication> gApp;
}

GameApplication& initApplication() {
  gApp.reset();  // the old one goes before the new one exists
  gApp = std::make_unique<GameApplication>();
  return *gApp;
}

GameApplication* application() { return gApp.get(); }

void releaseApplication() { gApp.reset(); }

}  // namespace host
