#include "engine/scene/services.h"

namespace eng {
namespace {
// The one engine instance, seen from the scene.
SceneServices* gCurrent = nullptr;
}  // namespace

SceneServices* SceneServices::current() { return gCurrent; }

void SceneServices::setCurrent(SceneServices* s) { gCurrent = s; }

}  // namespace eng
