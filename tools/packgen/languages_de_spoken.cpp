// German: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Fills the caller's German table with one command for each screen key and four phrases of praise.
// Nothing is returned or kept here. The part after "say.do." is the same in each spoken table, so
// only the sentence on the right is a translation. The sentences speak to one child, with du-forms
// such as "Tippe" and "Zieh".
void spoken_de(Language& l) {
  l.row("say.do.hub", "Tippe auf ein Bild, um ein Spiel zu wählen!");
  // The plural keys (drawings, jigsaws) are for choosing a picture; the singular ones further down
  // are for working on it.
  l.row("say.do.drawings", "Tippe auf ein Bild, um es anzumalen!");
  l.row("say.do.jigsaws", "Tippe auf ein Bild für ein Puzzle!");
  l.row("say.do.mathgames", "Tippe auf ein Spiel mit Zahlen!");
  l.row("say.do.abc", "Tippe auf einen Buchstaben, um ihn zu hören!");
  l.row("say.do.number", "Tippe auf eine Zahl, um sie zu hören!");
  l.row("say.do.shape", "Tippe auf eine Form, um ihren Namen zu hören!");
  l.row("say.do.colour", "Tippe auf eine Farbe, um ihren Namen zu hören!");
  // The pronoun follows the noun's gender: das Fahrzeug takes "seinen Namen", die Farbe above
  // takes "ihren Namen". A new noun may need a new pronoun.
  l.row("say.do.vehicle", "Tippe auf ein Fahrzeug, um seinen Namen zu hören!");
  l.row("say.do.fruit", "Tippe auf eine Frucht, um ihren Namen zu hören!");
  l.row("say.do.animal", "Tippe auf ein Tier, um seinen Namen zu hören!");
  l.row("say.do.balloon", "Tippe auf einen Ballon, damit er platzt!");
  l.row("say.do.music", "Drück die Tasten und mach Musik!");
  l.row("say.do.drawing", "Nimm einen Stift und mal das Bild an!");
  l.row("say.do.shadow", "Zieh jedes Bild auf seinen Schatten!");
  l.row("say.do.memory", "Dreh zwei Karten um und finde die Paare!");
  l.row("say.do.jigsaw", "Zieh die Teile an ihren Platz, bis das Bild fertig ist!");
  l.row("say.do.body", "Tippe auf einen Körperteil, um seinen Namen zu hören!");
  l.row("say.do.fruitcut", "Wisch über das Obst, um es zu schneiden! Nicht die Bombe!");
  l.row("say.do.car", "Tippe, damit das Auto springt!");
  l.row("say.do.pairs", "Zieh eine Linie von jedem Bild zu seinem Buchstaben!");
  l.row("say.do.mathcount", "Zähl die Dinge und zieh die Antwort in das Kästchen!");
  l.row("say.do.mathbuild", "Zieh jedes Teil in sein Kästchen!");
  l.row("say.do.mathquiz", "Zieh die richtige Zahl in das Kästchen!");
  l.row("say.do.roads", "Dreh die Straßenteile, damit das Auto nach Hause kommt!");
  // The list numbers its entries from 1, so "Toll!" is say.praise.3.
  l.list("say.praise", {"Gut gemacht!", "Du hast es geschafft!", "Toll!", "Super!"});
}

}  // namespace pg
