// Switch access: the highlight steps by itself (or on a step switch), the
// select switch acts when let go, and held long it is the back key.
#include "engine/core/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/focus_key_kinds.h"
#include "engine/core/focus_order.h"
#include "engine/core/focus_reach.h"
#include "engine/core/input.h"

namespace eng {
using namespace focus;

namespace {
constexpr double kLeastCrossing = 4;  // seconds for a sweep line to cross the page
}  // namespace

void Focus::setSwitchAccess(std::optional<double> stepSeconds) {
  switchStep_ = stepSeconds;
  scanClock_ = 0;
  switchHold_.reset();
}

void Focus::stepScan(Node* root) {
  if (carry_) carryTo(root, kKeyTab);
  else moveFocus(root, kKeyTab, true);
}

void Focus::scanOnTime(Node* root, double dt) {
  // The scan goes on while a piece is in hand: it steps through the places.
  if (switchStep_ && *switchStep_ > 0 && (!touching_ || carry_) && !switchHold_ && !aim_) {
    scanClock_ += dt;
    if (scanClock_ + 1e-9 >= *switchStep_) {
      scanClock_ = 0;
      stepScan(root);
    }
  }
}

// Switch access. A step key steps at once; the select switch selects when
// let go, unless it was held down long enough to mean back. While it is down
// the scan waits, so the highlight stays where the child pressed.
void Focus::switchKey(Node* root, int code, bool pressed) {
  bool stepKey = code == kKeyTab || code == kKeyBackTab || (*switchStep_ == 0 && (code == kKeySpace || isArrow(code)));
  if (pressed) {
    bool repeat = std::find(pressed_.begin(), pressed_.end(), code) != pressed_.end();
    hold(code);
    scanClock_ = 0;
    if (repeat) return;  // the keyboard's auto-repeat of a held switch
    if (stepKey) stepScan(root);
    else if (!switchHold_) switchHold_ = SwitchHold{code};
    return;
  }
  // A release whose press was heard went through the held keys above.
}

// Counts how long the select switch has been down; at kBackHold it is the
// back key, heard by the screen as a key of its own (a carried piece goes home).
void Focus::holdForBack(double dt) {
  if (!switchHold_ || switchHold_->wasBack) return;
  switchHold_->held += dt;
  if (switchHold_->held + 1e-9 < kBackHold) return;
  switchHold_->wasBack = true;
  // Aiming the pencil, the long hold only stops the aim: a second one leaves.
  if (aim_) aim_.reset();
  else input_.queueKey(kKeyBack);
}

// The first select starts the sweep across, the second stops it and starts
// the one down, the third dabs where they cross.
void Focus::aimPencil(const Rect& area) {
  if (!aim_) {
    aim_ = Aim{};
    cursor_ = Vec2{area.minX(), cursor_ ? cursor_->y : centre(area).y};
    return;
  }
  if (aim_->across) {
    aim_ = Aim{false, 0};
    cursor_ = Vec2{cursor_->x, area.maxY()};
    return;
  }
  aim_.reset();
}

// The line runs to and fro over the page, at a pace a child can stop: a
// crossing takes three scan steps, and never less than four seconds.
void Focus::sweep(Node* root, double dt) {
  if (!aim_ || !cursor_) return;
  auto item = current(root);
  if (!item || item->use != FocusItem::Use::Pad) {
    aim_.reset();
    return;
  }
  Rect area = padArea(*item, root);
  const double crossing = std::max(kLeastCrossing, 3 * switchStep_.value_or(0));
  aim_->t += dt;
  double phase = std::fmod(aim_->t / crossing, 2.0);
  float f = static_cast<float>(phase <= 1 ? phase : 2 - phase);
  if (aim_->across) cursor_->x = area.minX() + f * area.size.width;
  else cursor_->y = area.maxY() - f * area.size.height;
}

}  // namespace eng
