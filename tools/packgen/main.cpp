// packgen OUT_DIR [--pictures | --sounds] [--list]
// packgen --icons OUT_DIR
// packgen --phones
//
// Writes the placeholder resource pack flat into OUT_DIR under the names the
// game loads: pictures (cairo), sounds (synthesised or spoken, MP3 by lame),
// particle descriptions and the font. The same bytes on every run. With
// --icons it writes the application icon's hicolor tree into OUT_DIR instead;
// --phones lists each spoken sound, its words and the phones its voice says.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "font.h"
#include "icon.h"
#include "particles.h"
#include "pictures.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace pg;

namespace {

struct Job {
  std::string name;
  std::function<bool()> make;
};

// Runs the jobs on a small pool of threads; sound jobs spend their time in
// child processes, pictures in cairo, so both keep every core busy.
bool run_all(const std::vector<Job>& jobs) {
  // The cores this process may use (a container or taskset may allow fewer
  // than the machine has): each sound thread keeps a speech engine running.
  unsigned n = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) n = static_cast<unsigned>(CPU_COUNT(&allowed));
  n = std::max(2u, n);
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < n; ++i)
    pool.emplace_back([&] {
      for (size_t j; (j = next++) < jobs.size();)
        if (!jobs[j].make()) ok = false;
    });
  for (auto& t : pool) t.join();
  return ok;
}

bool copy(const char* from, const fs::path& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "packgen: cannot copy %s: %s\n", from, ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  bool pictures = true, sounds = true, list = false, icons = false, phones_only = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--pictures") sounds = false;
    else if (a == "--sounds") pictures = false;
    else if (a == "--list") list = true;
    else if (a == "--icons") icons = true;
    else if (a == "--phones") phones_only = true;
    else out = a;
  }
  if (icons) {
    if (out.empty() || !write_icons(out)) return out.empty() ? 2 : 1;
    return 0;
  }
  if (phones_only) {
    for (const Sound& s : all_sounds())
      if (!s.say.empty()) std::printf("%s\t%s\t%s\n", s.name.c_str(), s.say.c_str(), phones(s.say, *s.voice).c_str());
    return 0;
  }
  Pictures pics = all_pictures();
  std::vector<Sound> snds = all_sounds();
  std::vector<ParticleFile> parts = all_particles();
  if (list) {
    for (const Picture& p : pics) std::printf("%s\t%dx%d\t%s\n", p.name.c_str(), p.w, p.h, p.fits.c_str());
    for (const Sound& s : snds) std::printf("%s\t%s\n", s.name.c_str(), s.say.empty() ? "(synthesised)" : s.say.c_str());
    return 0;
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: packgen OUT_DIR [--pictures | --sounds] [--list]\n");
    return 2;
  }
  fs::path dir = out, tmp = dir / ".tmp";
  fs::create_directories(tmp);

  std::set<std::string> names;
  std::vector<Job> jobs;
  auto add = [&](const std::string& name, std::function<bool()> make) {
    if (!names.insert(name).second) {
      std::fprintf(stderr, "packgen: %s is made twice\n", name.c_str());
      std::exit(1);
    }
    jobs.push_back({name, std::move(make)});
  };
  // The long sounds first, so no core is left with a long tail at the end.
  std::stable_sort(snds.begin(), snds.end(), [](const Sound& a, const Sound& b) {
    return a.say.empty() && !b.say.empty();
  });
  for (const Sound& s : snds)
    add(s.name, [&s, d = dir.string(), t = tmp.string(), sounds] { return !sounds || make_sound(s, d, t); });
  for (const Picture& p : pics) add(p.name, [&p, d = dir.string(), pictures] { return !pictures || render(p, d); });
  for (const ParticleFile& p : parts) add(p.name, [&p, d = dir.string()] { return write_particles(p, d); });
  add("ARLRDBD.TTF", [dir] { return copy(kFontPath, dir / "ARLRDBD.TTF"); });
  add("ARLRDBD-LICENSE.txt", [dir] { return copy(kFontLicencePath, dir / "ARLRDBD-LICENSE.txt"); });

  bool ok = run_all(jobs);
  fs::remove_all(tmp);
  // Files of names that left the tables would linger and mislead: remove them.
  if (pictures && sounds)
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file() && !names.count(e.path().filename().string()) &&
          e.path().filename().string()[0] != '.')
        fs::remove(e.path());
  if (!ok) return 1;
  std::printf("packgen: %zu files in %s\n", jobs.size(), dir.c_str());
  return 0;
}
