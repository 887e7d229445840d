/*
 * Sets up the animal lesson as a table of pictures, sounds, names and places for LessonScreen to
 * run.
 */
#include "lessons/Animal_View.h"

namespace {
const LessonTable& lesson() {
  // fitLabel starts the name's room at 445 + 16 = 461; a name too wide for labelPos is centred at
  // 649.5, halfway to 838.
  static const LessonTable table{
      .monitorPicture = "Main_Animal_%d.png",
      .buttonPicture = "Animal_Main_Btn_%d.png",
      .pressedPicture = "Animal_Press_Btn_%d.png",
      .itemSound = "Animal_%d.mp3",
      .count = 10,
      .names = {"Lion", "Cat", "Tiger", "Pig", "Deer", "Dog", "Sheep", "Elephant", "Cow", "Monkey"},
      .words = "lesson.animal",
      .monitorPos = {425, 560},
      .labelPos = {626.81f, 562.37f},
      .besideDrawing = 445,  // the animal fills x 245..445 of its 450-wide picture
      .grid = twoRows(5, 184, 161, 295, 180),
      .instruction = "animal",
  };
  return table;
}
}  // namespace

Animal_View::Animal_View() : LessonScreen(lesson()) {}
