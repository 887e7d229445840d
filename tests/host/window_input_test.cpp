// Window events reach the game as the one touch, the back key and the
// background and foreground callbacks.
#include <gtest/gtest.h>

#include "engine/all.h"
#include "host/session.h"
#include "host/window_input.h"
#include "host_support.h"

using namespace hosttest;
using eng::TouchPhase;

namespace {

struct Seen {
  TouchPhase phase;
  float x, y;
};

class WindowInputTest : public ::testing::Test {
 protected:
  WindowInputTest() : session_(options(), {1024, 768}, nullptr, [this] { ++left_; }) {
    session_.engine().events().setRecording(true);
    session_.launch();
    frame();
    // A listener on top of the title screen that sees every touch and key.
    auto probe = eng::Node::create();
    auto touch = std::make_shared<eng::TouchListener>();
    touch->onBegan = [this](const eng::Touch& t) { return record(TouchPhase::Began, t), true; };
    touch->onMoved = [this](const eng::Touch& t) { record(TouchPhase::Moved, t); };
    touch->onEnded = [this](const eng::Touch& t) { record(TouchPhase::Ended, t); };
    probe->addTouchListener(touch);
    auto keys = std::make_shared<eng::KeyListener>();
    keys->onReleased = [this](int code) { keys_.push_back(code); };
    probe->addKeyListener(keys);
    session_.engine().runningScene()->addChild(probe, 1000);
  }

  eng::Engine& engine() { return session_.engine(); }
  void frame() { engine().frame(1.0 / 60.0); }
  int left_ = 0;  // yes answers in the exit box
  void record(TouchPhase p, const eng::Touch& t) { seen_.push_back({p, t.location.x, t.location.y}); }

  void send(const SDL_Event& e) {
    input_.handle(e);
    frame();
  }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
  }
  size_t count(const std::string& ev) { return engine().events().recorded(ev).size(); }

  static host::Options options() {
    host::Options o;
    o.data = dir_.path.string();
    return o;
  }

  static inline TempDir dir_;
  host::Session session_;
  int fullscreenToggles_ = 0;
  eng::Size windowSize_{1024, 768};
  host::WindowInput input_{session_, {[this] { return windowSize_; }, [this] { ++fullscreenToggles_; }, [] {}}};
  std::vector<Seen> seen_;
  std::vector<int> keys_;
};

}  // namespace

TEST_F(WindowInputTest, TheLeftButtonIsTheTouchInDesignUnits) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 300, 168));
  send(mouse(SDL_MOUSEMOTION, 310, 178));
  send(mouse(SDL_MOUSEBUTTONDOWN, 320, 168, SDL_BUTTON_RIGHT));  // not a touch
  send(mouse(SDL_MOUSEBUTTONUP, 320, 188));
  send(mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a finger's echo
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(seen_[0].x, 300);
  EXPECT_FLOAT_EQ(seen_[0].y, 600) << "origin bottom left";
  EXPECT_EQ(seen_[1].phase, TouchPhase::Moved);
  EXPECT_EQ(seen_[2].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(seen_[2].y, 580);

  // A bigger window of the same shape scales the picture; positions follow.
  windowSize_ = {2048, 1536};
  send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 2048, 1536));
  send(mouse(SDL_MOUSEBUTTONDOWN, 600, 336));
  send(mouse(SDL_MOUSEBUTTONUP, 600, 336));
  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_FLOAT_EQ(seen_[3].x, 300);
  EXPECT_FLOAT_EQ(seen_[3].y, 600);
}

TEST_F(WindowInputTest, TouchesMapThroughTheLetterboxAndBarsAreNoTouch) {
  EXPECT_EQ(engine().frameSize(), (eng::Size{1024, 768}));
  // Wider than the launch frame: the picture is 1024 wide from x = 171.
  windowSize_ = {1366, 768};
  send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1366, 768));
  EXPECT_EQ(engine().frameSize(), (eng::Size{1024, 768})) << "the frame keeps its launch size";
  send(mouse(SDL_MOUSEBUTTONDOWN, 100, 300));  // on the left bar: nothing
  send(mouse(SDL_MOUSEMOTION, 400, 300));
  send(mouse(SDL_MOUSEBUTTONUP, 400, 300));
  EXPECT_TRUE(seen_.empty());
  send(mouse(SDL_MOUSEBUTTONDOWN, 171 + 300, 168));
  send(mouse(SDL_MOUSEMOTION, 1300, 168));  // dragged onto the right bar: held at the edge
  send(mouse(SDL_MOUSEBUTTONUP, 1300, 168));
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_NEAR(seen_[0].x, 300, 1);
  EXPECT_NEAR(seen_[0].y, 600, 1);
  EXPECT_NEAR(seen_[1].x, 1024, 1);
  EXPECT_EQ(seen_[2].phase, TouchPhase::Ended);

  // A portrait window: the landscape picture is 768 x 576 from y = 224; a
  // finger at the middle of the window is the middle of the game.
  windowSize_ = {768, 1024};
  send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 768, 1024));
  send(finger(SDL_FINGERDOWN, 3, 0.5f, 0.1f));  // on the top bar: nothing
  send(finger(SDL_FINGERUP, 3, 0.5f, 0.1f));
  send(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
  send(finger(SDL_FINGERUP, 4, 0.25f, 0.5f));
  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_NEAR(seen_[3].x, 512, 1);
  EXPECT_NEAR(seen_[3].y, 384, 1);
  EXPECT_NEAR(seen_[4].x, 256, 1);
}

TEST_F(WindowInputTest, OnlyOneTouchAtATime) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 300, 168));
  send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // ignored: the mouse has the touch
  send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  send(mouse(SDL_MOUSEBUTTONUP, 300, 168));
  send(finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f));   // a second finger: ignored
  send(finger(SDL_FINGERMOTION, 9, 0.8f, 0.5f));
  send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));      // the finger has the touch
  send(finger(SDL_FINGERUP, 8, 0.25f, 0.25f));
  ASSERT_EQ(seen_.size(), 4u);
  EXPECT_EQ(seen_[2].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(seen_[2].x, 256);
  EXPECT_FLOAT_EQ(seen_[2].y, 384);
  EXPECT_EQ(seen_[3].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(seen_[3].y, 576);
}

TEST_F(WindowInputTest, EscapeBackspaceAndThePhoneBackKeyAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a}) {
    send(key(SDL_KEYDOWN, k));
    send(key(SDL_KEYUP, k));
  }
  // The first back key on the title screen opens the game's exit box, which
  // takes the second (stay); the third reaches the screen again.
  EXPECT_EQ(keys_, (std::vector<int>{6, 6}));
  // Enter answers the open box: yes.
  send(key(SDL_KEYUP, SDLK_RETURN));
  EXPECT_EQ(left_, 1);
  send(key(SDL_KEYDOWN, SDLK_F11));
  send(key(SDL_KEYDOWN, SDLK_F11, 1));  // held down: no second toggle
  EXPECT_EQ(fullscreenToggles_, 1);
}

// The focus keys from the keyboard and a game controller: the highlight
// moves, Enter, Space or the A button touch through the one touch, B is back.
TEST_F(WindowInputTest, KeysAndAControllerMoveTheHighlightAndTouch) {
  eng::Focus& focus = engine().focus();
  auto focused = [&] { return focus.focused(engine().runningScene()); };
  auto press = [&](SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event down = key(SDL_KEYDOWN, k), up = key(SDL_KEYUP, k);
    down.key.keysym.mod = up.key.keysym.mod = mod;
    send(down);
    send(up);
  };
  auto pad = [&](Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.type = type;
    e.cbutton.button = button;
    send(e);
  };
  auto stick = [&](Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    send(e);
  };
  for (int i = 0; i < 90; ++i) frame();  // the title's buttons have grown in
  press(SDLK_TAB);
  ASSERT_TRUE(focus.inUse());
  eng::Node* play = focused();
  press(SDLK_UP);
  eng::Node* title = focused();  // right above it
  EXPECT_NE(title, play);
  press(SDLK_TAB);
  press(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focused(), title);
  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focused(), play);
  stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // pushed up: one step
  stick(SDL_CONTROLLER_AXIS_LEFTY, -15000);  // still out: no more
  EXPECT_EQ(focused(), title);
  stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
  stick(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  EXPECT_EQ(focused(), play);
  stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
  eng::Node* second = play;

  seen_.clear();
  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(seen_.size(), 1u);
  eng::Rect box = eng::worldBox(second);
  EXPECT_EQ(seen_[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(seen_[0].x, box.minX() + box.size.width / 2);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].phase, TouchPhase::Ended);
  send(key(SDL_KEYDOWN, SDLK_SPACE));
  send(key(SDL_KEYDOWN, SDLK_SPACE, 1));  // held: one long press, not many
  send(key(SDL_KEYUP, SDLK_SPACE));
  EXPECT_EQ(seen_.size(), 4u);
  EXPECT_TRUE(keys_.empty()) << "the focus keys are the highlight's";
  // Enter held when the window loses the focus: its release would be lost
  // in the background, so the touch ends as the game goes there.
  send(key(SDL_KEYDOWN, SDLK_RETURN));
  EXPECT_EQ(seen_.size(), 5u);
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  send(key(SDL_KEYUP, SDLK_RETURN));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_EQ(seen_.size(), 6u);
  EXPECT_EQ(seen_[5].phase, TouchPhase::Ended);
  EXPECT_FALSE(engine().input().touchActive());

  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(keys_, (std::vector<int>{eng::kKeyBack}));
}

TEST_F(WindowInputTest, MinimisingOrLosingFocusIsTheBackground) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 300, 168));
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(input_.background());
  EXPECT_FALSE(engine().animating());
  EXPECT_EQ(count("music_pause"), 1u);
  EXPECT_EQ(count("effects_pause_all"), 1u);
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  send(window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(input_.background()) << "restored but without focus";
  EXPECT_EQ(count("music_pause"), 1u) << "the callback runs on changes only";
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(input_.background());
  EXPECT_TRUE(engine().animating());
  EXPECT_EQ(count("music_resume"), 1u);
  EXPECT_EQ(count("effects_resume_all"), 1u);
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].phase, TouchPhase::Ended) << "a touch held while leaving ends";
  send(mouse(SDL_MOUSEBUTTONUP, 300, 168));
  EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(WindowInputTest, TouchesAndKeysInTheBackgroundAreDroppedNotQueued) {
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  for (int i = 0; i < 200; ++i) {
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 300, 168));
    input_.handle(mouse(SDL_MOUSEBUTTONUP, 300, 168));
    input_.handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
  }
  EXPECT_TRUE(input_.background());
  send(window(SDL_WINDOWEVENT_RESTORED));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  frame();
  EXPECT_TRUE(seen_.empty());
  EXPECT_TRUE(keys_.empty());
  send(mouse(SDL_MOUSEBUTTONDOWN, 300, 168));  // back in front, the next touch is the first
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].phase, TouchPhase::Began);
}

TEST_F(WindowInputTest, TheClickThatActivatesTheWindowCounts) {
  struct Row { const char* order; bool focusFirst; bool finger; };
  for (Row r : {Row{"press, then focus", false, false}, Row{"focus, then press", true, false},
                Row{"a finger, then focus", false, true}}) {
    SCOPED_TRACE(r.order);
    seen_.clear();
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(input_.background());
    input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));  // keys go to the window in front: nothing here
    if (r.focusFirst) send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(r.finger ? finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f) : mouse(SDL_MOUSEBUTTONDOWN, 256, 384));
    EXPECT_FALSE(input_.background());
    EXPECT_TRUE(engine().animating());
    if (!r.focusFirst) send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(r.finger ? finger(SDL_FINGERUP, 5, 0.25f, 0.5f) : mouse(SDL_MOUSEBUTTONUP, 256, 384));
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen_[0].x, 256);
    EXPECT_EQ(seen_[1].phase, TouchPhase::Ended);
  }
  EXPECT_TRUE(keys_.empty());
}

TEST_F(WindowInputTest, WhatLosesTheWindowsPictureAsksForItWhole) {
  struct Row {
    const char* what;
    SDL_Event e;
    bool lost;
  };
  auto plain = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  const Row rows[] = {
      {"uncovered", window(SDL_WINDOWEVENT_EXPOSED), true},
      {"resized", window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), true},
      {"restored", window(SDL_WINDOWEVENT_RESTORED), true},
      {"maximised", window(SDL_WINDOWEVENT_MAXIMIZED), true},
      {"shown", window(SDL_WINDOWEVENT_SHOWN), true},
      {"on another display", window(SDL_WINDOWEVENT_DISPLAY_CHANGED, 1), true},
      {"render targets reset", plain(SDL_RENDER_TARGETS_RESET), true},
      {"graphics device reset", plain(SDL_RENDER_DEVICE_RESET), true},
      {"moved", window(SDL_WINDOWEVENT_MOVED, 10, 10), false},
      {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      {"the mouse moved", mouse(SDL_MOUSEMOTION, 300, 168), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    input_.handle(r.e);
    EXPECT_EQ(input_.takeExposed(), r.lost);
    EXPECT_FALSE(input_.takeExposed()) << "once";
  }
}
