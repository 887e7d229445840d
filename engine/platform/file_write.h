#pragma once
// Writing files so that nothing is ever half written: the bytes go to a
// temporary file beside the target (unnamed where the folder allows it, so a
// kill leaves nothing behind), are synced to the disk, and the file is moved
// into place (then the folder is synced). A reader sees the old file or the
// new one, never a mix, also when two programs write at once; a name only
// ever holds a whole file, never an empty or cut-off one.
//
// A temporary that has a name is TARGET.playdesk-tmp-XXXXXX: a mark no
// person types, so a sweep for strays never takes a user's file. Its writer
// holds a lock on it until it is moved, so a sweep never takes a live one.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// What the folder is asked to do. Every step that a folder refuses (a
// memory stick's FAT has no hard links and no unnamed files) gives way to
// the next; tests switch steps off to walk those roads on any disk.
struct WriteSteps {
  bool unnamedTemporary = true;  // O_TMPFILE, then linked under a name
  bool hardLink = true;          // link(): taking a name fails when it exists
  bool renameNoReplace = true;   // renameat2 with RENAME_NOREPLACE
  // For tests: hears the moments of a write ("turn": about to wait for the
  // folder's turn on the last road; "move": a named temporary is about to
  // get its real name), so a test can stop the writer there.
  std::function<void(std::string_view moment)> at;
};

inline constexpr std::string_view kTemporaryMark = ".playdesk-tmp-";

// How a write, or a step of one, went; on Failed the error (when asked for)
// says why. Refused is a folder saying it cannot go a certain way (FAT has
// no hard links and no unnamed files): the next way is taken then, so no
// call below returns it.
enum class WriteOutcome { Done, Taken, Refused, Failed };

// Replaces (or creates) path with bytes. On failure returns false with the
// reason in error, and the old file is untouched. Only a regular file is
// replaced: a device, a pipe or a folder under that name is refused, and a
// symbolic link is followed, its target replaced (the link stays).
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteSteps& steps = {});

// Writes bytes under the first name nameFor(1), nameFor(2) ... (up to 999)
// that nobody has in dir; the name is taken atomically, so two writers never
// share one, and nothing is overwritten. Returns the path written.
std::optional<std::string> writeNewFile(const std::string& dir, const std::function<std::string(int)>& nameFor,
                                        std::string_view bytes, std::string* error, const WriteSteps& steps = {});

// Tries one full path: Done (written), Taken (someone has the name, and
// keeps it) or Failed.
WriteOutcome writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error,
                           const WriteSteps& steps = {});

// Replaces path (a regular file or a free name) with a hard link to the
// file `existing`, atomically: both names then share one copy on the disk.
// False when the folder cannot link (another disk, FAT) or on any failure.
bool linkFileAtomically(const std::string& existing, const std::string& path, std::string* error);

// Moves the file `from` to the first free name nameFor(1), nameFor(2) ...
// in dir, replacing nothing. Returns the new path; `from` stays where it was
// on failure.
std::optional<std::string> moveToNewFile(const std::string& from, const std::string& dir,
                                         const std::function<std::string(int)>& nameFor, std::string* error,
                                         const WriteSteps& steps = {});

// A temporary's name: TARGET + kTemporaryMark + six letters or digits, for a
// TARGET that isTarget accepts.
bool isTemporaryOf(const std::string& fileName, const std::function<bool(std::string_view)>& isTarget);
// Sweeps the temporaries that a killed writer left in dir: regular files of
// ours (never a link) named as isTemporaryOf says, last changed before
// `before`, that no writer holds. Each is offered to `rescue` first (with
// its path and its target's name), which may move it away and say so with
// true; the others are removed. Returns how many were removed.
using RescueTemporary = std::function<bool(const std::string& path, std::string_view target)>;
int removeStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view)>& isTarget,
                           std::time_t before, const RescueTemporary& rescue = {});

}  // namespace eng
