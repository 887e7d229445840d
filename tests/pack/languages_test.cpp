// Each language's folder of the pack: what the pack lists for it is there,
// its word list has every word of English's, and every spoken file decodes
// to a voice long enough to hear. The languages all speak the same names,
// and a language with an alphabet of its own has a word, a picture and the
// sounds for each of its letters, and a font that draws all of its words.
#include <gtest/gtest.h>
#include <hb.h>
#include <mpg123.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kPack = PLAYDESK_PACK_DIR;
const char* const kLanguages[] = {"fr", "es", "de", "pt", "it", "ar", "hi"};

std::map<std::string, std::string> words(const fs::path& file) {
  pugi::xml_document doc;
  std::map<std::string, std::string> out;
  if (!doc.load_file(file.c_str())) return out;
  for (auto s : doc.child("strings").children("string"))
    if (*s.text().as_string()) out[s.attribute("key").as_string()] = s.text().as_string();
  return out;
}

std::set<std::string> keys(const fs::path& file) {
  std::set<std::string> out;
  for (const auto& [k, w] : words(file)) out.insert(k);
  return out;
}

// The number of letters a word list gives its language: its consecutive
// "letter.K" words, else A to Z.
int letter_count(const std::map<std::string, std::string>& w) {
  int n = 0;
  while (w.count("letter." + std::to_string(n + 1))) ++n;
  return n ? n : 26;
}

// A file numbered for a letter past Z ("Alpha_Main_27.png", "ABC_Sound_46.mp3"),
// which only a language with more letters has.
bool past_z(const std::string& name) {
  static const std::regex letter_file(
      "(Alpha_Object|Alpha_Main|Alpha_Press|Alpha_sound|Alphabet|ABC_Sound|Latter_Sound)_([0-9]+)\\.(png|mp3)");
  std::smatch m;
  return std::regex_match(name, m, letter_file) && std::stoi(m[2]) > 26;
}

// A language's own words that English, with its 26 letters, lacks.
bool own_alphabet_key(const std::string& key) {
  static const std::regex own("digits|letter\\.[0-9]+|lesson\\.abc\\.(2[7-9]|[3-9][0-9])");
  return std::regex_match(key, own);
}

// Seconds of sound in an MP3, 0 when it does not decode to its end.
double seconds(const fs::path& path) {
#if MPG123_API_VERSION < 46
  static const bool initialised = (mpg123_init(), true);
  (void)initialised;
#endif
  mpg123_handle* h = mpg123_new(nullptr, nullptr);
  if (!h) return 0;
  double out = 0;
  long rate = 0;
  int channels = 0, enc = 0;
  if (mpg123_open(h, path.c_str()) == MPG123_OK && mpg123_getformat(h, &rate, &channels, &enc) == MPG123_OK) {
    unsigned char buf[16384];
    size_t done = 0, bytes = 0;
    int r;
    do {
      r = mpg123_read(h, buf, sizeof buf, &done);
      bytes += done;
    } while (r == MPG123_OK || r == MPG123_NEW_FORMAT);
    if (r == MPG123_DONE && rate > 0) out = static_cast<double>(bytes) / 2 / channels / rate;
    mpg123_close(h);
  }
  mpg123_delete(h);
  return out;
}

std::set<std::string> sounds_in(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".mp3") out.insert(e.path().filename().string());
  return out;
}

TEST(PackLanguages, EachFolderHoldsWhatThePackListsAndEveryWord) {
  std::ifstream list(kPack / "languages.txt");
  ASSERT_TRUE(list) << "the pack lists each language's files";
  std::map<std::string, int> listed;
  for (std::string line; std::getline(list, line);) {
    EXPECT_TRUE(fs::is_regular_file(kPack / line)) << line;
    // The same name at the top: a language only replaces, it adds nothing
    // but the letters its alphabet has past Z.
    const std::string name = line.substr(line.find('/') + 1);
    if (!past_z(name)) {
      EXPECT_TRUE(fs::is_regular_file(kPack / name)) << line;
    }
    ++listed[line.substr(0, line.find('/'))];
  }
  const std::set<std::string> english = keys(kPack / "strings.xml");
  ASSERT_GT(english.size(), 100u) << "every lesson name and every box's words";
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    EXPECT_GT(listed[code], 200) << "its sounds and pictures with words";
    std::set<std::string> have = keys(kPack / code / "strings.xml");
    for (const std::string& k : english) EXPECT_TRUE(have.count(k)) << "no word for " << k;
    for (const std::string& k : have)
      EXPECT_TRUE(english.count(k) || own_alphabet_key(k)) << "a word the game never asks for: " << k;
  }
}

// Arabic's 28 letters and Hindi's 13 vowels and 33 consonants: each with its
// word, its picture and key, its name said alone, with its word and as the
// answer in letter pairs; the digits are ten.
TEST(PackLanguages, AnAlphabetOfItsOwnHasEverythingForEachLetter) {
  const struct {
    const char* code;
    int letters;
    const char* digits;
  } cases[] = {{"ar", 28, "٠١٢٣٤٥٦٧٨٩"}, {"hi", 46, "0123456789"}, {"fr", 26, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const fs::path dir = kPack / c.code;
    auto w = words(dir / "strings.xml");
    EXPECT_EQ(letter_count(w), c.letters);
    EXPECT_FALSE(w.count("letter." + std::to_string(c.letters + 1)));
    if (c.digits) {
      EXPECT_EQ(w["digits"], c.digits);
    } else {
      EXPECT_FALSE(w.count("digits"));
    }
    for (int k = 1; k <= c.letters; ++k) {
      const std::string n = std::to_string(k);
      EXPECT_TRUE(w.count("lesson.abc." + n)) << "no word for letter " << k;
      for (const char* f : {"Alpha_sound_", "Alphabet_", "ABC_Sound_", "Latter_Sound_"})
        EXPECT_TRUE(fs::is_regular_file(dir / (f + n + ".mp3"))) << f << n;
      // The key shows the language's letter, so a language of its own
      // letters has every key in its folder; the thing may be English's.
      for (const char* f : {"Alpha_Main_", "Alpha_Press_"}) {
        if (c.letters != 26) {
          EXPECT_TRUE(fs::is_regular_file(dir / (f + n + ".png"))) << f << n;
        }
      }
      EXPECT_TRUE(fs::is_regular_file(dir / ("Alpha_Object_" + n + ".png")) ||
                  (k <= 26 && fs::is_regular_file(kPack / ("Alpha_Object_" + n + ".png"))))
          << "a picture for letter " << k;
    }
    EXPECT_FALSE(fs::exists(dir / ("Alpha_sound_" + std::to_string(c.letters + 1) + ".mp3")));
  }
}

// The words a language's pictures show (the hub's names, the notes, the
// colours ...), as the generator lists them.
std::map<std::string, std::string> drawn_words(const std::string& code) {
  std::map<std::string, std::string> out;
  FILE* p = popen((std::string(PLAYDESK_PACKGEN) + " --words").c_str(), "r");
  if (!p) return out;
  std::string all;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) all.append(buf, n);
  pclose(p);
  std::istringstream lines(all);
  for (std::string line; std::getline(lines, line);) {
    size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (b != std::string::npos && line.substr(0, a) == code) out[line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
  }
  return out;
}

// The font the game shows a language's words in (its own, else the pack's)
// draws every letter, vowel sign and joined form of every word, and so does
// it for the words drawn into its pictures (which the generator draws in
// it): HarfBuzz shapes each word and no glyph comes out as the empty box.
TEST(PackLanguages, EveryWordIsDrawnByTheLanguagesFont) {
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    fs::path font = kPack / code / "ARLRDBD.TTF";
    if (!fs::exists(font)) font = kPack / "ARLRDBD.TTF";
    hb_blob_t* blob = hb_blob_create_from_file(font.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* hb = hb_font_create(face);
    ASSERT_GT(hb_face_get_glyph_count(face), 100u) << font;
    if (std::string(code) == "ar") {
      EXPECT_GT(drawn_words(code).size(), 40u) << "the generator lists its words";
    }
    int boxes = 0;
    std::map<std::string, std::string> shown = words(kPack / code / "strings.xml");
    for (const auto& [key, word] : drawn_words(code)) shown["picture " + key] = word;
    for (const auto& [key, word] : shown) {
      hb_buffer_t* buf = hb_buffer_create();
      hb_buffer_add_utf8(buf, word.data(), static_cast<int>(word.size()), 0, -1);
      hb_buffer_guess_segment_properties(buf);
      hb_shape(hb, buf, nullptr, 0);
      unsigned n = 0;
      const hb_glyph_info_t* g = hb_buffer_get_glyph_infos(buf, &n);
      for (unsigned i = 0; i < n; ++i)
        if (g[i].codepoint == 0 && ++boxes < 20) ADD_FAILURE() << key << " \"" << word << "\" at byte " << g[i].cluster;
      hb_buffer_destroy(buf);
    }
    EXPECT_EQ(boxes, 0);
    hb_font_destroy(hb);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
}

TEST(PackLanguages, EverySpokenFileDecodesAndEachLanguageSaysTheSameNames) {
  std::set<std::string> first;
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    std::set<std::string> names;
    for (const std::string& n : sounds_in(kPack / code))
      if (!past_z(n)) names.insert(n);
    if (first.empty()) first = names;
    EXPECT_EQ(names, first);
    for (const char* must : {"Alpha_sound_1.mp3", "Alphabet_26.mp3", "Number_26.mp3", "Number_103.mp3",
                             "BodyParts_12.mp3", "cheer_star.mp3", "ABC_Sound_1.mp3", "Latter_Sound_26.mp3"})
      EXPECT_TRUE(names.count(must)) << must;
    for (const std::string& n : sounds_in(kPack / code)) {
      double s = seconds(kPack / code / n);
      EXPECT_GT(s, 0.2) << n << " decodes to a voice";
      EXPECT_LT(s, 6.0) << n;
    }
  }
}

}  // namespace
