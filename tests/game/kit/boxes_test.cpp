// The game's own boxes: the exit box, the picture notices and About.
#include <gtest/gtest.h>

#include <optional>

#include "kit/dialog_box.h"
#include "kit/instructions.h"
#include "kit/notices.h"
#include "kit/snapshot.h"
#include "screen_test.h"
#include "shell/Main_Screen.h"

using namespace eng;

namespace {

struct Boxes : harness::ScreenTest {
  void SetUp() override {
    launch();
    h->advance(1.5);  // the title's buttons have popped in
  }
  void post(std::string kind, std::string text = "", std::function<void(bool)> answer = nullptr) {
    h->engine().postNotice({std::move(kind), std::move(text), std::move(answer)});
    h->frame();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (auto* l : h->findType<Label>()) out.push_back(l->text());
    return out;
  }
  bool shows(const std::string& text) {
    auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(Boxes, LeaveBoxAnswersByTouchAndKeys) {
  struct Row { const char* how; std::function<void(harness::Harness&, kit::DialogBox*)> act; bool yes; };
  const Row rows[] = {
      {"tap Yes", [](harness::Harness& h, kit::DialogBox* b) { h.tapNode(b->buttons()[1]); }, true},
      {"tap No", [](harness::Harness& h, kit::DialogBox* b) { h.tapNode(b->buttons()[0]); }, false},
      {"Enter", [](harness::Harness& h, kit::DialogBox*) { h.key(kKeyEnter); }, true},
      {"back key", [](harness::Harness& h, kit::DialogBox*) { h.back(); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    std::optional<bool> answer;
    post(kit::kNoticeLeave, "", [&answer](bool yes) { answer = yes; });
    kit::DialogBox* box = kit::DialogBox::open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows("Leave Playdesk?"));
    EXPECT_TRUE(shows("Yes") && shows("No"));
    h->clearEvents();
    r.act(*h, box);
    EXPECT_EQ(answer, r.yes);
    EXPECT_EQ(kit::DialogBox::open(), nullptr);
    // The title screen heard nothing: its back key would ask the host again.
    EXPECT_TRUE(h->hostCalls().empty());
  }
}

TEST_F(Boxes, OpenBoxKeepsTouchesFromTheScreenBelow) {
  std::optional<bool> answer;
  post(kit::kNoticeLeave, "", [&answer](bool yes) { answer = yes; });
  h->tapNode(h->findByPicture("Button_Sound_ON.png"));  // under the dimming
  h->tapNode(h->findByPicture("Button_More.png"));
  h->advance(0.5);
  EXPECT_EQ(isSoundOnOff, 0);
  EXPECT_TRUE(h->hostCalls().empty());
  EXPECT_FALSE(answer.has_value());
  ASSERT_NE(kit::DialogBox::open(), nullptr);
  // A press that slides off its button does not count.
  kit::DialogBox* box = kit::DialogBox::open();
  Vec2 yes = h->windowCentre(box->buttons()[1]);
  h->down(yes.x, yes.y);
  h->move(yes.x, yes.y + 300);
  h->up(yes.x, yes.y + 300);
  EXPECT_FALSE(answer.has_value());
  // Once closed, the screen plays again.
  h->back();
  h->tapNode(h->findByPicture("Button_Sound_ON.png"));
  EXPECT_EQ(isSoundOnOff, 1);
}

TEST_F(Boxes, PictureNoticesSayWhereAndAWordOfTrouble) {
  // In a right-to-left language the path still reads left to right, its
  // first slash at the left.
  h->engine().setLanguage("", "Hebr", true);
  post(kit::kNoticeSaved, "/home/kid/Pictures");
  EXPECT_TRUE(shows("Your picture is saved!"));
  EXPECT_TRUE(shows("/home/kid/Pictures"));
  for (auto* l : h->findType<Label>()) {
    if (l->text() == "/home/kid/Pictures") {
      EXPECT_FALSE(l->rightToLeft());
      ASSERT_EQ(l->pieces().size(), 1u);
    } else {
      EXPECT_TRUE(l->rightToLeft()) << l->text();
    }
  }
  h->engine().setLanguage("", "Latn", false);
  h->advance(9);  // it goes by itself
  EXPECT_EQ(kit::DialogBox::open(), nullptr);

  post(kit::kNoticeNotSaved, "/home/kid/Pictures");
  EXPECT_TRUE(shows("The picture was not saved"));
  EXPECT_TRUE(shows("/home/kid/Pictures"));
  h->advance(9);  // trouble stays until it is read
  ASSERT_NE(kit::DialogBox::open(), nullptr);
  // A second notice replaces the first rather than piling up.
  post(kit::kNoticeNotSaved, "");
  EXPECT_EQ(h->findType<kit::DialogBox>().size(), 1u);
  EXPECT_TRUE(shows("There is no folder to keep pictures in."));
}

TEST_F(Boxes, AboutNamesTheFontAndTheVoiceWithTheirLicences) {
  post(kit::kNoticeAbout);
  auto t = texts();
  auto has = [&](const std::string& part) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("Version"));
  EXPECT_TRUE(has("SIL Open Font License") && has("ARLRDBD-LICENSE.txt"));
  EXPECT_TRUE(has("Festival") && has("CMU") && has("permissive licences"));
  EXPECT_TRUE(has("eSpeak NG") && has("GNU General Public License"));
}

// The parents' switch for the spoken instructions sits under About and asks
// once more; there No is what Enter and the back key press, and the back
// key on About only closes it.
TEST_F(Boxes, AboutSwitchesTheInstructionsOnlyWhenAskedTwice) {
  post(kit::kNoticeAbout);
  EXPECT_TRUE(shows("Spoken instructions: on"));
  h->back();
  EXPECT_EQ(kit::DialogBox::open(), nullptr);

  struct Row { const char* how; std::function<void(harness::Harness&, kit::DialogBox*)> act; bool switches; };
  const Row rows[] = {
      {"Enter", [](harness::Harness& h, kit::DialogBox*) { h.key(kKeyEnter); }, false},
      {"back key", [](harness::Harness& h, kit::DialogBox*) { h.back(); }, false},
      {"tap No", [](harness::Harness& h, kit::DialogBox* b) { h.tapNode(b->buttons()[0]); }, false},
      {"tap Yes", [](harness::Harness& h, kit::DialogBox* b) { h.tapNode(b->buttons()[1]); }, true},
      {"tap Yes again", [](harness::Harness& h, kit::DialogBox* b) { h.tapNode(b->buttons()[1]); }, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    const bool before = kit::instructionsOn();
    post(kit::kNoticeAbout);
    kit::DialogBox* about = kit::DialogBox::open();
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(about->buttons().size(), 2u);
    h->tapNode(about->buttons()[1]);
    h->frame();
    kit::DialogBox* ask = kit::DialogBox::open();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(shows(before ? "Switch the spoken instructions off?" : "Switch the spoken instructions on?"));
    r.act(*h, ask);
    h->frame();
    EXPECT_EQ(kit::instructionsOn(), r.switches ? !before : before);
    EXPECT_EQ(h->engine().store().getBool(kit::kInstructionsKey, true), kit::instructionsOn()) << "kept";
    // Back on About, which says how it is now.
    ASSERT_NE(kit::DialogBox::open(), nullptr);
    EXPECT_TRUE(shows(kit::instructionsOn() ? "Spoken instructions: on" : "Spoken instructions: off"));
    h->back();
  }
}

// A notice posted during a fade waits for the new screen, so it is not lost
// with the old one.
TEST_F(Boxes, NoticeDuringAFadeShowsOnTheNewScreen) {
  h->engine().replaceScene(Main_Screen::createScene(), 0.5, Color3::white());
  h->frame();
  h->engine().postNotice({kit::kNoticeAbout, "", nullptr});
  h->frame();
  EXPECT_EQ(kit::DialogBox::open(), nullptr);
  h->advance(0.6);
  EXPECT_NE(kit::DialogBox::open(), nullptr);
}

struct DrawnBoxes : harness::ScreenTest {};

TEST_F(DrawnBoxes, TheBoxDimsTheWholeFrame) {
  // Every corner and edge of the frame is darker once the box is up, on a
  // 4:3 frame and a squeezed wide one alike.
  for (Size frame : {Size{1024, 768}, Size{1920, 1080}}) {
    SCOPED_TRACE(frame.width);
    drawing = true;
    launch(frame);
    h->advance(1.5);
    auto& r = h->engine().renderer();
    int w = r.width(), hgt = r.height();
    const std::pair<int, int> probes[] = {{1, 1}, {w - 2, 1}, {1, hgt - 2}, {w - 2, hgt - 2}, {w / 2, 3}};
    auto light = [&](std::pair<int, int> at) {
      uint32_t p = r.frameBuffer().pixel(at.first, at.second);
      return int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255);
    };
    std::vector<int> before;
    for (auto at : probes) before.push_back(light(at));
    h->engine().postNotice({kit::kNoticeLeave, "", [](bool) {}});
    h->advance(0.5);
    ASSERT_NE(kit::DialogBox::open(), nullptr);
    for (size_t i = 0; i < std::size(probes); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(before[i], 60);
      EXPECT_NEAR(light(probes[i]), before[i] * 0.55, before[i] * 0.05 + 3);
    }
  }
}

TEST(Snapshot, StretchesToTheFrameAndLaysThePageOnWhite) {
  Texture page;
  page.width = 2;
  page.height = 1;
  page.pixels = {0x00000000u, 0xffff0000u};  // see-through, red
  Texture seen = kit::asSeen(page, 4);
  ASSERT_EQ(seen.width, 4);
  ASSERT_EQ(seen.height, 1);
  EXPECT_EQ(seen.pixels[0], 0xffffffffu);
  EXPECT_EQ(seen.pixels[3], 0xffff0000u);
  for (uint32_t p : seen.pixels) EXPECT_EQ(p >> 24, 255u);
}

}  // namespace
