// Arabic: what each screen asks a child to do, and the praise at the end of
// a round; only spoken ("say.do.*", "say.praise.N"), so written with their
// vowel marks for the voice to read them right.
#include "languages.h"

namespace pg {

// Called by with() on the finished Arabic table. The rows go into `words`, not `said`: nothing
// shows them, and spoken() falls back to `words`. The ends of the "say.do" keys must match
// instruction_keys(), all 25 of them; a misspelt one is stored without complaint and the real key
// then speaks as "".
void spoken_ar(Language& l) {
  l.row("say.do.hub", "المِسْ صُورَةً لِتَخْتَارَ لُعْبَةً!");
  l.row("say.do.drawings", "المِسْ صُورَةً لِتُلَوِّنَهَا!");
  l.row("say.do.jigsaws", "المِسْ صُورَةً لِتُرَكِّبَ أُحْجِيَّةً!");
  l.row("say.do.mathgames", "المِسْ لُعْبَةً لِتَلْعَبَ بِالأَرْقَامِ!");
  l.row("say.do.abc", "المِسْ حَرْفًا لِتَسْمَعَهُ!");
  l.row("say.do.number", "المِسْ رَقْمًا لِتَسْمَعَهُ!");
  l.row("say.do.shape", "المِسْ شَكْلًا لِتَسْمَعَ اسْمَهُ!");
  l.row("say.do.colour", "المِسْ لَوْنًا لِتَسْمَعَ اسْمَهُ!");
  // The ending of "name" follows the noun's gender: "اسْمَهَا" for a vehicle or a fruit, "اسْمَهُ"
  // for a shape or a colour.
  l.row("say.do.vehicle", "المِسْ مَرْكَبَةً لِتَسْمَعَ اسْمَهَا!");
  l.row("say.do.fruit", "المِسْ فَاكِهَةً لِتَسْمَعَ اسْمَهَا!");
  l.row("say.do.animal", "المِسْ حَيَوَانًا لِتَسْمَعَ اسْمَهُ!");
  l.row("say.do.balloon", "المِسْ بَالُونًا لِتُفَرْقِعَهُ!");
  l.row("say.do.music", "اضْغَطِ المَفَاتِيحَ لِتَعْزِفَ المُوسِيقَى!");
  l.row("say.do.drawing", "اخْتَرْ قَلَمًا وَلَوِّنِ الرَّسْمَةَ!");
  l.row("say.do.shadow", "اسْحَبْ كُلَّ صُورَةٍ إِلَى ظِلِّهَا!");
  l.row("say.do.memory", "اقْلِبْ بِطَاقَتَيْنِ وَجِدِ المُتَشَابِهَتَيْنِ!");
  l.row("say.do.jigsaw", "اسْحَبِ القِطَعَ لِتُكْمِلَ الصُّورَةَ!");
  l.row("say.do.body", "المِسْ جُزْءًا مِنَ الجِسْمِ لِتَسْمَعَ اسْمَهُ!");
  // Two sentences, so the warning about the bomb is heard apart from the task.
  l.row("say.do.fruitcut", "اقْطَعِ الفَاكِهَةَ بِإِصْبَعِكَ! لَا القُنْبُلَةَ!");
  l.row("say.do.car", "المِسْ لِتَقْفِزَ السَّيَّارَةُ!");
  l.row("say.do.pairs", "ارْسُمْ خَطًّا مِنْ كُلِّ صُورَةٍ إِلَى حَرْفِهَا!");
  l.row("say.do.mathcount", "عُدَّ الأَشْيَاءَ، ثُمَّ اسْحَبِ الجَوَابَ إِلَى المُرَبَّعِ!");
  l.row("say.do.mathbuild", "اسْحَبْ كُلَّ قِطْعَةٍ إِلَى مُرَبَّعِهَا!");
  l.row("say.do.mathquiz", "اسْحَبِ الرَّقْمَ الصَّحِيحَ إِلَى المُرَبَّعِ!");
  l.row("say.do.roads", "أَدِرْ قِطَعَ الطَّرِيقِ لِتُوصِلَ السَّيَّارَةَ إِلَى البَيْتِ!");
  // Four phrases, to match kPraises; with fewer, the last numbers would have no text.
  l.list("say.praise", {"أَحْسَنْتَ!", "لَقَدْ نَجَحْتَ!", "عَمَلٌ رَائِعٌ!", "مُمْتَازٌ!"});
}

}  // namespace pg
