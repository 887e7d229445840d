#pragma once
// Shared by the host tests: running the program (the real binary when it is
// built, else the same entry point in-process), temporary folders, reading
// traces, and a small JSON reader for dumps.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

struct Outcome {
  int code = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

// The playdesk binary next to the test folder, or "" when it is not built.
std::string binaryPath();
// Runs the real binary (skipping nothing: falls back to in-process when the
// binary is missing). With a bound, a run still going after that many seconds
// (one stuck on a pipe, say) is killed and its code is kTimedOut.
constexpr int kTimedOut = -2;
Outcome runProgram(const std::vector<std::string>& args, int boundSeconds = 0);
// Runs the entry point in this process.
Outcome runInProcess(const std::vector<std::string>& args);

struct TempDir {
  TempDir();
  ~TempDir();
  std::filesystem::path path;
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
std::vector<std::string> readLines(const std::string& path);

// --- JSON -------------------------------------------------------------------
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> items;
  std::map<std::string, Json> fields;
  std::vector<std::string> order;  // object keys as written

  const Json& operator[](const std::string& key) const;
  bool has(const std::string& key) const { return fields.count(key) > 0; }
};
// Parses one JSON text; throws std::runtime_error on malformed input.
Json parseJson(const std::string& text);

}  // namespace hosttest
