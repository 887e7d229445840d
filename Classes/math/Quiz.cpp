/*
 * Sets up the shared answer game as a quiz purely through a table of values; the base class keeps
 * a reference to that table.
 */
#include "math/Quiz.h"

namespace {
// With settleTime 0 the tiles skip the settling step, so popScale must already be their final
// size.
const AnswerTable kQuiz = {
    .background = "Math_Bg_2.png",
    .backgroundRaise = 50,
    .subtrahendUpToFive = true,
    .firstAt = {285, 560},
    .equalsY = 580,
    .boxY = 560,
    .boardBottom = 240,  // the whiteboard (writing y 230..740 when shown 50 higher)
    .boardTop = 730,
    .fadeInSound = true,
    .firstTile = {320, 350},
    .tileStep = {1, 0},
    .tileGap = 70,
    .popTime = 0.3,
    .popScale = 1,
    .settleTime = 0,
    .pickSound = "tapbutton.mp3",
    .burstAtBox = false,
    .shrinkTilesWhenSolved = true,
    .rowDrop = 100,
    .nextAfter = 4.35,
    .instruction = "mathquiz",
};
}  // namespace

Quiz::Quiz() : AnswerScreen(kQuiz) {}
