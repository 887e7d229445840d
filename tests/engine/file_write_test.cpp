// Writing files on folders that cannot do everything (no hard links, no
// unnamed files, no rename flags: a memory stick), onto names that are not
// plain files, and the strays a killed writer leaves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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

// A file that cannot be opened reads as an empty string, so comparing a missing file with
// non-empty contents fails the check and throws nothing.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Directory iteration has no set order, so the names are sorted to be compared with fixed lists.
// Folders and hidden files are listed too, so a stray shows up whatever it is called.
std::vector<std::string> names(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

struct Road {
  const char* what;
  WriteSteps steps;
};
// Sets the three flags and leaves the rest of WriteSteps at its defaults, so no `at` hook is set
// here; tests that need one add it to their own copy.
WriteSteps only(bool unnamedTemporary, bool hardLink, bool renameNoReplace) {
  WriteSteps steps;
  steps.unnamedTemporary = unnamedTemporary;
  steps.hardLink = hardLink;
  steps.renameNoReplace = renameNoReplace;
  return steps;
}
// From the second row on, each row clears one more flag than the one above. The order matters:
// kLastRoad and the random-kill test pick rows by index.
const Road kRoads[] = {
    {"every step", {}},
    {"no unnamed files", only(false, true, true)},
    {"no unnamed files, no hard links", only(false, false, true)},
    {"no unnamed files, no hard links, no rename flags (the last road)", only(false, false, false)},
};
const WriteSteps kLastRoad = kRoads[3].steps;

auto pictureName = [](int n) { return "P-" + std::to_string(n) + ".png"; };
// Looks at both ends of the name: "P-1.png" passes, while "P-1.png.playdesk-tmp-Whole1" does not,
// because of its ending. The sweep hands it the target's name, with the temporary's mark and
// letters cut off.
auto isPicture = [](std::string_view t) { return t.starts_with("P-") && t.ends_with(".png"); };

// A pipe between a test and the writer it forked, one byte a message.
struct Signal {
  int fd[2] = {-1, -1};
  // Must be built before the fork, so that parent and child share the one pipe.
  Signal() { EXPECT_EQ(::pipe(fd), 0); }
  ~Signal() {
    ::close(fd[0]);
    ::close(fd[1]);
  }
  void send() { EXPECT_EQ(::write(fd[1], "!", 1), 1); }
  // A generous bound, so that a writer that never gets there fails the
  // test rather than hanging it.
  void wait() {
    // Each process keeps its own copy of the write end open, so the other's death brings no end of
    // file here. The limit of 60000 ms is what ends such a wait.
    pollfd p{fd[0], POLLIN, 0};
    char c;
    EXPECT_TRUE(::poll(&p, 1, 60000) == 1 && ::read(fd[0], &c, 1) == 1) << "the other writer never came";
  }
};

}  // namespace

TEST(FileWrite, EveryRoadWritesWholeFilesTakesFreeNamesOnlyAndLeavesNothingBeside) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.what);
    // A fresh folder for each road, so numbering starts again at P-1.png.
    harness::PictureFolder folder;
    const std::string big(300000, 'p');
    auto name = [](int n) { return "P-" + std::to_string(n) + ".png"; };
    std::string error;
    EXPECT_EQ(writeNewFile(folder.path(), name, big, &error, road.steps), folder.path() + "/P-1.png") << error;
    // The same namer again: P-1.png is taken by now, so the writer goes on to number 2.
    EXPECT_EQ(writeNewFile(folder.path(), name, "second", &error, road.steps), folder.path() + "/P-2.png") << error;
    EXPECT_EQ(writeIfAbsent(folder.path() + "/P-1.png", "over", &error, road.steps), WriteOutcome::Taken) << "a taken name stays";
    EXPECT_EQ(slurp(folder.path() + "/P-1.png"), big);
    EXPECT_EQ(slurp(folder.path() + "/P-2.png"), "second");

    ASSERT_TRUE(writeFileAtomically(folder.path() + "/store", "first", &error, road.steps)) << error;
    // The first call creates the file, the second replaces it; both must work on each road.
    ASSERT_TRUE(writeFileAtomically(folder.path() + "/store", "again", &error, road.steps)) << error;
    EXPECT_EQ(slurp(folder.path() + "/store"), "again");
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"P-1.png", "P-2.png", "store"}))
        << "no temporary file is left behind";
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() + "/P-1.png").c_str(), &st), 0);
    // mkstemp makes its files 0600, so a temporary that kept that mode under its final name would
    // fail here.
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "readable like any saved picture";

    // A folder that does not exist is Failed, not Taken: a caller trying one name after another
    // can tell a used name from a hopeless place.
    EXPECT_EQ(writeIfAbsent(folder.path() + "/missing/P.png", "x", &error, road.steps), WriteOutcome::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(writeFileAtomically(folder.path() + "/missing/b.txt", "z", &error, road.steps));
  }
}

TEST(FileWrite, OnlyRegularFilesAreReplacedAndALinksTargetIsWrittenThrough) {
  harness::PictureFolder folder;
  const std::string dir = folder.path();
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
  fs::create_directory(dir + "/folder");
  std::ofstream(dir + "/real") << "old";
  fs::create_symlink(dir + "/real", dir + "/link");
  fs::create_symlink("/dev/null", dir + "/to-device");
  // The target does not exist. The write is refused, and neither creates the target nor replaces
  // the link.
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
  EXPECT_TRUE(fs::is_symlink(dir + "/link")) << "the link stays a link";
  // The new contents arrive in the file behind the link. A rename onto the link's own path would
  // leave "old" here and turn the link into a plain file.
  EXPECT_EQ(slurp(dir + "/real"), "new");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(FileWrite, StaleTemporariesOfOurNamesGoAndNothingElse) {
  harness::PictureFolder folder;
  const std::string dir = folder.path();
  // `now` plays the lock's time: a temporary changed after it belongs to a writer still at work,
  // and `old` lies an hour before it.
  std::time_t now = std::time(nullptr), old = now - 3600;
  // AT_SYMLINK_NOFOLLOW dates the link itself; without it the Link row would age the file it
  // points to.
  auto age = [&](const std::string& name, std::time_t mtime) {
    timespec t[2] = {{mtime, 0}, {mtime, 0}};
    ::utimensat(AT_FDCWD, (dir + "/" + name).c_str(), t, AT_SYMLINK_NOFOLLOW);
  };
  enum Kind { File, Folder, Pipe, Link };
  struct Row {
    const char* name;
    bool goes;
    Kind kind = File;
    std::time_t mtime = 0;  // 0: an hour old
  };
  // The first two rows are the ones to go. The others each miss some condition: age, mark, six
  // letters or digits at the very end, a known target, a plain file, or no lock held.
  const Row rows[] = {
      {"playdesk.store.playdesk-tmp-a1B2c3", true},
      {"Image_Save.png.playdesk-tmp-Zz09aa", true},
      {"playdesk.store.playdesk-tmp-a1B2c4", false, File, now + 10},  // newer than the lock: a writer at work
      {"playdesk.store", false},
      {"playdesk.store.bad", false},
      {"playdesk.store.backup", false},  // a user's copy: six letters, but no mark
      {"playdesk.store.a1B2c3", false},
      {"Image_Save.png.Copy01", false},
      {"playdesk.store.playdesk-tmp-a1B2c", false},   // five letters
      {"playdesk.store.playdesk-tmp-a1-2c3", false},  // a character mkstemp never uses
      {"playdesk.store.playdesk-tmp-a1B2c3.txt", false},
      {"notes.txt.playdesk-tmp-a1B2c3", false},  // not a target of ours
      {"Image_Save.png.playdesk-tmp-Qq11qq", false, Folder},
      {"playdesk.store.playdesk-tmp-Pipe01", false, Pipe},
      {"playdesk.store.playdesk-tmp-Link01", false, Link},
      {"playdesk.store.playdesk-tmp-Held01", false},  // a live writer holds it
  };
  std::ofstream(dir + "/elsewhere") << "a file the link points to";
  for (const Row& r : rows) {
    std::string path = dir + "/" + r.name;
    if (r.kind == File) std::ofstream(path) << "x";
    if (r.kind == Folder) fs::create_directory(path);
    if (r.kind == Pipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    if (r.kind == Link) fs::create_symlink(dir + "/elsewhere", path);
    // Dated after creation, since writing the file sets its time to the present.
    age(r.name, r.mtime ? r.mtime : old);
  }
  // flock belongs to the open file description, so this descriptor stands in for another writer
  // even within one process. It has to stay open until the sweep is done.
  int held = ::open((dir + "/playdesk.store.playdesk-tmp-Held01").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  auto ours = [](std::string_view target) { return target == "playdesk.store" || target == "Image_Save.png"; };
  std::vector<std::string> offered;
  // Returning false means the file was not rescued, so the sweep goes on to remove it. The list
  // records which files got that far.
  auto keepNone = [&](const std::string& path, std::string_view target) {
    offered.push_back(fs::path(path).filename().string() + " for " + std::string(target));
    return false;
  };
  EXPECT_EQ(removeStaleTemporaries(dir, ours, now, keepNone), 2);
  for (const Row& r : rows) {
    // symlink_status looks at the entry itself, so a link counts as present whatever it points to.
    EXPECT_EQ(fs::symlink_status(dir + "/" + r.name).type() != fs::file_type::not_found, !r.goes) << r.name;
  }
  EXPECT_EQ(slurp(dir + "/elsewhere"), "a file the link points to");
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"Image_Save.png.playdesk-tmp-Zz09aa for Image_Save.png",
                                               "playdesk.store.playdesk-tmp-a1B2c3 for playdesk.store"}))
      << "only the stale ones are offered for rescue";
  ::close(held);

  // One that its rescue takes away is not removed.
  std::ofstream(dir + "/P-1.png.playdesk-tmp-Whole1") << "whole";
  age("P-1.png.playdesk-tmp-Whole1", old);
  auto rescue = [&](const std::string& path, std::string_view) {
    return moveToNewFile(path, dir, pictureName, nullptr).has_value();
  };
  // The count is of files removed; one that the rescue moved to P-1.png adds nothing to it.
  EXPECT_EQ(removeStaleTemporaries(dir, isPicture, now, rescue), 0);
  EXPECT_EQ(slurp(dir + "/P-1.png"), "whole");
}

TEST(FileWrite, OnTheLastRoadAKillBeforeTheMoveLeavesNoFileUnderARealName) {
  // Stopped for good just before the temporary gets its name.
  harness::PictureFolder folder;
  const std::string whole(200000, 'w');
  pid_t pid = ::fork();
  if (pid == 0) {
    WriteSteps steps = kLastRoad;
    // SIGKILL cannot be caught, so no cleanup runs in the child and the folder stays as it was at
    // that moment.
    steps.at = [](std::string_view moment) {
      if (moment == "move") ::raise(SIGKILL);
    };
    writeNewFile(folder.path(), pictureName, whole, nullptr, steps);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Had the "move" moment not come, the child would have left through _exit and this would fail.
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> left = names(folder.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with("P-1.png.playdesk-tmp-")) << left[0] << ": nothing under a real name";
  EXPECT_EQ(slurp(folder.path() + "/" + left[0]), whole) << "the temporary holds the whole picture";

  // The next start finds it whole and gives it a free name: P-1.png is
  // someone's by now.
  std::ofstream(folder.path() + "/P-1.png") << "another picture";
  auto rescue = [&](const std::string& path, std::string_view) {
    return moveToNewFile(path, folder.path(), pictureName, nullptr, kLastRoad).has_value();
  };
  // One second ahead, so that a temporary written within the current second still counts as older
  // than the limit. The dead child's locks went with it.
  removeStaleTemporaries(folder.path(), isPicture, std::time(nullptr) + 1, rescue);
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"P-1.png", "P-2.png"}));
  EXPECT_EQ(slurp(folder.path() + "/P-1.png"), "another picture");
  EXPECT_EQ(slurp(folder.path() + "/P-2.png"), whole);
}

TEST(FileWrite, OnTheLastRoadANameTakenMeanwhileByAnotherWriterSendsThePictureToTheNext) {
  // The other writer has looked and found P-1.png free, and stops just
  // before moving onto it; this one comes to the same name meanwhile.
  harness::PictureFolder folder;
  // `looked` runs from child to parent, `go` from parent to child.
  Signal looked, go;
  pid_t pid = ::fork();
  if (pid == 0) {
    WriteSteps steps = kLastRoad;
    steps.at = [&](std::string_view moment) {
      if (moment != "move") return;
      looked.send();
      go.wait();
    };
    ::_exit(writeNewFile(folder.path(), pictureName, "theirs", nullptr, steps) ? 0 : 1);
  }
  // Starts this writer only when the other stands at its move, having found P-1.png free.
  looked.wait();
  WriteSteps steps = kLastRoad;
  steps.at = [&](std::string_view moment) {
    // The child now takes P-1.png, so this writer has to notice that after its wait and go on to
    // P-2.png. A further "turn" would just leave an unread byte in the pipe.
    if (moment == "turn") go.send();  // the other one moves while this one waits its turn
  };
  std::string error;
  EXPECT_EQ(writeNewFile(folder.path(), pictureName, "mine", &error, steps), folder.path() + "/P-2.png") << error;
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(slurp(folder.path() + "/P-1.png"), "theirs");
  EXPECT_EQ(slurp(folder.path() + "/P-2.png"), "mine");
}

TEST(FileWrite, AKilledWriterNeverLeavesACutOffFileUnderARealName) {
  // Kills at random moments of a writer that saves picture after picture on
  // a folder without hard links; every name must hold a whole file, on
  // every road.
  const std::string whole(1 << 20, 'w');
  // The two roads without hard links: one still has the rename flag, the other has nothing.
  for (const Road& road : {kRoads[2], kRoads[3]}) {
    SCOPED_TRACE(road.what);
    harness::PictureFolder folder;
    int n = 0;
    // The delay grows by 400 microseconds a round, from 2 ms to 17.6 ms, so the kills land at
    // different points of a write.
    for (int kill = 0; kill < 40; ++kill) {
      pid_t pid = ::fork();
      if (pid == 0) {
        // Ends by the kill alone. Each new child finds the earlier pictures' names taken and goes
        // on after them.
        for (;;) writeNewFile(folder.path(), pictureName, whole, nullptr, road.steps);
      }
      ::usleep(2000 + 400 * kill);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    for (auto& e : fs::directory_iterator(folder.path())) {
      std::string name = e.path().filename().string();
      // Temporaries end in their six letters, so a cut-off one is not measured here.
      if (name.ends_with(".png")) {
        ++n;
        auto size = fs::file_size(e.path());
        EXPECT_EQ(size, whole.size()) << name;
      }
    }
    // Without a single picture the size checks above would pass having checked nothing.
    EXPECT_GT(n, 0) << "the writer got somewhere";
    // No rescue is given, so even a stray that holds a whole picture is removed.
    removeStaleTemporaries(folder.path(), isPicture, std::time(nullptr) + 1);
    for (auto& e : fs::directory_iterator(folder.path()))
      EXPECT_TRUE(e.path().filename().string().ends_with(".png")) << "a stray is swept: " << e.path();
  }
}
