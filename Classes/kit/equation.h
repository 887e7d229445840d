#pragma once
// The equation of the math games: five elements in a row (first operand,
// sign, second operand, "=", result), each a big black label whose tag says
// what it is. The tag picks the element's text and its spoken sound, so a
// tile, a label and a voice match by tag alone. Also shared: the three answer
// choices that always hold the result, the fly home of a tile that missed,
// and the four-step wobble.
#include <array>
#include <string>

#include "engine/action/action.h"
#include "engine/scene/label.h"

namespace kit {

// Tags of the signs; a number's tag is its value.
inline constexpr int kEquals = 101;
inline constexpr int kPlus = 102;
inline constexpr int kMinus = 103;

inline constexpr const char* kEquationFont = "ARLRDBD.TTF";
// How far inside the dashed answer box ("Compar_Ans_box.png") its letters
// stay: the dashes' inner edge and a little air.
inline constexpr float kInsideBox = 9;

struct Equation {
  int first = 0, second = 0, result = 0;
  bool minus = false;
  int sign() const { return minus ? kMinus : kPlus; }
  // The five tags in reading order.
  std::array<int, 5> tags() const { return {first, sign(), second, kEquals, result}; }
};

// "+", "-", "=" for the signs, the number otherwise (in the language's digits).
std::string elementText(int tag);
// "Number_%d.mp3" of the tag: the number, or the sign's word.
std::string elementSound(int tag);
// A size-130 black label of the element, tagged, added to parent at z.
eng::Label* addElement(eng::Node* parent, int tag, eng::Vec2 at, int z = 0);

// Three different numbers of 1..9, one of them the result (1..9): the first
// three of a shuffled 1..9, one of them turned into the result when missing.
std::array<int, 3> answerChoices(int result);

// Four turns by -deg, +deg, +deg, -deg, `each` seconds apiece: ends upright.
eng::ActionPtr wobble(float deg, double each);
// A tile that missed: back at z-order 0, it moves home in 0.1 s for every 50
// points between it and the finger's last point, then wobbles by 5 degrees.
// Returns the time the move takes.
double sendHome(eng::Node* tile, eng::Vec2 home, eng::Vec2 releasedAt);
// After `after` seconds, the element's sound, cut off after `length`.
eng::ActionPtr sayElement(int tag, double after, double length);

}  // namespace kit
