#include "host/window_input.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "host/letterbox.h"
#include "host/session.h"
#include "shell/GameApplication.h"

namespace host {
namespace {
bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

// The game's code for a key the focus highlight answers to, or -1.
int focusKey(const SDL_Keysym& k) {
  switch (k.sym) {
    case SDLK_LEFT: case SDLK_KP_4: return eng::kKeyLeft;
    case SDLK_RIGHT: case SDLK_KP_6: return eng::kKeyRight;
    case SDLK_UP: case SDLK_KP_8: return eng::kKeyUp;
    case SDLK_DOWN: case SDLK_KP_2: return eng::kKeyDown;
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? eng::kKeyBackTab : eng::kKeyTab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return eng::kKeyEnter;
    case SDLK_SPACE: return eng::kKeySpace;
    default: break;
  }
  if (k.sym >= SDLK_1 && k.sym <= SDLK_9) return eng::keyDigit(static_cast<int>(k.sym - SDLK_1) + 1);
  return -1;
}

// A controller's d-pad and buttons: A is Enter, B the back key.
int padKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return eng::kKeyLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return eng::kKeyRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return eng::kKeyUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return eng::kKeyDown;
    case SDL_CONTROLLER_BUTTON_A: return eng::kKeyEnter;
    case SDL_CONTROLLER_BUTTON_B: return eng::kKeyBack;
    case SDL_CONTROLLER_BUTTON_X: return eng::kKeySpace;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return eng::kKeyBackTab;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return eng::kKeyTab;
    default: return -1;
  }
}

// A stick pushed past this (of 32767) counts as an arrow.
constexpr int kStickPush = 20000, kStickRest = 12000;
}  // namespace

void WindowInput::press(int code) {
  if (std::find(held_.begin(), held_.end(), code) == held_.end()) held_.push_back(code);
  s_.engine().input().queueKeyPress(code);
}

void WindowInput::release(int code) {
  std::erase(held_, code);
  s_.engine().input().queueKey(code);
}

// The keys still down come up now: their releases would come in the
// background, where they are dropped.
void WindowInput::releaseKeys() {
  for (int code : std::vector<int>(held_)) release(code);
  stickX_ = stickY_ = tabDown_ = 0;
}

void WindowInput::keyDown(const SDL_KeyboardEvent& k) {
  if (k.keysym.sym == SDLK_F11) {
    if (!k.repeat && hooks_.toggleFullscreen) hooks_.toggleFullscreen();
    return;
  }
  int code = focusKey(k.keysym);
  // Held arrows keep stepping; any other held key is one long press.
  bool arrow = code == eng::kKeyLeft || code == eng::kKeyRight || code == eng::kKeyUp || code == eng::kKeyDown;
  if (code < 0 || (k.repeat && !arrow)) return;
  if (code == eng::kKeyTab || code == eng::kKeyBackTab) tabDown_ = code;
  press(code);
}

void WindowInput::keyUp(const SDL_KeyboardEvent& k) {
  if (isBackKey(k.keysym.sym)) {
    release(eng::kKeyBack);
    return;
  }
  int code = focusKey(k.keysym);
  // Shift may come up before Tab: the release is the press's.
  if ((code == eng::kKeyTab || code == eng::kKeyBackTab) && tabDown_) {
    code = tabDown_;
    tabDown_ = 0;
  }
  if (code >= 0) release(code);
}

void WindowInput::controllerButton(const SDL_ControllerButtonEvent& b) {
  int code = padKey(b.button);
  if (code < 0) return;
  if (b.type == SDL_CONTROLLERBUTTONDOWN) {
    if (code != eng::kKeyBack) press(code);
  } else {
    release(code);
  }
}

// The left stick is a second d-pad: one arrow as it crosses the push line,
// its release once it is back near the middle.
void WindowInput::controllerAxis(const SDL_ControllerAxisEvent& a) {
  int* held = nullptr;
  int less = 0, more = 0;
  if (a.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    held = &stickX_;
    less = eng::kKeyLeft;
    more = eng::kKeyRight;
  } else if (a.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    held = &stickY_;
    less = eng::kKeyUp;  // the stick's y grows downwards
    more = eng::kKeyDown;
  } else {
    return;
  }
  int want = a.value <= -kStickPush ? less : a.value >= kStickPush ? more : 0;
  if (want == 0 && std::abs(a.value) > kStickRest) return;  // between the lines: as it was
  if (want == *held) return;
  if (*held) release(*held);
  *held = want;
  if (want) press(want);
}

void WindowInput::controllerAdded(int index) {
  if (!SDL_IsGameController(index)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(index)) controllers_.push_back(c);
}

void WindowInput::controllerRemoved(SDL_JoystickID id) {
  std::erase_if(controllers_, [id](SDL_GameController* c) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != id) return false;
    SDL_GameControllerClose(c);
    return true;
  });
}

WindowInput::~WindowInput() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

bool WindowInput::touch(eng::TouchPhase phase, float x, float y) {
  // The picture fills the window's fit for the launch frame; a touch is
  // mapped through that fit into the frame and then into design units. One
  // that begins on a bar is no touch; one already down follows along the
  // picture's edge.
  eng::Size frame = s_.engine().frameSize();
  eng::Size window = hooks_.windowSize ? hooks_.windowSize() : frame;
  PixelRect fit = fitRect(frame, static_cast<int>(window.width), static_cast<int>(window.height));
  auto inFrame = windowToFrame({x, y}, fit, frame, phase != eng::TouchPhase::Began);
  if (!inFrame) return false;
  lastTouch_ = s_.engine().frameToDesign(*inFrame);
  s_.engine().input().queueTouch(phase, lastTouch_);
  return true;
}

void WindowInput::endTouch() {
  if (owner_ == Owner::None) return;
  owner_ = Owner::None;
  s_.engine().input().queueTouch(eng::TouchPhase::Ended, lastTouch_);
}

void WindowInput::updateForeground() {
  bool want = minimised_ || !focused_;
  if (want == background_) return;
  background_ = want;
  if (want) {
    endTouch();  // the button may come up elsewhere, unseen
    releaseKeys();
    s_.app().onEnterBackground();
  } else {
    s_.app().onEnterForeground();
  }
}

void WindowInput::handle(const SDL_Event& e) {
  using P = eng::TouchPhase;
  // The game runs no frames in the background: a touch or a key then would
  // pile up and land all at once when it comes back. It is dropped instead.
  bool played = e.type == SDL_KEYUP || e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN ||
                 e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_CONTROLLERAXISMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEMOTION ||
                 e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION ||
                 e.type == SDL_FINGERUP;
  // A press into a window on screen that another window had the focus of
  // is the click that brings it to the front, and often comes before the
  // focus does: the game is in front from that press on, so a child's
  // first tap counts.
  bool activating = (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) || e.type == SDL_FINGERDOWN;
  if (activating && !focused_ && !minimised_) {
    focused_ = true;
    updateForeground();
  }
  if (background_ && played) return;
  switch (e.type) {
    case SDL_QUIT:
      if (hooks_.quit) hooks_.quit();
      break;
    case SDL_WINDOWEVENT: windowEvent(e.window); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: exposed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: minimised_ = true; updateForeground(); break;
    case SDL_APP_DIDENTERFOREGROUND: minimised_ = false; updateForeground(); break;
    case SDL_KEYDOWN: keyDown(e.key); break;
    case SDL_KEYUP: keyUp(e.key); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: controllerButton(e.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis); break;
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(e.cdevice.which); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && owner_ == Owner::None &&
          touch(P::Began, static_cast<float>(e.button.x), static_cast<float>(e.button.y)))
        owner_ = Owner::Mouse;
      break;
    case SDL_MOUSEMOTION:
      if (owner_ == Owner::Mouse && e.motion.which != SDL_TOUCH_MOUSEID)
        touch(P::Moved, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && owner_ == Owner::Mouse) {
        owner_ = Owner::None;
        touch(P::Ended, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(e.tfinger); break;
    default: break;
  }
}

// One finger at a time: the first one down is the touch, others are ignored.
void WindowInput::finger(const SDL_TouchFingerEvent& f) {
  using P = eng::TouchPhase;
  eng::Size size = hooks_.windowSize ? hooks_.windowSize() : s_.engine().frameSize();
  float x = f.x * size.width, y = f.y * size.height;
  if (f.type == SDL_FINGERDOWN) {
    if (owner_ != Owner::None || !touch(P::Began, x, y)) return;
    owner_ = Owner::Finger;
    finger_ = f.fingerId;
    return;
  }
  if (owner_ != Owner::Finger || f.fingerId != finger_) return;
  if (f.type == SDL_FINGERMOTION) {
    touch(P::Moved, x, y);
  } else {
    owner_ = Owner::None;
    touch(P::Ended, x, y);
  }
}

void WindowInput::windowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The frame keeps its launch size: the picture is letterboxed into the
      // new window and touches map through the new fit.
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: exposed_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; updateForeground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // What a hidden window showed is gone, whether or not an exposure follows.
      exposed_ = true;
      minimised_ = false;
      updateForeground();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; updateForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; updateForeground(); break;
    case SDL_WINDOWEVENT_CLOSE:
      if (hooks_.quit) hooks_.quit();
      break;
    default: break;
  }
}

}  // namespace host
