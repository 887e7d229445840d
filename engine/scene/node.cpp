/*
 * Keeps the scene tree: ownership, sibling order, transforms, entering and leaving, and the
 * drawing walk. A parent owns its children through shared pointers while a child points back with
 * a raw one, so the methods that add or remove children must update both sides. running_ spreads
 * down through onEnter and onExit, and visit passes each node's world transform to its children.
 * Actions, timers and listeners go to the current SceneServices; without one those calls do
 * nothing.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/listeners.h"
#include "engine/scene/services.h"

namespace eng {
namespace {
float radians(float deg) { return deg * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
  // Children go with us; tell them they left the scene first.
  for (auto& c : children_) c->parent_ = nullptr;
  // The services are handed raw node pointers for actions, timers and listeners, so they must drop
  // this one before it dangles.
  if (SceneServices* s = SceneServices::current()) s->forget(this);
}

void Node::attach(std::shared_ptr<Node> child, int z, int tag) {
  // Leaving the old parent runs onExit if the child was running. The shared pointer held here
  // keeps the child alive between the two parents.
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  child->z_ = z;
  // A tag of -1 leaves the child's present tag as it is.
  if (tag != -1) child->tag_ = tag;
  // Order of addition only orders siblings, so each parent counts its own.
  child->arrival_ = ++arrivals_;
  Node* raw = child.get();
  children_.push_back(std::move(child));
  childOrderChanged();
  noteChange();
  // Last, so that onEnter finds the child fully linked into the tree.
  if (running_) raw->onEnter();
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = *it;  // the child may go away only after we are done with it
  children_.erase(it);
  childOrderChanged();
  noteChange();
  // During onExit the child is already off the list but can still reach its parent; the link is
  // cut afterwards.
  if (keep->running_) keep->onExit();
  keep->parent_ = nullptr;
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  // The list is moved out first, so an onExit that adds or removes children here can't disturb the
  // loop below.
  auto old = std::move(children_);
  children_.clear();
  childOrderChanged();
  if (!old.empty()) noteChange();
  for (auto& c : old) {
    if (c->running_) c->onExit();
    c->parent_ = nullptr;
  }
}

Node* Node::childByTag(int tag) const {
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
    // By z, then by order of addition: children added with z 0, 0 and -1 are sorted as third,
    // first, second.
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  return out;
}

bool Node::drawnOver(const Node* other) const {
  if (!other || other == this) return false;
  auto path = [](const Node* n) {
    std::vector<const Node*> up;
    for (; n; n = n->parent_) up.push_back(n);
    std::reverse(up.begin(), up.end());
    return up;
  };
  auto a = path(this), b = path(other);
  // Nodes under different roots have no common order, so neither counts as over the other.
  if (a.front() != b.front()) return false;
  // Finds where the two paths from the root part; the nodes there are siblings and decide the
  // order. For root, A, x against root, B the paths part at index 1, so A is compared with B and
  // the z of x plays no part.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Against an ancestor: children below zero are drawn before their parent.
  if (i == b.size()) return a[i]->z_ >= 0;
  if (i == a.size()) return b[i]->z_ < 0;
  if (a[i]->z_ != b[i]->z_) return a[i]->z_ > b[i]->z_;
  return a[i]->arrival_ > b[i]->arrival_;
}

void Node::setZOrder(int z) {
  if (z_ == z) return;
  z_ = z;
  noteChange();
  // The cached order that depends on this z is the parent's, not this node's own.
  if (parent_) parent_->childOrderChanged();
}

const std::vector<Node*>& Node::drawingOrder() {
  if (!sortedValid_) {
    sorted_ = sortedChildren();
    sortedValid_ = true;
  }
  return sorted_;
}

Affine Node::nodeToParent() const {
  Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // Local point -> minus anchor -> scale -> skew -> rotate -> plus position.
  Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
  Affine skew{1, std::tan(radians(skewY_)), std::tan(radians(skewX_)), 1, 0, 0};
  // Clockwise on screen with y up: the x axis goes to (cos, -sin).
  float rx = radians(rotationX_), ry = radians(rotationY_);
  // rx turns the x axis and ry the y axis; equal angles give a plain rotation. At 90 degrees x
  // points to (0, -1) and y to (1, 0).
  Affine rot{std::cos(rx), -std::sin(rx), std::sin(ry), std::cos(ry), 0, 0};
  // When placed by corner, position_ is where the corner of an unscaled, unturned node lands. With
  // size 100 x 40, anchor (0.5, 0.5) and position (10, 10) the origin is (60, 30), and taking off
  // the anchor (50, 20) puts the corner back at (10, 10).
  Vec2 origin = placedByCorner_ ? position_ + ap : position_;
  return Affine::translation(origin.x, origin.y) * rot * skew * scale *
         Affine::translation(-ap.x, -ap.y);
}

Affine Node::nodeToWorld() const {
  Affine t = nodeToParent();
  // Each parent is multiplied on the left, so a point passes through the innermost transform
  // first.
  for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
  return t;
}

Rect Node::boundingBox() const {
  // The result is in the parent's space; convert a window point to that space before testing it.
  return nodeToParent().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(std::shared_ptr<Action> action) {
  if (!action) return nullptr;
  SceneServices* s = SceneServices::current();
  // Without services the action is dropped and the caller gets null, so the result needs a check.
  return s ? s->runAction(this, std::move(action)) : nullptr;
}

void Node::stopAllActions() {
  if (SceneServices* s = SceneServices::current()) s->stopActions(this);
}

void Node::stopAction(Action* action) {
  if (SceneServices* s = SceneServices::current()) s->stopAction(this, action);
}

void Node::stopActionByTag(int tag) {
  if (SceneServices* s = SceneServices::current()) s->stopActionsByTag(this, tag);
}

int Node::runningActionCount() const { return actionCount_; }

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval) {
  if (SceneServices* s = SceneServices::current()) s->schedule(this, key, std::move(fn), interval, false);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay) {
  if (SceneServices* s = SceneServices::current()) s->schedule(this, key, std::move(fn), delay, true);
}

void Node::unschedule(const std::string& key) {
  if (SceneServices* s = SceneServices::current()) s->unschedule(this, key);
}

void Node::unscheduleAll() {
  if (SceneServices* s = SceneServices::current()) s->unscheduleAll(this);
}

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
  if (SceneServices* s = SceneServices::current()) s->addTouchListener(this, std::move(listener));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> listener) {
  if (SceneServices* s = SceneServices::current()) s->addKeyListener(this, std::move(listener));
}

void Node::onEnter() {
  // Set before the children are entered, so that a child attached meanwhile is entered by attach;
  // the running_ test below then keeps it from entering twice.
  running_ = true;
  // Copy: a child's onEnter may add or remove siblings.
  auto kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  running_ = false;
  // The copy also holds a reference to each child, so one that is removed during the loop lives
  // until the loop ends.
  auto kids = children_;
  for (auto& c : kids)
    if (c->running_) c->onExit();
}

void Node::visit(Renderer& r, const Affine& parentWorld) {
  // Hiding a node hides its whole subtree, since the children are reached only from here.
  if (!visible_) return;
  Affine world = parentWorld * nodeToParent();
  // A child that changes this node's children while it draws empties the
  // order, which ends the walk here rather than on a node that has gone.
  const std::vector<Node*>& kids = drawingOrder();
  size_t i = 0;
  // i carries on into the second loop, so the node itself is drawn between the two groups:
  // children at z -1, 0 and 3 give -1, this node, 0, 3.
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(r, world);
  draw(r, world);
  for (; i < kids.size(); ++i) kids[i]->visit(r, world);
}

}  // namespace eng
