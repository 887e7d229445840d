/*
 * Sets up the shared lesson screen in its reduced form with twelve colours; names and label
 * position stay empty because that form has no name label.
 */
#include "lessons/color_view.h"

namespace {
const LessonTable& lesson() {
  static const LessonTable table{
      .monitorPicture = "Color_Main_%d.png",
      .buttonPicture = "Color_Main_Btn_%d.png",
      .pressedPicture = "Color_Press_Btn_%d.png",
      .itemSound = "Color_%d.mp3",
      .count = 12,
      .names = {},
      .monitorPos = {506.79f, 570.85f},
      .labelPos = {},
      .grid = twoRows(6, 167, 135, 260, 163),
      .reduced = true,
      .instruction = "colour",
  };
  return table;
}
}  // namespace

color_view::color_view() : LessonScreen(lesson()) {}
