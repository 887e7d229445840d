// Absurd input reaching the engine: transforms far away or not numbers at
// all, particle descriptions with huge numbers, picture headers that claim
// billions of pixels. Each is harmless: nothing drawn, clamped or refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <functional>
#include <limits>
#include <sstream>

#include <sys/stat.h>

#include "engine/audio/audio.h"
#include "engine/base/events.h"
#include "engine/base/log.h"
#include "engine/platform/file_write.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/render/font.h"
#include <SDL_ttf.h>
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;

// Seven sprites with broken transforms share a layer with one good sprite. They are added first,
// so the good one has to come through whatever the renderer makes of them.
TEST(HostileInput, AbsurdTransformsDrawNothingAndDoNotDisturbTheRest) {
  harness::PictureFolder pictures;
  pictures.solid("dot.png", 10, 10, 0xffff0000u);
  harness::Options o;
  o.draw = true;
  o.resourceDirs = {pictures.path()};
  harness::Harness h(o);
  auto scene = Scene::create("Test");
  Layer* layer = scene->addChild(Layer::create());
  h.engine().runScene(scene);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Row { const char* what; Vec2 at; float scale, rotation; };
  const Row rows[] = {
      {"2^31 away", {2147483648.0f, 300}, 1, 0},
      {"3e9 away, turned", {-3e9f, 300}, 1, 30},
      {"at NaN", {nan, nan}, 1, 0},
      {"at infinity", {inf, 0}, 1, 0},
      {"scaled 1e30", {500, 300}, 1e30f, 0},
      {"scaled NaN", {500, 300}, nan, 0},
      {"turned NaN degrees", {500, 300}, 1, nan},
  };
  // Four rows stand at (500, 300), inside the frame, so it is their scale or angle that must stop
  // them; the other three are far off or have no usable position.
  for (const Row& row : rows) {
    auto s = Sprite::create("dot.png");
    s->setPosition(row.at);
    s->setScale(row.scale);
    s->setRotation(row.rotation);
    layer->addChild(s);
  }
  auto good = Sprite::create("dot.png");
  good->setPosition(100, 100);
  layer->addChild(good);
  // Two frames, because the first one resamples a picture directly and later ones place a kept
  // copy; a bad transform has to be turned away on both paths.
  h.frame();
  h.frame();
  // The 10 x 10 dot is centred on (100, 100), so this pixel lies well inside it.
  Color4 c = h.engine().renderer().readPixel(100, 100);
  EXPECT_EQ(c.r, 255);
  // A sprite scaled by 1e30 about this point would cover the whole frame in red, including the
  // pixel read above, so only this second probe can tell that it was left out.
  c = h.engine().renderer().readPixel(500, 300);
  EXPECT_EQ(c.r, 0) << "the absurd ones drew nothing";
}

// The numbers are reals even where the field is a whole number. Converting 1e30 or 7e9 to int is
// undefined in C++, so the range has to be applied before any such conversion.
TEST(HostileInput, ParticleDescriptionsAreClampedToSaneRanges) {
  const char* xml = R"(<plist><dict>
<key>maxParticles</key><real>1e30</real><key>emitterType</key><real>7e9</real>
<key>gravityx</key><real>3.4e38</real><key>gravityy</key><real>-3.4e38</real>
<key>particleLifespan</key><real>1e20</real><key>startParticleSize</key><real>1e25</real>
<key>finishParticleSize</key><real>-50</real><key>duration</key><real>-7</real>
<key>speed</key><real>1e38</real><key>startColorRed</key><real>40</real>
<key>blendFuncSource</key><real>1e20</real><key>blendFuncDestination</key><real>-3e9</real>
<key>rotatePerSecond</key><real>nan</real>
</dict></plist>)";
  ParticleDescription d;
  std::string error;
  ASSERT_TRUE(d.parse(xml, &error)) << error;
  EXPECT_EQ(d.maxParticles, 10000);
  EXPECT_EQ(d.emitterType, 1);
  // The two gravities have opposite signs in the text, so the magnitude is compared and both ends
  // of the range are covered.
  EXPECT_LE(std::fabs(d.gravity.x), 1e5f);
  EXPECT_LE(std::fabs(d.gravity.y), 1e5f);
  EXPECT_LE(d.lifespan, 1000);
  EXPECT_LE(d.startSize, 4096);
  EXPECT_EQ(d.finishSize, -1) << "below -1 is the 'keep the start size' mark";
  EXPECT_EQ(d.duration, -1);
  EXPECT_LE(d.speed, 1e4f);
  EXPECT_EQ(d.startColor[0], 1);
  // The two blend values leave the range at opposite ends: 1e20 comes down to the highest accepted
  // value and -3e9 comes up to 0.
  EXPECT_EQ(d.blendSource, 0x308);
  EXPECT_EQ(d.blendDestination, 0);
  // NaN compares false with both bounds, so a plain clamp would let it through; it has to become 0
  // explicitly.
  EXPECT_EQ(d.rotatePerSecond, 0);
  // And the system made from it runs and draws without complaint.
  harness::Options o;
  o.draw = true;
  harness::Harness h(o);
  auto scene = Scene::create("Test");
  auto* sys = scene->addChild(ParticleSystem::createWithDescription(d));
  sys->setPosition(500, 300);
  h.engine().runScene(scene);
  h.advance(0.5);
}

namespace {
// A small PNG whose header claims w x h: its image data is one empty chunk.
void writeHeaderOnly(const std::string& path, uint32_t w, uint32_t h) {
  // PNG stores its integers with the high byte first: 6000 is 0x1770 and becomes the bytes 00 00
  // 17 70.
  auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  // The body must start with the four-letter chunk type. The length field counts only the data
  // after it, hence the minus 4, while the checksum covers type and data. For IHDR the body is 17
  // bytes and the length 13; for IDAT and IEND it is 0.
  auto chunk = [&](const std::string& body) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char ch : body) {
      crc ^= ch;
      // CRC-32 one bit at a time. 0u - (crc & 1u) is all ones when the low bit is set and zero
      // otherwise, so the polynomial is mixed in only for a set bit, without a branch.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return be(uint32_t(body.size() - 4)) + body + be(~crc);
  };
  // The stream is a temporary, so the file is flushed and closed at the end of this statement and
  // can be decoded as soon as the function returns. The five bytes after the size say 8 bits a
  // channel, RGBA, and no interlacing.
  std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\n"
                                        << chunk("IHDR" + be(w) + be(h) + std::string{8, 6, 0, 0, 0})
                                        << chunk("IDAT") << chunk("IEND");
}
}  // namespace

TEST(HostileInput, PicturesClaimingTooManyPixelsAreRefusedFromTheirHeader) {
  harness::PictureFolder folder;
  struct Row { const char* name; uint32_t w, h; };
  // The sizes are excessive in different ways: 16 x 9000 is only 144,000 pixels but very tall,
  // while 6000 x 6000 has shorter sides and 36 million pixels. The first, at four bytes a pixel,
  // would need 4,292,000,000 bytes, more than a signed 32-bit count holds.
  for (const Row& row : {Row{"wide.png", 1000000, 1073}, Row{"tall.png", 16, 9000}, Row{"many.png", 6000, 6000}}) {
    SCOPED_TRACE(row.name);
    std::string path = folder.path() + "/" + row.name;
    writeHeaderOnly(path, row.w, row.h);
    std::string error;
    EXPECT_EQ(decodePngFile(path, &error), nullptr);
    // The image data is empty, so decoding would fail in any case; the wording of the error is
    // what shows that the size was the reason.
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
  }
}

TEST(HostileInput, ASettingsFileWithBadLinesKeepsTheGoodOnesAndIsSetAside) {
  harness::PictureFolder folder;
  std::string path = folder.path() + "/playdesk.store";
  // keepsGood says whether AdScale and AdScaleRatio survive the load. The last row pads a value
  // with kMaxFileBytes characters, so the file is over the limit whatever that limit is, and its
  // good lines are given up with the rest.
  struct Row { const char* what; std::string text; bool keepsGood; };
  const Row rows[] = {
      {"one bad line", "playdesk-store 1\nb\tAdScale\t1\nx\tbroken\nd\tAdScaleRatio\t0.75\ni\tn\t12z\n", true},
      {"a bad first line", "garbage\nb\tAdScale\t1\nd\tAdScaleRatio\t0.75\n", true},
      {"too large to be settings",
       "playdesk-store 1\nb\tAdScale\t1\nd\tAdScaleRatio\t0.75\ns\tpad\t" + std::string(Store::kMaxFileBytes, 'x') + "\n",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The copy set aside for the previous row must go first, or the size check below could be met
    // by an old file.
    std::filesystem::remove(path + ".bad");
    std::ofstream(path, std::ios::trunc | std::ios::binary) << row.text;
    EventLog log;
    int before = warningCount();
    Store st(path, log);
    // One warning for the file, not one for each line: the first row has two unreadable lines, the
    // unknown type x and the number 12z, and still adds just one. The counter runs on across rows,
    // so only the difference counts.
    EXPECT_EQ(warningCount(), before + 1);
    EXPECT_EQ(st.getBool("AdScale"), row.keepsGood);
    // Where nothing was kept the getters fall back to false and 0.0, so the same two checks serve
    // both outcomes.
    EXPECT_EQ(st.getDouble("AdScaleRatio"), row.keepsGood ? 0.75 : 0.0);
    EXPECT_EQ(std::filesystem::file_size(path + ".bad"), row.text.size()) << "the file as it was, beside";
    ASSERT_TRUE(st.flush());
    Store again(path, log);
    EXPECT_EQ(warningCount(), before + 1) << "the flushed file reads cleanly";
    EXPECT_EQ(again.getBool("AdScale"), row.keepsGood);
  }
}

// A pipe or a folder where the settings file should be is not ours: it is
// neither read (a pipe would block) nor moved aside, nor written over.
TEST(HostileInput, ASettingsPathThatIsNoFileIsLeftAlone) {
  harness::PictureFolder folder;
  for (const char* kind : {"pipe", "folder"}) {
    SCOPED_TRACE(kind);
    std::string path = folder.path() + "/" + kind + "/playdesk.store";
    std::filesystem::create_directories(folder.path() + "/" + kind);
    // The unbraced if and else around ASSERT_EQ pair up as written, because GoogleTest's macros
    // are built to be used that way.
    if (std::string(kind) == "pipe") ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    else std::filesystem::create_directory(path);
    EventLog log;
    testing::internal::CaptureStderr();
    {
      // The store lives in its own scope so that its destructor has run, and anything it prints is
      // captured, before the path is examined.
      Store st(path, log);
      st.setBool("AdScale", true);
      st.flush();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    // symlink_status looks at the path itself without opening it, so the check does not block on
    // the pipe.
    auto type = std::filesystem::symlink_status(path).type();
    EXPECT_EQ(type, std::string(kind) == "pipe" ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
  }
}

// Numbers in the settings are read as the command line reads them: a
// hand-edited "0x10" or " 5" is an unreadable line, not a value.
TEST(HostileInput, SettingsNumbersAreReadInTheCommandLinesFormsOnly) {
  harness::PictureFolder folder;
  std::string path = folder.path() + "/playdesk.store";
  // kept says whether the line is accepted, and value is what it must then read as. Size matters
  // as well as form: 99999999999 does not fit an int, 1e400 does not fit a double, and 1e39 fits a
  // double but not the float that its f asks for.
  struct Row { const char* line; bool kept; double value; };
  const Row rows[] = {
      {"i\tk\t-7", true, -7},           {"i\tk\t0x10", false, 0},     {"i\tk\t 5", false, 0},
      {"i\tk\t+5", false, 0},           {"i\tk\t99999999999", false, 0},
      {"d\tk\t0.25", true, 0.25},       {"d\tk\t1e-5", true, 1e-5},   {"d\tk\t5.", true, 5},
      {"d\tk\t0x10", false, 0},         {"d\tk\t0x1p4", false, 0},    {"d\tk\tinf", false, 0},
      {"d\tk\tnan", false, 0},          {"d\tk\t+2", false, 0},       {"d\tk\t2 ", false, 0},
      {"d\tk\t1e400", false, 0},        {"f\tk\t0.5", true, 0.5},     {"f\tk\t1e39", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // The first line is a valid one, so a complaint about an unreadable line can only be about the
    // row's own.
    std::ofstream(path, std::ios::trunc | std::ios::binary) << "playdesk-store 1\n" << row.line << "\n";
    EventLog log;
    // The file is read in the constructor, so the capture has to start before the store is made.
    testing::internal::CaptureStderr();
    Store st(path, log);
    std::string err = testing::internal::GetCapturedStderr();
    // The type letter picks the getter. The default of 1234 appears in no row, so a dropped line
    // cannot be mistaken for a value that was read.
    double got = row.line[0] == 'i' ? st.getInt("k", 1234) : row.line[0] == 'f' ? st.getFloat("k", 1234)
                                                                                : st.getDouble("k", 1234);
    EXPECT_EQ(got, row.kept ? row.value : 1234);
    EXPECT_EQ(err.find("unreadable line") == std::string::npos, row.kept) << err;
  }
}

// What a warning shows of outside input: control characters escaped, bytes
// that are no UTF-8 escaped, letters kept, and at most 80 characters of it,
// its start and its end.
TEST(HostileInput, WarningsShowOutsideTextEscapedAndShort) {
  // The second string is 100 two-byte letters, 200 bytes in all, so a cut that counted bytes would
  // give a different result from one that counts characters.
  const std::string eighty(80, 'x'), accents = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "\xc3\xa9";
    return s;
  }();
  // A shortened text keeps 50 characters, three dots and the last 27, which makes 80: for 900 KB
  // the tail is 24 L and "end", and the length shown is 921600 + 3. For the accents the same cut
  // is 100 bytes and 54 bytes. The row with a NUL passes its length, 8, since the text would
  // otherwise end at the NUL. The CSI literal is split so that the 2 is not read as part of the
  // hex escape.
  struct Row { const char* what; std::string text; std::string shows; };
  const Row rows[] = {
      {"plain letters", "caf\xc3\xa9 \xe6\x97\xa5", "\"caf\xc3\xa9 \xe6\x97\xa5\""},
      {"an escape sequence", "f\033[2Jr", "\"f\\x1b[2Jr\""},
      {"a NUL, a tab, a newline, DEL", std::string("a\0b\tc\nd\x7f", 8), "\"a\\x00b\\x09c\\x0ad\\x7f\""},
      {"a C1 control (CSI)", "a\xc2\x9b" "2J", "\"a\\xc2\\x9b2J\""},
      {"bytes that are no UTF-8", "a\xff\xc3(", "\"a\\xff\\xc3(\""},
      {"80 characters: whole", eighty, "\"" + eighty + "\""},
      {"900 KB", std::string(900 << 10, 'L') + "end", "\"" + std::string(50, 'L') + "..." + std::string(24, 'L') +
                                                         "end\" (921603 characters)"},
      {"cut between letters", accents,
       "\"" + accents.substr(0, 100) + "..." + accents.substr(accents.size() - 54) + "\" (100 characters)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(quote(row.text), row.shows);
  }
}

TEST(HostileInput, FilesAreWrittenWholeUnderTheirNameAndNewNamesAreNeverShared) {
  harness::PictureFolder folder;
  std::string path = folder.path() + "/a.txt";
  ASSERT_TRUE(writeFileAtomically(path, "first", nullptr));
  ASSERT_TRUE(writeFileAtomically(path, "second", nullptr));
  std::ifstream in(path);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, "second");
  // The caller supplies the naming scheme and writeNewFile the number: it starts at 1 and goes on
  // to 2 once P-1.png exists.
  auto name = [](int n) { return "P-" + std::to_string(n) + ".png"; };
  EXPECT_EQ(writeNewFile(folder.path(), name, "x", nullptr), folder.path() + "/P-1.png");
  EXPECT_EQ(writeNewFile(folder.path(), name, "y", nullptr), folder.path() + "/P-2.png");
  size_t files = 0;
  for (auto& e : std::filesystem::directory_iterator(folder.path())) files += e.is_regular_file();
  // The three are a.txt, P-1.png and P-2.png; a leftover from either way of writing would raise
  // the count.
  EXPECT_EQ(files, 3u) << "no temporary file is left behind";
  std::string error;
  // Missing folders are not created: the write fails and says why in error.
  EXPECT_FALSE(writeFileAtomically(folder.path() + "/missing/dir/b.txt", "z", &error));
  EXPECT_FALSE(error.empty());
}

namespace {
// A file that cannot be opened gives an empty string rather than an error, so callers that depend
// on the contents have to check the size.
std::string packBytes(const std::string& name) {
  std::ifstream in(std::string(PLAYDESK_PACK_DIR) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(HostileInput, AnOverrideFileThatFailsInAnyWayGivesWayToThePacksWithOneWarning) {
  // Each kind of resource the game loads by name, broken in the override
  // folder in each way it can be: the pack's file of the same name is used.
  struct Kind {
    // loaded asks the engine for the resource by name and tells whether something usable came
    // back. For the font it checks the family name, since a system font standing in would also be
    // non-null.
    const char* name;
    size_t limit;
    std::function<bool(Engine&)> loaded;
  };
  const Kind kinds[] = {
      {"Main_Bg.png", kMaxPictureFileBytes,
       [](Engine& e) { auto t = e.textures().get("Main_Bg.png"); return t && t->ready() && t->width > 100; }},
      {"ARLRDBD.TTF", kMaxFontFileBytes,
       [](Engine& e) {
         TTF_Font* f = e.fonts().get("ARLRDBD.TTF", 30, 0);
         const char* family = f ? TTF_FontFaceFamilyName(f) : nullptr;
         return family && std::string(family) == "Comfortaa";
       }},
      {"Tap_particle.plist", kMaxParticleFileBytes,
       [](Engine&) { return ParticleSystem::create("Tap_particle.plist")->description().maxParticles > 0; }},
      {"btn_tap.mp3", kMaxSoundFileBytes,
       [](Engine& e) {
         unsigned id = e.audio().playEffect("btn_tap.mp3");
         e.audio().update(0.01);
         return e.audio().effectPlaying(id);
       }},
  };
  // Header leaves nothing recognisable, Data leaves a believable start, and TooLarge leaves a
  // valid start in a file of excessive size. An MP3 is a run of frames and its first half would
  // still play, so for Data it keeps four bytes followed by zeros instead.
  enum class Way { Header, Data, TooLarge };
  for (Way way : {Way::Header, Way::Data, Way::TooLarge}) {
    forgetWarnedKeys();  // the same names warn again
    harness::PictureFolder broken;
    for (const Kind& k : kinds) {
      std::string path = broken.path() + "/" + k.name, good = packBytes(k.name);
      ASSERT_GT(good.size(), 200u) << k.name;
      if (way == Way::Header) std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
      // The real file cut off: the start reads, the rest is missing.
      if (way == Way::Data)
        std::ofstream(path, std::ios::binary)
            << (std::string(k.name).ends_with(".mp3") ? good.substr(0, 4) + std::string(3000, '\0')
                                                      : good.substr(0, good.size() / 2));
      // A sparse file past the limit: refused before a byte is read.
      if (way == Way::TooLarge) {
        // The real contents come first, so the start of the file is valid and its size alone is
        // the reason to refuse it. Growing it to one byte past the limit takes hardly any disk
        // space.
        std::ofstream(path, std::ios::binary) << good;
        std::filesystem::resize_file(path, k.limit + 1);
      }
    }
    harness::Options o;
    o.resourceDirs = {broken.path()};
    // A new harness for each way of breaking, so that nothing loaded in the previous round is
    // still cached.
    harness::Harness h(o);
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(k.name) +
                   (way == Way::Header ? ", a broken header" : way == Way::Data ? ", cut off" : ", too large"));
      int before = warningCount();
      testing::internal::CaptureStderr();
      bool loaded = k.loaded(h.engine());
      // Picture data is decoded on another thread; collecting it here makes any warning about it
      // appear before the capture ends.
      h.engine().textures().collect(true);
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_TRUE(loaded);
      EXPECT_EQ(warningCount() - before, 1);
      // Counting line ends as well as warnings catches output that a decoding library prints by
      // itself, which warningCount() would miss.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_NE(err.find(broken.path()), std::string::npos) << "the warning names the broken file: " << err;
      if (way == Way::TooLarge) {
        EXPECT_NE(err.find("larger than"), std::string::npos) << err;
      }
      EXPECT_TRUE(h.engine().files().damaged().empty()) << "the pack stood in: nothing is damaged";
    }
  }
}

TEST(HostileInput, WithoutAnyUsableFontTheSystemsStandsInAndThePackCountsAsDamaged) {
  harness::PictureFolder folder;
  std::ofstream(folder.path() + "/ARLRDBD.TTF", std::ios::binary) << packBytes("ARLRDBD.TTF").substr(0, 3000);
  EventLog log;
  // Only this folder is searched, with no pack behind it, so the cut-off font has no second copy
  // to give way to.
  Files files({folder.path()}, folder.path(), log);
  FontCache fonts(files);
  if (FontCache::systemFontPath().empty()) GTEST_SKIP() << "no system font on this machine";
  // A warning already given for this name by an earlier test would otherwise keep this one silent.
  forgetWarnedKeys();
  testing::internal::CaptureStderr();
  TTF_Font* f = fonts.get("ARLRDBD.TTF", 30);
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(f, nullptr);
  // One side is a std::string, so the names are compared as text and not as pointers.
  EXPECT_NE(TTF_FontFaceFamilyName(f), std::string("Comfortaa"));
  EXPECT_NE(err.find("using the system font"), std::string::npos) << err;
  EXPECT_EQ(files.damaged(), std::vector<std::string>{"ARLRDBD.TTF"});
}

TEST(HostileInput, ABrokenSoundIsOneWarningLineWithoutTheDecodersChatter) {
  harness::PictureFolder folder;
  std::ifstream good(std::string(PLAYDESK_PACK_DIR) + "/btn_tap.mp3", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
  // The rows take up to 500 bytes, so the sound must be longer than that for the first one to be
  // really cut.
  ASSERT_GT(bytes.size(), 600u);
  struct Row { const char* what; std::string bytes; };
  const Row rows[] = {
      {"cut after its first frames", bytes.substr(0, 500)},
      {"a header and then zeros", bytes.substr(0, 4) + std::string(3000, '\0')},
      {"zeros and then frames", std::string(700, '\0') + bytes.substr(0, 300)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string path = folder.path() + "/broken.mp3";
    std::ofstream(path, std::ios::trunc | std::ios::binary) << row.bytes;
    EventLog log;
    // Files and Audio are made anew for each row, as the rows share one path and a remembered
    // result would hide the later ones.
    Files files({folder.path()}, folder.path(), log);
    Audio audio(nullptr, files, log);
    // The capture redirects the process's stderr itself, so lines written by a C library are
    // caught too.
    testing::internal::CaptureStderr();
    double seconds = audio.duration(path);
    std::string err = testing::internal::GetCapturedStderr();
    // A damaged sound may still have a partial length or none; what must not come out is a
    // negative, infinite or NaN time.
    EXPECT_TRUE(std::isfinite(seconds) && seconds >= 0);
    // Whatever the decoder makes of it, stderr holds only the game's own lines.
    std::istringstream lines(err);
    // rfind with position 0 can match only at the start of the line, so this is a test for the
    // prefix.
    for (std::string line; std::getline(lines, line);)
      EXPECT_EQ(line.rfind("playdesk: warning: ", 0), 0u) << line;
    std::filesystem::remove(path);
  }
}

TEST(HostileInput, APictureWhoseDataFailsOnTheDecodingThreadKeepsItsSizeAndCountsAsDamage) {
  harness::PictureFolder folder;
  // Half the file keeps the header, which holds the size, and loses the end of the pixel data. The
  // failure therefore shows only once decoding is under way.
  std::string good = packBytes("Main_Bg.png");
  std::ofstream(folder.path() + "/Main_Bg.png", std::ios::binary) << good.substr(0, good.size() / 2);
  EventLog log;
  Files files({folder.path()}, folder.path(), log);
  TextureCache cache(files);
  forgetWarnedKeys();
  testing::internal::CaptureStderr();
  TexturePtr t = cache.get("Main_Bg.png");
  ASSERT_TRUE(t);
  EXPECT_GT(t->width, 100) << "its size from the header, at once";
  EXPECT_TRUE(files.damaged().empty()) << "not known before the pixels arrive";
  // This takes in the decoding thread's result. Before it the picture counts as merely pending;
  // after it the name is listed as damaged, and the texture stays valid for its holder but never
  // becomes ready.
  cache.collect(true);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(t->ready());
  EXPECT_EQ(files.damaged(), std::vector<std::string>{"Main_Bg.png"});
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
