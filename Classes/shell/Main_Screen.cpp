#include "shell/Main_Screen.h"

#include "kit/arrival.h"
#include "kit/dialog_box.h"
#include "kit/focus.h"
#include "kit/language.h"
#include "shell/Main_Level.h"
#include "shell/SoundSwitch.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
// Where the title screen's parts stand, in design units; the title, the
// play button and the characters from the middle of the screen.
constexpr struct {
  float titleRise = 150;
  float playDrop = 150;
  float topRowY = 705;  // the buttons along the top (their x moved by the wide-screen offset)
  float moreX = 950, languageX = 830, soundX = 70;
  Vec2 character1{400, -230}, character2{-400, -210};
} kLayout;
}  // namespace

std::shared_ptr<Scene> Main_Screen::createScene() { return makeScene<Main_Screen>("Main_Screen"); }

void Main_Screen::build() {
  Currnat_Level = 0;

  mBg = addBackground("Main_Bg.png");
  mTitle = addSprite("Learning_Title.png", {W() / 2, H() / 2 + kLayout.titleRise});
  mTitle->setAnchor({0.5f, 1.0f});
  mTitle->setScale(factorX(), 0);
  mPlay = addSprite("Button_Play.png", {W() / 2, H() / 2 - kLayout.playDrop});
  // With its picture refused the button would have no box at all and the
  // child could never leave the title: it keeps the pack's size instead.
  if (mPlay->contentSize().width <= 0 || mPlay->contentSize().height <= 0) mPlay->setContentSize({240, 110});
  mPlay->setScale(0);
  mMore = addSprite("Button_More.png", {kLayout.moreX + isphonePos, kLayout.topRowY});
  mMore->setScale(0);
  mSound = addSprite("Button_Sound_ON.png", {kLayout.soundX - isphonePos, kLayout.topRowY});
  mSound->setScale(0);
  mLanguage = addSprite("Button_Language.png", {kLayout.languageX + isphonePos, kLayout.topRowY});
  mLanguage->setScale(0);
  mCharacter1 = addSprite("Charater_1.png", {W() / 2 + kLayout.character1.x, H() / 2 + kLayout.character1.y});
  stretch(mCharacter1);
  mCharacter2 = addSprite("Charater_2.png", {W() / 2 + kLayout.character2.x, H() / 2 + kLayout.character2.y});
  stretch(mCharacter2);

  mPlay->runAction(sequence(delay(0.42), bounceOut(scaleTo(0.5, 1.0f))));
  mMore->runAction(sequence(delay(0.2), bounceOut(scaleTo(0.5, 1.0f))));
  mSound->runAction(sequence(delay(0.2), bounceOut(scaleTo(0.5, 1.0f))));
  mLanguage->runAction(sequence(delay(0.2), bounceOut(scaleTo(0.5, 1.0f))));
  auto sway = sequence(skewTo(0.5, 0, -10), skewTo(0.5, 0, 0), skewTo(0.5, 0, 10), skewTo(0.5, 0, 0));
  mTitle->runAction(sequence(bounceOut(scaleTo(0.4, 1.0f, 1.1f)), bounceIn(scaleTo(0.2, 1.0f, 1.0f)),
                             repeat(sway, 4294967295u)));
  mTitle->runAction(delay(0.6));

  if (isSoundOnOff == 1) {
    mSound->setPicture("Button_Sound_OFF.png");
    audio().setEffectsVolume(0);
  } else {
    mSound->setPicture("Button_Sound_ON.png");
    audio().setEffectsVolume(1);
  }

  mTitle->runAction(delay(1.2));
  audio().playEffect("TitleSound.mp3");
  // The logo only says the title again: the switch scan passes it by.
  kit::focus(this, [this](kit::Focusables& f) {
    f.tap({mPlay, mTitle, mMore, mLanguage, mSound}).first(mPlay).notScanned(mTitle);
  });
}

ActionPtr Main_Screen::pressPulse() { return sequence(scaleTo(0.15, 0.8f), scaleTo(0.15, 1.0f)); }

void Main_Screen::onTouchEnded(Vec2 p) {
  if (hit(mPlay, p)) {
    playTap();
    mPlay->runAction(sequence(scaleTo(0.15, 0.8f), scaleTo(0.15, 1.0f), call([this] { GotoPlay(); })));
    return;
  }
  // Only the endless sway left: both busy timers and any tap reaction are over.
  if (hit(mTitle, p) && mTitle->runningActionCount() == 1) {
    mTitle->runAction(delay(1.2));
    audio().playEffect("TitleSound.mp3");
    mTitle->runAction(sequence(scaleTo(0.2, 1.0f, 0.9f), scaleTo(0.2, 1.0f, 1.0f)));
    return;
  }
  if (hit(mMore, p) && !busy(mMore)) {
    playTap();
    mMore->runAction(sequence(scaleTo(0.15, 0.8f), scaleTo(0.15, 1.0f), call([this] { GotoMore(); })));
    return;
  }
  if (hit(mLanguage, p) && !busy(mLanguage)) {
    playTap();
    mLanguage->runAction(sequence(pressPulse(), call([this] { chooseLanguage(); })));
    return;
  }
  if (hit(mSound, p) && !busy(mSound)) {
    playTap();
    mSound->runAction(pressPulse());
    flipSound();
  }
}

void Main_Screen::flipSound() {
  if (isSoundOnOff == 1) {
    setSoundSwitch(false);
    mSound->setPicture("Button_Sound_ON.png");
    audio().setMusicVolume(0.01f);
    audio().setEffectsVolume(1);
  } else {
    setSoundSwitch(true);
    mSound->setPicture("Button_Sound_OFF.png");
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
  }
}

// Each language by its own name; the choice is kept and the title comes back
// in it at once. The back key closes the box and keeps the language.
void Main_Screen::chooseLanguage() {
  kit::BoxContent c;
  c.title = word("box.language.title", "Language");
  const std::string now = currentLanguage().code;
  for (const Language& l : languages()) {
    std::string code = l.code;
    c.buttons.push_back({l.name, code == now ? eng::Color3{251, 140, 0} : eng::Color3{30, 136, 229}, [this, code] {
                           // Its words and pictures first, where they arrive later.
                           kit::waitForPart(mLanguage, "language " + code, [code] {
                             Engine& e = *Engine::current();
                             setLanguage(e, code, true);
                             e.replaceScene(Main_Screen::createScene());
                           });
                         },
                         l.rightToLeft});
    if (code == now) c.enter = static_cast<int>(c.buttons.size()) - 1;
  }
  c.perRow = 3;
  c.back = static_cast<int>(c.buttons.size());  // no button: only closes
  kit::DialogBox::show(std::move(c));
}

void Main_Screen::onKeyReleased(int code) {
  if (code != kKeyBack) return;
  mHelper::ExitPopUp();
  // Effects are stopped before the tap sound, which would otherwise be cut off too. No scene is
  // replaced; the host is only asked for its pop-up.
  audio().stopAllEffects();
  audio().stopMusic();
  playTap();
}

void Main_Screen::GotoPlay() { fadeToScene(Main_Level::createScene(), 0.2); }

void Main_Screen::GotoMore() { mHelper::MoreApps(); }
