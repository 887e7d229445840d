// Italian: the table of words and the voice, festival's Italian woman's
// voice (festvox-italp16k), a diphone voice that speaks more naturally than
// espeak-ng's; it reads ISO-8859-1 and says a lone capital letter by its name.
#include "languages.h"

namespace pg {

// Builds the Italian table, the one here that pairs a festival voice with espeak-ng arguments. The
// voice and its respellings come first, then the words with spoken forms for three loanwords, then
// phrases, captions and dialog texts. Text for the festival voice has to fit ISO-8859-1: accented
// letters such as "ù" do, but curly quotes do not, so a plain apostrophe is the one to use. Lists
// go by position, as in the other languages.
Language italian() {
  // "lp_diphone" is the name of the festival voice. The arguments after it are for espeak-ng,
  // which the credits below name for what festival cannot say. They have no -m, unlike the Spanish
  // and French ones, so espeak-ng is not told to read markup.
  Language l{"it", {"Italian", "lp_diphone", 1, {"-v", "it+f3", "-s", "130", "-p", "60"}, {}, true}, {}, {}};
  // J is "i lunga" in Italian schools; "Scooter" is said the Italian way.
  l.voice.respell = {{"J", "i lunga"}, {"Scooter", "Scùter"}};
  // Pairs of word and drawing, from A to Z with the foreign letters J, K, W, X and Y kept, so that
  // the count stays 26. The drawing is chosen by its English name: "Jet" uses "airplane". Moving a
  // pair also moves its number, and the spoken forms below are tied to those numbers.
  l.letters({{"Albero", "tree"}, {"Balena", "whale"}, {"Cane", "dog"}, {"Delfino", "dolphin"},
             {"Elefante", "elephant"}, {"Fragola", "strawberry"}, {"Gatto", "cat"}, {"Hamburger", "hamburger"},
             {"Iglù", "igloo"}, {"Jet", "airplane"}, {"Kiwi", "kiwi"}, {"Leone", "lion"},
             {"Mela", "apple"}, {"Nave", "ship"}, {"Ombrello", "umbrella"}, {"Pizza", "pizza"},
             {"Quadrato", "square"}, {"Razzo", "rocket"}, {"Sole", "sun"}, {"Treno", "train"},
             {"Uva", "grapes"}, {"Vulcano", "volcano"}, {"Würstel", "sausage"}, {"Xilofono", "xylophone"},
             {"Yogurt", "yogurt"}, {"Zebra", "zebra"}});
  // The loanwords as Italians say them.
  l.said["lesson.abc.8"] = "Àmburgher";
  // J is the tenth letter, so this is the sound for "Jet". An Italian G before "è" is soft, which
  // gives the English j.
  l.said["lesson.abc.10"] = "Gèt";
  // W is letter 23, "Würstel". The V and the plain u give the usual Italian sound, and the accent
  // marks the stress.
  l.said["lesson.abc.23"] = "Vùrstel";
  // Number words by position, up to "Ventisei" as the 26th.
  l.list("lesson.number", {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci",
                           "Undici", "Dodici", "Tredici", "Quattordici", "Quindici", "Sedici", "Diciassette",
                           "Diciotto", "Diciannove", "Venti", "Ventuno", "Ventidue", "Ventitré", "Ventiquattro",
                           "Venticinque", "Ventisei"});
  l.list("lesson.shape", {"Quadrato", "Ovale", "Esagono", "Stella", "Pentagono", "Rombo", "Freccia", "Cerchio",
                          "Rettangolo", "Cuore", "Croce", "Triangolo"});
  l.list("colour", {"Rosso", "Arancione", "Giallo", "Verde", "Blu", "Viola", "Rosa", "Marrone", "Nero",
                    "Bianco", "Grigio", "Azzurro"});
  // "Scooter" is shown as written here and spoken as "Scùter" through the voice's respelling.
  l.list("lesson.vehicle", {"Elicottero", "Aereo", "Treno", "Risciò", "Scooter", "Nave", "Autobus", "Macchina",
                            "Camion", "Ambulanza"});
  l.list("lesson.fruit", {"Mela", "Banana", "Ciliegia", "Fragola", "Uva", "Guava", "Mango", "Arancia",
                          "Ananas", "Melagrana"});
  l.list("lesson.animal", {"Leone", "Gatto", "Tigre", "Maiale", "Cervo", "Cane", "Pecora", "Elefante", "Mucca",
                           "Scimmia"});
  l.list("body", {"Capelli", "Occhio", "Orecchio", "Pancia", "Braccio", "Denti", "Naso", "Bocca", "Mano",
                  "Ginocchio", "Gamba", "Piede"});
  // The apostrophe is the plain one, which ISO-8859-1 has.
  l.row("say.cheer", "Evviva! Ce l'hai fatta!");
  l.row("say.yes", "Sì!");
  // For the first letter this makes "A, come Albero".
  l.row("say.letter", "{L}, come {W}");
  l.row("say.equals", "uguale");
  l.row("say.plus", "più");
  l.row("say.minus", "meno");
  l.row("picture.play", "Gioca");
  l.row("picture.tagline", "impara e gioca");
  l.row("picture.code", "IT");
  // Twenty captions by position. "Puzzle" is the thirteenth and appears again below as
  // picture.jigsaw, so a new wording belongs in both.
  l.list("picture.hub", {"ABC", "123", "Forme", "Colori", "Veicoli", "Frutta", "Animali", "Palloncini",
                         "Pianoforte", "Disegno", "Ombre", "Memoria", "Puzzle", "Corpo", "Taglia frutta", "Corsa",
                         "Coppie", "Calcoli", "Strade", "Altro"});
  l.row("picture.math.count", "Conta");
  l.row("picture.math.build", "Costruisci");
  l.row("picture.math.quiz", "Quiz");
  l.row("picture.jigsaw", "Puzzle");
  // Do to Do is eight keys; the second "Do" is the octave, not a repeat to remove.
  l.list("picture.note", {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si", "Do"});
  l.row("box.leave.title", "Uscire da Playdesk?");
  l.row("box.no", "No");
  l.row("box.yes", "Sì");
  l.row("box.ok", "OK");
  l.row("box.saved.title", "Il tuo disegno è salvato!");
  l.row("box.saved.where", "Lo trovi nella cartella");
  l.row("box.recovered.title", "Il tuo ultimo disegno è salvato!");
  // Left without a full stop so that the folder can follow.
  l.row("box.recovered.where", "Playdesk si è chiuso mentre lo salvava. È nella cartella");
  l.row("box.notsaved.title", "Il disegno non è stato salvato");
  l.row("box.notsaved.nofolder", "Non c'è una cartella per i disegni.");
  l.row("box.notsaved.folder", "Non è stato possibile salvarlo nella cartella:");
  l.row("box.notsaved.ask", "Chiedi a un grande di dare un'occhiata.");
  l.row("box.about.version", "Versione");
  l.row("box.about.what", "Un computer giocattolo per imparare e giocare.");
  l.row("box.about.font", "Lettere: il carattere Comfortaa, di Johan Aakerlund,");
  l.row("box.about.fontlicence", "con la licenza SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // Credits both speech programs, in line with the voice at the top: festival first, then eSpeak
  // NG for what it cannot manage. If either is dropped there, these four rows have to change too.
  l.row("box.about.voice.1", "Voce: il sintetizzatore Festival con la voce italiana");
  l.row("box.about.voice.2", "di IFM, con la licenza GNU GPL, versione 2 o successiva;");
  l.row("box.about.voice.3", "eSpeak NG, con la licenza GNU General Public License,");
  l.row("box.about.voice.4", "versione 3 o successiva, dove non riesce.");
  l.row("box.about.instructions.on", "Istruzioni parlate: attive");
  l.row("box.about.instructions.off", "Istruzioni parlate: disattivate");
  l.row("box.about.instructions", "Istruzioni");
  // Offers to switch off, so it belongs to the state that box.about.instructions.on describes.
  l.row("box.instructions.off", "Disattivare le istruzioni parlate?");
  l.row("box.instructions.on", "Attivare le istruzioni parlate?");
  l.row("box.instructions.what", "Su ogni schermata, il gioco dice cosa fare.");
  l.row("box.damaged.title", "Alcuni file di Playdesk sono danneggiati");
  l.row("box.damaged.what", "Potrebbero mancare immagini, suoni o lettere.");
  l.row("box.damaged.mend", "Reinstallare il gioco dovrebbe sistemarlo.");
  l.row("box.damaged.first", "Il primo:");
  l.row("box.language.title", "Lingua");
  return l;
}

}  // namespace pg
