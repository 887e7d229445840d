/*
 * Describes the fruit lesson in one table, which the constructor passes to LessonScreen.
 */
#include "lessons/Fruit_view.h"

namespace {
const LessonTable& lesson() {
  // Names, pictures and grid places share one order: item 6 is Guava and opens the second row, at
  // x 167, y 163 before mirroring.
  static const LessonTable table{
      .monitorPicture = "Fruite_img_%d.png",
      .buttonPicture = "Fruits_Main_Btn_%d.png",
      .pressedPicture = "Fruits_Press_Btn_%d.png",
      .itemSound = "Fruit_%d.mp3",
      .count = 10,
      .names = {"Apple", "Banana", "Cherry", "Strawberry", "Grapes", "Guava", "Mango", "Orange",
                "Pineapple", "Pomegranate"},
      .words = "lesson.fruit",
      .monitorPos = {495, 610},
      .labelPos = {496.81f, 452.37f},
      .grid = twoRows(5, 167, 165, 260, 163),
      .instruction = "fruit",
  };
  return table;
}
}  // namespace

Fruit_view::Fruit_view() : LessonScreen(lesson()) {}
