/*
 * Turns an activity number into a new scene, forward from the hub and back from the settings
 * panel. Nothing is kept between calls, so each visit asks the screen class for another scene. The
 * two functions differ in what they promise: the first may give null, the second relies on the hub
 * as its fallback.
 */
#include "shell/ActivityTable.h"

#include "arcade/Ballon_pop.h"
#include "arcade/Car_Run.h"
#include "arcade/Fruit_Cut.h"
#include "drawing/Draw_Level.h"
#include "lessons/Abc.h"
#include "lessons/Animal_View.h"
#include "lessons/Fruit_view.h"
#include "lessons/Shape_view.h"
#include "lessons/Vehicle_view.h"
#include "lessons/body_part.h"
#include "lessons/color_view.h"
#include "lessons/number_view.h"
#include "matching/ABC_Shadow.h"
#include "matching/Maching_Pair.h"
#include "matching/Matching_obj.h"
#include "math/Math_View.h"
#include "music/Piano.h"
#include "puzzles/Pipe_view.h"
#include "puzzles/Puzzle_level.h"
#include "shell/Main_Level.h"

// The hub's activities 1 to 19 (20 is the host's page of other apps).
std::shared_ptr<eng::Scene> createActivityScene(int level) {
  switch (level) {
    case 1: return Abc::createScene();
    case 2: return number_view::createScene();
    case 3: return Shape_view::createScene();
    case 4: return color_view::createScene();
    case 5: return Vehicle_view::createScene();
    case 6: return Fruit_view::createScene();
    case 7: return Animal_View::createScene();
    case 8: return Ballon_pop::createScene();
    case 9: return Piano::createScene();
    case 10: return Draw_Level::createScene();
    case 11: return ABC_Shadow::createScene();
    case 12: return Matching_obj::createScene();
    case 13: return Puzzle_level::createScene();
    case 14: return body_part::createScene();
    case 15: return Fruit_Cut::createScene();
    case 16: return Car_Run::createScene();
    case 17: return Maching_Pair::createScene();
    case 18: return Math_View::createScene();
    case 19: return Pipe_view::createScene();
    // Main_Level passes the result to fadeToScene, which ignores null, so a number without a case
    // leaves the hub on screen.
    default: return nullptr;
  }
}

// Must not return null, because SettingPanel hands the result to replaceScene without a check.
// Activity 14, for example, falls through to the hub, which then opens on its second page.
std::shared_ptr<eng::Scene> createLevelMenuScene(int level) {
  if (level == 10) return Draw_Level::createScene();
  if (level == 13) return Puzzle_level::createScene();
  if (level == 18) return Math_View::createScene();
  // The jigsaw picker (13) and the math menu (18) join here with their screens.
  return Main_Level::createScene();
}
