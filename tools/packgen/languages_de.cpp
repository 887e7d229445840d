// German: the table of words and the voice.
#include "languages.h"

namespace pg {

// There are no `said` rows, so the voice gets the same words the screen shows, apart from the
// respellings below. Script, direction and font stay at their defaults.
Language german() {
  // The same speed, pitch and markup options as Arabic, with espeak-ng's German voice.
  Language l{"de", {"German", "", 1, {"-v", "de+f3", "-s", "130", "-p", "60", "-m"}, {}}, {}, {}};
  // The loanwords and "Rakete" as Germans say them; where a spelling cannot
  // move the stress, the voice is given its phones (the space ends them).
  l.voice.respell = {{"Clown", "Klaun"}, {"Joghurt", "Jogurt"}, {"Orange", "[[o:R'aNS@]] "},
                     {"Rakete", "[[Ra'ke:t@]] "}};
  // One word for each letter from A to Z, so no "letter" rows are needed and letter_count() gives
  // 26. The drawing follows the German word: row 17 is "Qualle" with the jellyfish.
  l.letters({{"Apfel", "apple"}, {"Banane", "banana"}, {"Clown", "clown"}, {"Delfin", "dolphin"},
             {"Elefant", "elephant"}, {"Fisch", "fish"}, {"Giraffe", "giraffe"}, {"Hut", "hat"},
             {"Iglu", "igloo"}, {"Joghurt", "yogurt"}, {"Katze", "cat"}, {"Löwe", "lion"},
             {"Mango", "mango"}, {"Nase", "nose"}, {"Ohr", "ear"}, {"Pizza", "pizza"},
             {"Qualle", "jellyfish"}, {"Rakete", "rocket"}, {"Sonne", "sun"}, {"Tiger", "tiger"},
             {"Uhr", "clock"}, {"Vulkan", "volcano"}, {"Wal", "whale"}, {"Xylofon", "xylophone"},
             {"Yacht", "yacht"}, {"Zebra", "zebra"}});
  // Number words for 1 to 26, as many as kNumbers; the row number is the number itself.
  l.list("lesson.number", {"Eins", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn",
                           "Elf", "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn", "Siebzehn", "Achtzehn",
                           "Neunzehn", "Zwanzig", "Einundzwanzig", "Zweiundzwanzig", "Dreiundzwanzig",
                           "Vierundzwanzig", "Fünfundzwanzig", "Sechsundzwanzig"});
  // In kShapes order, which puts the hexagon ("Sechseck") third and the pentagon ("Fünfeck")
  // fifth.
  l.list("lesson.shape", {"Quadrat", "Oval", "Sechseck", "Stern", "Fünfeck", "Raute", "Pfeil", "Kreis",
                          "Rechteck", "Herz", "Kreuz", "Dreieck"});
  // In kColours order. A word spelt as in English, like "Orange", still needs its row, or word()
  // would note it as missing.
  l.list("colour", {"Rot", "Orange", "Gelb", "Grün", "Blau", "Lila", "Rosa", "Braun", "Schwarz", "Weiß", "Grau",
                    "Hellblau"});
  // In kVehicles order: "Roller" is the scooter, row 5.
  l.list("lesson.vehicle", {"Hubschrauber", "Flugzeug", "Zug", "Rikscha", "Roller", "Schiff", "Bus", "Auto",
                            "Lastwagen", "Krankenwagen"});
  // In kFruits order; "Trauben" is plural, as the drawing in that place is grapes.
  l.list("lesson.fruit", {"Apfel", "Banane", "Kirsche", "Erdbeere", "Trauben", "Guave", "Mango", "Orange",
                          "Ananas", "Granatapfel"});
  // In kAnimals order, with "Hirsch" in the deer's place.
  l.list("lesson.animal", {"Löwe", "Katze", "Tiger", "Schwein", "Hirsch", "Hund", "Schaf", "Elefant", "Kuh",
                           "Affe"});
  // In kBodyParts order, from hair to foot.
  l.list("body", {"Haare", "Auge", "Ohr", "Bauch", "Arm", "Zähne", "Nase", "Mund", "Hand", "Knie", "Bein",
                  "Fuß"});
  l.row("say.cheer", "Hurra! Du hast es geschafft!");
  l.row("say.yes", "Ja!");
  // {L} and {W} mark the places of the letter and its word, as in "A, wie Apfel"; keep them
  // unchanged when rewording.
  l.row("say.letter", "{L}, wie {W}");
  l.row("say.equals", "gleich");
  l.row("say.plus", "plus");
  l.row("say.minus", "minus");
  l.row("picture.play", "Spielen");
  l.row("picture.tagline", "lernen und spielen");
  l.row("picture.code", "DE");
  // Twenty labels in the same order as the Arabic ones, so entry 13 is the jigsaw in both.
  l.list("picture.hub", {"ABC", "123", "Formen", "Farben", "Fahrzeuge", "Obst", "Tiere", "Ballons", "Klavier",
                         "Malen", "Schatten", "Memory", "Puzzle", "Körper", "Obst schneiden", "Autorennen",
                         "Paare", "Rechnen", "Straßen", "Mehr"});
  l.row("picture.math.count", "Zählen");
  l.row("picture.math.build", "Bauen");
  l.row("picture.math.quiz", "Quiz");
  l.row("picture.jigsaw", "Puzzle");
  // German calls the note B "H", so the scale runs C D E F G A H C. The eighth entry repeats the
  // first, which is fine because rows are keyed by position.
  l.list("picture.note", {"C", "D", "E", "F", "G", "A", "H", "C"});
  // From here on the rows are the texts of the game's boxes, which strings_xml() writes out.
  l.row("box.leave.title", "Playdesk verlassen?");
  l.row("box.no", "Nein");
  l.row("box.yes", "Ja");
  l.row("box.ok", "OK");
  l.row("box.saved.title", "Dein Bild ist gespeichert!");
  // No full stop, because the folder's name belongs after it; the same goes for
  // "box.recovered.where".
  l.row("box.saved.where", "Du findest es im Ordner");
  l.row("box.recovered.title", "Dein letztes Bild ist gespeichert!");
  l.row("box.recovered.where", "Playdesk wurde beim Speichern beendet. Es ist im Ordner");
  l.row("box.notsaved.title", "Das Bild wurde nicht gespeichert");
  l.row("box.notsaved.nofolder", "Es gibt keinen Ordner für Bilder.");
  // Worded with the folder as the subject and closed by a colon, so a folder name can stand after
  // it.
  l.row("box.notsaved.folder", "Der Ordner konnte es nicht aufnehmen:");
  l.row("box.notsaved.ask", "Frag einen Erwachsenen um Hilfe.");
  l.row("box.about.version", "Version");
  l.row("box.about.what", "Ein Spielzeugcomputer zum Lernen und Spielen.");
  l.row("box.about.font", "Buchstaben: die Schrift Comfortaa, von Johan Aakerlund,");
  l.row("box.about.fontlicence", "unter der SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // One sentence over four rows, each a line of its own; a reworded row must still join up with
  // its neighbours.
  l.row("box.about.voice.1", "Stimme: der Sprachsynthesizer eSpeak NG");
  l.row("box.about.voice.2", "mit seiner deutschen Stimme,");
  l.row("box.about.voice.3", "unter der GNU General Public License,");
  l.row("box.about.voice.4", "Version 3 oder neuer.");
  // "on" and "off" here report the setting; the "box.instructions" pair below asks to switch it,
  // with "off" meaning to turn it off.
  l.row("box.about.instructions.on", "Gesprochene Anleitungen: an");
  l.row("box.about.instructions.off", "Gesprochene Anleitungen: aus");
  l.row("box.about.instructions", "Anleitungen");
  l.row("box.instructions.off", "Gesprochene Anleitungen ausschalten?");
  l.row("box.instructions.on", "Gesprochene Anleitungen einschalten?");
  l.row("box.instructions.what", "Auf jedem Bildschirm sagt das Spiel, was zu tun ist.");
  l.row("box.damaged.title", "Einige Dateien von Playdesk sind beschädigt");
  l.row("box.damaged.what", "Bilder, Töne oder Buchstaben können fehlen.");
  l.row("box.damaged.mend", "Das Spiel neu zu installieren sollte helfen.");
  // Feminine, to agree with "Datei", the file that follows the colon.
  l.row("box.damaged.first", "Die erste:");
  l.row("box.language.title", "Sprache");
  return l;
}

}  // namespace pg
