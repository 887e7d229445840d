/*
 * Builds layers and scenes through one helper that anchors them at the centre and sizes them to
 * the window.
 */
#include "engine/scene/scene.h"

#include "engine/scene/services.h"

namespace eng {
namespace {
void fillWindow(Node& n) {
  n.setPlacedByCorner(true);
  n.setAnchor({0.5f, 0.5f});
  // Read once, at construction; without services the size is left as it was.
  if (SceneServices* e = SceneServices::current()) n.setContentSize(e->winSize());
}
}  // namespace

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }
Layer::Layer() { fillWindow(*this); }

std::shared_ptr<Scene> Scene::create(std::string name) {
  auto s = std::make_shared<Scene>();
  s->setName(std::move(name));
  return s;
}
Scene::Scene() { fillWindow(*this); }

}  // namespace eng
