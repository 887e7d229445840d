#include "host/window_input.h"

#include "engine/core/engine.h"
#include "host/letterbox.h"
#include "host/session.h"
#include "shell/GameApplication.h"

namespace host {
namespace {
bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }
}  // namespace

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
    s_.app().onEnterBackground();
  } else {
    s_.app().onEnterForeground();
  }
}

void WindowInput::handle(const SDL_Event& e) {
  using P = eng::TouchPhase;
  // The game runs no frames in the background: a touch or a key then would
  // pile up and land all at once when it comes back. It is dropped instead.
  bool played = e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEMOTION ||
                 e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION ||
                 e.type == SDL_FINGERUP;
  // A press into a window on screen that another window had the focus of
  // is the click that brings it to the front, and often comes before the
  // focus does: the game is in front from that press on, so a child's
  // first tap counts.
  bool press = (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) || e.type == SDL_FINGERDOWN;
  if (press && !focused_ && !minimised_) {
    focused_ = true;
    updateForeground();
  }
  if (background_ && played) return;
  switch (e.type) {
    case SDL_QUIT:
      if (hooks_.quit) hooks_.quit();
      break;
    case SDL_WINDOWEVENT: windowEvent(e.window); break;
    case SDL_APP_WILLENTERBACKGROUND: minimised_ = true; updateForeground(); break;
    case SDL_APP_DIDENTERFOREGROUND: minimised_ = false; updateForeground(); break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && hooks_.toggleFullscreen) hooks_.toggleFullscreen();
      break;
    case SDL_KEYUP:
      if (isBackKey(e.key.keysym.sym)) s_.engine().input().queueKey(eng::kKeyBack);
      else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        s_.engine().input().queueKey(eng::kKeyEnter);
      break;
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
    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; updateForeground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; updateForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; updateForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; updateForeground(); break;
    case SDL_WINDOWEVENT_CLOSE:
      if (hooks_.quit) hooks_.quit();
      break;
    default: break;
  }
}

}  // namespace host
