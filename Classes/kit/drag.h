#pragma once
// Drag and snap. The screen owns its touch callbacks and calls these: pick
// the first free piece under the finger (touch began), follow the finger
// (moved), and on release ask for a matching target within a radius. What a
// snap or a miss looks like (a fly home, a wobble) stays with the screen.
// A piece is free when it runs no action and the screen's own test agrees.
#include <functional>
#include <span>

#include "engine/scene/node.h"

namespace kit {

// Strict: closer than the radius. Inclusive: at the radius counts too.
enum class Reach { Strict, Inclusive };

bool within(eng::Vec2 a, eng::Vec2 b, float radius, Reach reach);

class Drag {
 public:
  using Test = std::function<bool(const eng::Node*)>;

  // Takes the first piece whose box contains p, that runs no action and that
  // passes canPick; remembers where it was. True when one was taken.
  bool pick(std::span<eng::Node* const> pieces, eng::Vec2 p, const Test& canPick = {});
  // The piece in hand centres on p.
  void follow(eng::Vec2 p) const;
  // The first target within the radius of the piece's position that matches
  // it (a target that matches nothing does not stop the search), or null.
  eng::Node* target(std::span<eng::Node* const> targets, float radius, Reach reach,
                    const std::function<bool(const eng::Node* piece, const eng::Node* target)>& matches) const;
  // Puts the piece down: nothing is in hand afterwards.
  void release() { mPiece = nullptr; }

  eng::Node* piece() const { return mPiece; }
  eng::Vec2 home() const { return mHome; }
  bool holding() const { return mPiece != nullptr; }

 private:
  eng::Node* mPiece = nullptr;
  eng::Vec2 mHome;
};

// Matching by equal tags, the usual rule.
inline bool sameTag(const eng::Node* a, const eng::Node* b) { return a->tag() == b->tag(); }

}  // namespace kit
