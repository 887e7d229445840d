/*
 * Starts external programs from an argument vector and waits for them, either once through run()
 * or as a helper that stays up behind two pipes. Both routes build their arguments with c_args and
 * spawn through PATH. A Coprocess counts as running only after its constructor reaches the last
 * line; on an earlier return the descriptors stay -1, so send and read_line simply return false.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace pg {

namespace {

// The pointers borrow the strings' own storage, so argv must outlive the result; the closing null
// marks the end for the spawn call.
std::vector<char*> c_args(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

bool exited_well(pid_t pid, const char* name) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  // A child killed by a signal has no exit status, so it counts as failed too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "packgen: %s failed\n", name);
    return false;
  }
  return true;
}

}  // namespace

bool run(const std::vector<std::string>& argv) {
  std::vector<char*> args = c_args(argv);
  pid_t pid;
  // The error comes back as the return value, not in errno.
  int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    std::fprintf(stderr, "packgen: cannot run %s: %s\n", args[0], std::strerror(err));
    return false;
  }
  return exited_well(pid, args[0]);
}

Coprocess::Coprocess(const std::vector<std::string>& argv) {
  // A helper that dies must not take packgen with it when we next write.
  static const bool ignore_sigpipe = (std::signal(SIGPIPE, SIG_IGN), true);
  (void)ignore_sigpipe;
  // Close-on-exec, so the helpers other threads start keep none of these
  // ends open (a helper would never see its input end otherwise).
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) {
    error_ = std::string("no pipe: ") + std::strerror(errno);
    return;
  }
  if (pipe2(out, O_CLOEXEC) != 0) {
    error_ = std::string("no pipe: ") + std::strerror(errno);
    close(in[0]), close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lose the close-on-exec flag, so the helper keeps just these two ends.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> args = c_args(argv);
  pid_t pid;
  int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Were our copy of out[1] left open, read_line would never see end of file after the helper
  // exits.
  close(in[0]), close(out[1]);
  if (err != 0) {
    error_ = std::string("cannot run ") + args[0] + ": " + std::strerror(err);
    close(in[1]), close(out[0]);
    return;
  }
  pid_ = pid, to_ = in[1], from_ = out[0];
}

Coprocess::~Coprocess() { stop(); }

void Coprocess::stop() {
  // Closing comes before the wait: a helper reading its input ends at end of file, while waiting
  // first could block forever.
  if (to_ >= 0) close(to_);
  if (from_ >= 0) close(from_);
  to_ = from_ = -1;
  if (pid_ > 0) {
    int status;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

bool Coprocess::send(const std::string& text) {
  // A pipe may accept part of the text, so the loop resumes at done.
  for (size_t done = 0; done < text.size();) {
    ssize_t n = to_ >= 0 ? write(to_, text.data() + done, text.size() - done) : -1;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Coprocess::read_line(std::string& line) {
  for (;;) {
    // One read may bring several lines or half of one: "a\nb" yields "a" and keeps "b" for the
    // next call.
    size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return true;
    }
    char buf[512];
    ssize_t n = from_ >= 0 ? read(from_, buf, sizeof buf) : -1;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pending_.append(buf, static_cast<size_t>(n));
  }
}

}  // namespace pg
