#pragma once
// Particle effects from XML property-list descriptions (the common keys of
// particle designer tools). Particles live in the parent's space, so they
// stay where they were emitted while the system moves. A system with a
// finite duration removes itself from its parent once emission has ended
// and its last particle has died; a missing or malformed description gives
// an empty system that does the same, after one warning.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

struct ParticleDescription {
  int maxParticles = 0;
  float duration = -1;  // -1: endless
  int emitterType = 0;  // 0 gravity, 1 radial
  float angle = 0, angleVariance = 0;
  float speed = 0, speedVariance = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  float lifespan = 0, lifespanVariance = 0;
  float startSize = 0, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1: keeps the start size
  float rotationStart = 0, rotationStartVariance = 0;
  float rotationEnd = 0, rotationEndVariance = 0;
  float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {};
  float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {};
  Vec2 positionVariance;
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  int blendSource = 1, blendDestination = 771;
  std::string textureFileName;

  // Parses a property list; false (with `error` set) when it is not one.
  bool parse(const std::string& xml, std::string* error);
};

// A particle description larger than this is refused before it is read.
inline constexpr size_t kMaxParticleFileBytes = size_t(4) << 20;

class ParticleSystem : public Node {
 public:
  static std::shared_ptr<ParticleSystem> create(const std::string& plistName);
  static std::shared_ptr<ParticleSystem> createWithDescription(const ParticleDescription& d);

  bool isActive() const { return active_; }
  void stopSystem() { active_ = false; }
  void resetSystem();
  size_t particleCount() const { return particles_.size(); }
  const ParticleDescription& description() const { return desc_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

  void update(float dt);
  void visit(Renderer& r, const Affine& parentWorld) override;
  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "particles"; }

 private:
  struct Particle {
    Vec2 origin, offset, dir;
    float radialAccel, tangentialAccel;
    float angle, degreesPerSecond, radius, deltaRadius;  // radial emitter (radians)
    float color[4], deltaColor[4];
    float size, deltaSize;
    float rotation, deltaRotation;
    float life;
  };
  void emit();
  float spread();  // uniform in [-1, 1]
  void start();

  ParticleDescription desc_;
  TexturePtr texture_;
  std::vector<Particle> particles_;
  float emitCounter_ = 0, elapsed_ = 0;
  bool active_ = false;
  bool autoRemove_ = true;
  Affine parentWorld_;  // set by visit: the particles live in the parent's space
};

}  // namespace eng
