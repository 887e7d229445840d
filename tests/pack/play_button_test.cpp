// The title's Play button points the way its language reads: the triangle
// at the start of the line, the word after it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;  // RGBA
  bool white(int x, int y) const {
    const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    return p[0] > 240 && p[1] > 240 && p[2] > 240 && p[3] > 240;
  }
  // The longest run of white down column x: the triangle's upright edge is
  // a tall one, no letter of the 50-point word is as tall.
  int whiteRun(int x) const {
    int best = 0, run = 0;
    for (int y = 0; y < h; ++y) best = std::max(best, run = white(x, y) ? run + 1 : 0);
    return best;
  }
};

Picture read(const fs::path& path) {
  Picture out;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
  img.format = PNG_FORMAT_RGBA;
  out.px.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr)) return {};
  out.w = static_cast<int>(img.width);
  out.h = static_cast<int>(img.height);
  return out;
}

TEST(PlayButton, TheTriangleStandsWhereTheLineStarts) {
  struct Row {
    const char* folder;  // the language's pack folder ("" English)
    bool rightToLeft;
  };
  for (const Row& r : {Row{"", false}, Row{"fr", false}, Row{"es", false}, Row{"de", false}, Row{"pt", false},
                       Row{"it", false}, Row{"ar", true}, Row{"hi", false}}) {
    SCOPED_TRACE(std::string("language folder \"") + r.folder + "\"");
    fs::path path = fs::path(PLAYDESK_PACK_DIR) / r.folder / "Button_Play.png";
    if (!fs::exists(path)) path = fs::path(PLAYDESK_PACK_DIR) / "Button_Play.png";  // the same as English's
    const Picture p = read(path);
    ASSERT_EQ(p.w, 240);
    // The triangle's upright edge: 40 in from the line's start edge, the
    // same distance from its end lies the word's margin.
    const int start = r.rightToLeft ? p.w - 1 - 40 : 40, end = r.rightToLeft ? 40 : p.w - 1 - 40;
    EXPECT_GE(p.whiteRun(start), 40) << "end side " << p.whiteRun(end);
    EXPECT_LT(p.whiteRun(end), 40);
  }
}

}  // namespace

// The title's name is the game's mark, drawn in the game's face in every
// language (a language's own face once drew it wider than its panel); only
// the tagline under it changes.
TEST(TitlePicture, TheNameIsTheSameMarkInEveryLanguage) {
  const Picture english = read(fs::path(PLAYDESK_PACK_DIR) / "Learning_Title.png");
  ASSERT_EQ(english.w, 640);
  const int nameRows = 150;  // the name and its panel's top; the tagline stands below
  for (const char* folder : {"fr", "es", "de", "pt", "it", "ar", "hi"}) {
    SCOPED_TRACE(folder);
    fs::path path = fs::path(PLAYDESK_PACK_DIR) / folder / "Learning_Title.png";
    if (!fs::exists(path)) continue;  // the same as English's
    const Picture p = read(path);
    ASSERT_EQ(p.w, english.w);
    const size_t bytes = static_cast<size_t>(nameRows) * p.w * 4;
    EXPECT_TRUE(std::equal(p.px.begin(), p.px.begin() + bytes, english.px.begin()));
  }
}
