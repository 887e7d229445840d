// The spoken sounds: each one decodes, says something, is trimmed to the
// same short pad and sits at the pack's one level; and the letters and
// numbers are the words a child should hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "process.h"
#include "sound_files.h"
#include "sounds_level.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPack = PLAYDESK_PACK_DIR;

struct Speech {
  std::vector<float> s;
  int rate = 0;
  pg::Span span;
  double seconds() const { return static_cast<double>(s.size()) / rate; }
  double said() const { return static_cast<double>(span.end - span.begin) / rate; }  // the speech alone
  double lead() const { return static_cast<double>(span.begin) / rate; }
  double tail() const { return static_cast<double>(s.size() - span.end) / rate; }
};

Speech load(const std::string& name) {
  Speech sp;
  long rate = 0;
  std::vector<short> pcm = decode(kPack / name, &rate);
  sp.rate = static_cast<int>(rate);
  for (short v : pcm) sp.s.push_back(v / 32768.f);
  if (sp.rate > 0) sp.span = pg::speech_span(sp.s, sp.rate);
  return sp;
}

std::string name(const char* pattern, int k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, k);
  return buf;
}

// Every sound that speaks: the title, the lessons, the praise of the games.
std::vector<std::string> spoken();

// The same words in a language of another script, from its folder: its own
// letters (all of them) and their words, the lessons' names.
std::vector<std::string> spoken_in(const std::string& folder, int letters) {
  std::vector<std::string> out;
  for (const std::string& n : spoken())
    if (n != "TitleSound.mp3" && fs::exists(kPack / folder / n)) out.push_back(folder + n);
  for (const char* pattern : {"Alpha_sound_%d.mp3", "Alphabet_%d.mp3", "Latter_Sound_%d.mp3", "ABC_Sound_%d.mp3"})
    for (int k = 27; k <= letters; ++k) out.push_back(folder + name(pattern, k));
  return out;
}

std::vector<std::string> spoken() {
  struct Names {
    const char* pattern;
    int first, last;
  };
  const Names names[] = {
      {"TitleSound.mp3", 0, 0},     {"Alpha_sound_%d.mp3", 1, 26}, {"Alphabet_%d.mp3", 1, 26},
      {"Number_%d.mp3", 1, 26},     {"Number_%d.mp3", 101, 103},   {"Shape%d.mp3", 1, 12},
      {"Color_%d.mp3", 1, 12},      {"Vehicle%d.mp3", 1, 10},      {"Fruit_%d.mp3", 1, 10},
      {"Animal_%d.mp3", 1, 10},     {"BodyParts_%d.mp3", 1, 12},   {"cheer_star.mp3", 0, 0},
      {"Latter_Sound_%d.mp3", 1, 26}, {"ABC_Sound_%d.mp3", 1, 26},
  };
  std::vector<std::string> out;
  for (const Names& n : names)
    for (int k = n.first; k <= n.last; ++k) out.push_back(name(n.pattern, k));
  return out;
}

// What every screen says to do and the praise, in English and in each
// language's folder: sentences, so longer than a word.
std::vector<std::string> sentences() {
  std::vector<std::string> out;
  for (const char* folder : {"", "fr/", "es/", "de/", "pt/", "it/", "ar/", "hi/"}) {
    std::vector<std::string> here;
    for (const auto& e : fs::directory_iterator(kPack / folder)) {
      std::string n = e.path().filename().string();
      if ((n.rfind("Say_", 0) == 0 || n.rfind("Praise_", 0) == 0) && e.path().extension() == ".mp3")
        here.push_back(folder + n);
    }
    std::sort(here.begin(), here.end());
    out.insert(out.end(), here.begin(), here.end());
  }
  return out;
}

TEST(Voice, EverySpokenFileIsClearTrimmedAndAtThePacksLevel) {
  double quietest = 0, loudest = -100;
  std::vector<double> leads, tails;
  struct Group {
    std::vector<std::string> files;
    double longest;
    double slack;  // on the pads: a sentence's voice fades at its end, and starts faint
    bool typical = true;  // its pads count towards the pack's usual pad
  };
  const std::vector<std::string> said = sentences();
  ASSERT_GE(said.size(), 8u * (25 + 4)) << "every screen's sentence and the praise, in eight languages";
  std::vector<std::string> others = spoken_in("ar/", 28), hi = spoken_in("hi/", 46);
  ASSERT_GT(others.size(), 150u);
  others.insert(others.end(), hi.begin(), hi.end());
  // espeak-ng's Arabic and Hindi words start sharper than festival's (a
  // glottal stop, a trill: أ, ر); decoded, their lead measures some 10 ms
  // short of the pad, so their pads stand apart from the pack's usual one,
  // with a sentence's slack.
  for (const Group& g : {Group{spoken(), 2.5, 0}, Group{others, 2.5, 0.01, false}, Group{said, 6.0, 0.01}}) {
    for (const std::string& file : g.files) {
      SCOPED_TRACE(file);
      Speech sp = load(file);
      ASSERT_GT(sp.s.size(), 1000u) << "does not decode";
      ASSERT_FALSE(sp.span.empty()) << "silent";
      EXPECT_GT(sp.said(), 0.2) << "too short to be a word";
      EXPECT_LT(sp.seconds(), g.longest) << "too long";
      // A short pad at each end; the encoder blurs the faintest ends of a
      // word (the burst of a "k", the hiss of an "f"), so a few tens of ms.
      EXPECT_GE(sp.lead(), pg::kLeadPad - 0.02 - g.slack);
      EXPECT_LE(sp.lead(), pg::kLeadPad + 0.06 + g.slack);
      EXPECT_GE(sp.tail(), pg::kTailPad - 0.04 - g.slack);
      EXPECT_LE(sp.tail(), pg::kTailPad + 0.08 + 3 * g.slack);
      if (g.typical) leads.push_back(sp.lead()), tails.push_back(sp.tail());
      double level = pg::speech_loudness(sp.s, sp.rate);
      EXPECT_NEAR(level, pg::kSpeechLoudness, 1.0);
      quietest = std::min(quietest, level), loudest = std::max(loudest, level);
      float peak = 0;
      for (float v : sp.s) peak = std::max(peak, std::abs(v));
      EXPECT_LT(peak, 0.97f) << "clips";
    }
  }
  EXPECT_LT(loudest - quietest, 1.0) << "one level across the pack, the sentences with the words";
  // and the same pad for all but those few.
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  EXPECT_NEAR(median(leads), pg::kLeadPad, 0.005);
  EXPECT_NEAR(median(tails), pg::kTailPad, 0.005);
}

// What the voice says, phone by phone (festival's US phones), for the words a
// child learns from: the letters by their names, the numbers, the signs, the
// body parts, and a few longer names.
TEST(Voice, LettersNumbersAndSignsAreTheWordsAChildShouldHear) {
  std::map<std::string, std::string> said;
  pg::Coprocess packgen({PLAYDESK_PACKGEN, "--phones"});
  ASSERT_TRUE(packgen.running());
  for (std::string line; packgen.read_line(line);) {
    size_t a = line.find('\t'), b = line.rfind('\t');
    if (a != std::string::npos && b > a) said[line.substr(0, a)] = line.substr(b + 1);
  }
  for (const std::string& file : spoken()) EXPECT_FALSE(said[file].empty()) << file << " is not said by the voice";

  const char* letters[26] = {"ey",   "b iy", "s iy", "d iy",   "iy",   "eh f", "jh iy",           "ey ch", "ay",
                             "jh ey", "k ey", "eh l", "eh m",  "eh n", "ow",   "p iy",            "k y uw", "aa r",
                             "eh s", "t iy", "y uw", "v iy",   "d ah b ah l y uw", "eh k s", "w ay", "z iy"};
  for (int k = 1; k <= 26; ++k) {
    std::string l = letters[k - 1];
    EXPECT_EQ(said[name("Alpha_sound_%d.mp3", k)], l) << "letter " << k;
    EXPECT_EQ(said[name("Latter_Sound_%d.mp3", k)], "y eh s " + l) << "letter " << k;
    EXPECT_EQ(said[name("Alphabet_%d.mp3", k)].rfind(l + " f ao r ", 0), 0u) << said[name("Alphabet_%d.mp3", k)];
  }
  const char* units[] = {"w ah n", "t uw", "th r iy", "f ao r", "f ay v", "s ih k s", "s eh v ax n", "ey t", "n ay n"};
  const char* teens[] = {"t eh n",         "ih l eh v ax n", "t w eh l v",       "th er t iy n",  "f ao r t iy n",
                         "f ih f t iy n", "s ih k s t iy n", "s eh v ax n t iy n", "ey t iy n",    "n ay n t iy n"};
  for (int k = 1; k <= 26; ++k) {
    std::string n = k < 10 ? units[k - 1] : k < 20 ? teens[k - 10] : k == 20 ? "t w eh n t iy"
                                                                              : std::string("t w eh n t iy ") + units[k - 21];
    EXPECT_EQ(said[name("Number_%d.mp3", k)], n) << "number " << k;
  }
  const std::pair<const char*, const char*> words[] = {
      {"Number_101.mp3", "iy k w ax l z"}, {"Number_102.mp3", "p l ah s"}, {"Number_103.mp3", "m ay n ax s"},
      {"BodyParts_1.mp3", "hh eh r"},      {"BodyParts_2.mp3", "ay"},      {"BodyParts_3.mp3", "ih r"},
      {"BodyParts_4.mp3", "t ah m iy"},    {"BodyParts_5.mp3", "aa r m"},  {"BodyParts_6.mp3", "t iy th"},
      {"BodyParts_7.mp3", "n ow z"},       {"BodyParts_8.mp3", "m aw th"}, {"BodyParts_9.mp3", "hh ae n d"},
      {"BodyParts_10.mp3", "n iy"},        {"BodyParts_11.mp3", "l eh g"}, {"BodyParts_12.mp3", "f uh t"},
      {"Vehicle5.mp3", "s k uw t er"},
      {"Fruit_4.mp3", "s t r ao b eh r iy"},
      {"Fruit_9.mp3", "p ay n ae p ax l"},
      {"Fruit_10.mp3", "p aa m ax g r ae n ax t"},
  };
  for (const auto& [file, phones] : words) EXPECT_EQ(said[file], phones) << file;
}

}  // namespace
