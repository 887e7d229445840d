#pragma once
// What a desktop offers for the game's host methods: no ads; the game's About
// box in place of a page of other apps; share and save put the picture into
// the user's pictures folder and tell the game where it went; the exit
// dialog is the game's own box, and the caller hears a yes.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace host {

// `leave` runs when the player answers yes in the game's exit box.
void defineHostServices(eng::Engine& engine, std::function<void()> leave);

// Written into the data folder while a picture is being saved, removed when
// the save is over: found at a start, it says the last run ended mid-save.
inline constexpr const char* kOwedSaveMarker = "playdesk.save-owed";
// Finishes the save the last run could not (from the data folder's copy
// of the picture) and tells the player through a notice.
void completeOwedSave(eng::Engine& engine);

// The user's pictures folder: XDG_PICTURES_DIR from the environment or from
// user-dirs.dirs, else ~/Pictures; "" without a home.
std::string picturesDir();
// Copies `source` into `dir` as Playdesk-YYYYMMDD-HHMMSS.png (local time of
// `when`), adding -2, -3 ... rather than overwriting. Returns the new path,
// or nullopt with one warning.
// The name is taken atomically and the file is complete under it from the
// first moment.
std::optional<std::string> savePicture(const std::string& source, const std::string& dir, std::time_t when);
// The same from bytes in memory.
std::optional<std::string> savePictureBytes(const std::string& bytes, const std::string& dir, std::time_t when);
// The same without the warning: error says why not.
std::optional<std::string> trySavePictureBytes(const std::string& bytes, const std::string& dir, std::time_t when,
                                               std::string* error);

}  // namespace host
