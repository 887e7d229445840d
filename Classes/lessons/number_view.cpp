/*
 * Gives the shared lesson screen the numbers 1 to 26 on the 26-button grid.
 */
#include "lessons/number_view.h"

namespace {
const LessonTable& lesson() {
  // The names follow item order, so their place in the list has to match the number in the picture
  // and sound files. Static, since the screen refers to this table for its whole life.
  static const LessonTable table{
      .monitorPicture = "Number_%d.png",
      .buttonPicture = "Number_Main_%d.png",
      .pressedPicture = "Number_Press_%d.png",
      .itemSound = "Number_%d.mp3",
      .count = 26,
      .names = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                "Seventeen", "Eighteen", "Nineteen", "Twenty", "Twenty-one", "Twenty-two",
                "Twenty-three", "Twenty-four", "Twenty-five", "Twenty-six"},
      .words = "lesson.number",
      .monitorPos = {495, 610},
      .labelPos = {496.81f, 452.37f},
      .grid = gridOf26(),
      .instruction = "number",
  };
  return table;
}
}  // namespace

number_view::number_view() : LessonScreen(lesson()) {}
