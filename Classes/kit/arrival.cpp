/*
 * Polls how much of a pack part has arrived and shows it as a ring on the waiting sprite. Each
 * tick of the sprite's schedule redraws the ring; at a share of 1 the wait is cleared and the
 * callback runs. The sprite itself holds the wait, as a tagged child and a keyed schedule, so
 * stopWaiting needs nothing but the sprite.
 */
#include "kit/arrival.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/line_node.h"

using namespace eng;

namespace kit {
namespace {

constexpr int kRingTag = 7301;
constexpr const char* kKey = "kit.arrival";

float arrived(const std::string& part) {
  Engine* e = Engine::current();
  // With no engine the part counts as arrived, so a wait ends at once.
  return e ? e->files().arrived(part) : 1.0f;
}

// A track all round and the part that arrived over it, clockwise from the top.
void drawRing(LineNode& ring, Size c, float progress) {
  Vec2 centre{c.width / 2, c.height / 2};
  float radius = std::max(12.0f, 0.28f * std::min(c.width, c.height));
  constexpr int kSteps = 48;
  auto at = [&](int i) {
    float a = 6.2831853f * static_cast<float>(i) / kSteps;
    return Vec2{centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)};
  };
  ring.clear();
  // Rounded to whole steps: 0.5 fills 24 of 48, and 0.99 already fills all 48 before the wait is
  // over.
  int filled = static_cast<int>(std::lround(std::clamp(progress, 0.0f, 1.0f) * kSteps));
  for (int i = 0; i < kSteps; ++i)
    ring.drawSegment(at(i), at(i + 1), 16, i < filled ? Color4{255, 255, 255, 255} : Color4{0, 0, 0, 110});
}

}  // namespace

bool partIn(const std::string& part) { return arrived(part) >= 1; }

void waitForPart(Sprite* on, const std::string& part, std::function<void()> then) {
  if (partIn(part)) {
    stopWaiting(on);
    then();
    return;
  }
  if (Engine* e = Engine::current()) e->files().want(part);
  auto* ring = dynamic_cast<LineNode*>(on->childByTag(kRingTag));
  // A second wait reuses the ring already there.
  if (!ring) ring = on->addChild(LineNode::create(), 5, kRingTag);
  on->setColor({150, 150, 150});
  drawRing(*ring, on->contentSize(), arrived(part));
  on->schedule(kKey, [on, ring, part, then = std::move(then)](float) {
    float got = arrived(part);
    drawRing(*ring, on->contentSize(), got);
    if (got < 1) return;
    auto run = then;  // the schedule (and its copy of `then`) goes next
    stopWaiting(on);
    run();
  });
}

void stopWaiting(Sprite* on) {
  if (!on) return;
  on->unschedule(kKey);
  if (Node* ring = on->childByTag(kRingTag)) {
    ring->removeFromParent();
    // The tint goes back to white, whatever it was before the wait.
    on->setColor(Color3::white());
  }
}

}  // namespace kit
