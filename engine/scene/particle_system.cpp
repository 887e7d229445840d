/*
 * Turns an XML property list into a running particle effect and draws it. parse fills a
 * description with clamped numbers, create picks the first candidate file that parses, and
 * createWithDescription loads the texture, starts emission and schedules update. Each update emits
 * what is due, then ages and moves the particles and drops the dead ones. visit has to store the
 * parent's transform before draw runs, since particle positions are kept in the parent's space.
 */
#include "engine/scene/particle_system.h"

#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/services.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

float radians(float deg) { return deg * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

// The fields are written only once a dictionary and maxParticles have been found, so a false
// return leaves them as they were. error may be null.
bool ParticleDescription::parse(const std::string& xml, std::string* error) {
  pugi::xml_document doc;
  pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
  if (!ok) {
    if (error) *error = ok.description();
    return false;
  }
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) dict = doc.child("dict");
  if (!dict) {
    if (error) *error = "no property list dictionary";
    return false;
  }
  std::unordered_map<std::string, std::string> v;
  // A value is the node right after its key. Booleans carry their value in the tag name, so they
  // are stored as 1 or 0 for num to read. A repeated key keeps its last value.
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
    pugi::xml_node value = k.next_sibling();
    if (!value) break;
    std::string name = value.name();
    v[k.text().get()] = name == "true" ? "1" : name == "false" ? "0" : value.text().get();
  }
  // The one required key; a missing other key takes its fallback.
  if (!v.count("maxParticles")) {
    if (error) *error = "no maxParticles";
    return false;
  }
  // Every number is clamped to a sane range before use: a description may
  // come from anywhere, and a huge value would only overflow later casts.
  auto num = [&](const char* key, float fallback, float lo, float hi) {
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    char* end = nullptr;
    float f = std::strtof(it->second.c_str(), &end);
    // Text with no leading number, and anything not finite, gives the fallback, while a finite
    // number is clamped: for maxParticles 20000 becomes 10000, but 1e99 overflows to infinity and
    // becomes 0.
    return end != it->second.c_str() && std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
  };
  constexpr float kPlace = 1e5f, kRate = 1e4f, kTurn = 3600, kSize = 4096, kTime = 1000;
  maxParticles = int(num("maxParticles", 0, 0, 10000));
  duration = num("duration", -1, -1, kTime);
  // Folds -0.5 and the like into -1, because update tests for endless with an exact comparison.
  if (duration < 0) duration = -1;
  emitterType = int(num("emitterType", 0, 0, 1));
  angle = num("angle", 0, -kTurn, kTurn);
  angleVariance = num("angleVariance", 0, 0, kTurn);
  speed = num("speed", 0, -kRate, kRate);
  speedVariance = num("speedVariance", 0, 0, kRate);
  gravity = {num("gravityx", 0, -kPlace, kPlace), num("gravityy", 0, -kPlace, kPlace)};
  radialAccel = num("radialAcceleration", 0, -kPlace, kPlace);
  radialAccelVariance = num("radialAccelVariance", 0, 0, kPlace);
  tangentialAccel = num("tangentialAcceleration", 0, -kPlace, kPlace);
  tangentialAccelVariance = num("tangentialAccelVariance", 0, 0, kPlace);
  lifespan = num("particleLifespan", 0, 0, kTime);
  lifespanVariance = num("particleLifespanVariance", 0, 0, kTime);
  startSize = num("startParticleSize", 0, 0, kSize);
  startSizeVariance = num("startParticleSizeVariance", 0, 0, kSize);
  finishSize = num("finishParticleSize", -1, -1, kSize);
  finishSizeVariance = num("finishParticleSizeVariance", 0, 0, kSize);
  rotationStart = num("rotationStart", 0, -kTurn, kTurn);
  rotationStartVariance = num("rotationStartVariance", 0, 0, kTurn);
  rotationEnd = num("rotationEnd", 0, -kTurn, kTurn);
  rotationEndVariance = num("rotationEndVariance", 0, 0, kTurn);
  const char* channel[4] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    std::string c = channel[i];
    startColor[i] = num(("startColor" + c).c_str(), 1, 0, 1);
    startColorVariance[i] = num(("startColorVariance" + c).c_str(), 0, 0, 1);
    // Alpha falls back to 0 and the other channels to 1, so particles fade out unless told
    // otherwise.
    finishColor[i] = num(("finishColor" + c).c_str(), i == 3 ? 0 : 1, 0, 1);
    finishColorVariance[i] = num(("finishColorVariance" + c).c_str(), 0, 0, 1);
  }
  positionVariance = {num("sourcePositionVariancex", 0, 0, kPlace), num("sourcePositionVariancey", 0, 0, kPlace)};
  maxRadius = num("maxRadius", 0, 0, kPlace);
  maxRadiusVariance = num("maxRadiusVariance", 0, 0, kPlace);
  minRadius = num("minRadius", 0, 0, kPlace);
  minRadiusVariance = num("minRadiusVariance", 0, 0, kPlace);
  rotatePerSecond = num("rotatePerSecond", 0, -kTurn, kTurn);
  rotatePerSecondVariance = num("rotatePerSecondVariance", 0, 0, kTurn);
  // Blend factors are the usual enumerations: 0, 1 and 0x300 to 0x308.
  blendSource = int(num("blendFuncSource", 1, 0, 0x308));
  // draw adds for a destination of 1 and composes any other value as Over.
  blendDestination = int(num("blendFuncDestination", 771, 0, 0x308));
  auto tex = v.find("textureFileName");
  textureFileName = tex == v.end() ? "" : tex->second;
  return true;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistName) {
  ParticleDescription d;
  SceneServices* e = SceneServices::current();
  // Without services the list stays empty too, so past the next block e is not null.
  std::vector<std::string> paths = e ? e->files().fullPaths(plistName) : std::vector<std::string>{};
  if (paths.empty()) {
    warnOnce("particles:" + plistName, "missing particle description " + quote(plistName));
    if (e) e->files().noteDamaged(plistName);
    d.maxParticles = 0;
    // A zero duration keeps start from activating the system, so its first update under a parent
    // removes it.
    d.duration = 0;
    return createWithDescription(d);
  }
  // A broken file in the override folder gives way to the pack's.
  std::string broken;
  bool read = false;
  for (auto& path : paths) {
    std::string text, error;
    d = ParticleDescription{};
    if (readRegularFile(path, kMaxParticleFileBytes, text, &error) && d.parse(text, &error)) {
      read = true;
      break;
    }
    // Keeps the first failure only, so the warning names the file earliest in the search order.
    if (broken.empty()) broken = "broken particle description " + quote(path) + ": " + error;
  }
  if (!broken.empty())
    warnOnce("particles:" + plistName, broken + (read ? "; using the one in the next resource folder" : ""));
  if (!read) {
    e->files().noteDamaged(plistName);
    d = ParticleDescription{};
    d.duration = 0;
  }
  return createWithDescription(d);
}

// maxParticles must not be negative: cast to size_t for reserve, -1 would become the largest
// value.
std::shared_ptr<ParticleSystem> ParticleSystem::createWithDescription(const ParticleDescription& d) {
  auto p = std::make_shared<ParticleSystem>();
  p->desc_ = d;
  SceneServices* e = SceneServices::current();
  if (e && !d.textureFileName.empty()) p->texture_ = e->textures().get(d.textureFileName);
  p->particles_.reserve(size_t(d.maxParticles));
  p->start();
  // Captures a plain pointer, as a shared one would let the scheduled function keep its own system
  // alive.
  p->schedule("particles", [s = p.get()](float dt) { s->update(dt); });
  return p;
}

void ParticleSystem::start() {
  active_ = desc_.maxParticles > 0 && desc_.duration != 0;
  elapsed_ = 0;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  if (!particles_.empty()) noteChange();
  particles_.clear();
  start();
}

// Maps a fraction such as 0.75 to 0.5. Without services it gives 0, so values take their means.
float ParticleSystem::spread() {
  SceneServices* e = SceneServices::current();
  return e ? e->random().fraction() * 2 - 1 : 0;
}

// Picks start and end values at birth and stores the change per second: size 10 to 4 over a life
// of 2 gives -3. Each spread call advances the shared random source, so reordering them changes
// the values drawn.
void ParticleSystem::emit() {
  const auto& d = desc_;
  Particle p{};
  p.life = std::max(0.0f, d.lifespan + d.lifespanVariance * spread());
  // Also guards the divisions by life below. update still deducts the interval, so its loop ends.
  if (p.life <= 0) return;
  p.origin = position();
  p.offset = {d.positionVariance.x * spread(), d.positionVariance.y * spread()};
  for (int i = 0; i < 4; ++i) {
    float s = std::clamp(d.startColor[i] + d.startColorVariance[i] * spread(), 0.0f, 1.0f);
    float f = std::clamp(d.finishColor[i] + d.finishColorVariance[i] * spread(), 0.0f, 1.0f);
    p.color[i] = s;
    p.deltaColor[i] = (f - s) / p.life;
  }
  float size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
  p.size = size;
  if (d.finishSize != -1) {
    float end = std::max(0.0f, d.finishSize + d.finishSizeVariance * spread());
    p.deltaSize = (end - size) / p.life;
  }
  float r0 = d.rotationStart + d.rotationStartVariance * spread();
  float r1 = d.rotationEnd + d.rotationEndVariance * spread();
  p.rotation = r0;
  p.deltaRotation = (r1 - r0) / p.life;
  float a = radians(d.angle + d.angleVariance * spread());
  if (d.emitterType == 1) {
    float startRadius = d.maxRadius + d.maxRadiusVariance * spread();
    float endRadius = d.minRadius + d.minRadiusVariance * spread();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / p.life;
    p.angle = a;
    p.degreesPerSecond = radians(d.rotatePerSecond + d.rotatePerSecondVariance * spread());
    // Replaces the offset drawn from positionVariance. Angle 0 with radius 100 starts at (-100, 0)
    // from the origin.
    p.offset = {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
  } else {
    float speed = d.speed + d.speedVariance * spread();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = d.radialAccel + d.radialAccelVariance * spread();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * spread();
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  const auto& d = desc_;
  // Taken before anything dies, so the step that removes the last particle is still noted as a
  // change.
  bool had = !particles_.empty();
  if (active_) {
    // The rate that keeps the system about full: 100 particles living 2 seconds need 50 a second.
    float rate = d.lifespan > 0 ? float(d.maxParticles) / d.lifespan : 0;
    if (rate > 0 && particles_.size() < size_t(d.maxParticles)) {
      // Time spent full is not added to the counter.
      emitCounter_ += dt;
      float every = 1 / rate;
      // With an interval of 0.02, a counter of 0.05 emits two and carries 0.01 into the next step.
      while (particles_.size() < size_t(d.maxParticles) && emitCounter_ > every) {
        emit();
        emitCounter_ -= every;
      }
    }
    elapsed_ += dt;
    if (d.duration != -1 && d.duration < elapsed_) active_ = false;
  }
  // Particles emitted above age by the whole dt as well. Dead ones are skipped here and erased
  // after the loop, which keeps the iteration valid.
  for (auto& p : particles_) {
    p.life -= dt;
    if (p.life <= 0) continue;
    if (d.emitterType == 1) {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.offset = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    } else {
      Vec2 radial;
      float len = p.offset.length();
      // At the origin there is no direction, and dividing by the length would fail.
      if (len > 0) radial = p.offset * (1 / len);
      Vec2 tangential{-radial.y, radial.x};
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + d.gravity;
      // Velocity changes first, so this step's acceleration already affects this step's move.
      p.dir += accel * dt;
      p.offset += p.dir * dt;
    }
    for (int i = 0; i < 4; ++i) p.color[i] += p.deltaColor[i] * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  if (had || !particles_.empty()) noteChange();
  // Stays last: leaving the parent may release the final reference to this system.
  if (!active_ && particles_.empty() && autoRemove_ && parent()) removeFromParent();
}

void ParticleSystem::visit(Renderer& r, const Affine& parentWorld) {
  parentWorld_ = parentWorld;
  Node::visit(r, parentWorld);
}

void ParticleSystem::draw(Renderer& r, const Affine& world) {
  if (!texture_ || particles_.empty()) return;
  const Affine& parentWorld = parentWorld_;
  float tw = texture_->shownWidth(), th = texture_->shownHeight();
  DrawStyle style;
  style.changing = true;
  style.op = desc_.blendDestination == 1 ? CompositeOp::Add : CompositeOp::Over;
  auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  for (const auto& p : particles_) {
    if (p.size <= 0) continue;
    // Size is the drawn width, and height keeps the picture's proportions: 64 x 32 at size 16
    // draws as 16 x 8.
    float k = p.size / tw;
    float rot = radians(p.rotation);
    float cs = std::cos(rot) * k, sn = std::sin(rot) * k;
    Vec2 at = p.origin + p.offset;
    // Clockwise on screen, scaled to the particle's size, centred on it.
    Affine m{cs, -sn, sn, cs, at.x, at.y};
    // Applied to the picture first, so that it turns about its centre and not its corner.
    m = m * Affine::translation(-tw / 2, -th / 2);
    style.tint = {byte(p.color[0]), byte(p.color[1]), byte(p.color[2])};
    // Adding 127 rounds the division: alpha 128 at opacity 200 gives 100.
    style.opacity = uint8_t((byte(p.color[3]) * opacity() + 127) / 255);
    r.drawTexture(texture_, parentWorld * m, style);
  }
}

}  // namespace eng
