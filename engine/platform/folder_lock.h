#pragma once
// An advisory lock on a folder, held through a lock file inside it for as
// long as the object lives. The system drops it when the process ends, so a
// crash leaves no stale lock behind.
#include <memory>
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class Result { Held, Busy, Unavailable };
  // Takes the lock on `dir` without waiting. Busy: another process holds it.
  // Unavailable: the lock file cannot be made (a read-only folder, say);
  // `why` then says what the system answered.
  static Result tryLock(const std::string& dir, std::unique_ptr<FolderLock>& out, std::string* why = nullptr);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = "playdesk.lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace eng
