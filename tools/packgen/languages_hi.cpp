// Hindi: the table of words and the voice. espeak-ng's Hindi voice reads
// Devanagari as written, drops the silent "a" as speakers do (अनार is
// "anār") and says nukta letters and nasals; festival's Hindi voice
// (festvox-hi-nsk) says every final "a", splits aspirates (मछली as
// "macha-hali") and leaves out words with a nukta (जहाज़), so espeak-ng
// speaks.
#include "languages.h"

namespace pg {

Language hindi() {
  Language l{"hi", {"Hindi", "", 1, {"-v", "hi+f3", "-s", "125", "-p", "60", "-m"}, {}}, {}, {}};
  l.script = "Deva";
  l.font = &kDevanagariFont;
  // The chart every Hindi child learns: 13 vowels (स्वर), then 33
  // consonants (व्यंजन). A letter's name is the letter itself.
  l.list("letter", {"अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ", "ए", "ऐ", "ओ", "औ", "अं", "अः",
                    "क", "ख", "ग", "घ", "ङ", "च", "छ", "ज", "झ", "ञ", "ट", "ठ", "ड", "ढ", "ण",
                    "त", "थ", "द", "ध", "न", "प", "फ", "ब", "भ", "म", "य", "र", "ल", "व",
                    "श", "ष", "स", "ह"});
  // ङ, ञ and ण begin no word: the chart shows a word that holds them.
  l.letters({{"अनार", "pomegranate"}, {"आम", "mango"}, {"इंजन", "train"}, {"ईख", "sugarcane"},
             {"उल्लू", "owl"}, {"ऊन", "wool"}, {"ऋषि", "sage"}, {"एड़ी", "foot"}, {"ऐनक", "glasses"},
             {"ओठ", "mouth"}, {"औरत", "woman"}, {"अंगूर", "grapes"}, {"प्रातः", "sun"},
             {"केला", "banana"}, {"खरगोश", "rabbit"}, {"गाय", "cow"}, {"घड़ी", "clock"}, {"कङ्गारू", "kangaroo"},
             {"चाँद", "crescent"}, {"छाता", "umbrella"}, {"जहाज़", "ship"}, {"झंडा", "flag"}, {"पञ्जा", "hand"},
             {"टोपी", "hat"}, {"ठेला", "handcart"}, {"डमरू", "damru"}, {"ढोल", "dhol"}, {"बाण", "arrow"},
             {"तितली", "butterfly"}, {"थैला", "bag"}, {"दाँत", "teeth"}, {"धनुष", "bow"}, {"नाक", "nose"},
             {"पतंग", "kite"}, {"फूल", "flower"}, {"बकरी", "goat"}, {"भेड़", "sheep"}, {"मछली", "fish"},
             {"यो-यो", "yoyo"}, {"रानी", "queen"}, {"लट्टू", "top"}, {"वायुयान", "airplane"}, {"शेर", "lion"},
             {"षट्कोण", "hexagon"}, {"सेब", "apple"}, {"हाथी", "elephant"}});
  // Schools, prices and clocks in India use these digits (the international
  // form of the Indian numerals); children meet them first.
  l.row("digits", "0123456789");
  l.list("lesson.number", {"एक", "दो", "तीन", "चार", "पाँच", "छह", "सात", "आठ", "नौ", "दस", "ग्यारह", "बारह",
                           "तेरह", "चौदह", "पंद्रह", "सोलह", "सत्रह", "अठारह", "उन्नीस", "बीस", "इक्कीस", "बाईस",
                           "तेईस", "चौबीस", "पच्चीस", "छब्बीस"});
  l.list("lesson.shape", {"वर्ग", "अंडाकार", "षट्कोण", "तारा", "पंचकोण", "समचतुर्भुज", "तीर", "गोला", "आयत",
                          "दिल", "धन का निशान", "त्रिभुज"});
  l.list("colour", {"लाल", "नारंगी", "पीला", "हरा", "नीला", "बैंगनी", "गुलाबी", "भूरा", "काला", "सफ़ेद", "स्लेटी",
                    "आसमानी"});
  l.list("lesson.vehicle", {"हेलीकॉप्टर", "हवाई जहाज़", "रेलगाड़ी", "ऑटो रिक्शा", "स्कूटर", "जहाज़", "बस",
                            "कार", "ट्रक", "एम्बुलेंस"});
  l.list("lesson.fruit", {"सेब", "केला", "चेरी", "स्ट्रॉबेरी", "अंगूर", "अमरूद", "आम", "संतरा", "अनानास",
                          "अनार"});
  l.list("lesson.animal", {"शेर", "बिल्ली", "बाघ", "सूअर", "हिरन", "कुत्ता", "भेड़", "हाथी", "गाय", "बंदर"});
  l.list("body", {"बाल", "आँख", "कान", "पेट", "बाँह", "दाँत", "नाक", "मुँह", "हाथ", "घुटना", "टाँग", "पैर"});
  l.row("say.cheer", "वाह! शाबाश!");
  l.row("say.yes", "हाँ!");
  // "अ से अनार": how every Hindi child says the chart.
  l.row("say.letter", "{L} से {W}");
  l.row("say.equals", "बराबर");
  l.row("say.plus", "जमा");
  l.row("say.minus", "घटा");
  l.row("picture.play", "खेलो");
  l.row("picture.tagline", "सीखो और खेलो");
  l.row("picture.code", "हि");
  l.list("picture.hub", {"अ आ इ", "123", "आकार", "रंग", "गाड़ियाँ", "फल", "जानवर", "गुब्बारे", "पियानो",
                         "चित्रकारी", "परछाईं", "याददाश्त", "पहेली", "शरीर", "फल काटो", "दौड़", "जोड़ियाँ",
                         "गणित", "सड़कें", "और"});
  l.row("picture.math.count", "गिनो");
  l.row("picture.math.build", "बनाओ");
  l.row("picture.math.quiz", "सवाल");
  l.row("picture.jigsaw", "पहेली");
  // The keys' notes as Indian children sing them (सरगम), C as सा.
  l.list("picture.note", {"सा", "रे", "ग", "म", "प", "ध", "नि", "सां"});
  l.row("box.leave.title", "क्या Playdesk बंद करें?");
  l.row("box.no", "नहीं");
  l.row("box.yes", "हाँ");
  l.row("box.ok", "ठीक है");
  l.row("box.saved.title", "तुम्हारा चित्र सहेज लिया गया!");
  l.row("box.saved.where", "यह इस फ़ोल्डर में है");
  l.row("box.recovered.title", "तुम्हारा पिछला चित्र सहेज लिया गया!");
  l.row("box.recovered.where", "सहेजते समय Playdesk बंद हो गया था। यह इस फ़ोल्डर में है");
  l.row("box.notsaved.title", "चित्र सहेजा नहीं गया");
  l.row("box.notsaved.nofolder", "चित्र रखने के लिए कोई फ़ोल्डर नहीं है।");
  l.row("box.notsaved.folder", "यह फ़ोल्डर इसे नहीं ले सका:");
  l.row("box.notsaved.ask", "किसी बड़े से देखने को कहो।");
  l.row("box.about.version", "संस्करण");
  l.row("box.about.what", "सीखने और खेलने के लिए एक खिलौना कंप्यूटर।");
  l.row("box.about.font", "अक्षर: Annapurna SIL फ़ॉन्ट, SIL International का,");
  l.row("box.about.fontlicence", "SIL Open Font License 1.1 के अधीन (ARLRDBD-LICENSE.txt)।");
  l.row("box.about.voice.1", "आवाज़: eSpeak NG की हिंदी आवाज़,");
  l.row("box.about.voice.2", "GNU General Public License के अधीन,");
  l.row("box.about.voice.3", "संस्करण 3 या उसके बाद का।");
  l.row("box.about.voice.4", "सारे शब्द और अंक इसी आवाज़ में हैं।");
  l.row("box.about.instructions.on", "बोले गए निर्देश: चालू");
  l.row("box.about.instructions.off", "बोले गए निर्देश: बंद");
  l.row("box.about.instructions", "निर्देश");
  l.row("box.instructions.off", "बोले गए निर्देश बंद करें?");
  l.row("box.instructions.on", "बोले गए निर्देश चालू करें?");
  l.row("box.instructions.what", "हर स्क्रीन पर खेल बताता है कि क्या करना है।");
  l.row("box.damaged.title", "Playdesk की कुछ फ़ाइलें ख़राब हैं");
  l.row("box.damaged.what", "कुछ चित्र, आवाज़ें या अक्षर छूट सकते हैं।");
  l.row("box.damaged.mend", "खेल को फिर से इंस्टॉल करने से यह ठीक हो जाना चाहिए।");
  l.row("box.damaged.first", "पहली:");
  l.row("box.language.title", "भाषा");
  return l;
}

}  // namespace pg
