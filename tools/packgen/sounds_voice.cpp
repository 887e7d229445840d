#include "sounds_voice.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "process.h"
#include "spelling.h"
#include "sounds.h"
#include "sounds_level.h"

namespace pg {

// festvox-us-slt-hts: a US woman's voice, clear at any pace. Slowed to 0.8
// it speaks at a pace for small children; its own rules read a lone "A" as
// the word "a" and stress "pomegranate" oddly. espeak-ng's young woman's
// voice stands in where festival cannot speak.
const Voice kEnglish = {
    "English",
    "cmu_us_slt_arctic_hts",
    0.8,
    {"-v", "en-us+f3", "-s", "130", "-p", "60"},
    {{"A", "Ay"}, {"Pomegranate", "Pom a granite"}},
};

namespace {

// 16-bit PCM mono, the format both engines write.
bool read_wav(const std::string& path, std::vector<float>& out, int& rate) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> b;
  unsigned char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) b.insert(b.end(), buf, buf + n);
  std::fclose(f);
  auto u16 = [&](size_t i) { return static_cast<uint32_t>(b[i] | b[i + 1] << 8); };
  auto u32 = [&](size_t i) { return u16(i) | u16(i + 2) << 16; };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return false;
  bool format_ok = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + at, b.begin() + at + 4);
    size_t size = u32(at + 4), body = at + 8;
    if (size > b.size() - body) size = b.size() - body;  // engines writing to a pipe leave it open
    if (id == "fmt " && size >= 16) {
      format_ok = u16(body) == 1 && u16(body + 2) == 1 && u16(body + 14) == 16;
      rate = static_cast<int>(u32(body + 4));
    } else if (id == "data" && format_ok && rate > 0) {
      out.resize(size / 2);
      for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(static_cast<int16_t>(u16(body + 2 * i)) / 32768.0);
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

// A string as a Scheme literal.
std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

// One festival process with the voice loaded, fed one sentence at a time.
class Festival {
 public:
  explicit Festival(const Voice& v) : p_({"festival", "--pipe"}) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.3f", v.rate);
    std::string setup = "(voice_" + v.festival + ")\n";
    // The HTS engine's own speed; voices of other kinds ignore it.
    if (v.rate != 1) setup += std::string("(set! hts_engine_params (append hts_engine_params (list (list \"-r\" ") + rate + "))))\n";
    // The phones it says for a text, without the pauses: the steps of its
    // synthesis up to the sounds, none of the waveform.
    setup +=
        "(define (packgen-phones text) (let ((u (eval (list (quote Utterance) (quote Text) text))))"
        " (Initialize u) (Text u) (Token_POS u) (Token u) (POS u) (Phrasify u) (Word u) (Pauses u) (PostLex u)"
        " (format t \"packgen-phones\")"
        " (mapcar (lambda (s) (if (not (string-equal (item.name s) \"pau\")) (format t \" %s\" (item.name s))))"
        " (utt.relation.items u 'Segment)) (format t \"\\n\") (fflush nil)))\n";
    setup += "(format t \"packgen-ready %s\\n\" current-voice)(fflush nil)\n";
    std::string line;
    ready_ = p_.running() && p_.send(setup) && answer("packgen-ready ", line) && line == v.festival;
  }
  bool ready() const { return ready_; }
  std::string why() const { return p_.running() ? "its voice is not installed" : p_.error(); }
  bool say(const std::string& text, const std::string& wav) {
    std::string line;
    return ready_ && p_.send("(utt.save.wave (SynthText " + quoted(text) + ") " + quoted(wav) + " 'riff)\n" +
                             "(format t \"packgen-said\\n\")(fflush nil)\n") &&
           answer("packgen-said", line);
  }
  bool phones(const std::string& text, std::string& out) {
    return ready_ && p_.send("(packgen-phones " + quoted(text) + ")\n") && answer("packgen-phones", out) &&
           (out = out.empty() ? out : out.substr(1), true);
  }

 private:
  // Skips whatever else it prints up to the line that starts with `mark`.
  bool answer(const std::string& mark, std::string& rest) {
    for (std::string line; p_.read_line(line);)
      if (line.compare(0, mark.size(), mark) == 0) {
        rest = line.substr(mark.size());
        return true;
      }
    ready_ = false;
    return false;
  }
  Coprocess p_;
  bool ready_ = false;
};

Festival& festival_for(const Voice& v) {
  thread_local std::map<std::string, std::unique_ptr<Festival>> running;
  auto& f = running[v.festival + "@" + std::to_string(v.rate)];
  if (!f) f = std::make_unique<Festival>(v);
  return *f;
}

// Each warning once, however many threads and words meet it.
void warn_once(const std::string& text) {
  static std::mutex m;
  static std::set<std::string> said;
  std::lock_guard<std::mutex> lock(m);
  if (said.insert(text).second) std::fprintf(stderr, "packgen: %s\n", text.c_str());
}

// Read back at the pack's rate before it is trimmed and levelled, so both
// are judged on what the pack keeps (the hiss of an "f" lies partly above
// 11 kHz).
bool spoken_wav(const std::string& wav, std::vector<float>& s) {
  s.clear();
  int rate = 0;
  bool ok = read_wav(wav, s, rate);
  std::remove(wav.c_str());
  if (ok) s = resampled(s, rate, kRate);
  return ok && finish_speech(s, kRate);
}

}  // namespace

std::string phones(const std::string& text, const Voice& voice) {
  std::string out;
  if (voice.festival.empty()) return "";
  Festival& f = festival_for(voice);
  std::string read, lost;
  if (!festival_text(respelt(text, voice), voice, read, lost)) return "";
  return f.ready() && f.phones(read, out) ? out : "";
}

bool speak(const std::string& text, const Voice& voice, const std::string& mp3, const std::string& tmp_dir) {
  std::string said = respelt(text, voice), base = mp3.substr(mp3.find_last_of('/') + 1);
  std::string wav = tmp_dir + "/" + base + ".said.wav";
  std::vector<float> s;
  bool ok = false;
  std::string read, lost;
  if (!voice.festival.empty() && !festival_text(said, voice, read, lost)) {
    // Rather than leave letters out, the voice that reads every script speaks.
    warn_once("the " + voice.name + " voice cannot say \"" + lost + "\" in \"" + text + "\" (" + base +
              "); espeak-ng says it");
  } else if (!voice.festival.empty()) {
    Festival& f = festival_for(voice);
    if (!f.ready())
      warn_once("festival cannot speak with the voice " + voice.festival + " (" + f.why() + "); espeak-ng speaks " + voice.name);
    else if (!(ok = f.say(read, wav) && spoken_wav(wav, s)))
      warn_once("festival did not say \"" + text + "\" (" + base + "); espeak-ng says it");
  }
  if (!ok) {
    std::vector<std::string> argv = {"espeak-ng"};
    argv.insert(argv.end(), voice.espeak.begin(), voice.espeak.end());
    argv.insert(argv.end(), {"-w", wav, said});
    ok = run(argv) && spoken_wav(wav, s);
  }
  if (!ok) {
    std::fprintf(stderr, "packgen: nothing could say \"%s\" (%s)\n", text.c_str(), base.c_str());
    return false;
  }
  std::string finished = tmp_dir + "/" + base + ".wav";
  ok = write_wav(finished, s) && encode_mp3(finished, mp3);
  std::remove(finished.c_str());
  return ok;
}

}  // namespace pg
