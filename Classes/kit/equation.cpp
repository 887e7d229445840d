/*
 * Makes the math games' equation labels, answer choices and tile motions; an element's tag alone
 * selects both its text and its sound file.
 */
#include "kit/equation.h"

#include <cmath>
#include <utility>

#include "engine/action/actions.h"
#include "engine/core/engine.h"
#include "kit/SoundAction.h"
#include "kit/alphabet.h"
#include "kit/names.h"

using namespace eng;

namespace kit {

std::string elementText(int tag) {
  switch (tag) {
    case kEquals: return "=";
    case kPlus: return "+";
    case kMinus: return "-";
    default: return digits(tag);
  }
}

std::string elementSound(int tag) { return numbered("Number_%d.mp3", tag); }

Label* addElement(Node* parent, int tag, Vec2 at, int z) {
  auto* l = parent->addChild(Label::create(elementText(tag), kEquationFont, 130), z, tag);
  l->setTextColor({0, 0, 0, 255});
  l->setPosition(at);
  return l;
}

std::array<int, 3> answerChoices(int result) {
  Random& r = Engine::current()->random();
  std::array<int, 9> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 8; i > 0; --i) std::swap(all[i], all[r.range(0, i)]);
  std::array<int, 3> picked{all[0], all[1], all[2]};
  // The three differ and none is the result here, so overwriting one cannot make a duplicate.
  if (picked[0] != result && picked[1] != result && picked[2] != result) picked[r.next32() % 3] = result;
  return picked;
}

ActionPtr wobble(float deg, double each) {
  // Relative turns: with deg 5 the offset runs -5, 0, 5, 0.
  return sequence(rotateBy(each, -deg), rotateBy(each, deg), rotateBy(each, deg), rotateBy(each, -deg));
}

double sendHome(Node* tile, Vec2 home, Vec2 releasedAt) {
  Vec2 at = tile->position();
  // Measured from tile to finger, not to home: 100 points apart gives 0.2 s however far home is.
  double seconds = 0.1 * std::hypot(at.x - releasedAt.x, at.y - releasedAt.y) / 50.0;
  tile->setZOrder(0);
  tile->runAction(sequence(moveTo(seconds, home), wobble(5, 0.1)));
  // Leaves out the wobble, which runs 0.4 s more (four turns of 0.1).
  return seconds;
}

ActionPtr sayElement(int tag, double after, double length) {
  return sequence(delay(after), SoundAction::create(elementSound(tag), length));
}

}  // namespace kit
