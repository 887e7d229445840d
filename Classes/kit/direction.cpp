/*
 * Turns positions and signs by the running language's direction, asked afresh on each call.
 */
#include "kit/direction.h"

#include "engine/core/engine.h"
#include "kit/language.h"

namespace kit {

bool rightToLeft() { return currentLanguage().rightToLeft; }

float mirrored(float x) {
  eng::Engine* e = eng::Engine::current();
  // Without an engine the width is 0, so x becomes -x.
  return mirrored(x, e ? e->winSize().width : 0);
}

float mirrored(float x, float width) { return rightToLeft() ? width - x : x; }

float onwards() { return rightToLeft() ? -1.0f : 1.0f; }

}  // namespace kit
