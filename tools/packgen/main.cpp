// packgen OUT_DIR [--pictures | --sounds] [--list]
// packgen --icons OUT_DIR
// packgen --phones
//
// Writes the placeholder resource pack flat into OUT_DIR under the names the
// game loads: pictures (cairo), sounds (synthesised or spoken, MP3 by lame),
// particle descriptions and the font. The same bytes on every run. With
// --icons it writes the application icon's hicolor tree into OUT_DIR instead;
// --phones lists each spoken sound, its words and the phones its voice says.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "font.h"
#include "icon.h"
#include "jobs.h"
#include "languages.h"
#include "particles.h"
#include "pictures.h"
#include "pack_sizes.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace pg;

namespace {

bool write_text(const fs::path& to, const std::string& text) {
  FILE* f = std::fopen(to.c_str(), "wb");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "packgen: cannot write %s\n", to.c_str());
  return ok;
}

bool same_bytes(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  FILE* fa = std::fopen(a.c_str(), "rb");
  FILE* fb = std::fopen(b.c_str(), "rb");
  bool same = fa && fb;
  char x[8192], y[8192];
  while (same) {
    size_t n = std::fread(x, 1, sizeof x, fa), m = std::fread(y, 1, sizeof y, fb);
    if (n != m || std::memcmp(x, y, n) != 0) same = false;
    if (n < sizeof x) break;
  }
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  return same;
}

bool copy(const char* from, const fs::path& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "packgen: cannot copy %s: %s\n", from, ec.message().c_str());
  return !ec;
}

constexpr const char* kUsage =
    "usage: packgen OUT_DIR [--pictures | --sounds] [--list]\n"
    "       packgen --icons OUT_DIR\n"
    "       packgen --phones\n"
    "       packgen --sizes [SHEET_DIR]\n"
    "       packgen --words\n"
    "Writes the resource pack into OUT_DIR (only its pictures or its sounds when asked);\n"
    "--list names every file instead, --icons writes the application icons and\n"
    "--phones lists what each spoken sound says, phone by phone, and --sizes\n"
    "what the pictures weigh at 1x and at 2x in each form tried, how far the 2x\n"
    "copies are from what was drawn (with a contact sheet of the worst in SHEET_DIR);\n"
    "--words lists each language's words that pictures show, as code, key and word.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  bool pictures = true, sounds = true, list = false, icons = false, phones_only = false, sizes = false,
       words_only = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--pictures") sounds = false;
    else if (a == "--sounds") pictures = false;
    else if (a == "--list") list = true;
    else if (a == "--icons") icons = true;
    else if (a == "--phones") phones_only = true;
    else if (a == "--sizes") sizes = true;
    else if (a == "--words") words_only = true;
    else if (a.size() > 1 && a[0] == '-') {
      // Never a folder name: "--hlep" must not start writing a pack there.
      std::fprintf(stderr, "packgen: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else if (!out.empty()) {
      std::fprintf(stderr, "packgen: one output folder, not %s and %s\n%s", out.c_str(), a.c_str(), kUsage);
      return 2;
    } else {
      out = a;
    }
  }
  if (icons) {
    if (out.empty() || !write_icons(out)) return out.empty() ? 2 : 1;
    return 0;
  }
  if (words_only) {
    // The words only pictures show (the word lists hold the rest).
    for (const Language* l : other_languages())
      for (const auto& [key, w] : l->words)
        if (key.rfind("picture.", 0) == 0 || key.rfind("colour.", 0) == 0 || key.rfind("body.", 0) == 0 ||
            key == "digits")
          std::printf("%s\t%s\t%s\n", l->code.c_str(), key.c_str(), w.c_str());
    return 0;
  }
  if (phones_only) {
    for (const Sound& s : all_sounds())
      if (!s.say.empty()) std::printf("%s\t%s\t%s\n", s.name.c_str(), s.say.c_str(), phones(s.say, *s.voice).c_str());
    return 0;
  }
  Pictures pics = all_pictures();
  std::vector<Sound> snds = all_sounds();
  // Each other language: its copy of every picture whose words differ, and
  // its spoken sounds, in its own folder.
  const size_t englishPictures = pics.size();
  for (const Language* l : other_languages()) {
    for (size_t i = 0; i < englishPictures; ++i) {
      const Picture& p = pics[i];
      if (p.words.empty() || !differs(*l, p.words)) continue;
      Picture copy = p;
      copy.name = l->folder() + p.name;
      copy.draw = [draw = p.draw, l](Art& a) {
        DrawingIn in(*l);
        draw(a);
      };
      copy.words.clear();
      pics.push_back(std::move(copy));
    }
    for (Picture& p : letter_pictures_beyond_z(*l)) pics.push_back(std::move(p));
    for (Sound& s : language_sounds(*l)) snds.push_back(std::move(s));
  }
  std::vector<ParticleFile> parts = all_particles();
  if (sizes) return print_sizes(pics, out) ? 0 : 1;
  if (list) {
    for (const Picture& p : pics) std::printf("%s\t%dx%d\t%s\n", p.name.c_str(), p.w, p.h, p.fits.c_str());
    for (const Sound& s : snds) std::printf("%s\t%s\n", s.name.c_str(), s.say.empty() ? "(synthesised)" : s.say.c_str());
    return 0;
  }
  if (out.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  fs::path dir = out, tmp = dir / ".tmp";
  fs::create_directories(tmp);
  fs::create_directories(dir / density_name("", 2));
  for (const Language* l : other_languages()) {
    fs::create_directories(dir / density_name(l->folder(), 2));
    fs::create_directories(dir / l->code);
    fs::create_directories(tmp / l->code);
  }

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
  // The 2x copies, beside their 1x pictures (not in `names`: they are no
  // names of their own, and the languages' lists name the 1x files).
  for (const Picture& p : pics)
    jobs.push_back({density_name(p.name, 2), [&p, d = dir.string(), pictures] { return !pictures || render_dense(p, d, 2); }});
  for (const ParticleFile& p : parts) add(p.name, [&p, d = dir.string()] { return write_particles(p, d); });
  add("ARLRDBD.TTF", [dir] { return copy(kFontPath, dir / "ARLRDBD.TTF"); });
  add("ARLRDBD-LICENSE.txt", [dir] { return copy(kFontLicencePath, dir / "ARLRDBD-LICENSE.txt"); });
  // A language with a face of its own carries it, and its licence, in its folder.
  for (const Language* l : other_languages())
    if (l->font) {
      add(l->folder() + "ARLRDBD.TTF", [dir, l] { return copy(l->font->path, dir / l->code / "ARLRDBD.TTF"); });
      add(l->folder() + "ARLRDBD-LICENSE.txt",
          [dir, l] { return copy(l->font->licence, dir / l->code / "ARLRDBD-LICENSE.txt"); });
    }
  // The game's word lists: English complete at the top, each language's beside its files.
  add("strings.xml", [dir] { return write_text(dir / "strings.xml", strings_xml(english())); });
  for (const Language* l : other_languages())
    add(l->folder() + "strings.xml", [dir, l] { return write_text(dir / l->code / "strings.xml", strings_xml(*l)); });

  bool ok = run_all(jobs);
  fs::remove_all(tmp);
  // A language's picture that came out as English's is only a copy: the
  // fallback shows the same.
  if (pictures)
    for (const Picture& p : pics)
      if (auto slash = p.name.find('/'); slash != std::string::npos && fs::exists(dir / p.name) &&
          same_bytes(dir / p.name, dir / p.name.substr(slash + 1))) {
        fs::remove(dir / p.name);
        names.erase(p.name);
        fs::remove(dir / density_name(p.name, 2));
      }
  // What each language holds, so the game can tell what a damaged pack lacks.
  {
    std::string list;
    for (const std::string& n : names)
      if (n.find('/') != std::string::npos && n.rfind("/strings.xml") == std::string::npos) list += n + "\n";
    names.insert("languages.txt");
    ok = write_text(dir / "languages.txt", list) && ok;
  }
  // Files of names that left the tables would linger and mislead: remove them.
  if (pictures && sounds) {
    auto prune = [&](const fs::path& folder, const std::string& prefix) {
      for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && !names.count(prefix + e.path().filename().string()) &&
            e.path().filename().string()[0] != '.')
          fs::remove(e.path());
    };
    prune(dir, "");
    for (const Language* l : other_languages()) prune(dir / l->code, l->folder());
    // A 2x copy goes with its picture.
    auto prune2x = [&](const fs::path& folder, const std::string& prefix) {
      for (const auto& e : fs::directory_iterator(folder / "@2x"))
        if (e.is_regular_file() && !names.count(prefix + e.path().filename().string())) fs::remove(e.path());
    };
    prune2x(dir, "");
    for (const Language* l : other_languages()) prune2x(dir / l->code, l->folder());
  }
  for (const auto& [code, keys] : missing_rows()) {
    std::string list;
    for (const std::string& k : keys) list += " " + k;
    std::fprintf(stderr, "packgen: %s lacks %zu rows (English is used):%s\n", code.c_str(), keys.size(), list.c_str());
  }
  if (!ok) return 1;
  std::printf("packgen: %zu files in %s\n", jobs.size(), dir.c_str());
  return 0;
}
