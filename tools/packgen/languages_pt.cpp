// Portuguese (as spoken in Brazil): the table of words and the voice.
#include "languages.h"

namespace pg {

// Builds the Portuguese Language and returns it by value: first the voice, then the alphabet, the
// lesson lists, short spoken phrases, words painted into pictures and the text of message boxes.
// No "say.do" or "say.praise" row is set here; spoken_pt adds those to a Language it is given.
Language portuguese() {
  // The strings are eSpeak arguments: -v picks Brazilian Portuguese with the voice variant f3, -s
  // sets 130 words a minute, -p the pitch, and -m has markup in the text interpreted.
  Language l{"pt", {"Portuguese", "", 1, {"-v", "pt-br+f3", "-s", "130", "-p", "60", "-m"}, {}}, {}, {}};
  // "Olho" the eye has the closed o; the voice reads it as the verb's open one.
  l.voice.respell = {{"Olho", "Ôlho"}};
  // One pair for each letter from A to Z, in order: the word, whose first letter is the one
  // taught, and the English name of its object. K, W and Y have few native words, so loanwords
  // stand there.
  l.letters({{"Avião", "airplane"}, {"Banana", "banana"}, {"Casa", "house"}, {"Dentes", "teeth"},
             {"Elefante", "elephant"}, {"Flor", "flower"}, {"Gato", "cat"}, {"Helicóptero", "helicopter"},
             {"Iglu", "igloo"}, {"Joaninha", "ladybug"}, {"Kiwi", "kiwi"}, {"Leão", "lion"},
             {"Maçã", "apple"}, {"Navio", "ship"}, {"Ovelha", "sheep"}, {"Pato", "duck"},
             {"Queijo", "cheese"}, {"Rainha", "queen"}, {"Sol", "sun"}, {"Tigre", "tiger"},
             {"Uvas", "grapes"}, {"Vaca", "cow"}, {"Waffle", "waffle"}, {"Xilofone", "xylophone"},
             {"Yorkshire", "yorkshire"}, {"Zebra", "zebra"}});
  // Runs from 1 to 26 in Brazilian spelling ("Dezesseis", not "Dezasseis"). Position gives the
  // meaning, so a word dropped in the middle would shift all later numbers.
  l.list("lesson.number", {"Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove", "Dez",
                           "Onze", "Doze", "Treze", "Catorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito",
                           "Dezenove", "Vinte", "Vinte e um", "Vinte e dois", "Vinte e três", "Vinte e quatro",
                           "Vinte e cinco", "Vinte e seis"});
  l.list("lesson.shape", {"Quadrado", "Oval", "Hexágono", "Estrela", "Pentágono", "Losango", "Seta", "Círculo",
                          "Retângulo", "Coração", "Cruz", "Triângulo"});
  // These become "colour." keys, which --words prints along with "body." and "picture." ones.
  l.list("colour", {"Vermelho", "Laranja", "Amarelo", "Verde", "Azul", "Roxo", "Rosa", "Marrom", "Preto",
                    "Branco", "Cinza", "Azul-claro"});
  l.list("lesson.vehicle", {"Helicóptero", "Avião", "Trem", "Tuk-tuk", "Moto", "Navio", "Ônibus", "Carro",
                            "Caminhão", "Ambulância"});
  l.list("lesson.fruit", {"Maçã", "Banana", "Cereja", "Morango", "Uvas", "Goiaba", "Manga", "Laranja",
                          "Abacaxi", "Romã"});
  l.list("lesson.animal", {"Leão", "Gato", "Tigre", "Porco", "Cervo", "Cachorro", "Ovelha", "Elefante", "Vaca",
                           "Macaco"});
  // "Olho" must stay spelled as in the voice's respell entry above, which is keyed by this word.
  l.list("body", {"Cabelo", "Olho", "Orelha", "Barriga", "Braço", "Dentes", "Nariz", "Boca", "Mão", "Joelho",
                  "Perna", "Pé"});
  l.row("say.cheer", "Viva! Você conseguiu!");
  l.row("say.yes", "Isso!");
  // A template: for the first letter it reads "A, de Avião".
  l.row("say.letter", "{L}, de {W}");
  // Lower case, as these three are said between numbers: "dois mais três é igual a cinco".
  l.row("say.equals", "é igual a");
  l.row("say.plus", "mais");
  l.row("say.minus", "menos");
  l.row("picture.play", "Jogar");
  l.row("picture.tagline", "aprender e brincar");
  l.row("picture.code", "PT");
  // The last entry, "Mais", means "more" here, while the same word in "say.plus" means "plus".
  l.list("picture.hub", {"ABC", "123", "Formas", "Cores", "Veículos", "Frutas", "Animais", "Balões", "Piano",
                         "Desenho", "Sombras", "Memória", "Quebra-cabeça", "Corpo", "Cortar frutas", "Corrida",
                         "Pares", "Contas", "Estradas", "Mais"});
  l.row("picture.math.count", "Contar");
  l.row("picture.math.build", "Montar");
  l.row("picture.math.quiz", "Quiz");
  l.row("picture.jigsaw", "Quebra-cabeça");
  // Eight notes: the closing "Dó" is the first one again, an octave up, and not a stray duplicate.
  l.list("picture.note", {"Dó", "Ré", "Mi", "Fá", "Sol", "Lá", "Si", "Dó"});
  l.row("box.leave.title", "Sair do Playdesk?");
  l.row("box.no", "Não");
  l.row("box.yes", "Sim");
  l.row("box.ok", "OK");
  l.row("box.saved.title", "Seu desenho foi salvo!");
  // Breaks off without a full stop, so that the folder can follow. "O" stands for the masculine
  // "desenho".
  l.row("box.saved.where", "Você o encontra na pasta");
  l.row("box.recovered.title", "Seu último desenho foi salvo!");
  l.row("box.recovered.where", "O Playdesk fechou enquanto o salvava. Ele está na pasta");
  l.row("box.notsaved.title", "O desenho não foi salvo");
  l.row("box.notsaved.nofolder", "Não há uma pasta para guardar desenhos.");
  l.row("box.notsaved.folder", "A pasta não pôde recebê-lo:");
  l.row("box.notsaved.ask", "Peça a um adulto para dar uma olhada.");
  l.row("box.about.version", "Versão");
  l.row("box.about.what", "Um computador de brinquedo para aprender e brincar.");
  l.row("box.about.font", "Letras: a fonte Comfortaa, de Johan Aakerlund,");
  l.row("box.about.fontlicence", "sob a licença SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // One sentence runs over these four rows, so a change to one has to read on into the next.
  l.row("box.about.voice.1", "Voz: o sintetizador de voz eSpeak NG");
  l.row("box.about.voice.2", "e sua voz do português do Brasil,");
  l.row("box.about.voice.3", "sob a licença GNU General Public License,");
  l.row("box.about.voice.4", "versão 3 ou posterior.");
  l.row("box.about.instructions.on", "Instruções faladas: ligadas");
  l.row("box.about.instructions.off", "Instruções faladas: desligadas");
  l.row("box.about.instructions", "Instruções");
  // A question, not a state: "off" here offers to turn the instructions off, while
  // "box.about.instructions.off" says that they are off.
  l.row("box.instructions.off", "Desligar as instruções faladas?");
  l.row("box.instructions.on", "Ligar as instruções faladas?");
  l.row("box.instructions.what", "Em cada atividade, o jogo diz o que fazer.");
  l.row("box.damaged.title", "Alguns arquivos do Playdesk estão danificados");
  l.row("box.damaged.what", "Podem faltar imagens, sons ou letras.");
  l.row("box.damaged.mend", "Instalar o jogo de novo deve consertar.");
  l.row("box.damaged.first", "O primeiro:");
  l.row("box.language.title", "Idioma");
  return l;
}

}  // namespace pg
