// The spoken sounds: words in, one finished MP3 out, in a given voice. The
// voice's own engine speaks (festival for English), espeak-ng where that
// engine cannot; every file is then trimmed and levelled (sounds_level.h)
// and encoded like the rest of the pack.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pg {

struct Voice {
  std::string name;      // for messages: "English"
  std::string festival;  // festival's voice ("cmu_us_slt_arctic_hts"); empty: espeak-ng alone
  double rate = 1;       // festival's speaking rate for its HTS voices; below 1 is slower
  std::vector<std::string> espeak;  // espeak-ng's options: the voice and its pace
  // Words an engine says wrongly, spelt the way it says them right; whole
  // words only, letter case counts ("A" alone is the letter, not "a")
  // (spelling.h).
  std::vector<std::pair<std::string, std::string>> respell;
  bool latin1 = false;  // festival's voice reads ISO-8859-1, not UTF-8 (the Italian one)
};

// The pack's English voice: a clear, friendly woman's voice, a little slow.
extern const Voice kEnglish;

// Says `text` in `voice` into the MP3 file `mp3`; temporary files go to
// tmp_dir. Safe to call from several threads at once: each thread keeps
// its own speech engine running. False (with a message) when nothing spoke.
bool speak(const std::string& text, const Voice& voice, const std::string& mp3, const std::string& tmp_dir);

// The phones festival says for `text` in `voice` ("ey" for "A"), pauses left
// out; empty when festival cannot speak it (espeak-ng would).
std::string phones(const std::string& text, const Voice& voice);

}  // namespace pg
