/*
 * Feeds the shared lesson screen its table of twelve shapes, laid out as two rows of six buttons.
 */
#include "lessons/Shape_view.h"

namespace {
const LessonTable& lesson() {
  // Static because LessonScreen keeps a reference to the table, not a copy, so it has to outlive
  // the screen.
  static const LessonTable table{
      .monitorPicture = "shape_main_%d.png",
      .buttonPicture = "Shape_Main_Btn_%d.png",
      .pressedPicture = "Shape_Press_Btn_%d.png",
      .itemSound = "Shape%d.mp3",
      .count = 12,
      .names = {"Square", "Oval", "Hexagon", "Star", "Pentagon", "Rhombus", "Arrow", "Circle",
                "Rectangle", "Heart", "Cross", "Triangle"},
      .words = "lesson.shape",
      .monitorPos = {495, 610},
      .labelPos = {496.81f, 452.37f},
      .grid = twoRows(6, 167, 135, 260, 163),
      .instruction = "shape",
  };
  return table;
}
}  // namespace

Shape_view::Shape_view() : LessonScreen(lesson()) {}
