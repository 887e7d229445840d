#include "host/session.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "host/app_instance.h"
#include "host/pack_dir.h"
#include "host/services.h"
#include "host/web.h"
#include "kit/language.h"
#include "kit/instructions.h"
#include "shell/Globals.h"
#include "shell/SoundSwitch.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace host {

bool resourcesReady(const Options& options) {
  std::error_code ec;
  std::string pack = packDir();
  bool present = std::filesystem::is_directory(pack, ec) && !std::filesystem::is_empty(pack, ec) && !ec;
  if (present) return true;
  if (!options.resources.empty() && std::filesystem::is_directory(options.resources, ec)) {
    eng::warn("the built-in resource pack is missing from " + eng::quote(pack) + "; using " +
              eng::quote(options.resources) + " alone");
    return true;
  }
  std::fprintf(stderr,
               "playdesk: the built-in resource pack is missing from %s; build it with scripts/run or "
               "cmake --build (the build generates it)\n",
               eng::quote(pack).c_str());
  return false;
}

Session::Session(const Options& options, eng::Size frame, std::unique_ptr<eng::AudioBackend> audio,
                 std::function<void()> exitDialog)
    : options_(options) {
  if (!options.trace.empty()) trace_ = std::make_unique<Trace>(options.trace);

  eng::EngineConfig config;
  config.frameSize = frame;
  config.writableDir = claimDataFolder(options.data);
  if (!options.resources.empty()) {
    std::error_code ec;
    auto status = std::filesystem::status(options.resources, ec);
    if (!std::filesystem::is_directory(status)) {
      std::string what = !std::filesystem::exists(status) ? "does not exist"
                         : std::filesystem::is_regular_file(status) ? "is a file, not a folder"
                                                                    : "is not a folder";
      eng::warn("the resource folder " + eng::quote(options.resources) + " " + what + "; using the pack alone");
    } else {
      config.resourceDirs.push_back(options.resources);
    }
  }
  config.resourceDirs.push_back(packDir());
  config.audio = std::move(audio);
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  // Seeded here rather than through the config, where 0 means "any": --seed 0
  // fixes the game like any other number.
  if (options.seed) engine_->random().seed(*options.seed);
  if (trace_ && trace_->ok()) {
    Trace* t = trace_.get();
    engine_->events().setSink([t](const eng::Event& e) { t->write(e); });
  }
  if (options.density) {
    engine_->setCompositionScale(float(*options.density));
    engine_->setPictureDensity(*options.density);
  }
  defineHostServices(*engine_, std::move(exitDialog));
  completeOwedSave(*engine_);
  resetGlobals();
  app_ = &initApplication();
}

Session::~Session() {
  // Settings changed in play (--switch, say) are kept however the game
  // ends: the exit box, the window closed or destroyed, a run that ends.
  engine_->store().flushChanges();
  // The engine still calls into the application while it tears down its
  // scenes, so it goes first; the trace goes last and keeps every event.
  engine_.reset();
  releaseApplication();
  ownData_.reset();
}

std::string Session::claimDataFolder(const std::string& asked) {
  std::string dir = asked.empty() ? eng::Files::defaultWritableDir() : asked;
  if (dir.empty()) return asked;  // no folder at all: the engine says so
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  std::string why;
  std::time_t lockedAt = std::time(nullptr);
  auto result = eng::FolderLock::tryLock(dir, lock_, &why);
  if (result == eng::FolderLock::Result::Held) {
    removeLeftovers(dir, lockedAt);
    return asked;
  }
  // Another Playdesk plays on that folder (two writers would overwrite each
  // other's settings), or it cannot be locked, so this one cannot know:
  // either way this one keeps its own until it closes.
  std::string problem = result == eng::FolderLock::Result::Busy
                            ? "another Playdesk is using the data folder " + eng::quote(dir)
                            : "cannot use the data folder " + eng::quote(dir) + ": " + (made ? made.message() : why);
  ownData_ = std::make_unique<TemporaryFolder>("data");
  if (ownData_->path().empty()) {
    eng::warn(problem + ", and no folder of its own could be made (" + ownData_->error() + "); nothing will be saved");
    ownData_.reset();
    return "/nonexistent/playdesk-data";  // a folder that takes nothing: the first one's stays untouched
  }
  eng::warn(problem + "; this one keeps its data in \"" + ownData_->path() + "\" until it closes");
  removeDeadTemporaryFolders("", lockedAt - 60, dir);
  return ownData_->path();
}

// Switch access is a setting: --switch changes it for this start and the next.
void Session::startSwitchAccess() {
  eng::Store& store = engine_->store();
  double step = kSwitchOff;
  if (options_.switchStep) {
    step = *options_.switchStep;
    store.setDouble(kSwitchSetting, step);
  } else {
    step = store.getDouble(kSwitchSetting, kSwitchOff);
    if (step != kSwitchOff && !isSwitchStep(step)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", step);
      eng::warn("ignored the switch access setting " + eng::shown(text) + " (not 0, 0.5 to 60 or off)");
      step = kSwitchOff;
    }
  }
  engine_->focus().setSwitchAccess(step == kSwitchOff ? std::nullopt : std::optional<double>(step));
}

void Session::launch() {
  // Muted as if the title screen's sound switch had been pressed: the game
  // takes the switch from its setting at launch, the music follows here.
  // Without --mute it starts on (the page asks for its last visit's, setMuted).
  eng::Store& store = engine_->store();
  if (store.getBool(kSoundOffSetting) != options_.mute) store.setBool(kSoundOffSetting, options_.mute);
  web::watchArrivals(engine_->files());  // the browser's pack arrives in parts
  startLanguage(*engine_, options_.lang);
  startSwitchAccess();
  // Like the About box's switch: for this start and the next.
  if (options_.instructions) engine_->store().setBool(kit::kInstructionsKey, *options_.instructions);
  engine_->launch(*app_);
  if (options_.mute) {
    engine_->audio().setEffectsVolume(0);
    engine_->audio().setMusicVolume(0);
  }
}

}  // namespace host
