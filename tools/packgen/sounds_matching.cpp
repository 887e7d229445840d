// Sounds of the memory cards and the letter pairs: the card tap, the gentle
// "not these two", and the praise after a letter pair (the letter after a
// line from its picture, the picture's name after a line from its letter).
#include "items.h"
#include "sounds.h"

namespace pg {

namespace {

Samples card_tap() {
  Samples s = marimba(note_freq("G5"), 0.25);
  normalise(s, 0.7);
  return s;
}

// Two falling soft notes: a friendly "uh-oh", never a buzzer.
Samples wrong() {
  Track t(0.75, false);
  t.add(0, marimba(note_freq("E4"), 0.4));
  t.add(0.2, marimba(note_freq("C4"), 0.55));
  normalise(t.s, 0.8);
  return t.s;
}

}  // namespace

std::vector<Sound> matching_sounds() {
  std::vector<Sound> s = {{"tap_button.mp3", "", card_tap}, {"Wrong.mp3", "", wrong}};
  for (int k = 1; k <= 26; ++k) {
    s.push_back({fmt("Latter_Sound_%d.mp3", k), "Yes! " + letter(k), {}});
    s.push_back({fmt("ABC_Sound_%d.mp3", k), std::string("Yes! ") + kAbc[k - 1].spoken, {}});
  }
  return s;
}

}  // namespace pg
