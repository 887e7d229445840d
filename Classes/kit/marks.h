#pragma once
// State marks. Screens keep small pieces of state in node properties, as the
// game always has: an opacity doubles as a flag, a tag as a lock, a running
// action as a busy timer. These names say which is meant; the values are the
// ones the screens have always used, so nothing a child sees changes.
#include <cstdint>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace mark {

constexpr uint8_t kLive = 255;     // ready to be touched
constexpr uint8_t kDone = 254;     // done, turned or in hand (looks the same as live)
constexpr uint8_t kPressed = 200;  // held down, with a gray tint
constexpr uint8_t kDimmed = 150;   // a dimmed button, a faint background
constexpr uint8_t kGhost = 100;    // a faint place still to be filled

constexpr int kLocked = 100;  // tag of a piece that can no longer move or turn

inline bool isLive(const eng::Node* n) { return n->opacity() == kLive; }
inline bool isDone(const eng::Node* n) { return n->opacity() == kDone; }
inline bool isLocked(const eng::Node* n) { return n->tag() == kLocked; }

// A busy timer: a plain delay run on a chosen node. While the node runs any
// action it counts as busy and the screen ignores touches that ask it.
inline void holdBusy(eng::Node* n, double seconds) { n->runAction(eng::delay(seconds)); }
inline bool busy(const eng::Node* n) { return n->runningActionCount() > 0; }

}  // namespace mark
