#pragma once
// Writing files so that nothing is ever half written: the bytes go to a
// fresh temporary file beside the target, are synced to the disk, and the
// file is renamed into place (then the folder is synced). A reader sees the
// old file or the new one, never a mix, also when two programs write at once.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Replaces (or creates) path with bytes. On failure returns false with the
// reason in error, and the old file is untouched.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Writes bytes under the first name nameFor(1), nameFor(2) ... (up to 999)
// that nobody has in dir; the name is taken atomically, so two writers never
// share one, and nothing is overwritten. Returns the path written.
template <class NameFor>
std::optional<std::string> writeNewFile(const std::string& dir, NameFor nameFor, std::string_view bytes,
                                        std::string* error);

// The non-template core of writeNewFile: tries one full path.
// 1: written; 0: the name is taken; -1: failed (error says why).
int writeIfAbsent(const std::string& path, std::string_view bytes, std::string* error);

template <class NameFor>
std::optional<std::string> writeNewFile(const std::string& dir, NameFor nameFor, std::string_view bytes,
                                        std::string* error) {
  for (int n = 1; n < 1000; ++n) {
    std::string path = dir + "/" + nameFor(n);
    int r = writeIfAbsent(path, bytes, error);
    if (r == 1) return path;
    if (r < 0) return std::nullopt;
  }
  if (error) *error = "no free name left in \"" + dir + "\"";
  return std::nullopt;
}

}  // namespace eng
