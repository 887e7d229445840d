// Piano, drum kit and xylophone, on plain pictures written for the test: keys
// and bars are rectangles, drum pieces are discs in square pictures (their
// corners are clear), so the layouts and the pixel test have known shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/scene/particle_system.h"
#include "music/Drum.h"
#include "music/Piano.h"
#include "music/Xylophone.h"
#include "screen_test.h"
#include "shell/Main_Level.h"

using namespace eng;

namespace {

constexpr int kDisc = 240;  // drum piece pictures: a disc of radius 120

constexpr uint32_t kPaint = 0xff3080c0u;

// Painted where drawn says, clear elsewhere.
Texture paint(int w, int h, const std::function<bool(int, int)>& drawn) {
  Texture t;
  t.width = w;
  t.height = h;
  t.pixels.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.pixels[size_t(y) * w + x] = drawn(x, y) ? kPaint : 0;
  return t;
}

struct Instruments : harness::ScreenTest {

  void SetUp() override {
    auto rect = [this](const std::string& name, int w, int h) { pictures.solid(name, w, h, kPaint); };
    for (int k = 1; k <= 8; ++k) rect("Piano_Btn_" + std::to_string(k) + ".png", 100, 300);
    rect("Black_Main_Btn.png", 60, 200);
    for (int b = 1; b <= 4; ++b) rect("Music_Btn_" + std::to_string(b) + ".png", 100, 60);
    for (int k = 1; k <= 7; ++k) rect("Xylo_Btn_" + std::to_string(k) + ".png", 100, 300);
    for (const char* b : {"Drum_Btn.png", "Xylo_Btn.png", "Piano_Btn.png"}) rect(b, 80, 80);
    for (int k = 1; k <= 10; ++k)
      pictures.write("Drum_Btn_" + std::to_string(k) + ".png", paint(kDisc, kDisc, [](int x, int y) {
                       float dx = x + 0.5f - kDisc / 2.0f, dy = y + 0.5f - kDisc / 2.0f;
                       return dx * dx + dy * dy <= kDisc * kDisc / 4.0f;
                     }));
    // A short burst: emits for 0.1 s, each spark lives 0.3 s.
    rect("Spark.png", 8, 8);
    std::ofstream(pictures.path() + "/Tap_particle.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>10</real><key>duration</key><real>0.1</real>
<key>particleLifespan</key><real>0.3</real><key>speed</key><real>50</real>
<key>startParticleSize</key><real>8</real><key>textureFileName</key><string>Spark.png</string>
</dict></plist>
)";
    start({1024, 768});
  }
  void start(Size frame) { launch(frame, 9); }
  std::vector<std::string> played(const std::string& prefix) const { return playedStartingWith(prefix); }
  std::vector<std::string> musicStarted() {
    std::vector<std::string> out;
    for (auto& e : h->events("music")) out.push_back(e.text("file") + (e.flag("loop") ? " loop" : " once"));
    return out;
  }
  int notes() {
    return int(h->findAll([](Node* n) {
                  auto* s = dynamic_cast<Sprite*>(n);
                  return s && s->picture().rfind("Music_Nota", 0) == 0;
                }).size());
  }
  static bool pressed(const Sprite* s) { return s->opacity() == 200 && s->color() == Color3::gray(); }
  static bool released(const Sprite* s) { return s->opacity() == 255 && s->color() == Color3::white(); }
};

using Strings = std::vector<std::string>;

// Layout with these pictures: white key k spans x 60 + 115 (k - 1) .. +100,
// its hit area y 186.5 .. 387.5 and the key itself y 200 .. 500; black key k
// spans x 140 + 115 (k - 1) .. +60, y 280 .. 480.
float whiteX(int k) { return 110.0f + 115 * (k - 1); }
float blackX(int k) { return 170.0f + 115 * (k - 1); }
constexpr float kLow = 240, kHigh = 450;

}  // namespace

// --- piano ------------------------------------------------------------------

TEST_F(Instruments, PianoWhiteKeysAnswerOnlyOnTheirLowerPart) {
  Piano* piano = open<Piano>();
  EXPECT_EQ(piano->whiteKey(1)->scaleX(), 0);
  h->tap(whiteX(1), kLow);  // still popping up, but the hit area is full size
  EXPECT_EQ(played("Piano_Key_"), Strings{"Piano_Key_1.mp3"});
  EXPECT_EQ(notes(), 2);
  h->advance(1.5);
  EXPECT_EQ(notes(), 0);  // the notes fly off and leave the scene
  h->clearEvents();
  h->tap(whiteX(3), kHigh);  // the upper part, between two black keys
  h->tap(blackX(2), kHigh);
  h->tap(whiteX(4), kLow);
  EXPECT_EQ(played("Piano_Key_"), (Strings{"Piano_Key_2.mp3", "Piano_Key_4.mp3"}));
  EXPECT_TRUE(released(piano->whiteKey(4)));
  EXPECT_TRUE(released(piano->blackKey(2)));
}

TEST_F(Instruments, PianoHeldBlackKeyHidesTheGapBelowIt) {
  drawing = true;
  start({1024, 768});
  Piano* piano = open<Piano>();
  h->advance(1.5);
  h->down(blackX(1), kHigh);
  h->frame();
  ASSERT_TRUE(pressed(piano->blackKey(1)));
  // Black key 1 (x 140..200) lies over white key 1 and the gap after it (x 160..175).
  auto& r = h->engine().renderer();
  Color4 overKey = r.readPixel(150, 400), overGap = r.readPixel(167, 400);
  EXPECT_EQ(overGap.r, overKey.r);
  EXPECT_EQ(overGap.g, overKey.g);
  EXPECT_EQ(overGap.b, overKey.b);
  h->up(blackX(1), kHigh);
}

TEST_F(Instruments, PianoSlidePlaysEachNewlyEnteredKeyOnce) {
  Piano* piano = open<Piano>();
  h->advance(1.5);
  h->drag(whiteX(1), kLow, whiteX(4), kLow, 0.5);
  EXPECT_EQ(played("Piano_Key_"), (Strings{"Piano_Key_1.mp3", "Piano_Key_2.mp3", "Piano_Key_3.mp3", "Piano_Key_4.mp3"}));
  EXPECT_EQ(notes(), 8);
  h->advance(1.5);
  h->clearEvents();
  h->down(whiteX(5), kLow);
  h->move(whiteX(5) + 30, kLow);  // within the key
  h->move(whiteX(6), kLow);
  EXPECT_TRUE(released(piano->whiteKey(5)));
  EXPECT_TRUE(pressed(piano->whiteKey(6)));
  h->move(whiteX(5), kLow);  // left earlier: new again
  h->move(blackX(5), kHigh);  // black keys do not join a slide
  h->up(blackX(5), kHigh);
  EXPECT_EQ(played("Piano_Key_"), (Strings{"Piano_Key_5.mp3", "Piano_Key_6.mp3", "Piano_Key_5.mp3"}));
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(released(piano->whiteKey(k))) << k;
}

TEST_F(Instruments, PianoRhythmStartsOnlyWhenATouchEndsOnAFreeBlackKeyItDidNotPress) {
  Piano* piano = open<Piano>();
  h->advance(1.5);
  h->tap(blackX(1), kHigh);  // pressed and released by the same touch
  EXPECT_EQ(played("Piano_Key_"), Strings{"Piano_Key_1.mp3"});
  EXPECT_TRUE(musicStarted().empty());

  h->drag(whiteX(1), kLow, blackX(1), kHigh, 0.2);
  EXPECT_EQ(musicStarted(), Strings{"gitar_Rhm_1.mp3 loop"});
  EXPECT_EQ(piano->rhythmKey(), 1);
  EXPECT_EQ(piano->blackKey(1)->runningActionCount(), 2);
  EXPECT_EQ(IsbgChange, 0);
  h->advance(0.1);
  EXPECT_LT(piano->blackKey(1)->opacity(), 255);  // blinking

  h->clearEvents();
  h->drag(whiteX(1), kLow, blackX(1), kHigh, 0.2);  // already the rhythm key
  h->tap(blackX(1), kHigh);  // blinking: not free, not played
  EXPECT_TRUE(musicStarted().empty());
  EXPECT_EQ(played("Piano_Key_"), Strings{"Piano_Key_1.mp3"});  // only the white key of the slide

  h->drag(whiteX(3), kLow, blackX(3), kHigh, 0.2);
  EXPECT_EQ(musicStarted(), Strings{"gitar_Rhm_3.mp3 loop"});
  EXPECT_EQ(h->events("music_stop").size(), 1u);
  EXPECT_EQ(piano->blackKey(1)->runningActionCount(), 0);
  EXPECT_TRUE(released(piano->blackKey(1)));
  EXPECT_EQ(piano->rhythmKey(), 3);
}

TEST_F(Instruments, PianoSongButtonsToggleAndSetIsbgChange) {
  Piano* piano = open<Piano>();
  Audio& audio = h->engine().audio();
  Sprite* song1 = piano->songButton(1);
  Sprite* song2 = piano->songButton(2);
  auto isOn = [](const Sprite* s) { return s->tag() == 5 && s->color() == Color3::gray(); };
  auto isOff = [](const Sprite* s) { return s->tag() == 0 && s->color() == Color3::white(); };

  h->tapNode(song1);
  EXPECT_TRUE(isOn(song1));
  EXPECT_EQ(IsbgChange, 1);
  EXPECT_EQ(musicStarted(), Strings{"Piono_Key_1.mp3 once"});
  // Heard like the keys, not at the faint level of the background music.
  EXPECT_FLOAT_EQ(audio.musicChannelVolume(), audio.effectsVolume());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.01f);
  h->tapNode(song2);  // takes over
  EXPECT_TRUE(isOff(song1));
  EXPECT_TRUE(isOn(song2));
  EXPECT_EQ(audio.musicFile(), "Piono_Key_2.mp3");
  h->tapNode(song2);  // off again
  EXPECT_TRUE(isOff(song2));
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(piano->activeSong(), 0);
  EXPECT_EQ(IsbgChange, 1);
  h->tapNode(song2);
  EXPECT_TRUE(isOn(song2));
  EXPECT_EQ(h->events("music").size(), 3u);
}

TEST_F(Instruments, PianoSwitchButtonsRestartTheUsualMusicOnlyAfterASong) {
  struct Row { bool song; const char* button; const char* scene; const char* music; };
  const Row rows[] = {
      {true, "Drum_Btn.png", "Drum", "BG.mp3"},
      {false, "Drum_Btn.png", "Drum", "gitar_Rhm_2.mp3"},
      {true, "Xylo_Btn.png", "Xylophone", "BG.mp3"},
      {false, "Xylo_Btn.png", "Xylophone", "gitar_Rhm_2.mp3"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.button) + (r.song ? " after a song" : " after a rhythm"));
    start({1024, 768});
    Piano* piano = open<Piano>();
    h->advance(1.5);
    if (r.song) h->tapNode(piano->songButton(4));
    h->drag(whiteX(2), kLow, blackX(2), kHigh, 0.2);
    h->tapNode(h->findByPicture(r.button));
    EXPECT_EQ(IsbgChange, 0);
    h->advance(0.5);
    EXPECT_EQ(h->sceneName(), r.scene);
    Audio& audio = h->engine().audio();
    EXPECT_EQ(audio.musicFile(), r.music);
    EXPECT_TRUE(audio.musicPlaying());
    // A rhythm loop plays on as loud as the keys; the usual music is faint.
    EXPECT_FLOAT_EQ(audio.musicChannelVolume(), r.song ? 0.01f : audio.effectsVolume());
  }
}

// --- drum kit ---------------------------------------------------------------

TEST_F(Instruments, DrumPlaysThePieceDrawnUnderTheTouch) {
  Drum* drum = open<Drum>();
  h->advance(1.6);
  // Pieces 1 and 5 overlap around (272, 340); (320, 310) is in piece 1's box
  // but on its clear corner, over piece 5's disc; (407, 50) is on the clear
  // corner of piece 8 with nothing beneath.
  ASSERT_TRUE(drum->piece(1)->boundingBox().contains({320, 310}));
  struct Row { const char* what; Vec2 p; const char* sound; };
  const Row rows[] = {
      {"centre of piece 3", {514, 382}, "Drum_Key_3.mp3"},
      {"overlap of 1 and 5", {272, 340}, "Drum_Key_1.mp3"},
      {"clear corner of 1 over 5", {320, 310}, "Drum_Key_5.mp3"},
      {"clear corner of 8 over nothing", {407, 50}, nullptr},
  };
  for (const Row& r : rows) {
    h->clearEvents();
    h->tap(r.p.x, r.p.y);
    EXPECT_EQ(played("Drum_Key_"), r.sound ? Strings{r.sound} : Strings{}) << r.what;
    h->advance(0.3);
  }
}

TEST_F(Instruments, DrumPieceIsSilentDuringItsEntryAndItsBounce) {
  Drum* drum = open<Drum>();
  const Vec2 centre{216, 423};
  h->tap(centre.x, centre.y);  // scale 0
  h->advance(0.25);            // grown, entry sound still running
  EXPECT_EQ(drum->piece(1)->scaleX(), 1.0f);
  h->tap(centre.x, centre.y);
  EXPECT_TRUE(played("Drum_Key_").empty());
  h->advance(0.15);
  h->tap(centre.x, centre.y);
  EXPECT_EQ(played("Drum_Key_"), Strings{"Drum_Key_1.mp3"});
  EXPECT_LT(drum->piece(1)->scaleY(), 1.0f);  // squashed towards its base
  h->advance(0.05);
  h->tap(centre.x, centre.y);  // within 0.13 s
  EXPECT_EQ(played("Drum_Key_").size(), 1u);
  h->advance(0.1);
  EXPECT_EQ(drum->piece(1)->scaleY(), 1.0f);
  h->tap(centre.x, centre.y);
  EXPECT_EQ(played("Drum_Key_").size(), 2u);
}

TEST_F(Instruments, DrumOnAWideScreenTestsThePixelsOfTheSqueezedLayer) {
  start({1920, 1080});
  ASSERT_EQ(isIphone5, 1);
  Drum* drum = open<Drum>();
  ASSERT_EQ(drum->scaleX(), 0.75f);
  h->advance(1.6);
  Vec2 p = h->windowCentre(drum->piece(3));
  h->tap(p.x, p.y);
  // The clear corner of piece 4's picture, left of its disc.
  Vec2 corner = drum->piece(4)->toWorldSpace({5, kDisc - 5.0f});
  h->tap(corner.x, corner.y);
  EXPECT_EQ(played("Drum_Key_"), Strings{"Drum_Key_3.mp3"});
}

// --- xylophone --------------------------------------------------------------

// Bar k spans x kBarX[k] - 50 .. + 50, y 195 .. 495.
namespace {
constexpr float kBarX[8] = {0, 95, 238, 382, 525, 665, 808, 948};
constexpr float kBarY = 345;
}  // namespace

TEST_F(Instruments, XylophoneTapRingsABarAndASlideRingsTheNext) {
  Xylophone* xylo = open<Xylophone>();
  h->tap(kBarX[7], kBarY);  // still at scale 0
  h->advance(1.0);
  EXPECT_TRUE(played("Xilofon_Key_").empty());

  auto sparks = [&] { return h->findType<ParticleSystem>(); };
  h->down(kBarX[3], kBarY);
  EXPECT_TRUE(pressed(xylo->bar(3)));
  EXPECT_TRUE(sparks().empty());  // a tap has none
  h->move(kBarX[3] + 20, kBarY);  // within the held bar
  h->move(kBarX[4], kBarY);
  EXPECT_TRUE(released(xylo->bar(3)));
  EXPECT_TRUE(pressed(xylo->bar(4)));
  ASSERT_EQ(sparks().size(), 1u);
  EXPECT_EQ(sparks()[0]->position(), xylo->bar(4)->position());
  h->up(kBarX[4], kBarY);
  EXPECT_TRUE(released(xylo->bar(4)));
  EXPECT_EQ(xylo->currentBar(), 0);
  EXPECT_EQ(played("Xilofon_Key_"), (Strings{"Xilofon_Key_3.mp3", "Xilofon_Key_4.mp3"}));

  // A long slide back and forth leaves no sparks behind once they are over.
  for (int i = 0; i < 5; ++i) h->drag(kBarX[1], kBarY, kBarX[7], kBarY, 0.4);
  EXPECT_GE(sparks().size(), 1u);
  h->advance(2.0);
  EXPECT_TRUE(sparks().empty());
}

TEST_F(Instruments, XylophoneFirstTouchCannotSlideOntoBarOne) {
  Xylophone* xylo = open<Xylophone>();
  h->advance(1.0);
  const float gap = 166;  // between bars 1 and 2
  h->down(gap, kBarY);
  h->move(kBarX[1], kBarY);  // bar 1 counts as held in a fresh scene
  EXPECT_TRUE(played("Xilofon_Key_").empty());
  EXPECT_TRUE(released(xylo->bar(1)));
  h->move(kBarX[2], kBarY);
  h->move(kBarX[1], kBarY);
  h->up(kBarX[1], kBarY);
  h->down(gap, kBarY);
  h->move(kBarX[1], kBarY);  // a later touch slides onto it normally
  h->up(kBarX[1], kBarY);
  EXPECT_EQ(played("Xilofon_Key_"), (Strings{"Xilofon_Key_2.mp3", "Xilofon_Key_1.mp3", "Xilofon_Key_1.mp3"}));
}

// --- between the instruments ------------------------------------------------

TEST_F(Instruments, HubAndSwitchButtonsLeadBetweenTheInstruments) {
  Currnat_Level = 9;
  open<Main_Level>()->GoToPlay();
  h->advance(0.5);
  ASSERT_EQ(h->sceneName(), "Piano");
  struct Step { const char* button; const char* scene; };
  const Step steps[] = {
      {"Drum_Btn.png", "Drum"},  {"Xylo_Btn.png", "Xylophone"}, {"Drum_Btn.png", "Drum"},
      {"Piano_Btn.png", "Piano"}, {"Xylo_Btn.png", "Xylophone"}, {"Piano_Btn.png", "Piano"},
  };
  for (const Step& s : steps) {
    h->clearEvents();
    h->tapNode(h->findByPicture(s.button));
    EXPECT_EQ(h->effectsPlayed().back(), "btn_tap.mp3");
    EXPECT_EQ(h->events("effects_stop_all").size(), 1u);
    h->advance(0.5);
    ASSERT_EQ(h->sceneName(), s.scene) << "by " << s.button;
    // The drum kit and the xylophone ask for the ad before their panel.
    bool ad = std::string(s.scene) != "Piano";
    EXPECT_EQ(h->hostCalls(), ad ? Strings{"showFullAd"} : Strings{});
  }
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");
  EXPECT_FALSE(h->engine().audio().musicPlaying());
}
