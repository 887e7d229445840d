// Start-up, title screen, hub and the sound action.
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/scene/line_node.h"
#include "kit/SoundAction.h"
#include "screen_test.h"
#include "shell/GameApplication.h"
#include "shell/Main_Level.h"
#include "shell/Main_Screen.h"
#include "shell/SoundSwitch.h"
#include "shell/mHelper.h"

using namespace eng;
using harness::Harness;

namespace {

struct Game : harness::ScreenTest {
  // Defaults to a 4:3 frame, so tests built on this fixture begin on an unscaled title screen that
  // has just been launched.
  void start(Size frame = {1024, 768}) { launch(frame); }
  void SetUp() override { start(); }
  // The screen's sprite showing a picture.
  Sprite* sprite(const std::string& picture) {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The failure
    // names the picture that was looked for.
    Sprite* s = h->findByPicture(picture);
    EXPECT_NE(s, nullptr) << picture;
    return s;
  }
  void tapSprite(const std::string& picture) { h->tapNode(sprite(picture)); }
  int count(const std::string& effect) const { return played(effect); }
  // Waits for the title before tapping Play, then for the change of scene. A test calling this has
  // already used up 2.5 seconds of game time.
  void toHub() {
    h->advance(1.5);
    tapSprite("Button_Play.png");
    h->advance(1.0);
    ASSERT_EQ(h->sceneName(), "Main_Level");
  }
};

using Launch = harness::ScreenTest;

}  // namespace

TEST_F(Launch, ClassifiesTheFrame) {
  struct Row { Size frame; uint8_t wide; int pos; Size design; };
  // The frame's shape decides, not its size: 2048 by 1536 is plain 4:3, while the smaller 1000 by
  // 700 (about 1.43) counts as wide. An upright frame swaps the design sides and a square one gets
  // 1024 by 1024.
  const Row rows[] = {
      {{1920, 1080}, 1, 167, {1024, 768}}, {{2048, 1536}, 0, 0, {1024, 768}}, {{1000, 700}, 1, 167, {1024, 768}},
      {{1080, 1920}, 1, 167, {768, 1024}}, {{900, 900}, 0, 0, {1024, 1024}},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.frame.width << "x" << r.frame.height);
    launch(r.frame);
    EXPECT_EQ(isIphone5, r.wide);
    EXPECT_EQ(isphonePos, r.pos);
    EXPECT_EQ(h->engine().winSize(), r.design);
    EXPECT_EQ(h->sceneName(), "Main_Screen");
    EXPECT_EQ(h->screen<Main_Screen>()->scaleX(), r.wide ? 0.75f : 1.0f);
  }
}

TEST_F(Game, MusicStartsQuietAndPausesInTheBackground) {
  Audio& a = h->engine().audio();
  EXPECT_EQ(a.musicFile(), "bg_dark cartoon.mp3");
  EXPECT_FLOAT_EQ(a.musicVolume(), 0.01f);
  // Started before the game goes to the background, so the last check can tell an effect that was
  // held from one that was stopped.
  unsigned id = a.playEffect("TitleSound.mp3");
  h->background();
  EXPECT_FALSE(a.musicPlaying());
  h->advance(10);  // no frames run in the background
  EXPECT_FALSE(h->engine().animating());
  h->foreground();
  EXPECT_TRUE(a.musicPlaying());
  EXPECT_TRUE(a.effectPlaying(id));
}

TEST_F(Game, TitleTapIsRefusedWhileBusyThenAcceptedOnce) {
  // Comes straight after set-up, while the title is still busy, so the count stays at one.
  tapSprite("Learning_Title.png");
  EXPECT_EQ(count("TitleSound.mp3"), 1);  // only the one of set-up
  h->advance(1.3);
  tapSprite("Learning_Title.png");
  // Follows the accepted tap with no time between, so it must be refused: two taps raise the count
  // from 1 to 2, not to 3.
  tapSprite("Learning_Title.png");
  EXPECT_EQ(count("TitleSound.mp3"), 2);
  h->advance(1.3);
  tapSprite("Learning_Title.png");
  EXPECT_EQ(count("TitleSound.mp3"), 3);
}

TEST_F(Game, MoreAndSoundRefuseTapsWhilePoppingIn) {
  h->advance(0.3);  // both are growing
  tapSprite("Button_More.png");
  tapSprite("Button_Sound_ON.png");
  EXPECT_TRUE(h->hostCalls().empty());
  EXPECT_EQ(isSoundOnOff, 0);
  // Brings the total to 0.9 seconds, by which time the button has finished growing and takes the
  // tap.
  h->advance(0.6);
  tapSprite("Button_More.png");
  h->advance(0.4);
  EXPECT_EQ(h->hostCalls(), std::vector<std::string>{"moreApps"});
  EXPECT_EQ(h->sceneName(), "Main_Screen");
}

TEST_F(Game, TitleSoundSwitchBothWays) {
  Audio& a = h->engine().audio();
  h->advance(1.0);
  tapSprite("Button_Sound_ON.png");
  EXPECT_EQ(isSoundOnOff, 1);
  EXPECT_TRUE(h->engine().store().getBool(kSoundOffSetting)) << "the host hears it through the setting";
  EXPECT_FLOAT_EQ(a.effectsVolume(), 0);
  // The title's switch is checked by the music's volume, whereas the settings panel's test expects
  // the music to stop playing.
  EXPECT_FLOAT_EQ(a.musicVolume(), 0);
  h->advance(0.4);
  // The switch now shows another picture, so it has to be looked up under the new name.
  tapSprite("Button_Sound_OFF.png");
  EXPECT_EQ(isSoundOnOff, 0);
  EXPECT_FALSE(h->engine().store().getBool(kSoundOffSetting));
  EXPECT_FLOAT_EQ(a.effectsVolume(), 1);
  EXPECT_FLOAT_EQ(a.musicVolume(), 0.01f);
}

TEST_F(Game, TitleBackKeyAsksForTheExitPopUpAndStays) {
  h->back();
  EXPECT_EQ(h->hostCalls(), std::vector<std::string>{"showExitDialog"});
  EXPECT_FALSE(h->engine().audio().musicPlaying());
  EXPECT_EQ(h->effectsPlayed().back(), "btn_tap.mp3");
  // Lets a frame pass first, since a change of scene requested by the back key might not show
  // until then.
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Screen");
}

TEST_F(Game, HubPagesArrowsAndBusyTimer) {
  toHub();
  Sprite* next = sprite("Button_Next_y.png");
  Sprite* previous = sprite("Button_Previous_y.png");
  EXPECT_EQ(previous->opacity(), 150);
  EXPECT_EQ(next->opacity(), 255);
  // The second page is laid out 1300 to the right of the first: its first thumbnail waits at 1440,
  // beyond the 1024 wide screen.
  EXPECT_EQ(sprite("Level_Main_Thumb_11.png")->positionX(), 140 + 1300);
  h->advance(1.5);
  tapSprite("Button_Previous_y.png");  // dimmed: nothing
  EXPECT_EQ(sprite("Level_Main_Thumb_1.png")->positionX(), 140);
  h->tapNode(next);
  // If this tap were accepted the page would slide back, and thumbnail 11 would not be at 140
  // below.
  h->tapNode(previous);  // inside the 0.4 s refusal
  h->advance(0.6);
  EXPECT_NEAR(sprite("Level_Main_Thumb_11.png")->positionX(), 140, 1e-3);
  EXPECT_EQ(next->opacity(), 150);
  EXPECT_EQ(previous->opacity(), 255);
}

TEST_F(Game, HubOpensOnThePageOfTheLastActivity) {
  // Must be set before the scene is created, because the hub chooses its opening page from it.
  Currnat_Level = 19;
  h->engine().replaceScene(Main_Level::createScene());
  h->frame();
  EXPECT_EQ(sprite("Button_Next_y.png")->opacity(), 150);
  EXPECT_EQ(sprite("Level_Main_Thumb_19.png")->positionX(), 390);
  // The first page is already one page to the left, at 140 - 1300 = -1160, after a single frame,
  // so the hub opens there without a slide.
  EXPECT_EQ(sprite("Level_Main_Thumb_1.png")->positionX(), 140 - 1300);
  EXPECT_EQ(h->hostCalls().back(), "showBanner");
}

TEST_F(Game, ThumbnailTwentyAsksForTheAdThenOtherApps) {
  toHub();
  tapSprite("Button_Next_y.png");  // arrows are not up yet: nothing
  h->advance(1.5);
  tapSprite("Button_Next_y.png");
  h->advance(1.0);
  // Drops the host calls made on the way here, so the list below holds just those caused by the
  // tap on thumbnail 20.
  h->clearEvents();
  tapSprite("Level_Main_Thumb_20.png");
  h->advance(0.6);
  EXPECT_EQ(Currnat_Level, 20);
  EXPECT_EQ(h->hostCalls(), (std::vector<std::string>{"showFullAd", "moreApps"}));
  EXPECT_EQ(h->sceneName(), "Main_Level");
}

TEST_F(Game, HubRestartsItsMusicAfterThePianoAndGoesHome) {
  // Stands for a return from a screen that changed the music. The hub must start its own music and
  // put the flag back to 0, so that the restart is not repeated.
  IsbgChange = 1;
  h->engine().replaceScene(Main_Level::createScene());
  h->frame();
  EXPECT_EQ(IsbgChange, 0);
  EXPECT_EQ(h->engine().audio().musicFile(), "BG.mp3");
  h->advance(1.5);
  tapSprite("Button_Home.png");
  h->advance(0.5);
  EXPECT_EQ(h->sceneName(), "Main_Screen");
  EXPECT_EQ(Currnat_Level, 0);
}

TEST_F(Game, HubBackKeyReturnsToTheTitle) {
  toHub();
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Screen");
  EXPECT_FALSE(h->engine().audio().musicPlaying());
  // The title's own sound, started by its set-up, is not cut by the back key.
  auto effects = h->effectsPlayed();
  // Guards the index below: the size is unsigned, so size - 2 on a shorter list would wrap round
  // to a huge number.
  ASSERT_GE(effects.size(), 2u);
  EXPECT_EQ(effects[effects.size() - 2], "btn_tap.mp3");
  EXPECT_EQ(effects.back(), "TitleSound.mp3");
  // The tap sound and the title's sound are both still playing, which shows that neither was cut
  // off.
  EXPECT_EQ(h->engine().audio().effectsPlaying(), 2);
}

// Uses a bare scene on a plain harness, so the title's sounds and actions play no part in the
// result.
TEST(SoundActionTest, StopsTheEffectWhenItEndsButNotWhenRemovedEarly) {
  Harness h;
  auto scene = Scene::create("Test");
  Node* n = scene->addChild(Node::create());
  h.engine().runScene(scene);
  Audio& a = h.engine().audio();

  auto cut = SoundAction::create("TitleSound.mp3", 0.2);
  // The delay keeps the sequence running past 0.2 seconds, so the effect has to stop when its own
  // action ends, not when the whole sequence does.
  n->runAction(sequence(cut, delay(1)));
  EXPECT_TRUE(a.effectPlaying(cut->getID()));
  h.advance(0.25);
  EXPECT_FALSE(a.effectPlaying(cut->getID()));

  auto early = SoundAction::create("TitleSound.mp3", 0.5);
  n->runAction(early);
  h.advance(0.1);
  n->stopAllActions();
  // Brings the total to 0.6 seconds, past the action's 0.5. The effect plays on because the
  // removed action never reached the end that would stop it.
  h.advance(0.5);
  EXPECT_TRUE(a.effectPlaying(early->getID()));

  // Even at volume 0 the effect must start and get a non-zero ID. With a length of zero it still
  // plays until the next frame, which then stops it.
  a.setEffectsVolume(0);
  auto zero = SoundAction::create("TitleSound.mp3", 0);
  n->runAction(zero);
  EXPECT_NE(zero->getID(), 0u);
  EXPECT_TRUE(a.effectPlaying(zero->getID()));
  h.frame();
  EXPECT_FALSE(a.effectPlaying(zero->getID()));
}

namespace {
// A pack arriving in parts, told by the test.
struct Parts : eng::Arrivals {
  // How much of each part has arrived, from 0 to 1. A part not listed counts as fully arrived.
  std::map<std::string, float> in;
  // Parts asked for, in order and with repeats kept, so a test can see a part requested twice.
  std::vector<std::string> wanted;
  // Looks the name up with count first, because operator[] alone would add a missing part to the
  // map with progress 0.
  float progress(const std::string& part) override { return in.count(part) ? in[part] : 1.0f; }
  void want(const std::string& part) override { wanted.push_back(part); }
};
}  // namespace

TEST_F(Game, AThumbnailTappedBeforeItsFilesWaitsWithARingAndOpensWhenTheyAreIn) {
  auto owned = std::make_unique<Parts>();
  // The engine takes ownership below, so this plain pointer is kept to change the progress and
  // read the requests while the game runs.
  Parts* parts = owned.get();
  parts->in = {{"activity 5", 0.25f}, {"activity 6", 0.0f}};
  h->engine().files().setArrivals(std::move(owned));
  toHub();
  h->advance(1.5);
  Sprite* vehicles = sprite("Level_Main_Thumb_5.png");
  Sprite* fruit = sprite("Level_Main_Thumb_6.png");
  auto rings = [](Sprite* s) {
    int n = 0;
    for (auto& c : s->children()) n += dynamic_cast<LineNode*>(c.get()) != nullptr;
    return n;
  };
  h->tapNode(vehicles);
  h->advance(1.0);
  EXPECT_EQ(h->sceneName(), "Main_Level");
  // A full second has passed and the part was still asked for just once, not on every frame.
  EXPECT_EQ(parts->wanted, std::vector<std::string>{"activity 5"});
  ASSERT_EQ(rings(vehicles), 1);
  // The ring goes all round the thumbnail, which dims under it.
  auto* ring = dynamic_cast<LineNode*>(vehicles->children().back().get());
  // The count covers the full circle although only a quarter of the part is in, so the number of
  // segments does not follow the progress.
  EXPECT_EQ(ring->segmentCount(), 48u);
  EXPECT_NE(vehicles->color(), Color3::white());

  // The latest tap wins: the first thumbnail comes back as it was.
  h->tapNode(fruit);
  h->advance(1.0);
  EXPECT_EQ(rings(vehicles), 0);
  EXPECT_EQ(vehicles->color(), Color3::white());
  EXPECT_EQ(rings(fruit), 1);
  // Only the part tapped last arrives. The hub must notice this by itself within the next second
  // and open that activity.
  parts->in["activity 6"] = 1.0f;
  h->advance(1.0);
  EXPECT_EQ(h->sceneName(), "Fruit_view");  // with no second tap
  EXPECT_EQ(Currnat_Level, 6);
}

// The host's banner report: no banner clears AdScale; a banner sets it and
// AdScaleRatio, 0.85 - h on a wide frame and 1 - h on others (in double
// precision), each write flushed to the file before the next.
TEST_F(Launch, TheBannerReportWritesAndFlushesTheAdScaleKeys) {
  struct Row {
    const char* what;
    Size frame;
    float h;
    bool scaled;
    // Worked out from double(0.1f), not 0.1: the float is slightly more than a tenth, and the
    // exact comparison below would notice the difference.
    double ratio;  // when scaled
  };
  const Row rows[] = {
      {"no banner", {1024, 768}, 0, false, 0},
      {"a banner on 4:3", {1024, 768}, 0.1f, true, 1.0 - double(0.1f)},
      {"a banner on a wide frame", {1920, 1080}, 0.1f, true, 0.85 - double(0.1f)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    launch(r.frame);
    // Removes what the launch itself logged, so the list holds the report's own writes and
    // flushes.
    h->clearEvents();
    BannerAdLoaded(r.h);
    std::vector<std::string> writes;
    for (const Event& e : h->events())
      if (e.ev == "store") writes.push_back(e.text("key"));
      else if (e.ev == "store_flush") writes.push_back("flush");
    Store& store = h->engine().store();
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check.
    EXPECT_EQ(store.getBool("AdScale", !r.scaled), r.scaled);
    if (r.scaled) {
      EXPECT_EQ(writes, (std::vector<std::string>{"AdScale", "flush", "AdScaleRatio", "flush"}));
      EXPECT_DOUBLE_EQ(store.getDouble("AdScaleRatio"), r.ratio);
    } else {
      EXPECT_EQ(writes, (std::vector<std::string>{"AdScale", "flush"}));
    }
  }
}
