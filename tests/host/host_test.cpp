// The desktop host: the window, the tour, the host services, the sound
// device and the command line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/all.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/base/log.h"
#include "engine/platform/folder_lock.h"
#include "engine/render/texture.h"
#include "host/app_instance.h"
#include "host/options.h"
#include "kit/instructions.h"
#include "host/services.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/temp_folder.h"
#include "host_support.h"

using namespace hosttest;
namespace fs = std::filesystem;

namespace {
// Restores an environment variable when the test ends.
struct EnvVar {
  // The old value is copied before setenv, because the text getenv points to may change with the
  // variable.
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // An empty old_ means the variable was not set at all, which differs from being set to "".
  // Objects on the same name in one scope are destroyed in reverse order, so the value from before
  // the first comes back.
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  // Just the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

// On a 16:9 frame: each picture is the frame as its window shows it, and every
// screen's art reaches both edges (no black bars).
TEST(Tour, WritesOnePictureForEveryScreenAndAnIndex) {
  TempDir tmp;
  Outcome r = runInProcess({"--headless", "--frame", "1920x1080", "--data", tmp / "data", "--tour", tmp / "tour"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find((tmp.path / "tour").string()), std::string::npos) << "prints the folder: " << r.out;

  std::vector<std::string> pngs;
  for (auto& e : fs::directory_iterator(tmp.path / "tour"))
    if (e.path().extension() == ".png") pngs.push_back(e.path().filename().string());
  // A directory is listed in no particular order. The two-digit number in front makes the order of
  // names the order of the tour.
  std::sort(pngs.begin(), pngs.end());
  ASSERT_GE(pngs.size(), 3u) << "title and both hub pages at least";
  EXPECT_EQ(pngs[0], "01-Main_Screen.png");
  EXPECT_EQ(pngs[1], "02-Main_Level.png");
  EXPECT_EQ(pngs[2], "03-Main_Level.png");

  std::string index = readFile(tmp / "tour/index.html");
  std::set<std::string> classes;
  const std::regex name(R"((\d\d)-([A-Za-z_]+)\.png)");
  for (size_t i = 0; i < pngs.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(pngs[i], m, name)) << pngs[i];
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i + 1)) << "numbered without gaps";
    // The hub's two pages and the road puzzle in play and solved have two each.
    if (m[2] != "Main_Level" && m[2] != "Pipe_view") {
      EXPECT_TRUE(classes.insert(m[2]).second) << "one picture per screen: " << pngs[i];
    }
    EXPECT_NE(index.find("src=\"" + pngs[i] + "\""), std::string::npos) << pngs[i] << " is shown in the index";
    std::string error;
    auto tex = eng::decodePngFile((tmp.path / "tour" / pngs[i]).string(), &error);
    ASSERT_TRUE(tex) << error;
    // 768 * 1920 / 1080 is 1365.33, cut to 1365.
    ASSERT_EQ(tex->width, 1365) << "the frame's shape at the design height";
    ASSERT_EQ(tex->height, 768);
    // Looks at the leftmost and the rightmost column. A pixel counts as black when its strongest
    // colour channel is below 10, so a bar that is nearly black is caught too.
    for (int x : {0, tex->width - 1}) {
      int black = 0;
      for (int y = 0; y < tex->height; ++y) {
        uint32_t p = tex->pixel(x, y);
        black += std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}) < 10;
      }
      EXPECT_EQ(black, 0) << pngs[i] << ": black rows at column " << x;
    }
  }
}

// Pipes where the tour reads its lists (the language's files and words)
// and where it writes its index: nothing waits on them.
TEST(Tour, PipesAmongItsFilesHoldNothingUp) {
  TempDir tmp;
  fs::create_directories(tmp.path / "art/fr");
  for (const char* name : {"art/languages.txt", "art/strings.xml", "art/fr/strings.xml"})
    ASSERT_EQ(mkfifo((tmp / name).c_str(), 0644), 0) << name;
  // The bound of 600 seconds turns a run stuck on a pipe into kTimedOut, which is checked before
  // the exit code so that a hang is told apart from a failure.
  Outcome r = runProgram(
      {"--headless", "--lang", "fr", "--resources", tmp / "art", "--data", tmp / "data", "--tour", tmp / "tour"}, 600);
  ASSERT_NE(r.code, kTimedOut) << "stuck on a pipe: " << r.err;
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_regular_file(tmp.path / "tour/index.html"));
  for (const char* name : {"art/languages.txt", "art/strings.xml", "art/fr/strings.xml"})
    EXPECT_TRUE(fs::is_fifo(tmp.path / name)) << name;

  // A pipe under the index's name is left alone, and the tour says it is incomplete.
  fs::create_directories(tmp.path / "tour2");
  ASSERT_EQ(mkfifo((tmp / "tour2/index.html").c_str(), 0644), 0);
  // No --resources this time: the pipe under the index's name is the one thing in the way.
  Outcome again = runProgram({"--headless", "--data", tmp / "data", "--tour", tmp / "tour2"}, 600);
  ASSERT_NE(again.code, kTimedOut) << "stuck on the index: " << again.err;
  EXPECT_EQ(again.code, 1) << again.err;
  EXPECT_NE(again.err.find("nor the index"), std::string::npos) << again.err;
  EXPECT_TRUE(fs::is_fifo(tmp.path / "tour2/index.html"));
}

// Each row must end with code 1, one line on stderr and no "tour of" on stdout.
TEST(Tour, FailsWhenItsFolderRefusesFilesOrThePackIsMissing) {
  TempDir tmp;
  writeFile(tmp / "file", "not a folder");
  struct Row {
    const char* what;
    std::string tour;
    std::string pack;  // "" : the built one
    const char* error;
  };
  // The places are chosen to fail whoever runs the test: /proc takes no new entries even from
  // root, whom permission bits would not stop, and nothing can be made below a plain file.
  const Row rows[] = {
      {"a folder that refuses new files", "/proc", "", "cannot write the tour"},
      {"below a file", tmp / "file/tour", "", "cannot write the tour"},
      {"no pack", tmp / "tour", tmp / "no-pack", "resource pack is missing"},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The variable is set just for a row that names a pack, and the optional restores it at the
    // end of that turn of the loop.
    std::optional<EnvVar> pack;
    if (!row.pack.empty()) pack.emplace("PLAYDESK_PACK_DIR", row.pack);
    Outcome r = runProgram({"--headless", "--data", tmp / "data", "--tour", row.tour});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.find("tour of"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
  }
  // An ordinary run, not just a tour, must also end with 1 when the pack is missing.
  EnvVar pack("PLAYDESK_PACK_DIR", tmp / "no-pack");
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--frames", "1"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("build it"), std::string::npos) << "says how to get one: " << r.err;
}

// The test itself holds the folder's lock, so the run has to move to another folder, name both in
// one line of stderr and remove its own at the end. Releasing the lock then shows that a later run
// goes back to the given folder.
TEST(DataFolder, ASecondInstanceKeepsItsDataInAFolderOfItsOwn) {
  TempDir tmp;
  fs::create_directories(tmp.path / "data");
  writeFile(tmp / "data/playdesk.store", "playdesk-store 1\n");
  std::unique_ptr<eng::FolderLock> first;  // this process plays the first instance
  ASSERT_EQ(eng::FolderLock::tryLock(tmp / "data", first), eng::FolderLock::Result::Held);
  writeFile(tmp / "s.txt", "banner 0.1\n");  // writes the settings
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // The match refers into r.err, so it is read before r is assigned again below.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.err, m, std::regex("another Playdesk is using the data folder \"[^\"]+\"; this one "
                                                     "keeps its data in \"([^\"]+)\"")))
      << r.err;
  EXPECT_FALSE(fs::exists(m[1].str())) << "its own folder is gone at exit";
  EXPECT_EQ(readFile(tmp / "data/playdesk.store"), "playdesk-store 1\n") << "the first one's settings are untouched";

  first.reset();  // the first one closed: the next run uses the folder again
  r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The file held nothing but its first line until now, so finding AdScale shows that this run
  // wrote its settings here.
  EXPECT_NE(readFile(tmp / "data/playdesk.store").find("AdScale"), std::string::npos);
}

// An unusable data folder does not end the run: it goes on in a temporary folder with code 0, and
// the one warning carries the system's reason.
TEST(DataFolder, AFolderThatCannotBeLockedOrMadeGivesAFolderOfOurOwnAndSaysWhy) {
  TempDir tmp;
  fs::create_directories(tmp.path / "data/playdesk.lock");  // the lock file cannot be made
  writeFile(tmp / "file", "");
  struct Row {
    const char* what;
    std::string data, reason;
  };
  // Opening a directory for writing fails with "Is a directory"; making a folder below a plain
  // file fails with "Not a directory". Both hold for root as well.
  const Row rows[] = {
      {"the lock file cannot be made", tmp / "data", "Is a directory"},
      {"the folder cannot be made", tmp / "file/data", "Not a directory"},
  };
  writeFile(tmp / "s.txt", "banner 0.1\n");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Outcome r = runProgram({"--headless", "--data", row.data, "--script", tmp / "s.txt"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::smatch m;
    // The reason goes into the expression as it is, so a new row's reason must not contain
    // characters that are special there.
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("cannot use the data folder \"[^\"]+\": " + row.reason +
                                                       "; this one keeps its data in \"([^\"]+)\"")))
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(m[1].str())) << "its own folder is gone at exit";
  }
}

namespace {
// A small picture as the game writes it.
std::string pngBytes(uint32_t colour) {
  // The pixel count has to match the size: 4 * 4 = 16.
  eng::Texture t;
  t.width = t.height = 4;
  t.pixels.assign(16, colour);
  std::string bytes;
  EXPECT_TRUE(eng::encodePng(t, bytes, nullptr));
  return bytes;
}

// Sets the access and modification times two hours (7200 s) back, so that a row which stays does
// not stay for being new. A link gets the times itself; the file or folder it points to keeps its
// own.
void makeOld(const std::string& path) {
  timespec t[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), t, AT_SYMLINK_NOFOLLOW);
}

// A folder as a game makes it for itself: its mark names it.
void markAsOurs(const fs::path& folder, const std::string& name = "") {
  // The mark's text is the folder's own name unless another is given; a different name makes the
  // mark of a folder that was copied.
  fs::create_directories(folder);
  writeFile((folder / host::TemporaryFolder::kMarkFile).string(),
            host::TemporaryFolder::markText(name.empty() ? folder.filename().string() : name));
}
}  // namespace

// Only what carries our marks goes, and none of the look-alikes a user may
// have: copies named like temporaries, folders named like ours, links, the
// data folder given with --data, a folder another game holds.
TEST(DataFolder, WhatKilledGamesLeftIsSweptAndNothingElse) {
  TempDir tmp;
  // The run is pointed at these two through TMPDIR and XDG_PICTURES_DIR below, so the machine's
  // real folders are not swept.
  const fs::path temp = tmp.path / "temp", pictures = tmp.path / "pictures";
  // The data folder itself sits inside a folder of ours that is not locked.
  const fs::path given = temp / "playdesk-data.playdesk-tmp-Given1", data = given / "data";
  for (const fs::path& d : {data, pictures}) fs::create_directories(d);
  markAsOurs(given);
  const std::string whole = pngBytes(0xff2040ffu);
  // What is put at a row's path. Held is made just like Marked; what sets it apart is the lock
  // taken on it after the loop.
  enum Kind { Cut, Whole, Marked, Unmarked, CopiedMark, Held, LinkToOurs };
  struct Row {
    fs::path path;
    Kind kind;
    bool goes;
  };
  // A file goes when its name is one the game writes, followed by .playdesk-tmp- and six
  // characters, and its content is cut. A folder goes when its name has that form, its mark
  // repeats the name and nobody holds its lock. Each row that stays misses at least one of these.
  const Row rows[] = {
      {data / "playdesk.store.playdesk-tmp-aB3dE5", Cut, true},
      {data / "Image_Save.png.playdesk-tmp-Zx81Qq", Cut, true},
      {data / "playdesk.store.backup", Cut, false},
      {data / "playdesk.store.aB3dE5", Cut, false},
      {data / "Image_Save.png.Copy01", Cut, false},
      {data / "notes.txt.playdesk-tmp-aB3dE5", Cut, false},
      {data / "Holiday.png.aB3dE5", Cut, false},  // --data may name any folder
      {pictures / "Playdesk-20260101-101010.png.playdesk-tmp-Kk42Lm", Cut, true},
      {pictures / "Playdesk-20260101-101010-3.png.playdesk-tmp-Kk42Ln", Cut, true},
      {pictures / "Playdesk-20260101-101010.png", Whole, false},
      {pictures / "Playdesk-20240101-120000.png.backup", Whole, false},
      {pictures / "Playdesk-20240101-120000.png.Copy01", Whole, false},
      {pictures / "Playdesk-20240101-120000.png.aB3dE5", Whole, false},
      {pictures / "Holiday.png.playdesk-tmp-Kk42Lm", Whole, false},
      {temp / "playdesk-data.playdesk-tmp-q1W2e3", Marked, true},
      {temp / "playdesk-monkey.playdesk-tmp-r4T5y6", Marked, true},
      {temp / "playdesk-data.playdesk-tmp-busy00", Held, false},  // its game still runs
      {temp / "playdesk-data.playdesk-tmp-nomark", Unmarked, false},
      {temp / "playdesk-data.playdesk-tmp-copy01", CopiedMark, false},  // a copy of ours under another name
      {temp / "playdesk-data.playdesk-tmp-link01", LinkToOurs, false},
      {temp / "playdesk-data-backup", Unmarked, false},
      {temp / "playdesk-data-mydata", Unmarked, false},
      {temp / "playdesk-data-q1W2e3", Unmarked, false},
      {temp / "playdesk-monkey-r4T5y6", Unmarked, false},
      {temp / "playdesk-other-u7I8o9", Marked, false},
  };
  fs::create_directories(tmp.path / "elsewhere");
  // The mark names the link's own name, so the mark cannot be what saves the link: it has to be
  // kept because it is a link.
  markAsOurs(tmp.path / "elsewhere/playdesk-data.playdesk-tmp-link01");
  for (const Row& row : rows) {
    std::string p = row.path.string();
    switch (row.kind) {
      // A PNG ends with a 12-byte IEND chunk, so without its last 5 bytes the picture breaks off
      // inside that chunk.
      case Cut: writeFile(p, whole.substr(0, whole.size() - 5)); break;
      case Whole: writeFile(p, whole); break;
      case Marked: case Held: markAsOurs(row.path); break;
      case CopiedMark: markAsOurs(row.path, "playdesk-data.playdesk-tmp-q1W2e3"); break;
      case Unmarked:
        fs::create_directories(row.path);
        writeFile(p + "/notes.txt", "the user's own");
        break;
      case LinkToOurs: fs::create_symlink(tmp.path / "elsewhere/playdesk-data.playdesk-tmp-link01", row.path); break;
    }
    // Done after the content is written, since writing would make the times new again.
    makeOld(p);
  }
  // A whole picture in a temporary: its game was killed as it saved it.
  // Its name is taken since, so it takes the next free one.
  writeFile((pictures / "Playdesk-20260101-101010.png.playdesk-tmp-Whole1").string(), whole);
  makeOld((pictures / "Playdesk-20260101-101010.png.playdesk-tmp-Whole1").string());
  // Lives to the end of the test, so the folder is still held while the program sweeps.
  std::unique_ptr<eng::FolderLock> busy;
  ASSERT_EQ(eng::FolderLock::tryLock(temp / "playdesk-data.playdesk-tmp-busy00", busy),
            eng::FolderLock::Result::Held);
  // Making the lock file changed the held folder's time, and the folder around the data folder is
  // not among the rows, so both are aged here.
  for (const fs::path& d : {temp / "playdesk-data.playdesk-tmp-busy00", given}) makeOld(d.string());

  EnvVar tempVar("TMPDIR", temp), picturesVar("XDG_PICTURES_DIR", pictures);
  Outcome r = runProgram({"--headless", "--data", data, "--frames", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  for (const Row& row : rows) {
    // symlink_status looks at the link itself, where fs::exists would follow it and report on the
    // target.
    EXPECT_EQ(fs::symlink_status(row.path).type() != fs::file_type::not_found, !row.goes) << row.path;
  }
  EXPECT_TRUE(fs::exists(given)) << "the folder holding the data folder in use stays";
  // The link staying is not enough: the sweep must not have reached through it and emptied the
  // folder behind it.
  EXPECT_TRUE(fs::exists(tmp.path / "elsewhere/playdesk-data.playdesk-tmp-link01/.playdesk-tmp"));
  for (const char* user : {"playdesk-data-backup", "playdesk-data-mydata"})
    EXPECT_EQ(readFile((temp / user / "notes.txt").string()), "the user's own") << user;
  EXPECT_EQ(readFile((pictures / "Playdesk-20260101-101010-2.png").string()), whole) << "the whole one is saved";
  EXPECT_FALSE(fs::exists(pictures / "Playdesk-20260101-101010.png.playdesk-tmp-Whole1"));
  EXPECT_NE(r.out.find("Playdesk-20260101-101010-2.png"), std::string::npos) << r.out;
}

// A folder of our own is used only once its lock is held: one that nobody
// holds may be swept by the next game.
TEST(DataFolder, AFolderOfOurOwnThatCannotBeLockedIsNotUsed) {
  TempDir tmp;
  EnvVar temp("TMPDIR", tmp.path.string());
  // A child process, so that the low limit and the used-up descriptors do not touch the test
  // process.
  pid_t pid = fork();
  if (pid == 0) {
    // Every descriptor taken: the folder can be made, its lock file cannot.
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    // Lowering the soft limit keeps the loop short: dup fails once all 64 numbers are taken.
    lim.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &lim);
    while (dup(0) >= 0) {
    }
    host::TemporaryFolder folder("data");
    bool refused = folder.path().empty() && folder.error().find("cannot lock") != std::string::npos;
    // The answer travels as the exit code, since an expectation that failed in the child would not
    // be counted in the parent.
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the folder was used unlocked";
  EXPECT_TRUE(fs::is_empty(tmp.path)) << "and it is not left behind";

  // The same call with descriptors free: the folder is made, marked with its own name and locked.
  host::TemporaryFolder folder("data");
  ASSERT_FALSE(folder.path().empty()) << folder.error();
  EXPECT_EQ(readFile(folder.path() + "/" + host::TemporaryFolder::kMarkFile),
            host::TemporaryFolder::markText(fs::path(folder.path()).filename().string()));
  std::unique_ptr<eng::FolderLock> other;
  // Busy even though this very process holds the lock: it belongs to its holder, not to the
  // process as a whole.
  EXPECT_EQ(eng::FolderLock::tryLock(folder.path(), other), eng::FolderLock::Result::Busy);
}

// A wrong --resources is a warning and not an error: the run goes on with the pack and ends with
// 0, unlike a missing pack, which ends it with 1.
TEST(Options, AResourceFolderThatIsNoFolderIsNamedForWhatItIs) {
  TempDir tmp;
  writeFile(tmp / "file", "");
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0644), 0);
  struct Row {
    std::string path;
    const char* says;
  };
  const Row rows[] = {{tmp / "missing", "does not exist"}, {tmp / "file", "is a file, not a folder"},
                      {tmp / "fifo", "is not a folder"}};
  for (const Row& row : rows) {
    Outcome r = runProgram({"--headless", "--data", tmp / "data", "--resources", row.path, "--frames", "1"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("\"" + row.path + "\" " + row.says + "; using the pack alone"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// Sends one signal to each kind of run and expects an ordinary exit with 0, not a death by signal,
// with the settings flushed on the way out.
TEST(Signals, InterruptOrTerminateEndsTheRunCleanly) {
  std::string bin = binaryPath();
  if (bin.empty()) GTEST_SKIP() << "needs the program";
  struct Row {
    int signal;
    std::vector<std::string> args;
  };
  TempDir tmp;
  writeFile(tmp / "long.txt", "banner 0.1\nwait 3600\n");
  const Row rows[] = {
      {SIGTERM, {"--headless", "--frames", "100000000"}},
      {SIGINT, {"--headless", "--script", tmp / "long.txt"}},
      {SIGTERM, {"--tour", tmp / "tour"}},
      // The monkey's clock is the frame count, which stops with the signal.
      {SIGTERM, {"--headless", "--monkey", "600", "--seed", "1"}},
      {SIGINT, {"--mute", "--frames", "100000000"}},  // the window host
  };
  EnvVar video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
  for (auto& row : rows) {
    SCOPED_TRACE(row.args[1]);
    // A row's number, its distance from the start of the array, goes into its file names. With a
    // shared trace, the wait for Main_Screen could be satisfied by what an earlier row wrote.
    std::string data = tmp / ("data" + std::to_string(&row - rows));
    std::string trace = data + ".jsonl", err = data + ".err";
    std::vector<std::string> args = row.args;
    args.insert(args.end(), {"--data", data, "--trace", trace});
    pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>(bin.c_str())};
      for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      execv(bin.c_str(), argv.data());
      _exit(127);
    }
    // Once the title screen shows, the game is in its frame loop.
    for (int i = 0; i < 600 && readFile(trace).find("Main_Screen") == std::string::npos; ++i) usleep(20000);
    // The loop above looks every 20 ms, for at most 600 * 20 ms = 12 s. The scene is traced before
    // the frames that follow it, so a little more time passes before the signal.
    usleep(100000);
    kill(pid, row.signal);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    // The watchdog ends a run that never got back to its loop, with 1.
    EXPECT_EQ(readFile(err).find("did not stop"), std::string::npos) << readFile(err);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(readFile(trace).find("store_flush"), std::string::npos) << "the settings were flushed";
    EXPECT_TRUE(fs::exists(data + "/playdesk.store"));
  }
}

// The first signal merely asks for a stop, which a blocked game cannot notice. The second has to
// end the process by the signal itself.
TEST(Signals, ASecondSignalEndsAGameStuckInACall) {
  std::string bin = binaryPath();
  if (bin.empty()) GTEST_SKIP() << "needs the program";
  TempDir tmp;
  // Opening a pipe with no writer blocks: the game never gets back to a loop.
  ASSERT_EQ(mkfifo((tmp / "script").c_str(), 0644), 0);
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(bin.c_str(), bin.c_str(), "--headless", "--data", (tmp / "data").c_str(), "--script",
          (tmp / "script").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Time to start up and reach the blocking open. A signal that came before the handlers were in
  // place would end the program at once and fail the check below.
  usleep(1500000);
  kill(pid, SIGTERM);
  usleep(300000);
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the child still runs. The watchdog must therefore take
  // longer than the 300 ms waited here.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "still stuck after the first";
  kill(pid, SIGTERM);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "ended by the second, at once";
}

// A picture being saved when the stop signal comes is saved first: the
// watchdog (raised here at once rather than waited for) and a second
// signal wait for it; a third signal, or the watchdog without a save, end
// the game at once.
TEST(Signals, ASaveInProgressFinishesBeforeTheGameEnds) {
  struct Row {
    const char* what;
    bool saving;
    std::vector<int> signals;
    // A nonzero killedBy means the signal itself must end the process, and then exitCode is not
    // looked at; the -1 in the table just fills the place.
    int exitCode, killedBy;  // one of them
  };
  const Row rows[] = {
      {"the watchdog and a second signal wait", true, {SIGTERM, SIGALRM, SIGALRM, SIGTERM}, 0, 0},
      {"a third signal ends at once", true, {SIGTERM, SIGTERM, SIGTERM}, -1, SIGTERM},
      {"the watchdog without a save ends at once", false, {SIGTERM, SIGALRM}, 1, 0},
  };
  TempDir tmp;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string saved = tmp / "saved";
    // The rows share this path, so a file from the row before would pass for this row's save.
    fs::remove(saved);
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      // Installed in the child, so the test process keeps its own signal handling.
      host::installStopSignals();
      {
        // The object covers the signals and the write, and ends with the block, before the exit
        // code is chosen. In an optional it can be left out for the row without a save.
        std::optional<host::SaveInProgress> saving;
        if (row.saving) saving.emplace();
        // raise returns after the handler has run, so the signals arrive one by one in the row's
        // order, all of them before the picture is written.
        for (int sig : row.signals) raise(sig);
        writeFile(saved, "the picture");
      }
      // Reached when no handler ended the process first. A 5 would mean that the signals left no
      // request to stop.
      _exit(host::stopRequested() ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (row.killedBy) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.killedBy);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), row.exitCode);
      // The file must be there exactly when the code is 0: without a save, the watchdog ends the
      // process with 1 before the write is reached.
      EXPECT_EQ(fs::exists(saved), row.exitCode == 0) << "the save finished";
    }
  }
}

// There is no --headless here, so the window host runs. SDL's dummy drivers give it a window and a
// sound device on a machine that has neither.
TEST(Window, RunsAFewFramesWithTheDummyDriverAndExits) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  TempDir tmp;
  Outcome r = runInProcess({"--frames", "5", "--frame", "800x600", "--data", tmp / "data", "--trace", tmp / "t.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string trace = readFile(tmp / "t.jsonl");
  EXPECT_NE(trace.find(R"("ev":"scene","name":"Main_Screen")"), std::string::npos) << "the trace works in a window";
}

TEST(Services, PicturesAreCopiedUnderFreshNamesAndNeverOverwritten) {
  TempDir tmp;
  writeFile(tmp / "Image_Save.png", "picture bytes");
  // One fixed time for all three calls, so that they want the same name and the second and third
  // must step aside with -2 and -3.
  std::time_t when = 1790000000;
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    auto saved = host::savePicture(tmp / "Image_Save.png", tmp / "Pictures", when);
    ASSERT_TRUE(saved);
    EXPECT_EQ(readFile(*saved), "picture bytes");
    names.push_back(fs::path(*saved).filename().string());
  }
  // The expected stamp is made in local time, so the test holds in whatever time zone it runs.
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "Playdesk-%Y%m%d-%H%M%S", &local);
  EXPECT_EQ(names, (std::vector<std::string>{std::string(stamp) + ".png", std::string(stamp) + "-2.png",
                                              std::string(stamp) + "-3.png"}));

  // The warning count belongs to the whole process, so the difference is checked and not the
  // number itself.
  int before = eng::warningCount();
  EXPECT_FALSE(host::savePicture(tmp / "missing.png", tmp / "Pictures", when));
  EXPECT_EQ(eng::warningCount(), before + 1);
}

// Goes through the three sources from the weakest up: ~/Pictures, then the user-dirs.dirs file,
// then the XDG_PICTURES_DIR variable. HOME and XDG_CONFIG_HOME point into tmp, so the settings of
// whoever runs the test play no part.
TEST(Services, PicturesFolderFollowsTheUserDirectories) {
  TempDir tmp;
  EnvVar home("HOME", tmp.path.string());
  EnvVar config("XDG_CONFIG_HOME", tmp / "config");
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(host::picturesDir(), tmp / "Pictures") << "no user-dirs.dirs: ~/Pictures";
  fs::create_directories(tmp.path / "config");
  // The comment line has to be passed over and $HOME expanded, which gives the Bilder folder in
  // tmp.
  writeFile(tmp / "config/user-dirs.dirs", "# written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(host::picturesDir(), tmp / "Bilder");
  // The file is still in place, so this shows that the variable wins over it.
  EnvVar direct("XDG_PICTURES_DIR", tmp / "Direct");
  EXPECT_EQ(host::picturesDir(), tmp / "Direct");
}

// Each row puts something at the file's path that would block or never end if simply read through,
// or that is far too large. The answer must be the default folder each time.
TEST(Services, AUserDirsFileThatIsNoSmallPlainFileIsIgnoredWithoutWaiting) {
  TempDir tmp;
  EnvVar home("HOME", tmp.path.string());
  EnvVar config("XDG_CONFIG_HOME", tmp / "config");
  unsetenv("XDG_PICTURES_DIR");
  fs::create_directories(tmp.path / "config");
  const std::string dirs = tmp / "config/user-dirs.dirs";
  struct Row {
    const char* what;
    std::function<void()> make;
  };
  const Row rows[] = {
      {"a pipe (opening it would wait for a writer)", [&] { ASSERT_EQ(mkfifo(dirs.c_str(), 0644), 0); }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", dirs); }},
      {"a huge sparse file", [&] {
         // The first line is a valid setting, so a reader that took just the beginning would
         // answer Bilder. Getting Pictures shows that the file is refused as a whole.
         writeFile(dirs, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
         // 2 << 30 is 2147483648 bytes (2 GiB). On file systems with sparse files the added part
         // is a hole and takes hardly any room.
         fs::resize_file(dirs, uint64_t(2) << 30);
       }},
  };
  testing::internal::CaptureStderr();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the row before; for the link this removes the link and not the device.
    fs::remove(dirs);
    row.make();
    EXPECT_EQ(host::picturesDir(), tmp / "Pictures") << "the default folder";
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ignoring \"" + dirs + "\": not a regular file"), std::string::npos) << err;
  fs::remove(dirs);
}

TEST(Services, SaveAndShareFromTheGameLandInThePicturesFolder) {
  TempDir tmp;
  EnvVar pictures("XDG_PICTURES_DIR", tmp / "Pictures");
  fs::create_directories(tmp.path / "data");
  writeFile(tmp / "data/Image_Save.png", "png");
  // Called the way the game calls them, after writing the picture.
  eng::EngineConfig config;
  config.writableDir = tmp / "data";
  eng::Engine engine(std::move(config));
  host::defineHostServices(engine, [] {});
  testing::internal::CaptureStdout();
  EXPECT_TRUE(engine.hostMethods().call("SaveImageToAlbum", "()V"));
  EXPECT_TRUE(engine.hostMethods().call("ShowShareDailog", "()V"));
  std::string out = testing::internal::GetCapturedStdout();
  size_t copies = 0;
  // Each file that holds the picture adds one. Saving and sharing each put a file in the folder,
  // hence two.
  for (auto& e : fs::directory_iterator(tmp.path / "Pictures")) copies += readFile(e.path().string()) == "png";
  EXPECT_EQ(copies, 2u);
  EXPECT_NE(out.find((tmp.path / "Pictures").string()), std::string::npos) << "says where: " << out;
  // The data folder's copy is a second name of the last saved picture: one
  // copy on the disk.
  struct stat data {};
  ASSERT_EQ(::stat((tmp / "data/Image_Save.png").c_str(), &data), 0);
  // Two names and not three: the data folder's file shares its content with the newest copy, while
  // the copy from the first call stands alone.
  EXPECT_EQ(data.st_nlink, 2u);
  EXPECT_EQ(readFile(tmp / "data/Image_Save.png"), "png");
  EXPECT_FALSE(fs::exists(tmp / "data/playdesk.save-owed")) << "a save that ended owes nothing";
  for (const char* m : {"showFullAd", "showBanner", "moreApps", "showExitDialog"})
    EXPECT_TRUE(engine.hostMethods().call(m, "()V")) << m;
}

// The host tells the game what became of a picture, and leaves the asking
// and the About box to the game.
TEST(HostServices, TellTheGameThroughNotices) {
  TempDir tmp;
  EnvVar pictures("XDG_PICTURES_DIR", tmp / "Pictures");
  fs::create_directories(tmp.path / "data");
  writeFile(tmp / "data/Image_Save.png", "png");
  eng::EngineConfig config;
  config.writableDir = tmp / "data";
  eng::Engine engine(std::move(config));
  int left = 0;
  // Counts how often the host is really told to leave, which must not happen before the question
  // is answered with yes.
  host::defineHostServices(engine, [&left] { ++left; });
  std::vector<eng::Notice> seen;
  engine.setNoticeHandler([&seen](const eng::Notice& n) { seen.push_back(n); });
  engine.runScene(eng::Scene::create("Probe"));
  testing::internal::CaptureStdout();
  engine.hostMethods().call("SaveImageToAlbum", "()V");
  testing::internal::GetCapturedStdout();
  engine.hostMethods().call("moreApps", "()V");
  engine.hostMethods().call("showExitDialog", "()V");
  // A frame runs before the notices are looked at; the three calls must have given exactly three,
  // in the order they were made.
  engine.frame(0.01);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, "picture-saved");
  EXPECT_EQ(seen[0].text, (tmp.path / "Pictures").string());
  EXPECT_EQ(seen[1].kind, "about");
  EXPECT_EQ(seen[2].kind, "leave");
  ASSERT_TRUE(seen[2].answer);
  // The notice carries the way back to the host: false leaves the count at 0, true raises it to 1.
  seen[2].answer(false);
  EXPECT_EQ(left, 0);
  seen[2].answer(true);
  EXPECT_EQ(left, 1);

  // A pictures folder that cannot be made: the game hears of it.
  seen.clear();
  writeFile(tmp / "blocked", "a file, not a folder");
  // Takes over from the variable set above until the test ends. The path runs through a plain
  // file, so the folder cannot be made.
  EnvVar blocked("XDG_PICTURES_DIR", tmp / "blocked/Pictures");
  testing::internal::CaptureStderr();
  engine.hostMethods().call("ShowShareDailog", "()V");
  testing::internal::GetCapturedStderr();
  engine.frame(0.01);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "picture-not-saved");
  EXPECT_EQ(seen[0].text, (tmp.path / "blocked/Pictures").string());
}

// The last run ended while it saved a picture: this one saves it from the
// data folder's copy and says so on screen.
TEST(Services, ASaveTheLastRunCouldNotFinishIsFinishedAtTheNextStart) {
  // Compared byte for byte with what lands in the pictures folder, so a damaged copy would not be
  // counted as saved.
  const std::string picture = pngBytes(0xff30c050u);
  struct Row {
    const char* what;
    std::string copy;  // "": none
    bool linked;       // the copy is already a second name of a saved picture
    size_t savedPictures;
    const char* says;
  };
  // A PNG's signature (8 bytes) and header chunk (25) make 33 bytes, so the copy cut at 40 has its
  // header but breaks off 7 bytes into what follows.
  const Row rows[] = {
      {"a whole copy is saved", picture, false, 1, "Your last picture is saved!"},
      {"a save that had ended is not saved twice", picture, true, 1, nullptr},
      {"a damaged copy cannot be", picture.substr(0, 40), false, 0, nullptr},
      {"a missing one neither", "", false, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir tmp;
    fs::create_directories(tmp.path / "data");
    fs::create_directories(tmp.path / "Pictures");
    const std::string copy = tmp / "data/Image_Save.png", marker = tmp / "data/playdesk.save-owed";
    // Written for each row and expected gone after each run, also where the picture could not be
    // saved; left in place, it would bring the same owed save up again at the next start.
    writeFile(marker, "save\n");
    if (!row.copy.empty()) writeFile(copy, row.copy);
    // A second name on the copy is what a finished save leaves behind. A run that saved it again
    // would make two pictures where the row expects one.
    if (row.linked) fs::create_hard_link(copy, tmp / "Pictures/Playdesk-20260101-101010.png");
    // The division binds before the plus, so the newline is joined on as the end of the path and
    // closes the dump line of the script.
    writeFile(tmp / "s.txt", "wait 1\ndump " + tmp / "tree.json\n");
    EnvVar pictures("XDG_PICTURES_DIR", tmp / "Pictures");
    Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"});
    ASSERT_EQ(r.code, 0) << r.err;
    size_t saved = 0;
    for (auto& e : fs::directory_iterator(tmp.path / "Pictures")) saved += readFile(e.path().string()) == picture;
    EXPECT_EQ(saved, row.savedPictures);
    EXPECT_FALSE(fs::exists(marker)) << "nothing is owed any more";
    std::string tree = readFile(tmp / "tree.json");
    if (row.says) {
      EXPECT_NE(tree.find(row.says), std::string::npos) << "the game says so";
      EXPECT_NE(tree.find((tmp.path / "Pictures").string()), std::string::npos) << "and where";
    } else {
      EXPECT_EQ(tree.find("Your last picture"), std::string::npos);
    }
    // The two rows that end with no picture at all must say so on stderr.
    if (!row.linked && row.savedPictures == 0) {
      EXPECT_NE(r.err.find("cannot be saved"), std::string::npos) << r.err;
    }
  }
}

// Each check is made before the next call replaces the application. The two addresses are not
// compared with each other, because a new object may get the place of the old one.
TEST(Host, InitialisingAgainReplacesTheApplication) {
  GameApplication& first = host::initApplication();
  EXPECT_EQ(host::application(), &first);
  GameApplication& second = host::initApplication();
  EXPECT_EQ(host::application(), &second);
  host::releaseApplication();
  EXPECT_EQ(host::application(), nullptr);
}

TEST(Options, CommandLineIsCheckedAndExplained) {
  std::string error;
  auto o = host::parseOptions({"--frame", "1920x1080", "--seed", "7", "--mute", "--resources", "art"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frame.width, 1920);
  EXPECT_EQ(o->frame.height, 1080);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(host::parseOptions({"--seed", "0"}, error)->seed, 0u) << "0 fixes the seed too";
  EXPECT_TRUE(o->mute);
  EXPECT_EQ(o->resources, "art");
  // The first entry spells out its type so that the braced lists after it take the same one.
  // Besides malformed numbers there are a missing value, an unknown option, a script together with
  // a tour, and frames beyond the limit.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--frame", "wide"}, {"--frame", "0x10"},
                                       {"--seed", "-1"}, {"--script"}, {"--colour"}, {"--lang", "xx"},
                                       {"--script", "a", "--tour", "b"}, {"--frame", "16384x16384"},
                                       {"--density", "3"}, {"--density", "0"}, {"--density", "1.5"},
                                       {"--frame", "8193x600"}, {"--frame", "800x8193"}}) {
    EXPECT_FALSE(host::parseOptions(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
  // error still holds the message for the last entry of the list, 800x8193, so an entry about the
  // frame limit has to stay last.
  EXPECT_NE(error.find("8192"), std::string::npos) << "the limit is in the message: " << error;
  EXPECT_TRUE(host::parseOptions({"--frame", "8192x8192"}, error)) << error;
  EXPECT_EQ(host::parseOptions({"--lang", "pt"}, error)->lang, "pt");
  EXPECT_EQ(host::parseOptions({"--density", "2"}, error)->density, 2);
  EXPECT_FALSE(host::parseOptions({}, error)->density) << "none given: the host decides";
  Outcome help = runInProcess({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* name : {"--frame", "--headless", "--script", "--trace", "--tour", "--seed", "--resources", "--data",
                           "--fullscreen", "--mute", "--lang", "--density", "--help"})
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
  // A command line that cannot be understood ends with 2, apart from the 1 of a run that failed.
  EXPECT_EQ(runInProcess({"--nonsense"}).code, 2);
}

// --switch turns switch access on or off and is remembered for the next start.
TEST(Options, SwitchAccessIsAnOptionKeptInTheSettings) {
  std::string error;
  EXPECT_EQ(host::parseOptions({"--switch", "1.5"}, error)->switchStep, 1.5);
  EXPECT_EQ(host::parseOptions({"--switch", "0"}, error)->switchStep, 0.0);
  EXPECT_EQ(host::parseOptions({"--switch", "off"}, error)->switchStep, host::kSwitchOff);
  // 0 is accepted above although 0.2 is refused: zero is a value of its own and not the lower end
  // of the range.
  for (const char* bad : {"0.2", "61", "-1", "soon", "nan"}) {
    EXPECT_FALSE(host::parseOptions({"--switch", bad}, error)) << bad;
    EXPECT_NE(error.find("--switch"), std::string::npos);
  }
  TempDir tmp;
  // One whole start and end of the game on a shared data folder. The session is destroyed on
  // return and writes its settings then, so the next call sees what this one left.
  auto startWith = [&](std::optional<double> step) {
    host::Options o;
    o.data = tmp / "data";
    o.switchStep = step;
    host::Session s(o, {1024, 768}, nullptr, [] {});
    s.launch();
    return s.engine().focus().switchAccess();  // kept as the session ends, unflushed by hand
  };
  // The order of these lines matters, as each builds on the settings of the one before. nullopt as
  // an argument means the option is not given, so the third result, 2, can come from the stored
  // value alone.
  EXPECT_EQ(startWith(std::nullopt), std::nullopt);
  EXPECT_EQ(startWith(2.0), 2.0);
  EXPECT_EQ(startWith(std::nullopt), 2.0) << "kept";
  EXPECT_EQ(startWith(host::kSwitchOff), std::nullopt);
  EXPECT_EQ(startWith(std::nullopt), std::nullopt);
}

// --instructions on|off is the parents' switch, kept like the About box's.
TEST(Options, InstructionsAreAnOptionKeptInTheSettings) {
  std::string error;
  EXPECT_EQ(host::parseOptions({"--instructions", "off"}, error)->instructions, false);
  EXPECT_EQ(host::parseOptions({"--instructions", "on"}, error)->instructions, true);
  // The two words are taken exactly as written: "OFF" is refused although "off" is accepted.
  for (const char* bad : {"yes", "0", "OFF", ""}) {
    EXPECT_FALSE(host::parseOptions({"--instructions", bad}, error)) << bad;
    EXPECT_NE(error.find("--instructions"), std::string::npos);
  }
  TempDir tmp;
  auto startWith = [&](std::optional<bool> on) {
    host::Options o;
    o.data = tmp / "data";
    o.instructions = on;
    host::Session s(o, {1024, 768}, nullptr, [] {});
    s.launch();
    // The second argument is the answer when nothing is stored, so instructions are on until
    // somebody turns them off.
    return s.engine().store().getBool(kit::kInstructionsKey, true);
  };
  EXPECT_TRUE(startWith(std::nullopt));
  EXPECT_FALSE(startWith(false));
  EXPECT_FALSE(startWith(std::nullopt)) << "kept";
  EXPECT_TRUE(startWith(true));
}

// The kept setting and --switch read a number the same way: what one
// refuses (hex, "inf", a sign of "+", spaces, "-0") the other refuses too.
TEST(Options, TheKeptSwitchStepAndTheCommandLineTakeTheSameNumbers) {
  struct Row { std::string text; std::optional<double> step; };
  // An empty second value means refused. 1 followed by 308 zeros is 1e308, which still fits a
  // double (the largest is about 1.8e308), so it is refused for its size; 1e400 does not fit at
  // all.
  const Row rows[] = {
      {"2", 2.0},         {"2.5", 2.5},       {"0", 0.0},          {"5.", 5.0},           {".5", 0.5},
      {"1e1", 10.0},      {"0x10", {}},       {"0X2", {}},         {"0x1p4", {}},         {"+2", {}},
      {" 2", {}},         {"2 ", {}},         {"inf", {}},         {"nan", {}},           {"-0", {}},
      {"-0.0", {}},       {"-2", {}},         {"1e400", {}},       {"1" + std::string(308, '0'), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("\"" + row.text.substr(0, 20) + "\"");
    std::string error;
    auto o = host::parseOptions({"--switch", row.text}, error);
    // A refused command line gives no options object, which is turned into nullopt here to compare
    // with the row.
    EXPECT_EQ(o ? o->switchStep : std::nullopt, row.step) << error;

    TempDir tmp;
    fs::create_directories(tmp.path / "data");
    // The text is put in the settings file as it stands, without going through the store's own
    // writing, which would bring the number into a form of its own.
    writeFile(tmp / "data/playdesk.store", "playdesk-store 1\nd\tSwitchAccess\t" + row.text + "\n");
    host::Options start;
    start.data = tmp / "data";
    testing::internal::CaptureStderr();
    // Declared outside the block so that the session is closed before the captured stderr is read,
    // and whatever it says while closing is included.
    std::optional<double> kept;
    {
      host::Session s(start, {1024, 768}, nullptr, [] {});
      s.launch();
      kept = s.engine().focus().switchAccess();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kept, row.step) << err;
    // Works both ways: an accepted number leaves stderr empty, a refused one does not.
    EXPECT_EQ(err.empty(), row.step.has_value()) << "a refused setting says so: " << err;
  }
}

// Outside text in a message can neither steer the terminal nor fill the
// screen: an escape on the command line, a huge stored language, a stored
// step of 309 digits, a folder's name.
TEST(Warnings, ShowOutsideTextEscapedAndShort) {
  TempDir tmp;
  struct Row {
    const char* what;
    std::string stored;  // the settings file's lines after its first
    std::vector<std::string> args;
    const char* shows;
  };
  // The counts come from the stored text: 900 << 10 is 921600 letters, and the escape sequence in
  // front adds 4 characters, which makes 921604. Escapes must appear as readable text, so octal
  // 033 shows as \x1b and 007 as \x07.
  const Row rows[] = {
      {"--lang with an escape", "", {"--lang", "f\033]0;owned\007r"}, "\"f\\x1b]0;owned\\x07r\""},
      {"a stored language of 900 KB", "s\tLanguage\t\033[2J" + std::string(900 << 10, 'x') + "\n", {},
       "(921604 characters)"},
      {"a stored step of 309 digits", "d\tSwitchAccess\t1" + std::string(308, '0') + "\n", {}, "e+308 (not 0"},
      {"a resource folder's name", "", {"--resources", tmp / ("art\033[31m" + std::string(300, 'r'))},
       " characters) does not exist"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string data = tmp / ("data-" + std::to_string(&row - rows));
    fs::create_directories(data);
    if (!row.stored.empty()) writeFile(data + "/playdesk.store", "playdesk-store 1\n" + row.stored);
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data", data};
    args.insert(args.end(), row.args.begin(), row.args.end());
    // The exit code is left unchecked because the rows do not end alike: --lang with an unknown
    // language is refused, while a missing resource folder lets the run go on.
    Outcome r = runProgram(args, 120);
    EXPECT_NE(r.err.find(row.shows), std::string::npos) << r.err;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
      // The last row's folder name is longer than 300 characters by itself, so printing it in full
      // would fail here.
      EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
      // char may be signed, and then the bytes of a UTF-8 letter are negative and would count as
      // below 0x20 without the cast.
      for (char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
    }
  }
}

// A controller mappings file named in the environment is read by the
// library when the controllers start; a pipe there would hold the window
// up for good, so it is passed over with a warning.
TEST(Window, AControllerMappingsFileThatIsNoPlainFileIsPassedOver) {
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  TempDir tmp;
  ASSERT_EQ(mkfifo((tmp / "mappings").c_str(), 0644), 0);
  EnvVar mappings("SDL_GAMECONTROLLERCONFIG_FILE", tmp / "mappings");
  // With the bound, a run that waits on the pipe fails the next check instead of holding up the
  // whole test program.
  Outcome r = runProgram({"--frames", "30", "--data", tmp / "data"}, 120);
  ASSERT_NE(r.code, kTimedOut) << "stuck on the pipe: " << r.err;
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("ignoring the controller mappings"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

// However a headless run ends, --switch is kept for the next start.
TEST(Options, SwitchAccessIsKeptWhenAHeadlessRunEnds) {
  TempDir tmp;
  writeFile(tmp / "wait.txt", "wait 0.1\n");
  writeFile(tmp / "quit.txt", "wait 0.1\nquit\nwait 5\n");
  // Three ways to end: the frames run out, the script reaches its end, or a quit comes while the
  // script still has a wait to go.
  const std::vector<std::string> ends[] = {
      {"--frames", "3"}, {"--script", tmp / "wait.txt"}, {"--script", tmp / "quit.txt"}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end[0] + " " + end[1]);
    // A fresh data folder for each ending, so the stored value can only come from the run being
    // checked.
    std::string data = tmp / ("data" + std::to_string(&end - ends));
    std::vector<std::string> args{"--headless", "--switch", "2", "--data", data};
    args.insert(args.end(), end.begin(), end.end());
    Outcome run = runProgram(args);
    ASSERT_EQ(run.code, 0) << run.err;
    // The tab and the newline are part of the search, so 2 has to be the whole value and not the
    // start of 2.5.
    EXPECT_NE(readFile(data + "/playdesk.store").find("SwitchAccess\t2\n"), std::string::npos);
  }
}

// Plays files the decoder cannot cope with and checks that whatever reaches stderr is one of our
// warnings, with nothing printed by the libraries themselves.
TEST(SoundDevice, BrokenOrCutMp3sLeaveOnlyOurWarningsOnStderr) {
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  TempDir tmp;
  // PLAYDESK_PACK_DIR is a macro set by the build here, not the environment variable of that name
  // used in the tests above.
  std::string whole = readFile(std::string(PLAYDESK_PACK_DIR) + "/BG.mp3");
  writeFile(tmp / "cut.mp3", whole.substr(0, whole.size() / 3));  // its header promises more
  writeFile(tmp / "noise.mp3", std::string(5000, '\xff'));
  writeFile(tmp / "text.mp3", "ID3 and then nothing that decodes");
  eng::EventLog events;
  eng::Files files({tmp.path.string()}, (tmp.path / "data").string(), events);
  int before = eng::warningCount();
  testing::internal::CaptureStderr();
  {
    // The block closes the sound device before the captured text is taken, so messages printed
    // while it shuts down are checked as well. files and events are declared outside because they
    // must outlive it.
    eng::Audio front(std::make_unique<eng::SdlMixerBackend>(), files, events);
    // Each file is tried as an effect and as music, yet may be warned about once at most.
    for (const char* name : {"cut.mp3", "noise.mp3", "text.mp3"}) {
      front.playEffect(name);
      front.playMusic(name, false);
    }
  }
  std::string err = testing::internal::GetCapturedStderr();
  std::istringstream lines(err);
  int count = 0;
  // rfind from position 0 can match just at the start of the line, which makes it a test for the
  // prefix.
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_EQ(line.rfind("playdesk: warning: ", 0), 0u) << "not ours: " << line;
  EXPECT_EQ(count, eng::warningCount() - before);
  // The noise and the text give one warning each; the cut file still has a beginning that decodes,
  // so it adds none.
  EXPECT_EQ(count, 2) << "one for each file that does not decode: " << err;
}

// Two effects with different gains play side by side, so that stopping or scaling one can be told
// from doing it to both.
TEST(SoundDevice, EffectsMapToChannelsAndFollowVolumeAndPause) {
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  eng::SdlMixerBackend mixer;
  ASSERT_TRUE(mixer.ready());
  std::string tap = std::string(PLAYDESK_PACK_DIR) + "/btn_tap.mp3";
  mixer.playEffect(1, tap, true, 1, 0, 1);
  mixer.playEffect(2, tap, true, 1, 0, 0.5f);
  EXPECT_TRUE(mixer.effectSounding(1));
  EXPECT_TRUE(mixer.effectSounding(2));
  mixer.setEffectsVolume(0.5f);
  // SDL_mixer's full volume is 128. With the effects volume at 0.5, the gain of 1 gives 128 * 1 *
  // 0.5 = 64 and the gain of 0.5 gives 128 * 0.5 * 0.5 = 32.
  EXPECT_EQ(mixer.effectVolume(1), 64);
  EXPECT_EQ(mixer.effectVolume(2), 32) << "gain and the effects volume multiply";
  mixer.stopEffect(1);
  EXPECT_FALSE(mixer.effectSounding(1));
  EXPECT_TRUE(mixer.effectSounding(2));
  mixer.pauseAllEffects();
  EXPECT_TRUE(mixer.effectPaused(2));
  mixer.resumeAllEffects();
  EXPECT_FALSE(mixer.effectPaused(2));
  mixer.stopAllEffects();
  EXPECT_FALSE(mixer.effectSounding(2));

  mixer.playMusic(std::string(PLAYDESK_PACK_DIR) + "/BG.mp3", true);
  EXPECT_TRUE(mixer.musicSounding());
  mixer.pauseMusic();
  // Paused music counts as not sounding; for effects, being paused is asked separately through
  // effectPaused.
  EXPECT_FALSE(mixer.musicSounding());
  mixer.resumeMusic();
  EXPECT_TRUE(mixer.musicSounding());
  mixer.stopMusic();
  EXPECT_FALSE(mixer.musicSounding());
}

// SDL knows no driver of this name, so opening the device fails on any machine, with or without
// sound hardware.
TEST(SoundDevice, NoDeviceIsSilentWithOneWarning) {
  EnvVar audio("SDL_AUDIODRIVER", "no-such-driver");
  int before = eng::warningCount();
  eng::SdlMixerBackend mixer;
  EXPECT_FALSE(mixer.ready());
  // These calls must do nothing and stay quiet, even about a file that does not exist. The count
  // is taken before the mixer is made, so the single warning covers the failed start and all that
  // follows.
  mixer.playMusic("x.mp3", true);
  mixer.playEffect(1, "x.mp3", false, 1, 0, 1);
  mixer.setEffectsVolume(0.3f);
  EXPECT_FALSE(mixer.effectSounding(1));
  EXPECT_EQ(eng::warningCount(), before + 1);
}
