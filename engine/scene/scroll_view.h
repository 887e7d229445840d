#pragma once
// A vertical scroll view: a visible window (its content size, placed by its
// bottom-left corner) onto an inner container that a drag moves up and down
// within limits. Children go into inner(). No scroll bar, no inertia.
#include <memory>

#include "engine/scene/node.h"

namespace eng {

class ScrollView : public Node {
 public:
  static std::shared_ptr<ScrollView> create(Size visible);
  ScrollView();

  // The container that scrolls; add the content here.
  Node* inner() const { return inner_; }
  template <class T>
  T* addContent(std::shared_ptr<T> child, int z = 0, int tag = -1) {
    return inner_->addChild(std::move(child), z, tag);
  }
  // Shows the top of the content.
  void setInnerSize(Size s);
  Size innerSize() const;
  void setContentSize(Size s) override;

  // How far the content is scrolled down from its top, in design units.
  float scrolled() const;
  void scrollTo(float fromTop);

  void setClipping(bool on) { change(clipping_, on); }
  bool clipping() const { return clipping_; }
  // With false a drag scrolls the view and still reaches the listeners beneath.
  void setSwallowTouches(bool on);
  bool swallowTouches() const { return swallow_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // A window point inside the visible rectangle.
  bool containsWorld(Vec2 world) const;

  void visit(Renderer& r, const Affine& parentWorld) override;
  const char* typeName() const override { return "scroll_view"; }

 private:
  void listen();
  float lowest() const;  // the inner container's y when showing the top

  Node* inner_ = nullptr;
  bool clipping_ = true;
  bool swallow_ = true;
  bool enabled_ = true;
  std::shared_ptr<struct TouchListener> listener_;
};

}  // namespace eng
