#include "ActivityTable.h"

#include "Globals.h"
#include "Main_Level.h"

// Screens arrive one by one; each joins the table as soon as its class exists.
#if __has_include("Abc.h")
#include "Abc.h"
#include "Animal_View.h"
#include "Fruit_view.h"
#include "Shape_view.h"
#include "Vehicle_view.h"
#include "color_view.h"
#include "number_view.h"
#define HAVE_LESSONS 1
#endif
#if __has_include("body_part.h")
#include "body_part.h"
#define HAVE_BODY_PART 1
#endif
#if __has_include("Piano.h")
#include "Piano.h"
#define HAVE_PIANO 1
#endif
#if __has_include("Draw_Level.h")
#include "Draw_Level.h"
#define HAVE_DRAW_LEVEL 1
#endif

std::shared_ptr<eng::Scene> createActivityScene(int level) {
  switch (level) {
#ifdef HAVE_LESSONS
    case 1: return Abc::createScene();
    case 2: return number_view::createScene();
    case 3: return Shape_view::createScene();
    case 4: return color_view::createScene();
    case 5: return Vehicle_view::createScene();
    case 6: return Fruit_view::createScene();
    case 7: return Animal_View::createScene();
#endif
#ifdef HAVE_PIANO
    case 9: return Piano::createScene();
#endif
#ifdef HAVE_DRAW_LEVEL
    case 10: return Draw_Level::createScene();
#endif
#ifdef HAVE_BODY_PART
    case 14: return body_part::createScene();
#endif
    default: return nullptr;
  }
}

std::shared_ptr<eng::Scene> createLevelMenuScene(int level) {
#ifdef HAVE_DRAW_LEVEL
  if (level == 10) return Draw_Level::createScene();
#endif
  // The jigsaw picker (13) and the math menu (18) join here with their screens.
  return Main_Level::createScene();
}
