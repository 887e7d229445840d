// Each language's folder of the pack: what the pack lists for it is there,
// its word list has every word of English's, and every spoken file decodes
// to a voice long enough to hear. The languages all speak the same names.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kPack = PLAYDESK_PACK_DIR;
const char* const kLanguages[] = {"fr", "es", "de", "pt", "it"};

std::set<std::string> keys(const fs::path& file) {
  pugi::xml_document doc;
  std::set<std::string> out;
  if (!doc.load_file(file.c_str())) return out;
  for (auto s : doc.child("strings").children("string"))
    if (*s.text().as_string()) out.insert(s.attribute("key").as_string());
  return out;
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
    // The same name at the top: a language only replaces, it adds nothing.
    EXPECT_TRUE(fs::is_regular_file(kPack / line.substr(line.find('/') + 1))) << line;
    ++listed[line.substr(0, line.find('/'))];
  }
  const std::set<std::string> english = keys(kPack / "strings.xml");
  ASSERT_GT(english.size(), 100u) << "every lesson name and every box's words";
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    EXPECT_GT(listed[code], 200) << "its sounds and pictures with words";
    std::set<std::string> have = keys(kPack / code / "strings.xml");
    for (const std::string& k : english) EXPECT_TRUE(have.count(k)) << "no word for " << k;
    for (const std::string& k : have) EXPECT_TRUE(english.count(k)) << "a word the game never asks for: " << k;
  }
}

TEST(PackLanguages, EverySpokenFileDecodesAndEachLanguageSaysTheSameNames) {
  std::set<std::string> first;
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    std::set<std::string> names = sounds_in(kPack / code);
    if (first.empty()) first = names;
    EXPECT_EQ(names, first);
    for (const char* must : {"Alpha_sound_1.mp3", "Alphabet_26.mp3", "Number_26.mp3", "Number_103.mp3",
                             "BodyParts_12.mp3", "cheer_star.mp3", "ABC_Sound_1.mp3", "Latter_Sound_26.mp3"})
      EXPECT_TRUE(names.count(must)) << must;
    for (const std::string& n : names) {
      double s = seconds(kPack / code / n);
      EXPECT_GT(s, 0.2) << n << " decodes to a voice";
      EXPECT_LT(s, 6.0) << n;
    }
  }
}

}  // namespace
