// Arabic: the table of words and the voice. Modern Standard Arabic, the words
// a child meets at school. espeak-ng's Arabic voice reads written Arabic as
// it stands, and unvowelled words it often says wrongly ("بطة" as "bṭt"), so
// every spoken word is also given with its vowel marks (`said`), as a
// child's first reader prints them; the screens show the plain words.
#include "languages.h"

namespace pg {

namespace {
// Counterpart of Language::list that fills `said` instead of `words`. Both number from 1, so a
// said_list must have the same order and length as the list it follows; one entry dropped in the
// middle would give every later word its neighbour's sound.
void said_list(Language& l, const std::string& prefix, std::initializer_list<const char*> items) {
  int k = 1;
  for (const char* s : items) l.said[prefix + "." + std::to_string(k++)] = s;
}
}  // namespace

Language arabic() {
  // Code, voice and two empty maps; the other members start at their defaults. The espeak-ng
  // options pick the Arabic voice with variant f3, 130 words a minute and pitch 60, and -m makes
  // it read its input as SSML markup.
  Language l{"ar", {"Arabic", "", 1, {"-v", "ar+f3", "-s", "130", "-p", "60", "-m"}, {}}, {}, {}};
  // Script, direction and face differ from the defaults (Latin, left to right, the game's font).
  // DrawingIn hands all three on while a picture is drawn.
  l.script = "Arab";
  l.right_to_left = true;
  l.font = &kArabicFont;
  // The 28 letters in their school order, each with its name as a child
  // says it, and a word that starts with it.
  l.list("letter", {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                    "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"});
  // The voice gets the letter's name, the screen the bare letter: spoken("letter.2") gives "بَاء",
  // while the word row holds "ب".
  said_list(l, "letter", {"أَلِف", "بَاء", "تَاء", "ثَاء", "جِيم", "حَاء", "خَاء", "دَال", "ذَال", "رَاء",
                          "زَاي", "سِين", "شِين", "صَاد", "ضَاد", "طَاء", "ظَاء", "عَيْن", "غَيْن", "فَاء",
                          "قَاف", "كَاف", "لَام", "مِيم", "نُون", "هَاء", "وَاو", "يَاء"});
  // 28 pairs in the order of the letters above, so pair 2 belongs to "ب". The second half of a
  // pair is a drawing's name and stays in English. Rows 27 and 28 go past A to Z; strings_xml()
  // adds such "lesson.abc" rows in its second loop when English has no row of that number.
  l.letters({{"أسد", "lion"}, {"بطة", "duck"}, {"تفاحة", "apple"}, {"ثعلب", "fox"}, {"جزرة", "carrot"},
             {"حوت", "whale"}, {"خروف", "sheep"}, {"دلفين", "dolphin"}, {"ذراع", "arm"}, {"رمان", "pomegranate"},
             {"زرافة", "giraffe"}, {"سمكة", "fish"}, {"شمس", "sun"}, {"صاروخ", "rocket"}, {"ضفدع", "frog"},
             {"طائرة", "airplane"}, {"ظرف", "envelope"}, {"عنب", "grapes"}, {"غزال", "deer"}, {"فيل", "elephant"},
             {"قطة", "cat"}, {"كلب", "dog"}, {"ليمونة", "lemon"}, {"موزة", "banana"}, {"نمر", "tiger"},
             {"هلال", "crescent"}, {"وردة", "flower"}, {"يد", "hand"}});
  // The prefix is "lesson.abc" because letters() stores its words there. The "art" rows need no
  // vowelled form, as they name drawings.
  said_list(l, "lesson.abc", {"أَسَد", "بَطَّة", "تُفَّاحَة", "ثَعْلَب", "جَزَرَة", "حُوت", "خَرُوف", "دُلْفِين",
                              "ذِرَاع", "رُمَّان", "زَرَافَة", "سَمَكَة", "شَمْس", "صَارُوخ", "ضِفْدَع", "طَائِرَة",
                              "ظَرْف", "عِنَب", "غَزَال", "فِيل", "قِطَّة", "كَلْب", "لَيْمُونَة", "مَوْزَة", "نَمِر",
                              "هِلَال", "وَرْدَة", "يَد"});
  // Children in most Arab countries learn these digits first.
  l.row("digits", "٠١٢٣٤٥٦٧٨٩");
  // 26 entries, matching kNumbers. A number of two words, such as "أحد عشر" for 11, is one string
  // and takes one row.
  l.list("lesson.number", {"واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة", "عشرة",
                           "أحد عشر", "اثنا عشر", "ثلاثة عشر", "أربعة عشر", "خمسة عشر", "ستة عشر", "سبعة عشر",
                           "ثمانية عشر", "تسعة عشر", "عشرون", "واحد وعشرون", "اثنان وعشرون", "ثلاثة وعشرون",
                           "أربعة وعشرون", "خمسة وعشرون", "ستة وعشرون"});
  // The vowelled twins of the 26 rows above. The compounds 11 to 19 carry their full endings, as
  // in "ثَلَاثَةَ عَشَرَ", while 21 to 26 leave the last letter bare.
  said_list(l, "lesson.number",
            {"وَاحِد", "اِثْنَان", "ثَلَاثَة", "أَرْبَعَة", "خَمْسَة", "سِتَّة", "سَبْعَة", "ثَمَانِيَة", "تِسْعَة", "عَشَرَة",
             "أَحَدَ عَشَرَ", "اِثْنَا عَشَرَ", "ثَلَاثَةَ عَشَرَ", "أَرْبَعَةَ عَشَرَ", "خَمْسَةَ عَشَرَ", "سِتَّةَ عَشَرَ",
             "سَبْعَةَ عَشَرَ", "ثَمَانِيَةَ عَشَرَ", "تِسْعَةَ عَشَرَ", "عِشْرُون", "وَاحِد وَعِشْرُون", "اِثْنَان وَعِشْرُون",
             "ثَلَاثَة وَعِشْرُون", "أَرْبَعَة وَعِشْرُون", "خَمْسَة وَعِشْرُون", "سِتَّة وَعِشْرُون"});
  // Same order as kShapes, from square to triangle: the eleventh entry, "علامة زائد" (plus sign),
  // is the cross.
  l.list("lesson.shape", {"مربع", "بيضاوي", "سداسي", "نجمة", "خماسي", "معين", "سهم", "دائرة", "مستطيل", "قلب",
                          "علامة زائد", "مثلث"});
  said_list(l, "lesson.shape", {"مُرَبَّع", "بَيْضَاوِيّ", "سُدَاسِيّ", "نَجْمَة", "خُمَاسِيّ", "مُعَيَّن", "سَهْم",
                                "دَائِرَة", "مُسْتَطِيل", "قَلْب", "عَلَامَة زَائِد", "مُثَلَّث"});
  // Same order as kColours. The key has no "lesson." in front, so these words reach pictures and
  // the voice but not strings_xml().
  l.list("colour", {"أحمر", "برتقالي", "أصفر", "أخضر", "أزرق", "بنفسجي", "وردي", "بني", "أسود", "أبيض", "رمادي",
                    "سماوي"});
  said_list(l, "colour", {"أَحْمَر", "بُرْتُقَالِيّ", "أَصْفَر", "أَخْضَر", "أَزْرَق", "بَنَفْسَجِيّ", "وَرْدِيّ",
                          "بُنِّيّ", "أَسْوَد", "أَبْيَض", "رَمَادِيّ", "سَمَاوِيّ"});
  // Follows kVehicles: entry 4, "توك توك", stands for the auto rickshaw and entry 5 for the
  // scooter.
  l.list("lesson.vehicle", {"مروحية", "طائرة", "قطار", "توك توك", "دراجة نارية", "سفينة", "حافلة", "سيارة",
                            "شاحنة", "سيارة إسعاف"});
  said_list(l, "lesson.vehicle", {"مِرْوَحِيَّة", "طَائِرَة", "قِطَار", "تُوك تُوك", "دَرَّاجَة نَارِيَّة", "سَفِينَة",
                                  "حَافِلَة", "سَيَّارَة", "شَاحِنَة", "سَيَّارَة إِسْعَاف"});
  // Follows kFruits. Some words also occur among the letters' words, yet lookups go by key, not by
  // word: "تفاحة" is both "lesson.abc.3" and "lesson.fruit.1", and each needs its own vowelled
  // row.
  l.list("lesson.fruit", {"تفاحة", "موزة", "كرز", "فراولة", "عنب", "جوافة", "مانجو", "برتقالة", "أناناس",
                          "رمان"});
  said_list(l, "lesson.fruit", {"تُفَّاحَة", "مَوْزَة", "كَرَز", "فَرَاوِلَة", "عِنَب", "جَوَافَة", "مَانْجُو",
                                "بُرْتُقَالَة", "أَنَانَاس", "رُمَّان"});
  // Follows kAnimals, so row 4 must stay the pig and row 10 the monkey.
  l.list("lesson.animal", {"أسد", "قطة", "نمر", "خنزير", "غزال", "كلب", "خروف", "فيل", "بقرة", "قرد"});
  said_list(l, "lesson.animal", {"أَسَد", "قِطَّة", "نَمِر", "خِنْزِير", "غَزَال", "كَلْب", "خَرُوف", "فِيل",
                                 "بَقَرَة", "قِرْد"});
  // Follows kBodyParts, button 1 being hair and button 12 the foot.
  l.list("body", {"شعر", "عين", "أذن", "بطن", "ذراع", "أسنان", "أنف", "فم", "يد", "ركبة", "ساق", "قدم"});
  said_list(l, "body", {"شَعْر", "عَيْن", "أُذُن", "بَطْن", "ذِرَاع", "أَسْنَان", "أَنْف", "فَم", "يَد", "رُكْبَة",
                        "سَاق", "قَدَم"});
  // The "say" rows are never shown, so the vowel marks go straight into the word row; spoken()
  // finds nothing in `said` and falls back to it.
  l.row("say.cheer", "أَحْسَنْتَ! نَجَحْتَ!");
  l.row("say.yes", "نَعَم!");
  // As children chant the letters: "بَاء، بَطَّة".
  l.row("say.letter", "{L}، {W}");
  // The names of the signs, for reading sums aloud.
  l.row("say.equals", "يُسَاوِي");
  l.row("say.plus", "زَائِد");
  l.row("say.minus", "نَاقِص");
  // "picture" rows are drawn, not spoken, so they use plain spelling and need no `said` twin.
  l.row("picture.play", "العب");
  l.row("picture.tagline", "تعلّم والعب");
  l.row("picture.code", "عر");
  // Twenty labels, "picture.hub.1" to "picture.hub.20". The second is typed in Arabic digits
  // already, so it does not depend on shown_digits().
  l.list("picture.hub", {"أ ب ت", "١٢٣", "أشكال", "ألوان", "مركبات", "فواكه", "حيوانات", "بالونات", "بيانو",
                         "رسم", "ظلال", "ذاكرة", "أحجية", "جسمي", "قطع الفواكه", "سباق", "أزواج", "حساب",
                         "طرق", "المزيد"});
  // Keeps its marks although it is drawn: bare "عد" can be read as more than one word.
  l.row("picture.math.count", "عُدّ");
  l.row("picture.math.build", "ركّب");
  l.row("picture.math.quiz", "اختبار");
  // The same word as "picture.hub.13" but a separate row, so a change of wording has to be made in
  // both.
  l.row("picture.jigsaw", "أحجية");
  // Arab schools sing the notes by their solfège names.
  l.list("picture.note", {"دو", "ري", "مي", "فا", "صول", "لا", "سي", "دو"});
  // The "box" rows go into strings_xml(). One that English has and this table lacks is left out of
  // the file and noted as missing.
  l.row("box.leave.title", "هل تريد الخروج من Playdesk؟");
  l.row("box.no", "لا");
  l.row("box.yes", "نعم");
  l.row("box.ok", "حسنًا");
  l.row("box.saved.title", "حُفظت رسمتك!");
  // Ends at the word for "folder" with no full stop, as does "box.recovered.where", so a folder
  // name can complete the sentence.
  l.row("box.saved.where", "تجدها في المجلد");
  l.row("box.recovered.title", "حُفظت رسمتك الأخيرة!");
  l.row("box.recovered.where", "أُغلق Playdesk أثناء حفظها. إنها في المجلد");
  l.row("box.notsaved.title", "لم تُحفظ الرسمة");
  l.row("box.notsaved.nofolder", "لا يوجد مجلد لحفظ الرسومات.");
  l.row("box.notsaved.folder", "تعذّر حفظها في المجلد:");
  l.row("box.notsaved.ask", "اطلب من شخص كبير أن يلقي نظرة.");
  l.row("box.about.version", "الإصدار");
  l.row("box.about.what", "حاسوب لعبة للتعلّم واللعب.");
  // One sentence split over this row and the next; the comma at the end leads on to the licence.
  l.row("box.about.font", "الحروف: خط Lemonada، من تصميم Mohamed Gaber،");
  l.row("box.about.fontlicence", "بموجب رخصة SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // Rows 1 to 3 are one sentence cut into lines, and row 4 stands alone. Other languages break the
  // text elsewhere, but the four keys stay the same.
  l.row("box.about.voice.1", "الصوت: برنامج النطق eSpeak NG بصوته العربي،");
  l.row("box.about.voice.2", "بموجب رخصة GNU General Public License،");
  l.row("box.about.voice.3", "الإصدار 3 أو أحدث.");
  l.row("box.about.voice.4", "الأرقام والكلمات كلها بهذا الصوت.");
  // These two rows state the present setting, while "box.instructions.off" and ".on" below ask
  // whether to change it. There "off" is the question for turning the instructions off, so swapped
  // texts would ask for the opposite.
  l.row("box.about.instructions.on", "التعليمات المنطوقة: مفعّلة");
  l.row("box.about.instructions.off", "التعليمات المنطوقة: متوقفة");
  l.row("box.about.instructions", "التعليمات");
  l.row("box.instructions.off", "إيقاف التعليمات المنطوقة؟");
  l.row("box.instructions.on", "تشغيل التعليمات المنطوقة؟");
  l.row("box.instructions.what", "في كل شاشة تقول اللعبة ماذا تفعل.");
  l.row("box.damaged.title", "بعض ملفات Playdesk تالفة");
  l.row("box.damaged.what", "قد تنقص بعض الصور أو الأصوات أو الحروف.");
  l.row("box.damaged.mend", "إعادة تثبيت اللعبة تصلح ذلك عادةً.");
  // The colon introduces the first damaged file.
  l.row("box.damaged.first", "أولها:");
  l.row("box.language.title", "اللغة");
  return l;
}

}  // namespace pg
