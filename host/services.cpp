#include "host/services.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/host_methods.h"

namespace fs = std::filesystem;

namespace host {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures"; only
// "$HOME/..." and absolute paths are meaningful there.
std::string picturesFromUserDirs(const std::string& home) {
  std::string config = env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream f(config + "/user-dirs.dirs");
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

void shareOrSave(eng::Engine& engine, const char* what) {
  std::string source = engine.files().writablePath("Image_Save.png");
  std::string dir = picturesDir();
  if (auto saved = savePicture(source, dir, std::time(nullptr)))
    std::printf("playdesk: %s: the picture is in %s\n", what, saved->c_str());
  std::fflush(stdout);
}

}  // namespace

std::string picturesDir() {
  std::string home = env("HOME");
  if (std::string v = env("XDG_PICTURES_DIR"); !v.empty() && v.front() == '/') return v;
  if (!home.empty()) {
    if (std::string v = picturesFromUserDirs(home); !v.empty()) return v;
    return home + "/Pictures";
  }
  return "Pictures";
}

std::optional<std::string> savePicture(const std::string& source, const std::string& dir, std::time_t when) {
  std::ifstream in(source, std::ios::binary);
  std::error_code ec;
  if (!in || fs::file_size(source, ec) == 0 || ec) {
    eng::warn("no picture to save: \"" + source + "\" is missing or empty");
    return std::nullopt;
  }
  fs::create_directories(dir, ec);
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 1; n < 1000; ++n) {
    std::string name = std::string("Playdesk-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
    std::string path = (fs::path(dir) / name).string();
    // "x": the name is ours only if nobody has it, so nothing is overwritten.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wbx"), std::fclose);
    if (!out) {
      if (errno == EEXIST) continue;
      eng::warn("cannot save the picture into \"" + dir + "\": " + std::strerror(errno));
      return std::nullopt;
    }
    char buf[1 << 16];
    bool ok = true;
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
      auto got = static_cast<size_t>(in.gcount());
      if (std::fwrite(buf, 1, got, out.get()) != got) ok = false;
      if (!ok) break;
    }
    if (std::fflush(out.get()) != 0) ok = false;
    if (!ok) {
      out.reset();
      fs::remove(path, ec);
      eng::warn("cannot save the picture into \"" + path + "\"");
      return std::nullopt;
    }
    return path;
  }
  eng::warn("cannot find a free name for the picture in \"" + dir + "\"");
  return std::nullopt;
}

void defineHostServices(eng::Engine& engine, std::function<void()> exitDialog) {
  auto& m = engine.hostMethods();
  // A desktop game shows no ads and has no store page to open.
  m.define("showFullAd", "()V", [] {});
  m.define("showBanner", "()V", [] {});
  m.define("moreApps", "()V", [] {});
  // There is no share sheet on a desktop: sharing keeps the picture where
  // the player can pick it up.
  m.define("ShowShareDailog", "()V", [&engine] { shareOrSave(engine, "share"); });
  m.define("SaveImageToAlbum", "()V", [&engine] { shareOrSave(engine, "save"); });
  m.define("showExitDialog", "()V", std::move(exitDialog));
}

}  // namespace host
