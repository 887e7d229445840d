/*
 * Turns a host notice into a dialog box. showNotice picks a builder by the notice's kind, and each
 * builder fills a BoxContent and moves it into DialogBox::show. Only the leave box reports back,
 * through callbacks that carry the yes or no; the other boxes have a single OK button without one.
 */
#include "kit/notices.h"

#include "kit/dialog_box.h"

namespace kit {
namespace {

constexpr eng::Color3 kGreen{67, 160, 71}, kRed{229, 57, 53}, kBlue{30, 136, 229};

void leave(const eng::Notice& n) {
  // The answer is copied because the buttons are pressed after this call, when the notice may be
  // gone.
  auto answer = n.answer;
  // reply(true) does not answer yet: it makes the button's callback with yes bound in, and that
  // callback does nothing when the notice has no answer.
  auto reply = [answer](bool yes) {
    return [answer, yes] {
      if (answer) answer(yes);
    };
  };
  BoxContent c;
  c.title = "Leave Playdesk?";
  c.buttons = {{"No", kRed, reply(false)}, {"Yes", kGreen, reply(true)}};
  // enter and back are indexes into buttons: 1 is Yes, 0 is No.
  c.enter = 1;  // Enter leaves, Escape stays
  c.back = 0;
  DialogBox::show(std::move(c));
}

void saved(const eng::Notice& n) {
  BoxContent c;
  c.title = "Your picture is saved!";
  c.lines = {"You can find it in the folder", n.text};
  c.buttons = {{"OK", kGreen, nullptr}};
  c.closeAfter = 8;
  DialogBox::show(std::move(c));
}

void notSaved(const eng::Notice& n) {
  BoxContent c;
  c.title = "The picture was not saved";
  // An empty text means no folder was tried, so there is no path to show.
  if (n.text.empty()) {
    c.lines = {"There is no folder to keep pictures in."};
  } else {
    c.lines = {"The folder could not take it:", n.text};
  }
  c.lines.push_back("Ask a grown-up to have a look.");
  c.buttons = {{"OK", kBlue, nullptr}};
  DialogBox::show(std::move(c));
}

void about() {
  BoxContent c;
  c.title = "Playdesk";
  c.lines = {std::string("Version ") + kVersion,
             "A toy computer to learn and play with.",
             "",
             "Letters: the Comfortaa font, by Johan Aakerlund,",
             "under the SIL Open Font License 1.1 (ARLRDBD-LICENSE.txt).",
             "Voice: the Festival speech synthesiser with the CMU",
             "US SLT voice, under their permissive licences;",
             "eSpeak NG, under the GNU General Public License,",
             "version 3 or later, where they cannot speak."};
  c.buttons = {{"OK", kBlue, nullptr}};
  DialogBox::show(std::move(c));
}

void damaged(const eng::Notice& n) {
  BoxContent c;
  c.title = "Some of Playdesk's files are damaged";
  c.lines = {"Some pictures, sounds or letters may be missing.", "Installing the game again should mend it.",
             "The first one: " + n.text};
  c.buttons = {{"OK", kBlue, nullptr}};
  c.closeAfter = 10;  // a child alone is not kept waiting
  DialogBox::show(std::move(c));
}

}  // namespace

void showNotice(const eng::Notice& n) {
  if (n.kind == kNoticeLeave) leave(n);
  else if (n.kind == kNoticeSaved) saved(n);
  else if (n.kind == kNoticeNotSaved) notSaved(n);
  else if (n.kind == kNoticeAbout) about();
  else if (n.kind == kNoticeDamaged) damaged(n);
}

}  // namespace kit
