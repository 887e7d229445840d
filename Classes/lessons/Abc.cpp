/*
 * Fills in the table for the alphabet lesson and hands it to LessonScreen, which runs it.
 */
#include "lessons/Abc.h"

#include "kit/alphabet.h"

namespace {
const LessonTable& lesson() {
  // The picture is centred at x 390.94, so its right edge is 390.94 + 100, about 491. The grid
  // serves only while countNow gives 26; for another count addButtons asks gridOf.
  static const LessonTable table{
      .monitorPicture = "Alpha_Object_%d.png",
      .buttonPicture = "Alpha_Main_%d.png",
      .pressedPicture = "Alpha_Press_%d.png",
      .itemSound = "Alpha_sound_%d.mp3",
      .count = 26,
      .countNow = kit::letterCount,
      .names = {"Apple", "Bus", "Car", "Duck", "Elephant", "Flower", "Goat", "Hat", "Ice Cream",
                "Jam", "Kangaroo", "Ladybug", "Mango", "Nest", "Owl", "Pizza", "Queen", "Rocket",
                "Sun", "Train", "Umbrella", "Van", "Whale", "Xylophone", "Yacht", "Zebra"},  // A to Z
      .words = "lesson.abc",
      .monitorPos = {390.94f, 573.66f},
      .labelPos = {636.53f, 559.44f},
      .besideDrawing = 491,  // the pack's letter pictures are 200 wide
      .grid = gridOf26(),
      .firstHitOnly = true,
      .monitorTap = true,
      .instruction = "abc",
  };
  return table;
}
}  // namespace

Abc::Abc() : LessonScreen(lesson()) {}
