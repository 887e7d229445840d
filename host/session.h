#pragma once
// One run of the game: the engine configured from the command line, the
// trace, the host services and the application object, launched. Both the
// window and the headless host drive a session.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/folder_lock.h"
#include "host/options.h"
#include "host/temp_folder.h"
#include "host/trace.h"

class GameApplication;

namespace host {

// False, after one error line saying how to build it, when the built-in pack
// is missing and no --resources folder stands in for it.
bool resourcesReady(const Options& options);

class Session {
 public:
  // `audio` is the sound device (null: silent). `exitDialog` runs when the
  // player says yes in the game's exit box.
  Session(const Options& options, eng::Size frame, std::unique_ptr<eng::AudioBackend> audio,
          std::function<void()> exitDialog);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Launches the game (title screen) and applies --mute.
  void launch();
  // Starts muted (or not) whatever --mute said; before launch().
  void setMuted(bool on) { options_.mute = on; }
  // The settings key of switch access: seconds between steps, or kSwitchOff.
  static constexpr const char* kSwitchSetting = "SwitchAccess";
  eng::Engine& engine() { return *engine_; }
  GameApplication& app() { return *app_; }

 private:
  void startSwitchAccess();
  // Locks the data folder for this run. When another instance holds it, or
  // it cannot be locked, returns a fresh temporary folder instead (removed
  // at the end). What killed games left is swept away first.
  std::string claimDataFolder(const std::string& asked);

  Options options_;
  std::unique_ptr<eng::FolderLock> lock_;
  std::unique_ptr<TemporaryFolder> ownData_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<eng::Engine> engine_;
  GameApplication* app_ = nullptr;
};

}  // namespace host
