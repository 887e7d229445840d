// Spanish: the table of words and the voice.
#include "languages.h"

namespace pg {

// Builds the Spanish table in one pass: first the voice, then the lesson words, the short spoken
// phrases, the captions on pictures and the dialog texts, and returns it by value. Lists carry no
// keys of their own, only a prefix and an order, so an entry's position decides which picture or
// lesson it names. The single rows can be moved freely, but the lists must keep the length and
// order of the English ones.
Language spanish() {
  // The arguments are espeak-ng's: the Spanish voice in a female variant, 130 words a minute and a
  // pitch a little above the default of 50. With -m it reads its input as markup, so a "<" or "&"
  // in a spoken text would not be taken as plain text.
  Language l{"es", {"Spanish", "", 1, {"-v", "es+f3", "-s", "130", "-p", "60", "-m"}, {}}, {}, {}};
  // Each pair is the word and the name of its drawing, from A to Z. Drawing names stay English:
  // entry 13 is "Manzana" with the drawing "apple". Ñ is left out, which keeps the count at 26 as
  // in English.
  l.letters({{"Avión", "airplane"}, {"Ballena", "whale"}, {"Casa", "house"}, {"Delfín", "dolphin"},
             {"Elefante", "elephant"}, {"Fresa", "strawberry"}, {"Gato", "cat"}, {"Helado", "ice cream"},
             {"Iglú", "igloo"}, {"Jirafa", "giraffe"}, {"Kiwi", "kiwi"}, {"León", "lion"},
             {"Manzana", "apple"}, {"Nido", "nest"}, {"Oveja", "sheep"}, {"Pato", "duck"},
             {"Queso", "cheese"}, {"Reina", "queen"}, {"Sol", "sun"}, {"Tren", "train"},
             {"Uvas", "grapes"}, {"Vaca", "cow"}, {"Wafle", "waffle"}, {"Xilófono", "xylophone"},
             {"Yoyó", "yoyo"}, {"Zanahoria", "carrot"}});
  l.list("lesson.number", {"Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez",
                           "Once", "Doce", "Trece", "Catorce", "Quince", "Dieciséis", "Diecisiete", "Dieciocho",
                           "Diecinueve", "Veinte", "Veintiuno", "Veintidós", "Veintitrés", "Veinticuatro",
                           "Veinticinco", "Veintiséis"});
  // The order is that of the game's shapes, not the alphabet: "Estrella" has to stay fourth to be
  // lesson.shape.4.
  l.list("lesson.shape", {"Cuadrado", "Óvalo", "Hexágono", "Estrella", "Pentágono", "Rombo", "Flecha", "Círculo",
                          "Rectángulo", "Corazón", "Cruz", "Triángulo"});
  l.list("colour", {"Rojo", "Naranja", "Amarillo", "Verde", "Azul", "Morado", "Rosa", "Marrón", "Negro",
                    "Blanco", "Gris", "Celeste"});
  l.list("lesson.vehicle", {"Helicóptero", "Avión", "Tren", "Mototaxi", "Moto", "Barco", "Autobús", "Coche",
                            "Camión", "Ambulancia"});
  l.list("lesson.fruit", {"Manzana", "Plátano", "Cereza", "Fresa", "Uvas", "Guayaba", "Mango", "Naranja",
                          "Piña", "Granada"});
  l.list("lesson.animal", {"León", "Gato", "Tigre", "Cerdo", "Ciervo", "Perro", "Oveja", "Elefante", "Vaca",
                           "Mono"});
  l.list("body", {"Pelo", "Ojo", "Oreja", "Barriga", "Brazo", "Dientes", "Nariz", "Boca", "Mano", "Rodilla",
                  "Pierna", "Pie"});
  l.row("say.cheer", "¡Hurra! ¡Lo has conseguido!");
  l.row("say.yes", "¡Sí!");
  // {L} stands for the letter and {W} for its word, so the first letter gives "A, de Avión". Both
  // marks must survive a change of wording.
  l.row("say.letter", "{L}, de {W}");
  // These three go between spoken numbers: "dos más tres es igual a cinco".
  l.row("say.equals", "es igual a");
  l.row("say.plus", "más");
  l.row("say.minus", "menos");
  l.row("picture.play", "Jugar");
  l.row("picture.tagline", "aprende y juega");
  l.row("picture.code", "ES");
  // Twenty captions, one for each picture by position; "Puzle" is the thirteenth.
  l.list("picture.hub", {"ABC", "123", "Formas", "Colores", "Vehículos", "Frutas", "Animales", "Globos",
                         "Piano", "Dibujo", "Sombras", "Memoria", "Puzle", "Cuerpo", "Corta fruta", "Carrera",
                         "Parejas", "Mates", "Caminos", "Más"});
  l.row("picture.math.count", "Contar");
  l.row("picture.math.build", "Construir");
  l.row("picture.math.quiz", "Adivina");
  l.row("picture.jigsaw", "Puzle");
  // Eight names for a full octave, so "Do" stands at both ends.
  l.list("picture.note", {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si", "Do"});
  l.row("box.leave.title", "¿Salir de Playdesk?");
  l.row("box.no", "No");
  l.row("box.yes", "Sí");
  l.row("box.ok", "Vale");
  l.row("box.saved.title", "¡Tu dibujo está guardado!");
  l.row("box.saved.where", "Lo encontrarás en la carpeta");
  l.row("box.recovered.title", "¡Tu último dibujo está guardado!");
  l.row("box.recovered.where", "Playdesk se cerró mientras lo guardaba. Está en la carpeta");
  l.row("box.notsaved.title", "El dibujo no se ha guardado");
  l.row("box.notsaved.nofolder", "No hay ninguna carpeta para guardar dibujos.");
  // Ends in a colon, since it leads into the folder that failed.
  l.row("box.notsaved.folder", "La carpeta no ha podido guardarlo:");
  l.row("box.notsaved.ask", "Pide a un adulto que lo mire.");
  l.row("box.about.version", "Versión");
  l.row("box.about.what", "Un ordenador de juguete para aprender y jugar.");
  l.row("box.about.font", "Letras: la fuente Comfortaa, de Johan Aakerlund,");
  l.row("box.about.fontlicence", "con la licencia SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // The credit names eSpeak NG alone, the program the arguments at the top are for. A change of
  // voice means changing these four rows as well.
  l.row("box.about.voice.1", "Voz: el sintetizador de voz eSpeak NG");
  l.row("box.about.voice.2", "y su voz española,");
  l.row("box.about.voice.3", "con la licencia GNU General Public License,");
  l.row("box.about.voice.4", "versión 3 o posterior.");
  l.row("box.about.instructions.on", "Instrucciones habladas: activadas");
  l.row("box.about.instructions.off", "Instrucciones habladas: desactivadas");
  l.row("box.about.instructions", "Instrucciones");
  l.row("box.instructions.off", "¿Desactivar las instrucciones habladas?");
  // Asked when the instructions are off; the suffix is what a yes would do.
  l.row("box.instructions.on", "¿Activar las instrucciones habladas?");
  l.row("box.instructions.what", "En cada pantalla, el juego dice qué hacer.");
  l.row("box.damaged.title", "Algunos archivos de Playdesk están dañados");
  l.row("box.damaged.what", "Pueden faltar imágenes, sonidos o letras.");
  l.row("box.damaged.mend", "Instalar el juego de nuevo debería arreglarlo.");
  l.row("box.damaged.first", "El primero:");
  l.row("box.language.title", "Idioma");
  return l;
}

}  // namespace pg
