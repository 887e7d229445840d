/*
 * Maps a thumb from 1 to 6, two to a game, to a game scene and a level number. Without its
 * optional header a game still compiles, but its thumbs give a null scene.
 */
#include "MathGames.h"

#include "Math_puzzle.h"

#if __has_include("Addition_Puzzel.h")
#include "Addition_Puzzel.h"
#define PLAYDESK_HAS_ADDITION_PUZZEL 1
#endif
#if __has_include("Quiz.h")
#include "Quiz.h"
#define PLAYDESK_HAS_QUIZ 1
#endif

namespace {
// Each game twice: the easier sum, then the harder difference.
constexpr int kLevelNo[6] = {1, 4, 1, 4, 1, 4};
}  // namespace

// Thumb 4 reads kLevelNo[3], which is 4; a thumb outside 1 to 6 gives 0 instead of reading past
// the table.
int mathLevelNo(int thumb) { return thumb >= 1 && thumb <= 6 ? kLevelNo[thumb - 1] : 0; }

std::shared_ptr<eng::Scene> createMathGame(int thumb) {
  switch (thumb) {
    case 1:
    case 2:
#ifdef PLAYDESK_HAS_ADDITION_PUZZEL
      return Addition_Puzzel::createScene();
#else
      return nullptr;
#endif
    case 3:
    case 4: return Math_puzzle::createScene();
    case 5:
    case 6:
#ifdef PLAYDESK_HAS_QUIZ
      return Quiz::createScene();
#else
      return nullptr;
#endif
    default: return nullptr;
  }
}
