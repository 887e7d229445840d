#pragma once
// Playing without a pointer. Nodes declare what a child can touch on the
// screen (and, for pieces played by dragging, where they may go); the arrow
// keys and Tab move a highlight among those, in reading order, and Enter or
// Space touches the focused one through the same touch queue a finger uses,
// so the screens' touch code serves keys as well. The highlight is drawn over
// the scene only while focus is in use: from the first focus key until a real
// touch (always, in switch access).
//
// Switch access: the highlight steps by itself every `step` seconds and any
// key selects; with a step of 0 (two switches) Space steps and Enter selects.
// The select switch acts when let go; held for kBackHold seconds it is the
// back key instead, so a one-switch player can leave any screen at once.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/core/focus_item.h"

namespace eng {

class Node;
class Input;
class Renderer;

// Holding the select switch this long is the back key (switch access).
inline constexpr double kBackHold = 1.5;

struct FocusPlan {
  // What can be focused now; asked again whenever it matters, so it may change.
  std::function<std::vector<FocusItem>()> items;
  // Keys that touch a node wherever the highlight is (number keys on an
  // instrument ...): the node for a key code, or null.
  std::function<Node*(int code)> keyed;
  // While a modal plan runs (a box over the screen), only its items count.
  bool modal = false;
};

class Focus {
 public:
  explicit Focus(Input& input) : input_(input) {}

  // The plan lives while `owner` does; an owner declares once (again: replaces).
  void declare(Node* owner, FocusPlan plan);
  void forget(Node* owner);

  // Reading order runs right to left in each row (a language that reads so).
  void setRightToLeft(bool rtl) { rightToLeft_ = rtl; }
  bool rightToLeft() const { return rightToLeft_; }

  // Switch access: nullopt turns it off.
  void setSwitchAccess(std::optional<double> stepSeconds);
  std::optional<double> switchAccess() const { return switchStep_; }

  // A key from the input queue; true when focus used it (the listeners then
  // do not hear it). Called only while the running scene takes input.
  bool key(Node* root, int code, bool pressed);
  // A key dropped during a transition: a press is remembered, so that its
  // release afterwards is no whole touch on the new screen.
  void keyDropped(int code, bool pressed);
  // A real touch began: the highlight goes until the next focus key.
  void pointerUsed();
  // Once a frame before input: the switch scan, travelling pieces, strokes.
  void update(Node* root, double dt, bool blocked);

  bool inUse() const { return inUse_ || switchStep_.has_value(); }
  // Whether update() has work over the next frames: the timed switch scan,
  // a synthesised touch or a travelling piece, a focus key held down.
  bool waitsForTime() const {
    return (switchStep_ && *switchStep_ > 0) || touching_ || !gestures_.empty() || !pressed_.empty() || aim_;
  }
  Node* focused(Node* root);
  // The focused items of the running scene, in reading order.
  std::vector<FocusItem> items(Node* root) const;
  bool carrying() const { return carry_.has_value(); }
  // Where a carried piece is bound (null before the first arrow).
  Node* place() const { return carry_ ? carry_->place.lock().get() : nullptr; }

  // True when the highlight differs from the one drawn last.
  bool takeChange(Node* root);
  void draw(Renderer& r, Node* root);

 private:
  struct Plan {
    std::weak_ptr<Node> owner;
    FocusPlan plan;
  };
  struct Carry {
    std::weak_ptr<Node> piece;
    Vec2 start;
    Vec2 at;
    std::weak_ptr<Node> place;
  };
  enum class Phase { Began, Moved, Ended };
  // A synthesised touch event, one per frame, its point asked when it is sent.
  struct Gesture {
    Phase phase;
    std::function<std::optional<Vec2>()> at;
  };

  void resetFor(Node* root);
  void hold(int code);
  bool held(int code) const;
  bool releaseHeld(Node* root, int code);
  bool backKey(bool pressed);
  Node* keyedNode(Node* root, int code, bool& modal);
  bool keyedTouch(Node* root, Node* keyed, int code, bool pressed);
  bool looseRelease(Node* root, int code);
  bool firstKey(Node* root, int code, bool modal);
  bool selectKey(Node* root, int code, const std::optional<FocusItem>& item);
  bool moveKey(Node* root, int code, const std::optional<FocusItem>& item);
  std::optional<FocusItem> current(Node* root);
  void moveFocus(Node* root, int code, bool scanning = false);
  void stepScan(Node* root);
  void scanOnTime(Node* root, double dt);
  void switchKey(Node* root, int code, bool pressed);
  void holdForBack(double dt);
  void aimPencil(const Rect& area);
  void sweep(Node* root, double dt);
  bool movePencil(const FocusItem& item, int code);
  void activate(Node* root, const FocusItem& item, bool pressed, bool whole);
  void carryTo(Node* root, int code);
  void putDown(bool back);
  void send(Phase phase, Vec2 at);
  bool playGesture();
  void travel(Vec2 from, Vec2 to, int frames);
  void reveal(Node* node);
  std::optional<Rect> highlightRect(Node* root, Color4& colour, std::optional<Vec2>& cursor);

  Input& input_;
  std::vector<Plan> plans_;
  std::weak_ptr<Node> root_;
  std::weak_ptr<Node> focused_;
  Vec2 lastCentre_;
  bool hasLast_ = false;
  std::optional<FocusItem::Use> lastUse_;
  bool inUse_ = false;
  bool rightToLeft_ = false;
  std::optional<double> switchStep_;
  double scanClock_ = 0;

  bool touching_ = false;  // a synthesised touch is down
  int touchKey_ = -1;      // the key whose release ends it
  Vec2 touchAt_;
  std::vector<int> pressed_;  // keys whose press focus took
  std::optional<Carry> carry_;
  std::optional<Vec2> cursor_;  // the pad's pencil, in window space
  // A switch aims the pencil in two sweeps: a line runs to and fro across
  // the page until the switch stops it, then one runs up and down; the dab
  // goes where the two cross.
  struct Aim {
    bool across = true;  // the first sweep: choosing x
    double t = 0;        // seconds into the sweep
  };
  std::optional<Aim> aim_;
  std::vector<Gesture> gestures_;
  // The select switch while it is down (switch access): which key, how long.
  struct SwitchHold {
    int code;
    double held = 0;
    bool wasBack = false;
  };
  std::optional<SwitchHold> switchHold_;

  std::optional<Rect> drawnRect_;
  std::optional<Vec2> drawnCursor_;
  Color4 drawnColour_;
};

}  // namespace eng
