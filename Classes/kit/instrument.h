#pragma once
// What the instruments (piano, drum kit, xylophone) share: the two buttons at
// the top right that lead to the other two, the entry where the pieces grow
// in one after another with a tick each, the pressed and released look of a
// key, and the glissando that moves the press to the next key reached.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace kit {

// --- switch buttons -----------------------------------------------------------

struct SwitchTo {
  const char* picture;                                // the button's picture
  std::function<std::shared_ptr<eng::Scene>()> make;  // the instrument it leads to
};

class InstrumentSwitch {
 public:
  // Adds both buttons to `screen`, left then right at the top right (x
  // shifted by dx), scaled by `scale` (the screen's stretch factors).
  void add(eng::Node* screen, SwitchTo left, SwitchTo right, eng::Vec2 scale, float dx = 0);
  // A touch at p (layer space) on a button leaves for its instrument: the
  // effects stop, the tap sounds, `beforeFade` runs, then a 0.3 s fade via
  // white. True when p was on a button.
  bool tap(eng::Vec2 p, const std::function<void()>& beforeFade = {}) const;
  eng::Sprite* button(int i) const { return mButtons[i]; }  // 0: left, 1: right

 private:
  eng::Sprite* mButtons[2] = {nullptr, nullptr};
  SwitchTo mTo[2];
};

// --- entry --------------------------------------------------------------------

struct Entry {
  bool sound = true;       // the entry tick ("Entersnd.mp3", 0.24 s)
  bool overshoot = false;  // grows a little past full size and settles back
};

// Piece k (1 = first) starts at scale 0 and grows to full size in 0.12 s
// after 0.1 + 0.12 (k - 1) s.
void enterInTurn(eng::Node* piece, int k, Entry how = {});

// --- pressed look and glissando -----------------------------------------------

// Held down: mark::kPressed and a gray tint. Released: mark::kLive, untinted.
void pressLook(eng::Node* key);
void releaseLook(eng::Node* key);

// The key a slide at p reaches: the first k (1-based) whose hit area holds p,
// that is not `held` and whose key is not pressed. Every other key is then
// released. 0 (and nothing released) when the slide reached none.
int glide(std::span<eng::Sprite* const> areas, std::span<eng::Sprite* const> keys, eng::Vec2 p, int held);

}  // namespace kit
