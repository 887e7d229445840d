#pragma once
// Window events into the game: the left mouse button or one touch finger
// is the touch (mapped through the letterbox fit), the back keys are key 6,
// the arrows, Tab, Enter, Space and the digits are the focus keys (pressed
// and released), a game controller's d-pad or left stick are arrows, its A
// Enter and its B the back key; and the app is in the background
// while the window is minimised or unfocused; a press into the unfocused
// window brings it back and counts. Kept apart from the window so
// that tests can feed it events.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/core/input.h"

namespace host {

class Session;

class WindowInput {
 public:
  struct Hooks {
    std::function<eng::Size()> windowSize;  // in the units of mouse positions
    std::function<void()> toggleFullscreen;
    std::function<void()> quit;
  };
  WindowInput(Session& session, Hooks hooks) : s_(session), hooks_(std::move(hooks)) {}
  ~WindowInput();
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;

  void handle(const SDL_Event& e);
  // Ends a touch in progress (a dialog is about to take the input).
  void endTouch();
  bool background() const { return background_; }
  // True once after the window lost what it showed (uncovered, shown
  // again, restored, resized, moved to another display, the graphics device
  // reset) and must be drawn whole again.
  bool takeExposed() {
    bool e = exposed_;
    exposed_ = false;
    return e;
  }

 private:
  enum class Owner { None, Mouse, Finger };
  // False when the position is off the picture and the touch is dropped.
  bool touch(eng::TouchPhase phase, float x, float y);
  void finger(const SDL_TouchFingerEvent& f);
  void windowEvent(const SDL_WindowEvent& w);
  void updateForeground();
  void press(int code);
  void release(int code);
  void releaseKeys();
  void keyDown(const SDL_KeyboardEvent& k);
  void keyUp(const SDL_KeyboardEvent& k);
  void controllerButton(const SDL_ControllerButtonEvent& b);
  void controllerAxis(const SDL_ControllerAxisEvent& a);
  void controllerAdded(int index);
  void controllerRemoved(SDL_JoystickID id);

  Session& s_;
  Hooks hooks_;
  Owner owner_ = Owner::None;
  SDL_FingerID finger_ = 0;
  eng::Vec2 lastTouch_;
  bool background_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool exposed_ = false;
  std::vector<SDL_GameController*> controllers_;
  int stickX_ = 0, stickY_ = 0;  // the arrow each stick axis holds, or 0
  int tabDown_ = 0;              // Tab or Shift+Tab, while Tab is down
  std::vector<int> held_;        // focus keys pressed and not yet released
};

}  // namespace host
