/*
 * Turns a host notice into a dialog box: showNotice picks a builder by the notice's kind, and the
 * builder fills a BoxContent with words in the running language and passes it to DialogBox::show.
 * The builders keep no state of their own between calls; what a button must remember travels
 * inside its callback. Two boxes lead to each other: About opens the switch for the spoken
 * instructions, and both answers there open About again.
 */
#include "kit/notices.h"

#include "kit/dialog_box.h"
#include "kit/instructions.h"
#include "kit/language.h"

namespace kit {
namespace {

constexpr eng::Color3 kGreen{67, 160, 71}, kRed{229, 57, 53}, kBlue{30, 136, 229};

void leave(const eng::Notice& n) {
  // The answer is copied, first here and then into the buttons' callbacks, because a button is
  // pressed after this function has returned, when `n` may be gone. reply(true) only builds the
  // callback; the press runs it, and without an answer to call it does nothing.
  auto answer = n.answer;
  auto reply = [answer](bool yes) {
    return [answer, yes] {
      if (answer) answer(yes);
    };
  };
  BoxContent c;
  c.title = word("box.leave.title", "Leave Playdesk?");
  // enter and back are indexes into this list, counted from 0: No is 0 and Yes is 1, so reordering
  // the buttons means changing both.
  c.buttons = {{word("box.no", "No"), kRed, reply(false)}, {word("box.yes", "Yes"), kGreen, reply(true)}};
  c.enter = 1;  // Enter leaves, Escape stays
  c.back = 0;
  DialogBox::show(std::move(c));
}

void saved(const eng::Notice& n) {
  BoxContent c;
  c.title = word("box.saved.title", "Your picture is saved!");
  c.lines = {word("box.saved.where", "You can find it in the folder"), n.text};
  c.pathLine = 1;
  c.buttons = {{word("box.ok", "OK"), kGreen, nullptr}};
  c.closeAfter = 8;
  DialogBox::show(std::move(c));
}

// The save the last run could not finish, finished at this start.
void recovered(const eng::Notice& n) {
  BoxContent c;
  c.title = word("box.recovered.title", "Your last picture is saved!");
  c.lines = {word("box.recovered.where", "Playdesk closed while saving it. It is in the folder"), n.text};
  c.buttons = {{word("box.ok", "OK"), kGreen, nullptr}};
  c.closeAfter = 10;
  DialogBox::show(std::move(c));
}

void notSaved(const eng::Notice& n) {
  BoxContent c;
  c.title = word("box.notsaved.title", "The picture was not saved");
  if (n.text.empty()) {
    c.lines = {word("box.notsaved.nofolder", "There is no folder to keep pictures in.")};
  } else {
    c.lines = {word("box.notsaved.folder", "The folder could not take it:"), n.text};
    c.pathLine = 1;
  }
  c.lines.push_back(word("box.notsaved.ask", "Ask a grown-up to have a look."));
  c.buttons = {{word("box.ok", "OK"), kBlue, nullptr}};
  DialogBox::show(std::move(c));
}

// Declared early because about and askInstructions each name the other.
void about();

// The parents' switch for the spoken instructions, one box below the About
// box and asked again there, so a child tapping about cannot flip it: No
// is where Enter and the back key go.
void askInstructions() {
  // Read once, so that the question and the Yes button agree: with the instructions on, the title
  // asks to switch them off and Yes calls setInstructionsOn(false). The About box opened next asks
  // for the setting again.
  const bool on = instructionsOn();
  BoxContent c;
  c.title = on ? word("box.instructions.off", "Switch the spoken instructions off?")
               : word("box.instructions.on", "Switch the spoken instructions on?");
  c.lines = {word("box.instructions.what", "On each screen the game says what to do.")};
  c.buttons = {{word("box.no", "No"), kRed, about}, {word("box.yes", "Yes"), kGreen, [on] {
                                                        setInstructionsOn(!on);
                                                        about();
                                                      }}};
  c.enter = 0;
  c.back = 0;
  DialogBox::show(std::move(c));
}

void about() {
  BoxContent c;
  c.title = "Playdesk";
  c.lines = {word("box.about.version", "Version") + " " + kVersion,
             word("box.about.what", "A toy computer to learn and play with."),
             "",
             word("box.about.font", "Letters: the Comfortaa font, by Johan Aakerlund,"),
             word("box.about.fontlicence", "under the SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt)."),
             // Each language names the voice that speaks it.
             word("box.about.voice.1", "Voice: the Festival speech synthesiser with the CMU"),
             word("box.about.voice.2", "US SLT voice, under their permissive licences;"),
             word("box.about.voice.3", "eSpeak NG, under the GNU General Public License,"),
             word("box.about.voice.4", "version 3 or later, where they cannot speak."),
             "",
             instructionsOn() ? word("box.about.instructions.on", "Spoken instructions: on")
                              : word("box.about.instructions.off", "Spoken instructions: off")};
  c.buttons = {{word("box.ok", "OK"), kBlue, nullptr},
               {word("box.about.instructions", "Instructions"), kGreen, askInstructions}};
  c.back = 0;  // the back key only closes
  DialogBox::show(std::move(c));
}

void damaged(const eng::Notice& n) {
  BoxContent c;
  c.title = word("box.damaged.title", "Some of Playdesk's files are damaged");
  c.lines = {word("box.damaged.what", "Some pictures, sounds or letters may be missing."),
             word("box.damaged.mend", "Installing the game again should mend it."),
             word("box.damaged.first", "The first one:") + " " + n.text};
  c.buttons = {{word("box.ok", "OK"), kBlue, nullptr}};
  c.closeAfter = 10;  // a child alone is not kept waiting
  DialogBox::show(std::move(c));
}

}  // namespace

void showNotice(const eng::Notice& n) {
  // about takes nothing from the notice, which lets the buttons of the instructions box call it
  // directly.
  if (n.kind == kNoticeLeave) leave(n);
  else if (n.kind == kNoticeSaved) saved(n);
  else if (n.kind == kNoticeNotSaved) notSaved(n);
  else if (n.kind == kNoticeRecovered) recovered(n);
  else if (n.kind == kNoticeAbout) about();
  else if (n.kind == kNoticeDamaged) damaged(n);
}

}  // namespace kit
