#pragma once
// Action factories: what the screens compose. Each returns a new shared
// action ready for Node::runAction; durations d are in seconds. The action
// classes behind them stay in the source (action.h has the base classes for
// the few game actions of their own).
#include <functional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace eng {

// Moves to a point.
ActionPtr moveTo(double d, Vec2 to);
// Moves by a displacement, added frame by frame on top of any other motion.
ActionPtr moveBy(double d, Vec2 delta);
// Jumps to a point in `jumps` hops of `height`.
ActionPtr jumpTo(double d, Vec2 to, float height, int jumps);
// Jumps by a displacement in `jumps` hops of `height`, added like moveBy.
ActionPtr jumpBy(double d, Vec2 delta, float height, int jumps);
// Scales to s on both axes.
ActionPtr scaleTo(double d, float s);
// Scales to sx and sy.
ActionPtr scaleTo(double d, float sx, float sy);
// Multiplies the scale by s.
ActionPtr scaleBy(double d, float s);
// Turns to an angle (degrees, clockwise).
ActionPtr rotateTo(double d, float angle);
// Turns by an angle (degrees, clockwise).
ActionPtr rotateBy(double d, float delta);
// Skews to the angles.
ActionPtr skewTo(double d, float sx, float sy);
// Skews by the angles.
ActionPtr skewBy(double d, float dx, float dy);
// Fades to an opacity (0..255).
ActionPtr fadeTo(double d, uint8_t opacity);
// Fades to full opacity.
ActionPtr fadeIn(double d);
// Fades to nothing.
ActionPtr fadeOut(double d);
// Tints to a colour.
ActionPtr tintTo(double d, Color3 c);
// Waits.
ActionPtr delay(double d);
// Shows a sprite's pictures in turn, delayPerFrame each.
ActionPtr animate(std::vector<std::string> frames, double delayPerFrame);
// Calls fn once, when reached.
ActionPtr call(std::function<void()> fn);
// Makes the node visible.
ActionPtr show();
// Makes the node invisible.
ActionPtr hide();
// Takes the node out of its parent.
ActionPtr removeSelf();
// Puts the node at a point.
ActionPtr place(Vec2 p);
// Steps one after another; time left by a finished step flows into the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Parts at the same time; done when the longest is.
ActionPtr spawn(std::vector<ActionPtr> parts);
// The inner action `times` times.
ActionPtr repeat(ActionPtr inner, unsigned times);
// The inner action without end.
ActionPtr repeatForever(ActionPtr inner);

template <class... A>
ActionPtr sequence(ActionPtr first, A... rest) {
  return sequence(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
template <class... A>
ActionPtr spawn(ActionPtr first, A... rest) {
  return spawn(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

}  // namespace eng
