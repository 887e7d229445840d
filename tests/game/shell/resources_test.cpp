// Every screen finds every picture, sound and font it asks for in the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/Drawing_View.h"
#include "harness.h"
#include "kit/dialog_box.h"
#include "picture_folder.h"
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

// All screens run in turn in a single engine, so the event recording grows across the loop and the
// sounds are checked once at the end, while pictures and labels must be checked while their own
// screen is still up.
TEST(Resources, EveryScreenFindsWhatItLoads) {
  std::vector<std::function<std::shared_ptr<Scene>()>> screens = {
      Main_Screen::createScene, Main_Level::createScene, Drum::createScene, Xylophone::createScene,
      Drawing_View::createScene, Puzzle::createScene, Math_puzzle::createScene, Addition_Puzzel::createScene,
      Quiz::createScene};
  // Levels go through the activity table, which may give back no scene; such a level is passed
  // over in the loop below.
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
    // The search covers classes derived from Sprite as well, buttons included where they are
    // sprites. A sprite with an empty picture name asked for no file and is left out.
    for (auto* n : h.findAll([](Node* n) { return dynamic_cast<Sprite*>(n) != nullptr; })) {
      auto* s = static_cast<Sprite*>(n);
      if (!s->picture().empty()) {
        EXPECT_TRUE(s->texture()) << "missing picture " << s->picture();
      }
    }
    for (auto* label : h.findType<Label>())
      if (!label->text().empty()) {
        EXPECT_TRUE(label->texture()) << "label without its font: " << label->text();
      }
  }
  // Nothing has cleared the events, so this list holds the effects of every screen visited. An
  // empty full path means that no resource folder has the file.
  for (auto& e : h.events("effect"))
    EXPECT_NE(h.engine().files().fullPath(e.text("file")), "") << "missing sound " << e.text("file");
  for (auto& e : h.events("music"))
    EXPECT_NE(h.engine().files().fullPath(e.text("file")), "") << "missing music " << e.text("file");
}

TEST(Resources, ADamagedPackSaysSoOnceAndTheTitleCanStillBeLeft) {
  // The pack with its Play button cut off and its font missing.
  harness::PictureFolder pack;
  for (auto& e : std::filesystem::directory_iterator(PLAYDESK_PACK_DIR)) {
    std::string name = e.path().filename().string();
    if (name == "ARLRDBD.TTF") continue;
    // Only the eight signature bytes are written, so the file is found by name and looks like a
    // PNG but holds no image to decode.
    if (name == "Button_Play.png") std::ofstream(pack.path() + "/" + name) << "\x89PNG\r\n\x1a\n";
    else std::filesystem::create_symlink(e.path(), pack.path() + "/" + name);
  }
  if (FontCache::systemFontPath().empty()) GTEST_SKIP() << "no system font to stand in";
  harness::Options o;
  o.resourceDirs = {pack.path()};
  // With the real pack left on the search path, the missing font would be found there after all.
  o.pack = false;
  harness::Harness h(o);
  testing::internal::CaptureStderr();
  h.launch(std::make_unique<GameApplication>());
  h.advance(1.5);
  testing::internal::GetCapturedStderr();
  kit::DialogBox* box = kit::DialogBox::open();
  ASSERT_NE(box, nullptr) << "the player is told";
  EXPECT_EQ(box->content().title, "Some of Playdesk's files are damaged");
  auto labels = h.findType<Label>();
  ASSERT_FALSE(labels.empty());
  for (auto* label : labels)
    if (!label->text().empty()) {
      EXPECT_TRUE(label->texture()) << "the box has its words: " << label->text();
    }
  h.advance(10.5);  // it closes by itself
  EXPECT_EQ(kit::DialogBox::open(), nullptr);
  // The tap goes to fixed coordinates, here (512, 234), because the test is about the place still
  // answering without its picture.
  h.tap(512, 768 / 2 - 150);  // where Play is, its picture missing
  h.advance(1);
  EXPECT_EQ(h.sceneName(), "Main_Level");
  h.advance(1);
  EXPECT_EQ(kit::DialogBox::open(), nullptr) << "said once a run";
}
