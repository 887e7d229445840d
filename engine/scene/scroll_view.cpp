/*
 * Shows a window onto a taller inner node and scrolls it vertically by drag. All movement goes
 * through the inner node's y: lowest() is where its top meets the view's top, and scrolled()
 * measures upwards from there.
 */
#include "engine/scene/scroll_view.h"

#include <algorithm>

#include "engine/scene/listeners.h"
#include "engine/render/renderer.h"
#include "engine/scene/widget_util.h"

namespace eng {

std::shared_ptr<ScrollView> ScrollView::create(Size visible) {
  auto v = std::make_shared<ScrollView>();
  v->setContentSize(visible);
  v->setInnerSize(visible);
  v->listen();
  return v;
}

ScrollView::ScrollView() { inner_ = addChild(Node::create()); }

void ScrollView::setInnerSize(Size s) {
  inner_->setContentSize(s);
  inner_->setPosition(0, lowest());
}

Size ScrollView::innerSize() const { return inner_->contentSize(); }

void ScrollView::setContentSize(Size s) {
  Node::setContentSize(s);
  if (inner_) scrollTo(scrolled());
}

float ScrollView::lowest() const { return contentSize().height - inner_->contentSize().height; }

float ScrollView::scrolled() const { return inner_->positionY() - lowest(); }

// For a view 300 high and content of 1000, lowest() is -700 and the offset runs from 0 to 700.
// Shorter content has a range of 0 and stays at the top.
void ScrollView::scrollTo(float fromTop) {
  float most = std::max(0.0f, -lowest());
  inner_->setPosition(0, lowest() + std::clamp(fromTop, 0.0f, most));
}

void ScrollView::setSwallowTouches(bool on) {
  swallow_ = on;
  if (listener_) listener_->swallow = on;
}

bool ScrollView::containsWorld(Vec2 world) const { return overContent(this, world); }

void ScrollView::listen() {
  listener_ = std::make_shared<TouchListener>();
  listener_->swallow = swallow_;
  listener_->onBegan = [this](const Touch& t) {
    return enabled_ && shownOnScreen(this) && containsWorld(t.location);
  };
  listener_->onMoved = [this](const Touch& t) {
    // Both points are converted to node space first, so the content follows the finger in a scaled
    // view too.
    float dy = toNodeSpace(t.location).y - toNodeSpace(t.previousLocation).y;
    scrollTo(scrolled() + dy);
  };
  addTouchListener(listener_);
}

void ScrollView::visit(Renderer& r, const Affine& parentWorld) {
  if (!clipping_ || !visible()) {
    Node::visit(r, parentWorld);
    return;
  }
  Size s = contentSize();
  // The clip takes the view's own transform, so it moves and scales with it.
  r.pushClip(parentWorld * nodeToParent(), {0, 0, s.width, s.height});
  Node::visit(r, parentWorld);
  r.popClip();
}

}  // namespace eng
