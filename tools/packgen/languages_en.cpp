// English: the pack's top folder and every other language's fallback. Its
// lesson names are the game's own (letter for letter, as the screens show
// them); the words on pictures stay beside their drawings, so only the rows
// the other tables are checked against live here.
#include "items.h"
#include "languages.h"

namespace pg {

namespace {
// Builds the English table from the game's own lesson arrays, so a label has one source and cannot
// drift from the screens. The helper takes an array of any type whose entries have a label and
// numbers them from 1: the first shape becomes lesson.shape.1. Translations are matched to these
// rows by number, so moving an entry in an array means moving it in each translated list too. The
// dialog texts follow as plain rows.
template <typename List>
void items(Language& l, const std::string& prefix, const List& list) {
  int k = 1;
  for (const auto& it : list) l.row(prefix + "." + std::to_string(k++), it.label);
}
}  // namespace

Language english_words() {
  Language l{"en", kEnglish, {}, {}};
  // k is the number in the key and k - 1 the index: k = 26 reads kAbc[25], so kAbc needs at least
  // 26 entries. The word and its drawing share one number.
  for (int k = 1; k <= 26; ++k) {
    l.row("lesson.abc." + std::to_string(k), kAbc[k - 1].label);
    l.row("art." + std::to_string(k), kAbc[k - 1].art);
  }
  l.list("lesson.number", {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                           "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                           "Seventeen", "Eighteen", "Nineteen", "Twenty", "Twenty-one", "Twenty-two",
                           "Twenty-three", "Twenty-four", "Twenty-five", "Twenty-six"});
  items(l, "lesson.shape", kShapes);
  items(l, "lesson.vehicle", kVehicles);
  items(l, "lesson.fruit", kFruits);
  items(l, "lesson.animal", kAnimals);
  items(l, "body", kBodyParts);
  int k = 1;
  // Colour keeps its text in name, not in label, so items() cannot take this array.
  for (const Colour& c : kColours) l.row("colour." + std::to_string(k++), c.name);
  l.row("box.leave.title", "Leave Playdesk?");
  l.row("box.no", "No");
  l.row("box.yes", "Yes");
  l.row("box.ok", "OK");
  l.row("box.saved.title", "Your picture is saved!");
  // Left open at the end, so that a folder can follow it.
  l.row("box.saved.where", "You can find it in the folder");
  l.row("box.recovered.title", "Your last picture is saved!");
  l.row("box.recovered.where", "Playdesk closed while saving it. It is in the folder");
  l.row("box.notsaved.title", "The picture was not saved");
  l.row("box.notsaved.nofolder", "There is no folder to keep pictures in.");
  l.row("box.notsaved.folder", "The folder could not take it:");
  l.row("box.notsaved.ask", "Ask a grown-up to have a look.");
  l.row("box.about.version", "Version");
  l.row("box.about.what", "A toy computer to learn and play with.");
  l.row("box.about.font", "Letters: the Comfortaa font, by Johan Aakerlund,");
  l.row("box.about.fontlicence", "under the SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).");
  // One credit cut into four rows; each translation fills the same four.
  l.row("box.about.voice.1", "Voice: the Festival speech synthesiser with the CMU");
  l.row("box.about.voice.2", "US SLT voice, under their permissive licences;");
  l.row("box.about.voice.3", "eSpeak NG, under the GNU General Public License,");
  l.row("box.about.voice.4", "version 3 or later, where they cannot speak.");
  l.row("box.about.instructions.on", "Spoken instructions: on");
  l.row("box.about.instructions.off", "Spoken instructions: off");
  l.row("box.about.instructions", "Instructions");
  // The suffix here is the action offered, while box.about.instructions.on and .off give the
  // present state. With the instructions on, the fitting question is .off.
  l.row("box.instructions.off", "Switch the spoken instructions off?");
  l.row("box.instructions.on", "Switch the spoken instructions on?");
  l.row("box.instructions.what", "On each screen the game says what to do.");
  l.row("box.damaged.title", "Some of Playdesk's files are damaged");
  l.row("box.damaged.what", "Some pictures, sounds or letters may be missing.");
  l.row("box.damaged.mend", "Installing the game again should mend it.");
  l.row("box.damaged.first", "The first one:");
  l.row("box.language.title", "Language");
  return l;
}

}  // namespace pg
