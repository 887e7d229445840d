// Which file a picture comes from: each folder's copy for the screen's
// density, the language's folder first, an override folder before the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/events.h"
#include "engine/platform/files.h"
#include "harness.h"
#include "picture_folder.h"

using namespace eng;

namespace {

struct Folders {
  harness::PictureFolder over, pack;
  void put(const harness::PictureFolder& f, const std::string& name) const {
    std::filesystem::create_directories(std::filesystem::path(f.path() + "/" + name).parent_path());
    std::ofstream(f.path() + "/" + name) << "x";
  }
  // "over:@2x/a.png" style names, relative to the folders.
  std::vector<std::string> found(const std::string& name, int density, const std::string& language = "") const {
    EventLog log;
    Files files({over.path(), pack.path()}, "", log);
    files.setLanguage(language);
    std::vector<std::string> out;
    for (const Files::Found& f : files.picturePaths(name, density)) {
      bool inOver = f.path.rfind(over.path(), 0) == 0;
      std::string rel = f.path.substr((inOver ? over.path() : pack.path()).size() + 1);
      out.push_back((inOver ? "over:" : "pack:") + rel + "@" + std::to_string(f.density));
    }
    return out;
  }
};

using List = std::vector<std::string>;

}  // namespace

TEST(PictureLookup, EachFolderGivesItsCopyForTheDensity) {
  Folders f;
  f.put(f.pack, "a.png");
  f.put(f.pack, "@2x/a.png");
  f.put(f.pack, "@2x/only2x.png");  // a pack of 2x pictures alone, as the browser's dense one
  f.put(f.pack, "only1x.png");
  f.put(f.over, "a.png");           // a replaced picture without a 2x copy
  f.put(f.pack, "fr/@2x/word.png");
  f.put(f.pack, "word.png");
  f.put(f.pack, "@2x/word.png");
  struct Row {
    const char* name;
    int density;
    const char* language;
    List expected;
  };
  const Row rows[] = {
      {"a.png", 1, "", {"over:a.png@1", "pack:a.png@1"}},
      {"a.png", 2, "", {"over:a.png@1", "pack:@2x/a.png@2", "pack:a.png@1"}},
      {"only2x.png", 1, "", {"pack:@2x/only2x.png@2"}},
      {"only2x.png", 2, "", {"pack:@2x/only2x.png@2"}},
      {"only1x.png", 2, "", {"pack:only1x.png@1"}},
      {"word.png", 1, "fr", {"pack:fr/@2x/word.png@2", "pack:word.png@1"}},
      {"word.png", 2, "fr", {"pack:fr/@2x/word.png@2", "pack:@2x/word.png@2", "pack:word.png@1"}},
      {"none.png", 2, "", {}},
      {"../a.png", 2, "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.density) + " " + row.language);
    EXPECT_EQ(f.found(row.name, row.density, row.language), row.expected);
  }
}

// A 2x copy with no 1x beside it is shown at its design size on a 1x frame.
TEST(PictureLookup, APictureFoundOnlyAt2xKeepsItsDesignSize) {
  harness::PictureFolder folder;
  std::filesystem::create_directories(folder.path() + "/@2x");
  folder.solid("@2x/lone.png", 40, 20, 0xff0000ffu);
  harness::Options o;
  o.draw = true;
  o.resourceDirs = {folder.path()};
  harness::Harness h(o);
  auto s = Scene::create("Test");
  auto sprite = Sprite::create("lone.png");
  sprite->setPosition({100, 100});
  s->addChild(sprite);
  h.engine().runScene(s);
  h.frame();
  EXPECT_EQ(sprite->contentSize(), Size(20, 10));
  Color4 in = h.engine().renderer().readPixel(105, 100), out = h.engine().renderer().readPixel(112, 100);
  EXPECT_EQ(Color3(in.r, in.g, in.b), Color3(0, 0, 255));
  EXPECT_EQ(out.b, 0);
}
