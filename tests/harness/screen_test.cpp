/*
 * Starts a fresh game for each launch, with the test's own pictures ahead of other resources, and
 * counts the effects it has played.
 */
#include "screen_test.h"

#include <algorithm>

#include "shell/GameApplication.h"

namespace harness {

void ScreenTest::launch(eng::Size frame, int level, uint32_t seed) {
  // The old game goes before the globals are reset, so its teardown cannot alter the new values.
  h.reset();
  resetGlobals();
  Currnat_Level = level;
  Options o;
  o.frame = frame;
  o.seed = seed;
  o.draw = drawing;
  o.resourceDirs = {pictures.path()};
  o.resourceDirs.insert(o.resourceDirs.end(), moreResources.begin(), moreResources.end());
  h = std::make_unique<Harness>(o);
  h->launch(std::make_unique<GameApplication>());
}

int ScreenTest::played(const std::string& file) const {
  auto all = h->effectsPlayed();
  return static_cast<int>(std::count(all.begin(), all.end(), file));
}

std::vector<std::string> ScreenTest::playedStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  // Searching backwards from position 0 can match only at the very start.
  for (auto& e : h->effectsPlayed())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

}  // namespace harness
