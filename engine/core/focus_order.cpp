/*
 * Finds an arrow's target in one pass over the points, keeping the index of the lowest score.
 */
#include "engine/core/focus_order.h"

#include <cmath>

namespace eng::focus {

int nearestToward(const std::vector<Vec2>& points, Vec2 from, Vec2 d, int skip) {
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (i == skip) continue;
    Vec2 v = points[i] - from;
    float along = v.x * d.x + v.y * d.y;
    float across = std::fabs(v.x * d.y - v.y * d.x);
    // Also drops points behind or barely ahead; 100 ahead allows up to 200 sideways.
    if (along <= 1 || along < across / 2) continue;  // more sideways than that way
    float score = along + 2 * across;
    // Strictly less, so on a tie the earlier point stays.
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace eng::focus
