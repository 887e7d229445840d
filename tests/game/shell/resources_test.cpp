// Every screen finds every picture, sound and font it asks for in the pack.
#include <gtest/gtest.h>

#include "drawing/Drawing_View.h"
#include "harness.h"
#include "math/Addition_Puzzel.h"
#include "math/Math_puzzle.h"
#include "math/Quiz.h"
#include "music/Drum.h"
#include "music/Xylophone.h"
#include "puzzles/Puzzle.h"
#include "shell/ActivityTable.h"
#include "shell/GameApplication.h"
#include "shell/Main_Level.h"
#include "shell/Main_Screen.h"

using namespace eng;

TEST(Resources, EveryScreenFindsWhatItLoads) {
  std::vector<std::function<std::shared_ptr<Scene>()>> screens = {
      Main_Screen::createScene, Main_Level::createScene, Drum::createScene, Xylophone::createScene,
      Drawing_View::createScene, Puzzle::createScene, Math_puzzle::createScene, Addition_Puzzel::createScene,
      Quiz::createScene};
  for (int level = 1; level <= 19; ++level)
    screens.push_back([level] { return createActivityScene(level); });

  harness::Harness h;
  h.launch(std::make_unique<GameApplication>());
  for (auto& make : screens) {
    auto scene = make();
    if (!scene) continue;  // not in this build
    std::string name = scene->name();
    SCOPED_TRACE(name);
    h.engine().replaceScene(scene);
    h.advance(1.5);  // entry animations, their sounds and a blink or two
    h.tap(512, 300);
    h.advance(0.5);
    for (auto* n : h.findAll([](Node* n) { return dynamic_cast<Sprite*>(n) != nullptr; })) {
      auto* s = static_cast<Sprite*>(n);
      if (!s->picture().empty()) EXPECT_TRUE(s->texture()) << "missing picture " << s->picture();
    }
    for (auto* label : h.findType<Label>())
      if (!label->text().empty()) EXPECT_TRUE(label->texture()) << "label without its font: " << label->text();
  }
  for (auto& e : h.events("effect"))
    EXPECT_NE(h.engine().files().fullPath(e.text("file")), "") << "missing sound " << e.text("file");
  for (auto& e : h.events("music"))
    EXPECT_NE(h.engine().files().fullPath(e.text("file")), "") << "missing music " << e.text("file");
}
