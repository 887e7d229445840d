/*
 * Supplies the shared lesson screen with ten vehicles in two rows of five buttons.
 */
#include "lessons/Vehicle_view.h"

namespace {
const LessonTable& lesson() {
  // Built once, on the first call; the screen holds it by reference, so a plain local would be
  // left dangling.
  static const LessonTable table{
      .monitorPicture = "Vehicles_Main_%d.png",
      .buttonPicture = "Vehicle_Main_Btn_%d.png",
      .pressedPicture = "Vehicle_Press_Btn_%d.png",
      .itemSound = "Vehicle%d.mp3",
      .count = 10,
      .names = {"Helicopter", "Airplane", "Train", "Auto Rickshaw", "Scooter", "Ship", "Bus", "Car",
                "Truck", "Ambulance"},
      .words = "lesson.vehicle",
      .monitorPos = {495, 600},
      .labelPos = {496.81f, 452.37f},
      .grid = twoRows(5, 167, 170, 260, 163),
      .instruction = "vehicle",
  };
  return table;
}
}  // namespace

Vehicle_view::Vehicle_view() : LessonScreen(lesson()) {}
