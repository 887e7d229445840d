#pragma once
// What a child can touch on a screen, for playing without a pointer (the
// engine's focus, core/focus.h): each screen lists its nodes here once, at
// the end of its set-up, and the list is asked again whenever it matters, so
// it may name pieces that come and go. Hidden, see-through, flat and
// off-window nodes are left out by the engine; the order is reading order.
//
//   kit::focus(this, [this](kit::Focusables& f) { f.tap(mButtons).tap(mHome); });
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/focus.h"
#include "engine/scene/listeners.h"
#include "engine/scene/node.h"

namespace kit {

class Focusables {
 public:
  using Use = eng::FocusItem::Use;
  // Touched where it is (at `aim`'s centre when given).
  Focusables& tap(eng::Node* n, eng::Node* aim = nullptr) { return add({n, Use::Tap, aim}); }
  // Picked up and put down on one of `places`.
  Focusables& carry(eng::Node* n, std::vector<eng::Node*> places) {
    return add({n, Use::Carry, nullptr, std::move(places)});
  }
  // Cut through with a stroke.
  Focusables& swipe(eng::Node* n) { return add({n, Use::Swipe}); }
  // Drawn on: the arrows move a pencil over `area` (node space; empty: all of it).
  Focusables& pad(eng::Node* n, eng::Rect area = {}) { return add({n, Use::Pad, nullptr, {}, area}); }

  // Whole ranges (arrays, vectors of node pointers).
  template <std::ranges::range Range>
  Focusables& tap(const Range& nodes) {
    for (auto* n : nodes) tap(n);
    return *this;
  }
  Focusables& tap(std::initializer_list<eng::Node*> nodes) { return tap<std::initializer_list<eng::Node*>>(nodes); }
  template <std::ranges::range Range, std::ranges::range Places>
  Focusables& carry(const Range& nodes, const Places& places) {
    std::vector<eng::Node*> to(std::begin(places), std::end(places));
    for (auto* n : nodes) carry(n, to);
    return *this;
  }
  template <std::ranges::range Range>
  Focusables& swipe(const Range& nodes) {
    for (auto* n : nodes) swipe(n);
    return *this;
  }

  // The highlight starts on n (one listed already) when the screen opens.
  Focusables& first(eng::Node* n) {
    for (auto& i : items)
      if (i.node == n) i.first = true;
    return *this;
  }

  // What follows comes after all listed so far in Tab and scan order (the
  // tools of a column before the pencils of another), each part in reading order.
  Focusables& then() {
    ++group_;
    return *this;
  }
  // The switch scan passes n by (it does little: a logo, a big picture);
  // Tab and the arrows still reach it.
  Focusables& notScanned(eng::Node* n) {
    for (auto& i : items)
      if (i.node == n) i.scanned = false;
    return *this;
  }

  std::vector<eng::FocusItem> items;

 private:
  Focusables& add(eng::FocusItem item) {
    item.group = group_;
    if (item.node) items.push_back(std::move(item));
    return *this;
  }
  int group_ = 0;
};

using FillFocus = std::function<void(Focusables&)>;

// Declares what `screen` offers to the focus while it lives. `keyed`, when
// given, names a node that a key touches wherever the highlight is (see
// numberKeys). A modal declaration (a box over the screen) hides the others.
void focus(eng::Node* screen, FillFocus fill, std::function<eng::Node*(int code)> keyed = {}, bool modal = false);

// Number keys 1 .. 9 for the first nine of `nodes`, in order.
template <class Range>
std::function<eng::Node*(int)> numberKeys(const Range& nodes) {
  std::vector<eng::Node*> list(std::begin(nodes), std::end(nodes));
  return [list](int code) -> eng::Node* {
    int n = code - eng::keyDigit(1);
    return n >= 0 && n < 9 && n < static_cast<int>(list.size()) ? list[n] : nullptr;
  };
}

}  // namespace kit
