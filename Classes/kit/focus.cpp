/*
 * Wraps a screen's fill callback into a plan that builds its item list afresh at each request, and
 * declares it to the current engine's focus.
 */
#include "kit/focus.h"

#include "engine/core/engine.h"

namespace kit {

void focus(eng::Node* screen, FillFocus fill, std::function<eng::Node*(int code)> keyed, bool modal) {
  eng::Engine* e = eng::Engine::current();
  if (!e || !screen) return;
  eng::FocusPlan plan;
  plan.items = [fill = std::move(fill)] {
    Focusables f;
    fill(f);
    return std::move(f.items);
  };
  plan.keyed = std::move(keyed);
  plan.modal = modal;
  e->focus().declare(screen, std::move(plan));
}

}  // namespace kit
