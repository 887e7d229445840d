// Italian: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Adds the Italian instructions to a Language the caller already holds and returns nothing. The
// last part of a key names the screen, and plural and singular are different screens: "drawings"
// asks for a picture to be chosen, "drawing" for a pencil to colour with. A row left out is no
// compile error; packgen reports at the end what a language lacks, and English is used.
void spoken_it(Language& l) {
  l.row("say.do.hub", "Tocca un'immagine per scegliere un gioco!");
  l.row("say.do.drawings", "Tocca un'immagine per colorarla!");
  l.row("say.do.jigsaws", "Tocca un'immagine per fare un puzzle!");
  l.row("say.do.mathgames", "Tocca un gioco per giocare con i numeri!");
  // "Lettera" is feminine, hence "sentirla"; "numero" in the next row is masculine, hence
  // "sentirlo".
  l.row("say.do.abc", "Tocca una lettera per sentirla!");
  l.row("say.do.number", "Tocca un numero per sentirlo!");
  // "Suo" agrees with "nome", not with the thing touched, so this ending serves feminine "forma"
  // and masculine "colore" alike.
  l.row("say.do.shape", "Tocca una forma per sentire il suo nome!");
  l.row("say.do.colour", "Tocca un colore per sentire il suo nome!");
  l.row("say.do.vehicle", "Tocca un veicolo per sentire il suo nome!");
  l.row("say.do.fruit", "Tocca un frutto per sentire il suo nome!");
  l.row("say.do.animal", "Tocca un animale per sentire il suo nome!");
  l.row("say.do.balloon", "Tocca un palloncino per farlo scoppiare!");
  l.row("say.do.music", "Premi i tasti per fare musica!");
  l.row("say.do.drawing", "Scegli una matita e colora il disegno!");
  l.row("say.do.shadow", "Trascina ogni immagine sulla sua ombra!");
  l.row("say.do.memory", "Gira due carte e trova le coppie!");
  l.row("say.do.jigsaw", "Trascina i pezzi per finire l'immagine!");
  l.row("say.do.body", "Tocca una parte del corpo per sentire il suo nome!");
  l.row("say.do.fruitcut", "Striscia il dito sulla frutta per tagliarla! Non la bomba!");
  l.row("say.do.car", "Tocca per far saltare la macchina!");
  l.row("say.do.pairs", "Traccia una linea da ogni immagine alla sua lettera!");
  l.row("say.do.mathcount", "Conta le cose, poi trascina la risposta nella casella!");
  l.row("say.do.mathbuild", "Trascina ogni pezzo nella sua casella!");
  l.row("say.do.mathquiz", "Trascina il numero giusto nella casella!");
  l.row("say.do.roads", "Gira i pezzi della strada per portare la macchina a casa!");
  l.list("say.praise", {"Bravo!", "Ce l'hai fatta!", "Ottimo lavoro!", "Fantastico!"});
}

}  // namespace pg
