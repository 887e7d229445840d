#pragma once
// The scene-graph node: transform, appearance, children, actions, schedules
// and input listeners. Nodes are shared objects owned by their parent; the
// game keeps plain pointers to nodes that live as long as their scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace eng {

class Action;
class Renderer;
struct TouchListener;
struct KeyListener;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree -------------------------------------------------------------
  // Adds a child and hands back a plain pointer to it for the caller to keep.
  template <class T>
  T* addChild(std::shared_ptr<T> child, int z = 0, int tag = -1) {
    T* raw = child.get();
    if (raw) attach(std::move(child), z, tag);
    return raw;
  }
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  Node* childByTag(int tag) const;
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  // Children in drawing order: by local z, then order of addition.
  std::vector<Node*> sortedChildren() const;
  // True when this node is drawn after `other`, so over it where they
  // overlap; false for itself and for a node of another tree.
  bool drawnOver(const Node* other) const;

  // --- transform --------------------------------------------------------
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { change(position_, p); }
  void setPosition(float x, float y) { change(position_, Vec2{x, y}); }
  void setPositionX(float x) { change(position_.x, x); }
  void setPositionY(float y) { change(position_.y, y); }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { change(anchor_, a); }
  // Layers and scenes are placed by their corner but still scale and rotate
  // about their anchor.
  bool placedByCorner() const { return placedByCorner_; }
  void setPlacedByCorner(bool on) { change(placedByCorner_, on); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy) { change(scaleX_, sx); change(scaleY_, sy); }
  void setScaleX(float s) { change(scaleX_, s); }
  void setScaleY(float s) { change(scaleY_, s); }
  // Degrees, positive turns clockwise on screen. rotationX turns the node's
  // x axis, rotationY its y axis; setRotation turns both.
  float rotation() const { return rotationX_; }
  float rotationX() const { return rotationX_; }
  float rotationY() const { return rotationY_; }
  void setRotation(float deg) { change(rotationX_, deg); change(rotationY_, deg); }
  void setRotationX(float deg) { change(rotationX_, deg); }
  void setRotationY(float deg) { change(rotationY_, deg); }
  float skewX() const { return skewX_; }
  float skewY() const { return skewY_; }
  void setSkew(float x, float y) { change(skewX_, x); change(skewY_, y); }
  void setSkewX(float x) { change(skewX_, x); }
  void setSkewY(float y) { change(skewY_, y); }
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) { change(contentSize_, s); }

  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Affine worldToNode() const { return nodeToWorld().inverse(); }
  Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
  Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
  // The content rectangle under nodeToParent, axis aligned, in the parent.
  Rect boundingBox() const;

  // --- appearance -------------------------------------------------------
  int zOrder() const { return z_; }
  void setZOrder(int z);
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { change(visible_, v); }
  uint8_t opacity() const { return opacity_; }
  void setOpacity(uint8_t o) { change(opacity_, o); }
  Color3 color() const { return color_; }
  void setColor(Color3 c) { change(color_, c); }

  // --- actions ----------------------------------------------------------
  // Starts the action now (it reads its start values) and returns it.
  Action* runAction(std::shared_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  // Actions run on this node that have neither finished nor been stopped.
  int runningActionCount() const;

  // --- scheduling -------------------------------------------------------
  // Calls fn every `interval` seconds (0: every frame) while the node is in
  // the running scene. Scheduling the same key again replaces it.
  void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0);
  void scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay);
  void unschedule(const std::string& key);
  void unscheduleAll();

  // --- input ------------------------------------------------------------
  void addTouchListener(std::shared_ptr<TouchListener> listener);
  void addKeyListener(std::shared_ptr<KeyListener> listener);

  // --- life in the running scene ----------------------------------------
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // --- drawing ----------------------------------------------------------
  // Draws the subtree: negative z children, this node, then the others.
  virtual void visit(Renderer& r, const Affine& parentWorld);
  virtual void draw(Renderer& r, const Affine& world) {}
  // The kind of node, as written in a dump ("node", "sprite", "label" ...).
  virtual const char* typeName() const { return "node"; }

  // --- change tracking --------------------------------------------------
  // Set by everything that changes what a frame would show (a setter that
  // changes a value, the tree, a node's own picture or strokes, drawing into
  // a render target); the engine reads and clears it once a frame.
  static void noteChange() { changed_ = true; }
  static bool takeChange() {
    bool c = changed_;
    changed_ = false;
    return c;
  }

 protected:
  template <class T>
  static void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed_ = true;
  }

 private:
  void attach(std::shared_ptr<Node> child, int z, int tag);
  void childOrderChanged() {
    sorted_.clear();
    sortedValid_ = false;
  }
  const std::vector<Node*>& drawingOrder();

  static inline bool changed_ = true;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<Node*> sorted_;  // drawing order, rebuilt only after a change
  bool sortedValid_ = false;
  Vec2 position_;
  Vec2 anchor_{0, 0};
  bool placedByCorner_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  float rotationX_ = 0, rotationY_ = 0;
  float skewX_ = 0, skewY_ = 0;
  Size contentSize_;
  int z_ = 0;
  int tag_ = -1;
  unsigned arrival_ = 0;
  unsigned arrivals_ = 0;  // children added so far
  std::string name_;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3 color_ = Color3::white();
  bool running_ = false;

  friend class ActionManager;
  friend class Input;
  int actionCount_ = 0;
  int listenerCount_ = 0;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace eng
