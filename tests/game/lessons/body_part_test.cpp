// The body-parts lesson: blinking eyes, the wobble that keeps a part busy,
// several parts under one touch.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/body_part.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

// Part buttons of a known size (100 x 80), whatever the pack draws.
const std::string& stubParts() {
  static const harness::PictureFolder folder;
  static const std::string dir = [] {
    for (int k = 1; k <= 12; ++k) folder.solid("bodypart_" + std::to_string(k) + ".png", 100, 80, 0xffc08080u);
    return folder.path();
  }();
  return dir;
}

struct BodyPart : harness::ScreenTest {
  body_part* s = nullptr;

  void SetUp() override {
    moreResources = {stubParts()};
    launch({1024, 768}, 14);
    s = open<body_part>(createActivityScene(14));
    ASSERT_NE(s, nullptr);
  }
  int played(int k) const { return ScreenTest::played("BodyParts_" + std::to_string(k) + ".mp3"); }
};

}  // namespace

TEST_F(BodyPart, EyesKeepBlinking) {
  EXPECT_EQ(h->sceneName(), "body_part");
  h->tapNode(s->part(5));  // touches leave the eyes alone
  // Opening frame and tap: 3 frames gone; sample in the middle of each 0.35 s frame.
  h->advance(0.175 - 3.0 / 60);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(s->eyes()->picture(), i % 2 == 0 ? "Body_eye_On.png" : "Body_eye_Off.png") << "frame " << i;
    h->advance(0.35);
  }
}

TEST_F(BodyPart, WobbleKeepsThePartBusyAndBringsItHome) {
  Sprite* p = s->part(2);
  EXPECT_EQ(p->position(), Vec2(794, 684));
  h->tapNode(p);
  EXPECT_EQ(played(2), 1);
  h->advance(0.05);
  EXPECT_NE(p->position(), Vec2(794, 684));

  h->tapNode(p);  // during its wobble: silent
  EXPECT_EQ(played(2), 1);
  h->tapNode(s->part(7));  // another part answers at once
  EXPECT_EQ(played(7), 1);

  h->advance(0.5);
  EXPECT_EQ(p->position(), Vec2(794, 684));
  EXPECT_EQ(p->runningActionCount(), 0);
  h->tapNode(p);
  EXPECT_EQ(played(2), 2);

  h->tap(512, 384);  // the body itself says nothing
  EXPECT_EQ(h->effectsPlayed().size(), 3u);
}

TEST_F(BodyPart, EveryPartUnderTheTouchPlays) {
  s->part(1)->setScale(3);
  s->part(8)->setScale(3);
  h->tap(229, 580);
  EXPECT_EQ(played(1), 1);
  EXPECT_EQ(played(8), 1);
  EXPECT_GT(s->part(1)->runningActionCount(), 0);
  EXPECT_GT(s->part(8)->runningActionCount(), 0);
}

TEST_F(BodyPart, BackKeyLeadsToTheHub) {
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");
  EXPECT_FALSE(h->events("music_stop").empty());
}
