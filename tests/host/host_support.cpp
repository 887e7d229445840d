/*
 * Runs the program for the host tests, gathers its exit code and output, and reads back the files
 * a run leaves. runProgram finds the built binary, forks and execs it with both streams sent to
 * files in a TempDir, waits in waitBounded and then reads those files into an Outcome; with no
 * binary it calls the entry point in this process. The JSON part is a recursive-descent reader:
 * parseJson drives one Reader, whose offset moves forward through the text.
 */
#include "host_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/playdesk.h"

namespace fs = std::filesystem;

namespace hosttest {

std::string binaryPath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  // host_tests lives in <build>/tests, the program in <build>.
  fs::path bin = self.parent_path().parent_path() / "playdesk";
  // The error_code overload makes a missing program give "" instead of an exception.
  return fs::is_regular_file(bin, ec) ? bin.string() : "";
}

Outcome runInProcess(const std::vector<std::string>& args) {
  Outcome r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  r.code = host::runPlaydesk(args);
  r.out = testing::internal::GetCapturedStdout();
  r.err = testing::internal::GetCapturedStderr();
  return r;
}

namespace {
// Waits for the child at most boundSeconds (0: for as long as it takes);
// false when it was still running and has been killed.
bool waitBounded(pid_t pid, int boundSeconds, int& status) {
  // waitpid has no timeout, but a pidfd becomes readable when its child ends, so poll can wait
  // with one. With no bound, or when the call fails, fd is -1 and the plain waitpid at the end
  // does the waiting.
  int fd = boundSeconds > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1;
  if (fd >= 0) {
    pollfd p{fd, POLLIN, 0};
    int ready = 0;
    do ready = ::poll(&p, 1, boundSeconds * 1000);
    while (ready < 0 && errno == EINTR);
    ::close(fd);
    // Zero from poll means the time ran out. The killed child is still waited for, so no zombie
    // stays behind.
    if (ready == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
  }
  ::waitpid(pid, &status, 0);
  return true;
}
}  // namespace

Outcome runProgram(const std::vector<std::string>& args, int boundSeconds) {
  std::string bin = binaryPath();
  // The bound applies to a child process; a run in this process has none.
  if (bin.empty()) return runInProcess(args);
  TempDir io;
  // Files rather than pipes: the child can write any amount without blocking while the parent just
  // waits.
  std::string outPath = io / "stdout", errPath = io / "stderr";
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(bin.c_str())};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    // Reached when execv fails. _exit skips the exit handlers and buffered output copied from the
    // test process.
    _exit(127);
  }
  Outcome r;
  int status = 0;
  bool ended = waitBounded(pid, boundSeconds, status);
  // A signal is reported the way shells do it: SIGTERM (15) gives 128 + 15 = 143.
  r.code = !ended ? kTimedOut : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(outPath);
  r.err = readFile(errPath);
  return r;
}

TempDir::TempDir() {
  // mkdtemp writes the final name over the X's, so it needs a writable copy that ends in a null
  // byte.
  std::string pattern = (fs::temp_directory_path() / "playdesk-host-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  path = mkdtemp(buf.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path, ec);
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream f(path);
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

// --- JSON -------------------------------------------------------------------
const Json& Json::operator[](const std::string& key) const {
  // One shared Null for absent keys lets look-ups be chained: a missing key's own fields are Null
  // again.
  static const Json null;
  auto it = fields.find(key);
  return it == fields.end() ? null : it->second;
}

namespace {
struct Reader {
  const std::string& t;
  size_t i = 0;

  [[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(i));
  }
  void ws() {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  }
  // Skips white space first, and leaves it skipped even when c does not follow.
  bool eat(char c) {
    ws();
    if (i < t.size() && t[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!eat(c)) fail(std::string("expected '") + c + "'");
  }
  std::string str() {
    expect('"');
    std::string out;
    while (i < t.size() && t[i] != '"') {
      if (t[i] == '\\') {
        if (++i >= t.size()) fail("bad escape");
        char e = t[i++];
        if (e == 'n') out += '\n';
        else if (e == 't') out += '\t';
        else if (e == 'r') out += '\r';
        else if (e == 'u') {
          out += static_cast<char>(std::stoi(t.substr(i, 4), nullptr, 16));
          i += 4;
        } else out += e;
      } else {
        out += t[i++];
      }
    }
    if (i >= t.size()) fail("unterminated string");
    ++i;
    return out;
  }
  Json value() {
    ws();
    Json v;
    if (i >= t.size()) fail("unexpected end");
    char c = t[i];
    if (c == '{') {
      ++i;
      v.kind = Json::Kind::Object;
      if (eat('}')) return v;
      do {
        ws();
        std::string k = str();
        expect(':');
        v.order.push_back(k);
        // For a key written twice, fields keeps the last value while order lists the key twice.
        v.fields[k] = value();
      } while (eat(','));
      expect('}');
    } else if (c == '[') {
      ++i;
      v.kind = Json::Kind::Array;
      if (eat(']')) return v;
      do v.items.push_back(value());
      while (eat(','));
      expect(']');
    } else if (c == '"') {
      v.kind = Json::Kind::String;
      v.s = str();
    } else if (t.compare(i, 4, "true") == 0) {
      v.kind = Json::Kind::Bool;
      v.b = true;
      i += 4;
    } else if (t.compare(i, 5, "false") == 0) {
      v.kind = Json::Kind::Bool;
      i += 5;
    } else if (t.compare(i, 4, "null") == 0) {
      i += 4;
    } else {
      size_t used = 0;
      try {
        v.n = std::stod(t.substr(i), &used);
      } catch (...) {
        fail("bad value");
      }
      v.kind = Json::Kind::Number;
      i += used;
    }
    return v;
  }
};
}  // namespace

Json parseJson(const std::string& text) {
  Reader r{text};
  Json v = r.value();
  r.ws();
  // Only white space may follow the value: "{} x" fails at offset 3.
  if (r.i != text.size()) r.fail("trailing text");
  return v;
}

}  // namespace hosttest
