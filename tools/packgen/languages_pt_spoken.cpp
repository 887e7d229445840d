// Portuguese: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Adds the Portuguese instructions and praise to the Language passed in, leaving its voice and
// word lists alone. The rows hold whole sentences, not templates, so each can be reworded by
// itself as long as its key stays the same.
void spoken_pt(Language& l) {
  l.row("say.do.hub", "Toque numa figura para escolher um jogo!");
  l.row("say.do.drawings", "Toque numa figura para pintar!");
  l.row("say.do.jigsaws", "Toque numa figura para montar um quebra-cabeça!");
  l.row("say.do.mathgames", "Toque num jogo para brincar com números!");
  l.row("say.do.abc", "Toque numa letra para ouvir!");
  l.row("say.do.number", "Toque num número para ouvir!");
  // Unlike a possessive that agrees with "nome", "dela" and "dele" follow the gender of the thing
  // touched: "forma", "cor", "fruta" and "parte" take "dela", "veículo" and "animal" take "dele".
  // Changing the noun may mean changing the ending.
  l.row("say.do.shape", "Toque numa forma para ouvir o nome dela!");
  l.row("say.do.colour", "Toque numa cor para ouvir o nome dela!");
  l.row("say.do.vehicle", "Toque num veículo para ouvir o nome dele!");
  l.row("say.do.fruit", "Toque numa fruta para ouvir o nome dela!");
  l.row("say.do.animal", "Toque num animal para ouvir o nome dele!");
  l.row("say.do.balloon", "Toque num balão para estourar!");
  l.row("say.do.music", "Toque nas teclas para fazer música!");
  l.row("say.do.drawing", "Escolha um lápis e pinte o desenho!");
  l.row("say.do.shadow", "Arraste cada figura até a sua sombra!");
  l.row("say.do.memory", "Vire duas cartas e encontre os pares!");
  l.row("say.do.jigsaw", "Arraste as peças para completar a figura!");
  l.row("say.do.body", "Toque numa parte do corpo para ouvir o nome dela!");
  // The second sentence is the warning: the bomb is the one thing not to cut.
  l.row("say.do.fruitcut", "Passe o dedo nas frutas para cortar! A bomba não!");
  l.row("say.do.car", "Toque para o carro pular!");
  l.row("say.do.pairs", "Ligue cada figura à sua letra com uma linha!");
  l.row("say.do.mathcount", "Conte as coisas e arraste a resposta para a caixa!");
  l.row("say.do.mathbuild", "Arraste cada peça para a sua caixa!");
  l.row("say.do.mathquiz", "Arraste o número certo para a caixa!");
  l.row("say.do.roads", "Gire as peças da estrada para o carro chegar em casa!");
  // Four phrases, as many as the Italian list has.
  l.list("say.praise", {"Muito bem!", "Você conseguiu!", "Bom trabalho!", "Legal!"});
}

}  // namespace pg
