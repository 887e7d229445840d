// French: the table of words and the voice.
#include "languages.h"

namespace pg {

// Builds the French table: the voice and its corrections first, then the lesson words, phrases,
// captions and dialog texts. What is shown and what is said can differ. The rows hold the proper
// spelling for the screen, while the voice's respellings and the entries in said hold spellings
// that only serve the ear. Lists are numbered by position and have to keep the English order and
// length.
Language french() {
  Language l{"fr", {"French", "", 1, {"-v", "fr-fr+f3", "-s", "130", "-p", "60", "-m"}, {}}, {}, {}};
  // Words the voice would say as English, or as "no more" ("plus" in a sum
  // is [plys]).
  l.voice.respell = {{"Igloo", "Iglou"}, {"Scooter", "Scouteur"}, {"Tuk", "Touk"}, {"tuk", "touk"}};
  // Keyed by row, so it changes only the word used in sums; the hub caption "Plus", which means
  // "more", is a different row and stays as it is.
  l.said["say.plus"] = "plusse";
  // Word and drawing, from A to Z. The two need not start with the same letter: the tenth pair is
  // "Jambe" with the drawing "leg". "Igloo" keeps its usual spelling here, as the voice's
  // respelling takes care of the sound.
  l.letters({{"Ananas", "pineapple"}, {"Banane", "banana"}, {"Chat", "cat"}, {"Dauphin", "dolphin"},
             {"Éléphant", "elephant"}, {"Fleur", "flower"}, {"Girafe", "giraffe"}, {"Hélicoptère", "helicopter"},
             {"Igloo", "igloo"}, {"Jambe", "leg"}, {"Kangourou", "kangaroo"}, {"Lion", "lion"},
             {"Maison", "house"}, {"Nid", "nest"}, {"Orange", "orange"}, {"Pomme", "apple"},
             {"Quille", "skittle"}, {"Reine", "queen"}, {"Soleil", "sun"}, {"Tigre", "tiger"},
             {"Usine", "factory"}, {"Vache", "cow"}, {"Wagon", "wagon"}, {"Xylophone", "xylophone"},
             {"Yaourt", "yogurt"}, {"Zèbre", "zebra"}});
  // The position is the value: "Vingt et un" is the 21st entry, so a word left out would shift
  // each later number by one.
  l.list("lesson.number", {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit", "Neuf", "Dix",
                           "Onze", "Douze", "Treize", "Quatorze", "Quinze", "Seize", "Dix-sept", "Dix-huit",
                           "Dix-neuf", "Vingt", "Vingt et un", "Vingt-deux", "Vingt-trois", "Vingt-quatre",
                           "Vingt-cinq", "Vingt-six"});
  l.list("lesson.shape", {"Carré", "Ovale", "Hexagone", "Étoile", "Pentagone", "Losange", "Flèche", "Cercle",
                          "Rectangle", "Cœur", "Croix", "Triangle"});
  l.list("colour", {"Rouge", "Orange", "Jaune", "Vert", "Bleu", "Violet", "Rose", "Marron", "Noir", "Blanc",
                    "Gris", "Bleu ciel"});
  // "Tuk-tuk" holds the word with a capital and without, which is why the voice respells both
  // forms.
  l.list("lesson.vehicle", {"Hélicoptère", "Avion", "Train", "Tuk-tuk", "Scooter", "Bateau", "Bus", "Voiture",
                            "Camion", "Ambulance"});
  l.list("lesson.fruit", {"Pomme", "Banane", "Cerise", "Fraise", "Raisin", "Goyave", "Mangue", "Orange",
                          "Ananas", "Grenade"});
  l.list("lesson.animal", {"Lion", "Chat", "Tigre", "Cochon", "Cerf", "Chien", "Mouton", "Éléphant", "Vache",
                           "Singe"});
  l.list("body", {"Cheveux", "Œil", "Oreille", "Ventre", "Bras", "Dents", "Nez", "Bouche", "Main", "Genou",
                  "Jambe", "Pied"});
  l.row("say.cheer", "Bravo ! Tu as réussi !");
  l.row("say.yes", "Oui !");
  // The first letter gives "A, comme Ananas"; {L} and {W} are filled in and must stay in the text.
  l.row("say.letter", "{L}, comme {W}");
  l.row("say.equals", "égale");
  // The written form; the sound comes from the "plusse" entry set above under the same key.
  l.row("say.plus", "plus");
  l.row("say.minus", "moins");
  l.row("picture.play", "Jouer");
  l.row("picture.tagline", "apprendre et jouer");
  l.row("picture.code", "FR");
  // Twenty captions in the same order as in the other tables. The sixteenth is "Voiture" here and
  // "Carrera" (race) in Spanish: the position fixes the game, the wording is free.
  l.list("picture.hub", {"ABC", "123", "Formes", "Couleurs", "Véhicules", "Fruits", "Animaux", "Ballons",
                         "Piano", "Dessin", "Ombres", "Mémoire", "Puzzle", "Corps", "Coupe-fruits", "Voiture",
                         "Paires", "Calcul", "Routes", "Plus"});
  l.row("picture.math.count", "Compter");
  l.row("picture.math.build", "Construire");
  l.row("picture.math.quiz", "Quiz");
  l.row("picture.jigsaw", "Puzzle");
  l.list("picture.note", {"Do", "Ré", "Mi", "Fa", "Sol", "La", "Si", "Do"});
  // French sets a space before "?", "!" and ":", so the ones in these texts are not slips and
  // should stay.
  l.row("box.leave.title", "Quitter Playdesk ?");
  l.row("box.no", "Non");
  l.row("box.yes", "Oui");
  l.row("box.ok", "OK");
  l.row("box.saved.title", "Ton dessin est enregistré !");
  l.row("box.saved.where", "Tu le trouveras dans le dossier");
  l.row("box.recovered.title", "Ton dernier dessin est enregistré !");
  // The first sentence explains why the picture was recovered; the second is left open for the
  // folder.
  l.row("box.recovered.where", "Playdesk s'est fermé pendant l'enregistrement. Il est dans le dossier");
  l.row("box.notsaved.title", "Le dessin n'a pas été enregistré");
  l.row("box.notsaved.nofolder", "Il n'y a pas de dossier pour ranger les dessins.");
  l.row("box.notsaved.folder", "Il n'a pas pu être enregistré dans le dossier :");
  l.row("box.notsaved.ask", "Demande à un grand de regarder.");
  l.row("box.about.version", "Version");
  l.row("box.about.what", "Un ordinateur jouet pour apprendre et jouer.");
  l.row("box.about.font", "Lettres : la police Comfortaa, de Johan Aakerlund,");
  l.row("box.about.fontlicence", "sous la licence SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // One sentence over four rows, cut where a line can end. It credits eSpeak NG, so it has to
  // follow the voice chosen at the top.
  l.row("box.about.voice.1", "Voix : le synthétiseur vocal eSpeak NG");
  l.row("box.about.voice.2", "et sa voix française,");
  l.row("box.about.voice.3", "sous la licence GNU General Public License,");
  l.row("box.about.voice.4", "version 3 ou ultérieure.");
  l.row("box.about.instructions.on", "Consignes parlées : activées");
  l.row("box.about.instructions.off", "Consignes parlées : désactivées");
  l.row("box.about.instructions", "Consignes");
  // The question that fits when the instructions are on, although its key ends in .off.
  l.row("box.instructions.off", "Désactiver les consignes parlées ?");
  l.row("box.instructions.on", "Activer les consignes parlées ?");
  l.row("box.instructions.what", "Sur chaque écran, le jeu dit quoi faire.");
  l.row("box.damaged.title", "Des fichiers de Playdesk sont abîmés");
  l.row("box.damaged.what", "Des images, des sons ou des lettres peuvent manquer.");
  l.row("box.damaged.mend", "Réinstaller le jeu devrait le réparer.");
  l.row("box.damaged.first", "Le premier :");
  l.row("box.language.title", "Langue");
  return l;
}

}  // namespace pg
