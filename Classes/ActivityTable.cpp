/*
 * Turns an activity number into the scene that plays it, by asking the matching class for one. The
 * two lookups differ in their fallback. The first answers an unknown number with a null pointer,
 * which the caller must check; the second falls back to the hub and singles out just the
 * activities that open on a picker or menu.
 */
#include "ActivityTable.h"

#include "ABC_Shadow.h"
#include "Abc.h"
#include "Animal_View.h"
#include "Ballon_pop.h"
#include "Car_Run.h"
#include "Draw_Level.h"
#include "Fruit_Cut.h"
#include "Fruit_view.h"
#include "Main_Level.h"
#include "Maching_Pair.h"
#include "Matching_obj.h"
#include "Math_View.h"
#include "Piano.h"
#include "Puzzle_level.h"
#include "Pipe_view.h"
#include "Shape_view.h"
#include "Vehicle_view.h"
#include "body_part.h"
#include "color_view.h"
#include "number_view.h"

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
    // Zero, negative numbers and 20 all end here, so a caller has to deal with 20 before it uses
    // the result as a scene.
    default: return nullptr;
  }
}

// For 10, 13 and 18 this gives the same screen as createActivityScene. Any other number, 9 or 99
// alike, gives the hub and not null.
std::shared_ptr<eng::Scene> createLevelMenuScene(int level) {
  if (level == 10) return Draw_Level::createScene();
  if (level == 13) return Puzzle_level::createScene();
  if (level == 18) return Math_View::createScene();
  // The jigsaw picker (13) and the math menu (18) join here with their screens.
  return Main_Level::createScene();
}
