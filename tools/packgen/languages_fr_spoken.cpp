// French: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Writes the French commands and praises into the caller's table, one row for each screen key and
// a numbered list at the end. The commands use the tu form, and the space before each "!" is
// French usage. Only the sentences may change; the keys are shared with the other spoken tables.
void spoken_fr(Language& l) {
  l.row("say.do.hub", "Touche une image pour choisir un jeu !");
  l.row("say.do.drawings", "Touche une image pour la colorier !");
  l.row("say.do.jigsaws", "Touche une image pour faire un puzzle !");
  l.row("say.do.mathgames", "Touche un jeu pour jouer avec les nombres !");
  // "l'entendre" and "son nom" fit nouns of either gender here, so these rows differ only in the
  // noun.
  l.row("say.do.abc", "Touche une lettre pour l'entendre !");
  l.row("say.do.number", "Touche un nombre pour l'entendre !");
  l.row("say.do.shape", "Touche une forme pour entendre son nom !");
  l.row("say.do.colour", "Touche une couleur pour entendre son nom !");
  l.row("say.do.vehicle", "Touche un véhicule pour entendre son nom !");
  l.row("say.do.fruit", "Touche un fruit pour entendre son nom !");
  l.row("say.do.animal", "Touche un animal pour entendre son nom !");
  l.row("say.do.balloon", "Touche un ballon pour le faire éclater !");
  l.row("say.do.music", "Appuie sur les touches pour faire de la musique !");
  l.row("say.do.drawing", "Choisis un crayon et colorie le dessin !");
  // "Fais glisser" is for dragging a thing; the fruit game below says "Glisse le doigt", as there
  // only the finger moves.
  l.row("say.do.shadow", "Fais glisser chaque image sur son ombre !");
  l.row("say.do.memory", "Retourne deux cartes et trouve les paires !");
  l.row("say.do.jigsaw", "Fais glisser les pièces pour finir l'image !");
  l.row("say.do.body", "Touche une partie du corps pour entendre son nom !");
  l.row("say.do.fruitcut", "Glisse le doigt sur les fruits pour les couper ! Pas la bombe !");
  // Names the screen as the thing to touch, where English can say just "Tap".
  l.row("say.do.car", "Touche l'écran pour faire sauter la voiture !");
  l.row("say.do.pairs", "Trace un trait de chaque image à sa lettre !");
  l.row("say.do.mathcount", "Compte les objets, puis fais glisser la réponse dans la case !");
  l.row("say.do.mathbuild", "Fais glisser chaque pièce dans sa case !");
  l.row("say.do.mathquiz", "Fais glisser le bon nombre dans la case !");
  l.row("say.do.roads", "Tourne les morceaux de route pour que la voiture rentre à la maison !");
  // Becomes say.praise.1 to say.praise.4 in this order.
  l.list("say.praise", {"Bravo !", "Tu as réussi !", "Très bien !", "Super !"});
}

}  // namespace pg
