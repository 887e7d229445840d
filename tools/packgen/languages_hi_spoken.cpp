// Hindi: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N").
#include "languages.h"

namespace pg {

// Writes the Hindi commands and praises into the caller's table under the shared screen keys. The
// aim usually comes first and the command last, as Hindi puts the verb at the end: "to hear the
// letter, touch it". The commands use the familiar tum form, such as "छुओ" and "खींचो".
void spoken_hi(Language& l) {
  l.row("say.do.hub", "खेल चुनने के लिए किसी चित्र को छुओ!");
  l.row("say.do.drawings", "रंग भरने के लिए किसी चित्र को छुओ!");
  l.row("say.do.jigsaws", "पहेली बनाने के लिए किसी चित्र को छुओ!");
  l.row("say.do.mathgames", "अंकों से खेलने के लिए कोई खेल छुओ!");
  l.row("say.do.abc", "अक्षर सुनने के लिए उसे छुओ!");
  l.row("say.do.number", "अंक सुनने के लिए उसे छुओ!");
  // "उसे" does not change with gender, so the same pattern serves each noun in these rows.
  l.row("say.do.shape", "आकार का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.colour", "रंग का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.vehicle", "गाड़ी का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.fruit", "फल का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.animal", "जानवर का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.balloon", "गुब्बारा फोड़ने के लिए उसे छुओ!");
  l.row("say.do.music", "संगीत बजाने के लिए बटन दबाओ!");
  // Says to choose a colour where English says a pencil; the row carries the task, not the exact
  // words.
  l.row("say.do.drawing", "एक रंग चुनो और चित्र में रंग भरो!");
  l.row("say.do.shadow", "हर चित्र को उसकी परछाईं पर खींचो!");
  l.row("say.do.memory", "दो पत्ते पलटो और जोड़ियाँ ढूँढो!");
  l.row("say.do.jigsaw", "चित्र पूरा करने के लिए टुकड़े खींचो!");
  l.row("say.do.body", "शरीर के किसी हिस्से का नाम सुनने के लिए उसे छुओ!");
  l.row("say.do.fruitcut", "फल काटने के लिए उन पर उँगली फेरो! बम को नहीं!");
  l.row("say.do.car", "गाड़ी को उछालने के लिए छुओ!");
  l.row("say.do.pairs", "हर चित्र से उसके अक्षर तक एक रेखा खींचो!");
  // The dot under ज in "चीज़ें" marks a different sound (z, not j), so it must not be dropped.
  l.row("say.do.mathcount", "चीज़ें गिनो, फिर जवाब को डिब्बे में खींचो!");
  l.row("say.do.mathbuild", "हर टुकड़े को उसके डिब्बे में खींचो!");
  l.row("say.do.mathquiz", "सही अंक को डिब्बे में खींचो!");
  l.row("say.do.roads", "सड़क के टुकड़े घुमाओ और गाड़ी को घर पहुँचाओ!");
  // Four praises, numbered from 1 like the English ones.
  l.list("say.praise", {"शाबाश!", "तुमने कर दिखाया!", "बहुत बढ़िया!", "कमाल है!"});
}

}  // namespace pg
