#include "music/Piano.h"

#include "kit/focus.h"
#include "kit/marks.h"
#include "kit/names.h"
#include "music/Drum.h"
#include "music/Xylophone.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {
constexpr int kSongOn = 5;

// A range a random place is drawn from: from + spread * [0, 1).
struct Spread {
  float from, spread;
};

// Where the piano's parts stand and its notes fly, in design units.
constexpr struct {
  float bodyY = 330;            // the body and its top, centred across the screen
  Vec2 firstWhite{110, 350};    // white key 1; the others follow a step apart
  Vec2 firstBlack{170, 380};    // black key 1, between white keys 1 and 2
  float keyStep = 115;
  float songX[Piano::kSongs] = {275.44f, 425.44f, 575.44f, 725.44f};
  float songY = 532.81f;
  float areaDrop = 63;          // a white key's touch area: its lower part,
  float areaHeight = 0.67f;     // clear of the black keys
  float pressNotesFrom = 491.32f;  // the height a key's notes fly from
  float glideNotesFrom = 500;      // ... and a glissando's
  float notesLand = 646.32f;       // the height they jump to
  Spread leftFrom{158, 33.03f}, leftTo{161.03f, 180};  // the left note's flight across
  Spread rightFrom{850, 50}, rightTo{850, 50};         // the right one's
} kLayout;
}  // namespace

std::shared_ptr<Scene> Piano::createScene() { return makeScene<Piano>("Piano"); }

void Piano::build() {
  // Decoded now, so the first note sounds as quickly as the tenth.
  for (int k = 1; k <= kWhite; ++k) audio().preloadEffect(numbered("Piano_Key_%d.mp3", k));
  mBg = addBackground("Piano_Bg.png");
  mSwitch.add(this, {"Drum_Btn.png", Drum::createScene}, {"Xylo_Btn.png", Xylophone::createScene},
              {factorX(), factorY()}, iphonePos);
  mBody = addSprite("Main_Piano.png", {W() / 2, kLayout.bodyY});
  stretch(mBody);
  auto keyAt = [](Vec2 first, int k) { return Vec2{first.x + kLayout.keyStep * (k - 1), first.y}; };
  for (int k = 1; k <= kWhite; ++k) mWhite[k - 1] = addSprite(numbered("Piano_Btn_%d.png", k), keyAt(kLayout.firstWhite, k));
  for (int k = 1; k <= kBlack; ++k) {
    Sprite* key = addSprite("Black_Main_Btn.png", keyAt(kLayout.firstBlack, k));
    // A held key is drawn translucent; an opaque copy under it keeps the gap
    // between the white keys from showing through. As the key's child it
    // grows in with the key and keeps its own full opacity.
    auto under = Sprite::create("Black_Main_Btn.png");
    Size s = key->contentSize();
    under->setPosition(s.width / 2, s.height / 2);
    key->addChild(under, -1);
    mBlack[k - 1] = key;
  }
  mTop = addSprite("Piano_Top.png", {W() / 2, kLayout.bodyY});
  stretch(mTop);
  for (int b = 1; b <= kSongs; ++b) mSongs[b - 1] = addSprite(numbered("Music_Btn_%d.png", b), {kLayout.songX[b - 1], kLayout.songY});
  // Never shown: the part of each white key below the black keys, full size
  // from the start, so white keys answer during the entry already.
  for (int k = 1; k <= kWhite; ++k) {
    Vec2 key = whiteKey(k)->position();
    Sprite* area = addSprite(numbered("Piano_Btn_%d.png", k), {key.x, key.y - kLayout.areaDrop}, 5);
    area->setScale(1.0f, kLayout.areaHeight);
    area->setVisible(false);
    mWhiteArea[k - 1] = area;
  }

  for (int k = 1; k <= kWhite; ++k) {
    kit::enterInTurn(whiteKey(k), k);
    if (k <= kBlack) kit::enterInTurn(blackKey(k), k, {.sound = false});
  }
  // A white key is touched on its lower part, clear of the black keys.
  kit::instruct(this, "music");
  kit::focus(
      this,
      [this](kit::Focusables& f) {
        f.tap({mSwitch.button(0), mSwitch.button(1)}).tap(mSongs).tap(mBlack);
        for (int k = 1; k <= kWhite; ++k) f.tap(whiteKey(k), whiteArea(k));
      },
      kit::numberKeys(mWhiteArea));
}

// --- touches ------------------------------------------------------------------

bool Piano::onTouchBegan(Vec2 p) {
  if (mSwitch.tap(p, [this] { BeforeLeaving(); })) return true;
  for (int b = 1; b <= kSongs; ++b)
    if (hit(songButton(b), p)) SongTapped(b);
  for (int k = 1; k <= kBlack; ++k) {
    if (!hit(blackKey(k), p) || !isFree(blackKey(k))) continue;
    mPressedBlack = k;
    // The black keys share the white keys' sounds 1..7.
    Press(blackKey(k), k, kLayout.pressNotesFrom);
    return true;
  }
  for (int k = 1; k <= kWhite; ++k) {
    if (!hit(whiteArea(k), p) || !isFree(whiteKey(k))) continue;
    mPressedWhite = k;
    Press(whiteKey(k), k, kLayout.pressNotesFrom);
    return true;
  }
  return true;
}

void Piano::onTouchMoved(Vec2 p, Vec2 from) {
  // A glissando runs over the white keys only.
  int k = kit::glide(mWhiteArea, mWhite, p, mPressedWhite);
  if (k == 0) return;
  mPressedWhite = k;
  Press(whiteKey(k), k, kLayout.glideNotesFrom);
}

void Piano::onTouchEnded(Vec2 p) {
  if (mPressedWhite != 0) {
    kit::releaseLook(whiteKey(mPressedWhite));
    mPressedWhite = 0;
  }
  if (mPressedBlack != 0) {
    kit::releaseLook(blackKey(mPressedBlack));
    mPressedBlack = 0;
    return;
  }
  // A touch that pressed no black key but ends on one starts its rhythm.
  for (int k = 1; k <= kBlack; ++k) {
    if (!hit(blackKey(k), p) || k == mRhythmKey || busy(blackKey(k))) continue;
    StartRhythm(k);
    return;
  }
}

// --- steps --------------------------------------------------------------------

void Piano::BeforeLeaving() {
  // A song took over the music: give the other instruments the usual one back.
  // A rhythm loop alone plays on into the next scene.
  if (IsbgChange) {
    IsbgChange = 0;
    audio().playMusic("BG.mp3", true);
  }
}

void Piano::SongTapped(int b) {
  Sprite* button = songButton(b);
  if (button->tag() == kSongOn) {
    audio().stopMusic();
    button->setColor(Color3::white());
    button->setTag(0);
    mActiveSong = 0;
    return;
  }
  if (mActiveSong != 0) {
    audio().stopMusic();
    songButton(mActiveSong)->setColor(Color3::white());
    songButton(mActiveSong)->setTag(0);
  }
  mActiveSong = b;
  button->setColor(Color3::gray());
  button->setTag(kSongOn);
  IsbgChange = 1;
  // The game keeps its background music faint; a tune the child asked for is
  // heard like the keys, and muting silences it with them.
  audio().playMusic(numbered("Piono_Key_%d.mp3", b), false, MusicLevel::Effects);
}

void Piano::StartRhythm(int k) {
  if (mRhythmKey != 0) {
    blackKey(mRhythmKey)->stopAllActions();
    kit::releaseLook(blackKey(mRhythmKey));
    audio().stopMusic();
  }
  mRhythmKey = k;
  audio().playMusic(numbered("gitar_Rhm_%d.mp3", k), true, MusicLevel::Effects);
  blackKey(k)->runAction(repeatForever(sequence(eng::fadeTo(0.2, mark::kPressed), delay(0.1), eng::fadeTo(0.2, mark::kLive))));
  blackKey(k)->runAction(repeatForever(sequence(tintTo(0.2, Color3::gray()), delay(0.1), tintTo(0.2, Color3::white()))));
}

void Piano::Press(Sprite* key, int sound, float noteHeight) {
  kit::pressLook(key);
  audio().playEffect(numbered("Piano_Key_%d.mp3", sound));
  NoteBurst(noteHeight);
}

void Piano::NoteBurst(float h) {
  Random& rnd = engine().random();
  auto u = [&rnd] { return rnd.fraction(); };
  float angle = 1 + 359 * u();
  struct Flight { Vec2 from, to; };
  auto within = [&u](Spread s) { return s.from + s.spread * u(); };
  float leftX = within(kLayout.leftFrom);
  float leftTo = within(kLayout.leftTo);
  float rightFrom = within(kLayout.rightFrom);
  float rightTo = within(kLayout.rightTo);
  const float top = kLayout.notesLand;
  const Flight flights[2] = {{{leftX, h}, {leftTo, top}}, {{rightFrom, h}, {rightTo, top}}};
  for (const Flight& f : flights) {
    Sprite* note = addSprite(numbered("Music_Nota%d.png", rnd.range(1, 8)), f.from, 100);
    note->setAnchor({0.5f, 0.1f});
    note->setScale(0.7f);
    // A small drift up while the note shrinks away.
    float drift = static_cast<float>(rnd.range(0, 30));
    note->runAction(rotateTo(angle / 150, angle));
    note->runAction(sequence(scaleTo(0.9, 0.15f), eng::fadeTo(0.2, 0)));
    note->runAction(sequence(jumpTo(1.0, f.to, 150, 1), spawn(scaleTo(0.21, 0.08f), moveBy(0.21, {0, drift})), removeSelf()));
  }
}

std::shared_ptr<Scene> Piano::parentScene() { return Main_Level::createScene(); }
