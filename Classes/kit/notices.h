#pragma once
// What the game shows for the host's notices: the box that asks whether to
// leave, the word that a picture was saved (or could not be, or was saved
// at this start because the last run ended while saving it), and the About
// box the desktop shows in place of a page of other apps, and the word that
// the game's own files are damaged.
#include "engine/core/engine.h"
#include "playdesk_version.h"

namespace kit {

inline constexpr const char* kNoticeLeave = "leave";                  // answer: leave or stay
inline constexpr const char* kNoticeSaved = "picture-saved";          // text: the folder
inline constexpr const char* kNoticeNotSaved = "picture-not-saved";   // text: the folder tried, may be ""
inline constexpr const char* kNoticeRecovered = "picture-recovered";  // text: the folder
inline constexpr const char* kNoticeAbout = "about";
inline constexpr const char* kNoticeDamaged = eng::kNoticeResourcesDamaged;  // text: the first file missing

inline constexpr const char* kVersion = PLAYDESK_VERSION;

// Opens the box for a notice on the running scene; unknown kinds are ignored.
void showNotice(const eng::Notice& notice);

}  // namespace kit
