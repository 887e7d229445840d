// English: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Adds the English commands and praises to a table the caller already has. The keys are what ties
// the languages together: each spoken table repeats these 25 say.do suffixes and changes only the
// sentence. Renaming one here alone would leave the translations under the old key.
void spoken_en(Language& l) {
  l.row("say.do.hub", "Tap a picture to choose a game!");
  l.row("say.do.drawings", "Tap a picture to colour it!");
  l.row("say.do.jigsaws", "Tap a picture to make a puzzle!");
  // For choosing a maths game; mathcount, mathbuild and mathquiz below are for playing one.
  l.row("say.do.mathgames", "Tap a game to play with numbers!");
  l.row("say.do.abc", "Tap a letter to hear it!");
  l.row("say.do.number", "Tap a number to hear it!");
  l.row("say.do.shape", "Tap a shape to hear its name!");
  l.row("say.do.colour", "Tap a colour to hear its name!");
  l.row("say.do.vehicle", "Tap a vehicle to hear its name!");
  l.row("say.do.fruit", "Tap a fruit to hear its name!");
  l.row("say.do.animal", "Tap an animal to hear its name!");
  l.row("say.do.balloon", "Tap a balloon to pop it!");
  l.row("say.do.music", "Tap the keys to make music!");
  l.row("say.do.drawing", "Pick a pencil and colour the picture!");
  l.row("say.do.shadow", "Drag each picture onto its shadow!");
  l.row("say.do.memory", "Turn two cards and find the pairs!");
  l.row("say.do.jigsaw", "Drag the pieces to finish the picture!");
  l.row("say.do.body", "Tap a part of the body to hear its name!");
  // The bomb is a sentence of its own, so the warning is heard apart from the command.
  l.row("say.do.fruitcut", "Swipe across the fruit to cut it! Not the bomb!");
  l.row("say.do.car", "Tap to make the car jump!");
  l.row("say.do.pairs", "Draw a line from each picture to its letter!");
  l.row("say.do.mathcount", "Count the things, then drag the answer into the box!");
  l.row("say.do.mathbuild", "Drag each piece into its box!");
  l.row("say.do.mathquiz", "Drag the right number into the box!");
  l.row("say.do.roads", "Turn the road pieces so the car can get home!");
  // Four phrases, as in the other spoken tables, giving say.praise.1 to say.praise.4.
  l.list("say.praise", {"Well done!", "You did it!", "Great job!", "Super!"});
}

}  // namespace pg
