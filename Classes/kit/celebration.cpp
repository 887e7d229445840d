/*
 * Starts a celebration's sound, praise and bursts at once, and leaves the next round to a one-time
 * schedule on the screen.
 */
#include "kit/celebration.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/scene/particle_system.h"
#include "kit/instructions.h"

using namespace eng;

namespace kit {

Node* burst(Node* screen, Vec2 at, int z, const char* particles) {
  auto* p = screen->addChild(ParticleSystem::create(particles), z);
  p->setPosition(at);
  return p;
}

void celebrate(Node* screen, std::initializer_list<Vec2> at, const Celebration& c, int z) {
  unsigned sound = c.sound ? Engine::current()->audio().playEffect(c.sound) : 0;
  // Praise gets the sound's id, or 0 when there was none.
  if (c.praise) praise(screen, sound);
  for (Vec2 p : at) burst(screen, p, z);
  // A delay of 0 still goes through the schedule.
  if (c.next && c.nextAfter >= 0)
    screen->scheduleOnce("kit.celebration.next", [next = c.next](float) { next(); }, float(c.nextAfter));
}

}  // namespace kit
