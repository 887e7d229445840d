// Writing files on folders that cannot do everything (no hard links, no
// unnamed files, no rename flags: a memory stick), onto names that are not
// plain files, and the strays a killed writer leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/file_write.h"
#include "picture_folder.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sorted because a directory is listed in no fixed order. Folders are listed too, so anything left
// behind shows up.
std::vector<std::string> names(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

struct Road {
  const char* what;
  // The flags say, in this order, whether unnamed files, hard links and a rename that refuses to
  // replace may be used. Switching them off makes any disk act like a poorer one.
  WriteSteps steps;
};
// Each row takes one more step away, so the writer falls back to the next way. The kill test picks
// its rows by index, so the order matters.
const Road kRoads[] = {
    {"every step", {}},
    {"no unnamed files", {false, true, true}},
    {"no unnamed files, no hard links", {false, false, true}},
    {"no unnamed files, no hard links, no rename flags (the claim)", {false, false, false}},
};

}  // namespace

TEST(FileWrite, EveryRoadWritesWholeFilesTakesFreeNamesOnlyAndLeavesNothingBeside) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.what);
    harness::PictureFolder folder;
    const std::string big(300000, 'p');
    // Called with 1, 2 and so on until a name is free: the first write gets P-1.png and the
    // second, finding it taken, P-2.png.
    auto name = [](int n) { return "P-" + std::to_string(n) + ".png"; };
    std::string error;
    EXPECT_EQ(writeNewFile(folder.path(), name, big, &error, road.steps), folder.path() + "/P-1.png") << error;
    EXPECT_EQ(writeNewFile(folder.path(), name, "second", &error, road.steps), folder.path() + "/P-2.png") << error;
    // 0 means the name was taken and nothing was written; -1, as for the missing folder below,
    // means failure with a reason in error.
    EXPECT_EQ(writeIfAbsent(folder.path() + "/P-1.png", "over", &error, road.steps), 0) << "a taken name stays";
    EXPECT_EQ(slurp(folder.path() + "/P-1.png"), big);
    EXPECT_EQ(slurp(folder.path() + "/P-2.png"), "second");

    ASSERT_TRUE(writeFileAtomically(folder.path() + "/store", "first", &error, road.steps)) << error;
    ASSERT_TRUE(writeFileAtomically(folder.path() + "/store", "again", &error, road.steps)) << error;
    EXPECT_EQ(slurp(folder.path() + "/store"), "again");
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"P-1.png", "P-2.png", "store"}))
        << "no temporary file is left behind";
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() + "/P-1.png").c_str(), &st), 0);
    // mkstemp makes files that only their owner can read, 0600, so a writer that goes through one
    // has to widen the mode before the file gets its real name.
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "readable like any saved picture";

    EXPECT_EQ(writeIfAbsent(folder.path() + "/missing/P.png", "x", &error, road.steps), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(writeFileAtomically(folder.path() + "/missing/b.txt", "z", &error, road.steps));
  }
}

TEST(FileWrite, OnlyRegularFilesAreReplacedAndALinksTargetIsWrittenThrough) {
  harness::PictureFolder folder;
  const std::string dir = folder.path();
  // A plain open for writing would wait here until some reader came, and a rename would put a file
  // in the fifo's place, so the writer has to look at what the name is first.
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
  fs::create_directory(dir + "/folder");
  std::ofstream(dir + "/real") << "old";
  fs::create_symlink(dir + "/real", dir + "/link");
  fs::create_symlink("/dev/null", dir + "/to-device");
  // The link's target does not exist, so there is no regular file to write through to; the write
  // is refused and does not create one.
  fs::create_symlink(dir + "/nowhere", dir + "/dangling");
  struct Row {
    const char* name;
    bool written;
  };
  const Row rows[] = {{"fifo", false}, {"folder", false}, {"to-device", false}, {"dangling", false}, {"link", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_EQ(writeFileAtomically(dir + "/" + row.name, "new", &error), row.written) << error;
    if (!row.written) {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir + "/fifo"));
  EXPECT_TRUE(fs::is_directory(dir + "/folder"));
  // Renaming onto the link's own name would replace the link with a file, so the writer has to
  // follow it and replace the target.
  EXPECT_TRUE(fs::is_symlink(dir + "/link")) << "the link stays a link";
  EXPECT_EQ(slurp(dir + "/real"), "new");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(FileWrite, StaleTemporariesOfOurNamesGoAndNothingElse) {
  harness::PictureFolder folder;
  const std::string dir = folder.path();
  // The stream closes at the end of its statement, before the time is set; a later write would
  // move the time to the present again.
  auto make = [&](const std::string& name, std::time_t mtime) {
    std::ofstream(dir + "/" + name) << "x";
    utimbuf t{mtime, mtime};
    ::utime((dir + "/" + name).c_str(), &t);
  };
  std::time_t now = std::time(nullptr), old = now - 3600;
  struct Row {
    const char* name;
    std::time_t mtime;
    bool goes;
  };
  // A stray is a known name, a dot and six letters or digits, no newer than the time passed in.
  // Each row that stays breaks one of these rules.
  const Row rows[] = {
      {"playdesk.store.a1B2c3", old, true},
      {"Image_Save.png.Zz09aa", old, true},
      {"playdesk.store.a1B2c4", now + 10, false},  // newer than the lock: a writer at work
      {"playdesk.store", old, false},
      {"playdesk.store.bad", old, false},
      {"playdesk.store.a1B2c", old, false},   // five letters: not ours
      {"playdesk.store.a1-2c3", old, false},  // a character mkstemp never uses
      {"notes.txt.a1B2c3", old, false},
  };
  for (auto& r : rows) make(r.name, r.mtime);
  fs::create_directory(dir + "/Image_Save.png.Qq11qq");  // a folder of that name stays
  // Asked about the name with its ending cut off: notes.txt.a1B2c3 has the right form but stays
  // because notes.txt is not on this list.
  auto ours = [](std::string_view target) { return target == "playdesk.store" || target == "Image_Save.png"; };
  EXPECT_EQ(removeStaleTemporaries(dir, ours, now), 2);
  for (auto& r : rows) EXPECT_EQ(fs::exists(dir + "/" + r.name), !r.goes) << r.name;
  EXPECT_TRUE(fs::is_directory(dir + "/Image_Save.png.Qq11qq"));
}

TEST(FileWrite, AKilledWriterNeverLeavesACutOffFileUnderARealName) {
  // Kills at random moments of a writer that saves picture after picture on
  // a folder without hard links; every name must hold a whole file (or, on
  // the last road, the empty claim a kill between claim and rename leaves).
  const std::string whole(1 << 20, 'w');
  for (const Road& road : {kRoads[2], kRoads[3]}) {
    SCOPED_TRACE(road.what);
    harness::PictureFolder folder;
    int n = 0;
    // The twelve kills come from 2 ms to 18.5 ms after the fork. They share one folder, so each
    // writer first has to step past the names earlier ones left, and each is waited for before the
    // next starts.
    for (int kill = 0; kill < 12; ++kill) {
      pid_t pid = ::fork();
      if (pid == 0) {
        auto name = [](int i) { return "P-" + std::to_string(i) + ".png"; };
        // The child never leaves this loop; only the kill ends it. So it cannot return into the
        // test framework or clean up the folder the parent is still using.
        for (;;) writeNewFile(folder.path(), name, whole, nullptr, road.steps);
      }
      ::usleep(2000 + 1500 * kill);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    for (auto& e : fs::directory_iterator(folder.path())) {
      std::string name = e.path().filename().string();
      if (name.ends_with(".png")) {
        ++n;
        auto size = fs::file_size(e.path());
        // An empty file is allowed only without the refusing rename, where the name is claimed
        // first and filled by a rename afterwards. Any size between 0 and the whole is a failure
        // on both roads.
        EXPECT_TRUE(size == whole.size() || (size == 0 && !road.steps.renameNoReplace)) << name << ": " << size;
      }
    }
    // Without this the test would pass even if each child died before saving anything.
    EXPECT_GT(n, 0) << "the writer got somewhere";
    auto isPicture = [](std::string_view t) { return t.starts_with("P-") && t.ends_with(".png"); };
    // The strays are only moments old, so the limit is set a second ahead; otherwise some could
    // count as newer than it, the mark of a writer still at work, and stay.
    removeStaleTemporaries(folder.path(), isPicture, std::time(nullptr) + 1);
    for (auto& e : fs::directory_iterator(folder.path()))
      EXPECT_TRUE(e.path().filename().string().ends_with(".png")) << "a stray is swept: " << e.path();
  }
}
