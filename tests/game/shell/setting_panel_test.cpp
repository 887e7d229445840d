// The settings overlay on a small activity scene.
#include <gtest/gtest.h>

#include "engine/platform/store.h"
#include "engine/scene/menu.h"
#include "screen_test.h"
#include "shell/Globals.h"
#include "shell/SettingPanel.h"
#include "shell/SoundSwitch.h"

using namespace eng;

namespace {

// Each SetUp starts a new game and then swaps its title for a bare scene with the panel at depth
// 30 above one picture. The two pointers are borrowed from that scene and are good only until the
// next launch.
struct Panel : harness::ScreenTest {
  SettingPanel* panel = nullptr;
  Sprite* content = nullptr;

  void SetUp() override {
    launch();
    // This has to follow launch(), which resets the globals and writes its own level.
    Currnat_Level = 5;
    auto scene = Scene::create("Activity");
    Layer* layer = scene->addChild(Layer::create());
    panel = layer->addChild(SettingPanel::create(), 30);
    content = layer->addChild(Sprite::create("level.png"));
    content->setPosition(512, 384);
    open<Layer>(scene);
  }
  // Window position of an item by tag.
  Vec2 at(int tag) { return h->windowCentre(h->findByTag(tag)); }
  // The position is read at the moment of the press, so an item that is still sliding is hit where
  // it is now, not where it will come to rest.
  void press(int tag) {
    Vec2 p = at(tag);
    h->tap(p.x, p.y);
  }
  int taps() const { return played("btn_tap.mp3"); }
};

}  // namespace

TEST_F(Panel, GearUnfoldsAndFoldsTheRowAndLocksFor04Seconds) {
  Vec2 gear = at(5001);
  EXPECT_NEAR(gear.x, 57, 0.5);
  EXPECT_NEAR(gear.y, 707, 0.5);
  EXPECT_FALSE(h->findByTag(5002)->visible());

  press(5001);
  EXPECT_TRUE(panel->isOpen());
  press(5001);  // within the gear's pulse: ignored, but the tap sound plays
  EXPECT_TRUE(panel->isOpen());
  EXPECT_EQ(taps(), 2);
  h->advance(0.6);
  // The row unfolds to the right in steps of 95 from the gear at 57, which puts the three items at
  // 152, 247 and 342.
  const int tags[] = {5002, 5003, 5005};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(at(tags[i]).x, 57 + 95 * (i + 1), 0.5);
    EXPECT_TRUE(h->findByTag(tags[i])->visible());
  }

  press(5001);
  EXPECT_FALSE(panel->isOpen());
  // The fold is caught before its end: at 0.45 s the item is still there to be aimed at, and by
  // about 0.65 s it must be hidden.
  h->advance(0.45);
  Vec2 sound = at(5003);
  h->tap(sound.x, sound.y);  // folding: already disabled
  EXPECT_EQ(isSoundOnOff, 0);
  h->advance(0.2);
  EXPECT_FALSE(h->findByTag(5003)->visible());
}

// The row stands on a shelf that grows out from under the gear and folds
// back with it, so the buttons never sit loose on the activity's art.
TEST_F(Panel, TheRowStandsOnAShelfThatFoldsAway) {
  Sprite* tray = h->findByPicture("Setting_Tray.png");
  ASSERT_TRUE(tray);
  EXPECT_FALSE(tray->visible());
  press(5001);
  h->advance(0.6);
  ASSERT_TRUE(tray->visible());
  Size s = tray->contentSize();
  Vec2 left = tray->toWorldSpace({0, s.height / 2}), right = tray->toWorldSpace({s.width, s.height / 2});
  EXPECT_LT(left.x, at(5001).x - 43);   // under the whole gear
  EXPECT_GT(right.x, at(5005).x + 43);  // and the whole share button
  EXPECT_NEAR(left.y, 707, 0.5);
  EXPECT_LT(tray->zOrder(), h->findByTag(5001)->zOrder());
  press(5001);
  h->advance(0.6);
  EXPECT_FALSE(tray->visible());
}

TEST_F(Panel, SoundSwitchStopsAndRestartsTheMusic) {
  Audio& a = h->engine().audio();
  a.playMusic("BG.mp3", true);
  press(5001);
  h->advance(0.6);
  press(5003);
  EXPECT_EQ(isSoundOnOff, 1);
  EXPECT_TRUE(h->engine().store().getBool(kSoundOffSetting)) << "the host hears it through the setting";
  EXPECT_FALSE(a.musicPlaying());
  EXPECT_FLOAT_EQ(a.effectsVolume(), 0);
  EXPECT_EQ(static_cast<MenuItemImage*>(h->findByTag(5003))->normalPicture(), "sound_off.png");
  h->advance(0.5);
  press(5003);
  EXPECT_EQ(isSoundOnOff, 0);
  EXPECT_FALSE(h->engine().store().getBool(kSoundOffSetting));
  EXPECT_EQ(a.musicFile(), "bg_dark cartoon.mp3");
  EXPECT_TRUE(a.musicPlaying());
  EXPECT_FLOAT_EQ(a.musicVolume(), 0.01f);
  EXPECT_FLOAT_EQ(a.effectsVolume(), 1);
}

TEST_F(Panel, LevelButtonLeadsByTheCurrentActivity) {
  struct Row { int level; const char* scene; };
  const Row rows[] = {{5, "Main_Level"}, {10, "Draw_Level"}, {19, "Main_Level"}};
  for (auto& r : rows) {
    SCOPED_TRACE(r.level);
    // The previous row has left the activity scene, so each row needs a fresh game. SetUp also
    // puts the level back to 5, which is why the row's level is set after it. The panel already
    // exists by then, so it must look at the level when pressed and not when created.
    SetUp();
    Currnat_Level = r.level;
    press(5001);
    h->advance(0.6);
    press(5002);
    h->frame();
    EXPECT_EQ(h->sceneName(), r.scene);
  }
}

TEST_F(Panel, ShareWritesTheScreenWithoutThePanelThenCallsTheHost) {
  press(5001);
  h->advance(0.6);
  h->clearEvents();
  press(5005);
  auto files = h->events("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].text("name"), "Image_Save.png");
  EXPECT_EQ(h->hostCalls(), std::vector<std::string>{"ShowShareDailog"});
  auto all = h->events();
  auto fileAt = std::find_if(all.begin(), all.end(), [](auto& e) { return e.ev == "file"; });
  auto hostAt = std::find_if(all.begin(), all.end(), [](auto& e) { return e.ev == "host"; });
  EXPECT_LT(fileAt, hostAt);

  auto shot = decodePngFile(h->engine().files().writablePath("Image_Save.png"), nullptr);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1024);
  EXPECT_EQ(shot->height, 768);
  EXPECT_EQ(shot->pixel(512, 768 - 384) >> 24, 255u);  // the activity is in it
  EXPECT_EQ(shot->pixel(57, 768 - 707), 0xffffffffu);   // the gear is not: plain page
  EXPECT_EQ(shot->pixel(342, 768 - 707), 0xffffffffu);  // nor the share button
  EXPECT_EQ(shot->pixel(295, 768 - 707), 0xffffffffu);  // nor the shelf between them
  EXPECT_TRUE(h->findByTag(5001)->visible());
}

// The picture is what the frame shows: at its proportions and with nothing
// see-through, also where the page leaves the design area empty.
TEST_F(Panel, SharedPictureHasTheFramesShapeAndNoSeeThroughParts) {
  struct Row { Size frame; int width, height; };
  // The longer or shorter side is fixed by the design size and the other follows the frame, cut to
  // whole pixels: 768 * 1920 / 1080 = 1365.3 gives 1365, and 1024 * 600 / 1000 = 614.4 gives 614.
  for (Row r : {Row{{1024, 768}, 1024, 768}, Row{{1920, 1080}, 1365, 768}, Row{{600, 1000}, 614, 1024}}) {
    SCOPED_TRACE(r.width);
    h.reset();
    launch(r.frame);
    Currnat_Level = 5;
    auto scene = Scene::create("Activity");
    Layer* layer = scene->addChild(Layer::create());
    layer->addChild(SettingPanel::create(), 30);
    // Shrinking the layer as the real screens do on wide frames leaves part of the design area
    // uncovered, which is where see-through pixels could appear.
    if (isIphone5) layer->setScaleX(0.75f);
    open<Layer>(scene);
    press(5001);
    h->advance(0.6);
    press(5005);
    auto shot = decodePngFile(h->engine().files().writablePath("Image_Save.png"), nullptr);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, r.width);
    EXPECT_EQ(shot->height, r.height);
    EXPECT_TRUE(std::all_of(shot->pixels.begin(), shot->pixels.end(), [](uint32_t p) { return p >> 24 == 255; }));
  }
}
