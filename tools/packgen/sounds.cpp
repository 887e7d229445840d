// Every sound of the pack. Spoken names come from the same item lists as the
// pictures (items.h), so each sound says what its picture shows.
#include "sounds.h"

#include <cstdio>

#include "items.h"
#include "languages.h"
#include "process.h"

namespace pg {

namespace {

// Small, mono, fixed options: the same bytes on every run.
const std::vector<std::string> kLame = {"--silent", "--noreplaygain", "-b", "64", "-m", "m", "--resample", "22.05"};

Sound spoken(std::string name, std::string words) { return {std::move(name), std::move(words), {}}; }
// Each synthesised sound is scaled to its own peak level.
Sound synthesised(std::string name, std::function<Samples()> f, double peak = 0.85) {
  return {std::move(name), "", [f = std::move(f), peak] {
            Samples x = f();
            normalise(x, peak);
            return x;
          }};
}

template <typename List>
void speak_list(std::vector<Sound>& out, const char* pattern, const List& items) {
  int k = 1;
  for (const auto& item : items) out.push_back(spoken(fmt(pattern, k++), item.spoken));
}

}  // namespace

std::vector<Sound> all_sounds() {
  std::vector<Sound> s;
  // Menus and shared effects
  s.push_back(spoken("TitleSound.mp3", "Play desk!"));
  s.push_back(synthesised("btn_tap.mp3", tap_click, 0.6));
  s.push_back(synthesised("2_menu_toggle_click.mp3", chime));
  s.push_back(synthesised("Entersnd.mp3", pop));
  s.push_back(synthesised("BG.mp3", [] { return background_tune(1); }, 0.6));
  s.push_back(synthesised("bg_dark cartoon.mp3", [] { return background_tune(2); }, 0.6));
  // Lessons
  for (int k = 1; k <= 26; ++k) {
    s.push_back(spoken(fmt("Alpha_sound_%d.mp3", k), letter(k)));
    s.push_back(spoken(fmt("Alphabet_%d.mp3", k), letter(k) + ", for " + kAbc[k - 1].spoken));
  }
  for (int k = 1; k <= kNumbers; ++k) s.push_back(spoken(fmt("Number_%d.mp3", k), std::to_string(k)));
  speak_list(s, "Shape%d.mp3", kShapes);
  {
    int k = 1;
    for (const Colour& c : kColours) s.push_back(spoken(fmt("Color_%d.mp3", k++), c.name));
  }
  speak_list(s, "Vehicle%d.mp3", kVehicles);
  speak_list(s, "Fruit_%d.mp3", kFruits);
  speak_list(s, "Animal_%d.mp3", kAnimals);
  speak_list(s, "BodyParts_%d.mp3", kBodyParts);
  // Shadow matching
  s.push_back(spoken("cheer_star.mp3", "Hooray! You did it!"));
  // What each screen asks a child to do, and the praise after a round
  for (const std::string& k : instruction_keys())
    s.push_back(spoken("Say_" + k + ".mp3", english().spoken("say.do." + k)));
  for (int k = 1; k <= kPraises; ++k)
    s.push_back(spoken(fmt("Praise_%d.mp3", k), english().spoken(fmt("say.praise.%d", k))));
  // Math games: the signs are spoken as numbers 101..103
  s.push_back(synthesised("tapbutton.mp3", pop, 0.5));
  s.push_back(spoken("Number_101.mp3", "equals"));
  s.push_back(spoken("Number_102.mp3", "plus"));
  s.push_back(spoken("Number_103.mp3", "minus"));
  // Instruments: white keys C4..C5, xylophone bars C5..B5
  const char* piano_keys[] = {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"};
  for (int k = 1; k <= 8; ++k)
    s.push_back(synthesised(fmt("Piano_Key_%d.mp3", k), [n = piano_keys[k - 1]] { return piano(note_freq(n)); }));
  const char* bars[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5"};
  for (int k = 1; k <= 7; ++k)
    s.push_back(synthesised(fmt("Xilofon_Key_%d.mp3", k), [n = bars[k - 1]] { return bell(note_freq(n)); }));
  for (int k = 1; k <= 10; ++k) s.push_back(synthesised(fmt("Drum_Key_%d.mp3", k), [k] { return drum(k); }));
  for (int k = 1; k <= 4; ++k) s.push_back(synthesised(fmt("Piono_Key_%d.mp3", k), [k] { return nursery_tune(k); }));
  for (int k = 1; k <= 7; ++k) s.push_back(synthesised(fmt("gitar_Rhm_%d.mp3", k), [k] { return rhythm_loop(k); }));
  // Jigsaw: a short rising fanfare that ends on a ringing chord
  s.push_back(synthesised("dianti2.mp3", [] {
    Track t(1.8, false);
    const char* run[] = {"G4", "C5", "E5", "G5"};
    for (int i = 0; i < 4; ++i) t.add(i * 0.11, piano(note_freq(run[i]), 0.4), 0.8);
    for (const char* n : {"C5", "E5", "G5", "C6"}) t.add(0.48, bell(note_freq(n), 1.3), 0.45);
    return t.s;
  }));
  for (Sound& m : matching_sounds()) s.push_back(std::move(m));
  // The road puzzle: a piece turning is three quick clicks of a ratchet.
  s.push_back(synthesised("Pipe.mp3", [] {
    Track t(0.2, false);
    for (int i = 0; i < 3; ++i) t.add(i * 0.05, tap_click(), 1.0 - 0.2 * i);
    return t.s;
  }, 0.6));
  // Arcade games
  s.push_back(synthesised("BalloonPop.mp3", balloon_pop));
  s.push_back(synthesised("Fruit_Slice.mp3", slice_swish, 0.7));
  s.push_back(synthesised("effect_boom.mp3", boom, 0.9));
  for (Sound& c : car_sounds()) s.push_back(std::move(c));
  return s;
}

bool encode_mp3(const std::string& wav, const std::string& mp3) {
  std::vector<std::string> argv = {"lame"};
  argv.insert(argv.end(), kLame.begin(), kLame.end());
  argv.insert(argv.end(), {wav, mp3});
  return run(argv);
}

bool make_sound(const Sound& s, const std::string& dir, const std::string& tmp_dir) {
  bool ok;
  if (!s.say.empty()) {
    // A language's sound ("fr/...") keeps its temporary files in its own
    // folder: the same names are being spoken in English at the same time.
    auto slash = s.name.rfind('/');
    ok = speak(s.say, *s.voice, dir + "/" + s.name,
               slash == std::string::npos ? tmp_dir : tmp_dir + "/" + s.name.substr(0, slash));
  } else {
    std::string wav = tmp_dir + "/" + s.name + ".wav";
    ok = write_wav(wav, s.synth()) && encode_mp3(wav, dir + "/" + s.name);
    std::remove(wav.c_str());
  }
  if (!ok) std::fprintf(stderr, "packgen: cannot make %s\n", s.name.c_str());
  return ok;
}

}  // namespace pg
