#pragma once
// Drag and snap. The screen owns its touch callbacks and calls these: pick
// the free piece under the finger (touch began; where pieces overlap, the
// one drawn on top, the one the child sees), follow the finger
// (moved), and on release ask for a matching target within a radius. What a
// snap or a miss looks like (a fly home, a wobble) stays with the screen.
// A piece is free when it runs no action and the screen's own test agrees;
// pieces and targets are any range of node pointers (arrays of sprites ...).
#include <functional>
#include <iterator>
#include <type_traits>

#include "engine/scene/node.h"

namespace kit {

// Strict: closer than the radius. Inclusive: at the radius counts too.
enum class Reach { Strict, Inclusive };

bool within(eng::Vec2 a, eng::Vec2 b, float radius, Reach reach);

class Drag {
 public:
  using Test = std::function<bool(const eng::Node*)>;
  using Match = std::function<bool(const eng::Node* piece, const eng::Node* target)>;

  // Takes the piece drawn on top among those whose box contains p, that run
  // no action and that pass canPick; remembers where it was. True when one
  // was taken.
  template <class Pieces>
  bool pick(const Pieces& pieces, eng::Vec2 p, const Test& canPick = {}) {
    return take(topmost(pieces, p, canPick, false));
  }
  // The same, for pieces that keep moving by themselves (wandering ones):
  // a piece running actions may be taken too; the screen stops them.
  template <class Pieces>
  bool grab(const Pieces& pieces, eng::Vec2 p, const Test& canPick = {}) {
    return take(topmost(pieces, p, canPick, true));
  }
  // The piece in hand centres on p.
  void follow(eng::Vec2 p) const;
  // The first target within the radius of the piece's position that matches
  // it (a target that matches nothing does not stop the search), or null.
  template <class Targets>
  auto target(const Targets& targets, float radius, Reach reach, const Match& matches) const {
    using T = std::decay_t<decltype(*std::begin(targets))>;
    for (T t : targets)
      if (accepts(t, radius, reach, matches)) return t;
    return T{nullptr};
  }
  // Puts the piece down: nothing is in hand afterwards.
  void release() { mPiece = nullptr; }

  eng::Node* piece() const { return mPiece; }
  eng::Vec2 home() const { return mHome; }
  bool holding() const { return mPiece != nullptr; }

 private:
  template <class Pieces>
  eng::Node* topmost(const Pieces& pieces, eng::Vec2 p, const Test& canPick, bool evenIfBusy) const {
    eng::Node* top = nullptr;
    for (eng::Node* n : pieces)
      if (takeable(n, p, canPick, evenIfBusy) && (!top || n->drawnOver(top))) top = n;
    return top;
  }
  static bool takeable(const eng::Node* n, eng::Vec2 p, const Test& canPick, bool evenIfBusy);
  bool take(eng::Node* n);
  bool accepts(const eng::Node* t, float radius, Reach reach, const Match& matches) const;

  eng::Node* mPiece = nullptr;
  eng::Vec2 mHome;
};

// Matching by equal tags, the usual rule.
inline bool sameTag(const eng::Node* a, const eng::Node* b) { return a->tag() == b->tag(); }

}  // namespace kit
