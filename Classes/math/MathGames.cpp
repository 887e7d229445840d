/*
 * Turns a thumbnail's number into its level and its scene through two separate lookups, which must
 * agree on the pairs of thumbnails that share a game.
 */
#include "math/MathGames.h"

#include "math/Addition_Puzzel.h"
#include "math/Math_puzzle.h"
#include "math/Quiz.h"

namespace {
// Each game twice: the easier sum, then the harder difference.
constexpr int kLevelNo[6] = {1, 4, 1, 4, 1, 4};
}  // namespace

// Thumbnails count from 1, so thumbnail 4 reads kLevelNo[3].
int mathLevelNo(int thumb) { return thumb >= 1 && thumb <= 6 ? kLevelNo[thumb - 1] : 0; }

std::shared_ptr<eng::Scene> createMathGame(int thumb) {
  switch (thumb) {
    case 1:
    case 2:
      return Addition_Puzzel::createScene();
    case 3:
    case 4: return Math_puzzle::createScene();
    case 5:
    case 6:
      return Quiz::createScene();
    default: return nullptr;
  }
}
