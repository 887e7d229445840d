#include "host/services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/file_write.h"
#include "engine/platform/files.h"
#include "engine/platform/host_methods.h"
#include "kit/notices.h"
#include "host/png_check.h"
#include "host/stop_signal.h"
#include "host/web.h"

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr size_t kMaxUserDirsBytes = 64 << 10;
constexpr size_t kMaxSavedPictureBytes = size_t(256) << 20;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures"; only
// "$HOME/..." and absolute paths are meaningful there. It is read at every
// save, so only when it is a small regular file: a pipe or a device there
// must not hang or flood the game.
std::string picturesFromUserDirs(const std::string& home) {
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  const std::string path = config + "/user-dirs.dirs";
  std::string text, error;
  std::error_code ec;
  if (!fs::exists(path, ec)) return "";
  if (!eng::readRegularFile(path, kMaxUserDirsBytes, text, &error)) {
    eng::warnOnce("user-dirs", "ignoring " + eng::quote(path) + ": " + error);
    return "";
  }
  std::istringstream f(text);
  for (std::string line; std::getline(f, line);) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    if (!v.empty() && v.front() == '/' && v != home && v != home + "/") return v;
  }
  return "";
}

[[maybe_unused]] bool sameDisk(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// The picture the game just wrote, straight from memory when the data
// folder could not take it. The game then tells the player where it went.
// The child's picture comes first: when the disk cannot take it, the data
// folder's copy (the host needed it only for a moment, and holds its bytes)
// makes room; once saved, that copy becomes a second name of the saved
// picture, so the disk holds one copy, never a stale one beside it.
void shareOrSave(eng::Engine& engine, const char* what) {
  const char* name = "Image_Save.png";
#if defined(__EMSCRIPTEN__)
  // In a page the picture becomes a download, named as on the desktop; the
  // browser puts it in its downloads folder.
  std::string bytes;
  if (const std::string* kept = engine.files().lastWritten(name)) bytes = *kept;
  else {
    std::ifstream in(engine.files().writablePath(name), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (bytes.empty()) {
    eng::warn("no picture to save");
    engine.postNotice({kit::kNoticeNotSaved, "", nullptr});
    return;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  web::download(std::string("Playdesk-") + stamp + ".png", bytes);
  engine.postNotice({kit::kNoticeSaved, "Downloads", nullptr});
#else
  // A stop signal waits for the save; should the game end all the same,
  // the marker tells the next start that this picture is owed.
  SaveInProgress saving;
  const std::string owed = engine.files().writablePath(kOwedSaveMarker);
  eng::writeFileAtomically(owed, std::string(what) + "\n", nullptr);
  const std::string dir = picturesDir();
  const std::string copy = engine.files().writablePath(name);
  std::string bytes, error;
  if (const std::string* kept = engine.files().lastWritten(name)) bytes = *kept;
  else if (!eng::readRegularFile(copy, kMaxSavedPictureBytes, bytes, &error)) bytes.clear();
  std::optional<std::string> saved;
  if (bytes.empty()) {
    eng::warn("no picture to save: \"" + copy + "\" is missing or empty");
  } else {
    std::time_t now = std::time(nullptr);
    saved = trySavePictureBytes(bytes, dir, now, &error);
    if (!saved && !copy.empty() && sameDisk(copy, dir) && ::unlink(copy.c_str()) == 0)
      saved = trySavePictureBytes(bytes, dir, now, &error);
    if (!saved) eng::warn(error);
    if (saved && !copy.empty() && sameDisk(copy, *saved)) eng::linkFileAtomically(*saved, copy, nullptr);
  }
  if (saved) {
    std::printf("playdesk: %s: the picture is in %s\n", what, saved->c_str());
    engine.postNotice({kit::kNoticeSaved, fs::path(*saved).parent_path().string(), nullptr});
  } else {
    engine.postNotice({kit::kNoticeNotSaved, dir, nullptr});
  }
  // Saved, or the player was told why not: nothing is owed any more.
  if (!owed.empty()) ::unlink(owed.c_str());
  std::fflush(stdout);
#endif
}

}  // namespace

std::string picturesDir() {
  if (std::string v = env("XDG_PICTURES_DIR"); !v.empty() && v.front() == '/') return v;
  std::string home = eng::Files::homeDir();
  if (home.empty()) return "";
  if (std::string v = picturesFromUserDirs(home); !v.empty()) return v;
  return home + "/Pictures";
}

std::optional<std::string> savePicture(const std::string& source, const std::string& dir, std::time_t when) {
  std::string bytes, error;
  if (!eng::readRegularFile(source, kMaxSavedPictureBytes, bytes, &error) || bytes.empty()) {
    eng::warn("no picture to save: \"" + source + "\" is missing or empty");
    return std::nullopt;
  }
  return savePictureBytes(bytes, dir, when);
}

std::optional<std::string> trySavePictureBytes(const std::string& bytes, const std::string& dir, std::time_t when,
                                               std::string* error) {
  if (dir.empty()) {
    *error = "cannot save the picture: no home folder (HOME is not set and the account has none)";
    return std::nullopt;
  }
  if (bytes.empty()) {
    *error = "no picture to save";
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  auto nameFor = [&stamp](int n) {
    return std::string("Playdesk-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
  };
  std::string why;
  auto saved = eng::writeNewFile(dir, nameFor, bytes, &why);
  if (!saved) *error = "cannot save the picture into \"" + dir + "\": " + why;
  return saved;
}

std::optional<std::string> savePictureBytes(const std::string& bytes, const std::string& dir, std::time_t when) {
  std::string error;
  auto saved = trySavePictureBytes(bytes, dir, when, &error);
  if (!saved) eng::warn(error);
  return saved;
}

void completeOwedSave(eng::Engine& engine) {
#if !defined(__EMSCRIPTEN__)
  const std::string owed = engine.files().writablePath(kOwedSaveMarker);
  struct stat marker {};
  if (owed.empty() || ::lstat(owed.c_str(), &marker) != 0 || !S_ISREG(marker.st_mode)) return;
  const std::string copy = engine.files().writablePath("Image_Save.png");
  struct stat st {};
  std::string bytes, error;
  // Once saved, the copy is a second name of the saved picture: the save
  // had ended, only the marker was left.
  if (::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1) {
    ::unlink(owed.c_str());
    return;
  }
  if (!eng::readRegularFile(copy, kMaxSavedPictureBytes, bytes, &error) || !isCompletePng(bytes)) {
    eng::warn("the last run ended while saving a picture, and its copy \"" + copy +
              "\" is missing or damaged; it cannot be saved");
    ::unlink(owed.c_str());
    return;
  }
  SaveInProgress saving;
  const std::string dir = picturesDir();
  // Named for when it was drawn, as it would have been.
  auto saved = trySavePictureBytes(bytes, dir, st.st_mtime, &error);
  if (!saved) {
    // Kept owed: the next start tries again.
    eng::warn("the last run ended while saving a picture; " + error);
    engine.postNotice({kit::kNoticeNotSaved, dir, nullptr});
    return;
  }
  if (sameDisk(copy, *saved)) eng::linkFileAtomically(*saved, copy, nullptr);
  ::unlink(owed.c_str());
  std::printf("playdesk: the last run ended while saving a picture; it is in %s\n", saved->c_str());
  std::fflush(stdout);
  engine.postNotice({kit::kNoticeRecovered, fs::path(*saved).parent_path().string(), nullptr});
#else
  (void)engine;
#endif
}

void defineHostServices(eng::Engine& engine, std::function<void()> exitDialog) {
  auto& m = engine.hostMethods();
  // A desktop game shows no ads and has no store page to open.
  m.define("showFullAd", "()V", [] {});
  m.define("showBanner", "()V", [] {});
  // There is no page of other apps either: the game shows what it is instead.
  m.define("moreApps", "()V", [&engine] { engine.postNotice({kit::kNoticeAbout, "", nullptr}); });
  // There is no share sheet on a desktop: sharing keeps the picture where
  // the player can pick it up.
  m.define("ShowShareDailog", "()V", [&engine] { shareOrSave(engine, "share"); });
  m.define("SaveImageToAlbum", "()V", [&engine] { shareOrSave(engine, "save"); });
  // The game asks in its own box; the host only hears the answer.
  m.define("showExitDialog", "()V", [&engine, leave = std::move(exitDialog)] {
    engine.postNotice({kit::kNoticeLeave, "", [leave](bool yes) {
                         if (yes && leave) leave();
                       }});
  });
}

}  // namespace host
