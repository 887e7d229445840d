// Particle descriptions: any bytes parse or fail cleanly, and a parsed
// description runs for a while without overflowing or outgrowing its
// particle limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string xml(reinterpret_cast<const char*>(data), size);
  eng::ParticleDescription d;
  std::string error;
  if (!d.parse(xml, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  auto system = eng::ParticleSystem::createWithDescription(d);
  // Frames of a tenth of a second, then one long frame, as after a stall.
  for (int i = 0; i < 30; ++i) {
    system->update(i == 29 ? 5.0f : 0.1f);
    if (system->particleCount() > size_t(d.maxParticles)) std::abort();
  }
  return 0;
}
