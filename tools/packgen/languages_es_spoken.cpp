// Spanish: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Writes the Spanish commands and praises into the table passed in, under the same keys as the
// English ones. The sentences use the familiar tú form ("Toca", "Arrastra"), and each exclamation
// opens with its own "¡", even where two stand in one row.
void spoken_es(Language& l) {
  l.row("say.do.hub", "¡Toca un dibujo para elegir un juego!");
  l.row("say.do.drawings", "¡Toca un dibujo para pintarlo!");
  l.row("say.do.jigsaws", "¡Toca un dibujo para hacer un puzle!");
  l.row("say.do.mathgames", "¡Toca un juego para jugar con los números!");
  l.row("say.do.abc", "¡Toca una letra para oírla!");
  // The ending agrees with the noun: "un número" gives "oírlo", while "una letra" above gives
  // "oírla".
  l.row("say.do.number", "¡Toca un número para oírlo!");
  l.row("say.do.shape", "¡Toca una forma para oír su nombre!");
  l.row("say.do.colour", "¡Toca un color para oír su nombre!");
  l.row("say.do.vehicle", "¡Toca un vehículo para oír su nombre!");
  l.row("say.do.fruit", "¡Toca una fruta para oír su nombre!");
  l.row("say.do.animal", "¡Toca un animal para oír su nombre!");
  l.row("say.do.balloon", "¡Toca un globo para explotarlo!");
  // "Toca" means both tap and play music, so one verb covers the keys and the tune.
  l.row("say.do.music", "¡Toca las teclas para hacer música!");
  l.row("say.do.drawing", "¡Elige un lápiz y pinta el dibujo!");
  l.row("say.do.shadow", "¡Arrastra cada dibujo a su sombra!");
  l.row("say.do.memory", "¡Da la vuelta a dos cartas y encuentra las parejas!");
  l.row("say.do.jigsaw", "¡Arrastra las piezas para terminar el dibujo!");
  l.row("say.do.body", "¡Toca una parte del cuerpo para oír su nombre!");
  // Two exclamations, the second only for the bomb, so the warning stands out when spoken.
  l.row("say.do.fruitcut", "¡Desliza el dedo por la fruta para cortarla! ¡La bomba no!");
  l.row("say.do.car", "¡Toca para que el coche salte!");
  l.row("say.do.pairs", "¡Traza una línea de cada dibujo a su letra!");
  l.row("say.do.mathcount", "¡Cuenta las cosas y arrastra la respuesta a la caja!");
  l.row("say.do.mathbuild", "¡Arrastra cada pieza a su caja!");
  l.row("say.do.mathquiz", "¡Arrastra el número correcto a la caja!");
  l.row("say.do.roads", "¡Gira las piezas del camino para que el coche llegue a casa!");
  // Numbered from 1 by position: "¡Genial!" is say.praise.4.
  l.list("say.praise", {"¡Muy bien!", "¡Lo lograste!", "¡Buen trabajo!", "¡Genial!"});
}

}  // namespace pg
