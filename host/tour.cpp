#include "host/tour.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "host/driver.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/tour_index.h"
#include "kit/language.h"
#include "kit/marks.h"
#include "matching/ABC_Shadow.h"
#include "math/Math_puzzle.h"
#include "shell/Main_Level.h"

namespace fs = std::filesystem;
using eng::Vec2;

namespace host {
namespace {

// Screens opened from another screen: the parent, then the picture to tap
// on it, found in the running scene wherever the layout put it.
struct Branch {
  const char* parent;
  const char* picture;
};

constexpr Branch kBranches[] = {
    {"Piano", "Drum_Btn.png"},
    {"Piano", "Xylo_Btn.png"},
    {"Draw_Level", "Color_Thumb_1.png"},  // the first colouring page
    {"Puzzle_level", "Puzzle_Thumb_1.png"},
    {"Math_View", "Math_Thumb_1.png"},
    {"Math_View", "Math_Thumb_3.png"},
    {"Math_View", "Math_Thumb_5.png"},
};

constexpr int kActivities = 19;  // 20 is the host's page of other apps
constexpr double kSettle = 1.6;  // long enough for every entry animation

class Tour {
 public:
  Tour(Session& s, fs::path dir) : s_(s), d_(s), dir_(std::move(dir)) {}

  void run() {
    d_.wait(kSettle);
    capture("Main_Screen", "Main_Screen", [this] { return toTitle(); },
            [this] { tapPicture("Learning_Title.png"); });
    capture("Main_Level", "Main_Level (page 1)", [this] { return toHub(1); },
            [this] { tapPicture("Button_Previous_y.png"); });  // dimmed: nothing happens
    capture("Main_Level", "Main_Level (page 2)", [this] { return toHub(1); },
            [this] { tapPicture("Button_Next_y.png"); });

    for (int n = 1; n <= kActivities; ++n) {
      std::string name = openActivity(n);
      if (name.empty()) continue;
      if (!seen_.count(name)) capture(name, name, [this, n] { return openActivity(n); }, touches(name));
      for (auto& b : kBranches) {
        if (name != b.parent) continue;
        auto reach = [this, n, &b] { return openBranch(n, b); };
        std::string child = reach();
        if (!child.empty() && !seen_.count(child)) capture(child, child, reach, touches(child));
      }
    }
    // The road puzzle once more: solved, with the car on its way.
    capture("Pipe_view", "Pipe_view (the car on its way)", [this] { return openActivity(19); },
            [this] { solveRoad(); });
    const Language& lang = currentLanguage();
    indexWritten_ = writeTourIndex(dir_, std::string(lang.name) + " (" + lang.code + ")", pictures_);
  }

  size_t count() const { return pictures_.size(); }
  // Pictures that could not be saved, and whether the index was written.
  int failed() const { return failed_; }
  bool indexWritten() const { return indexWritten_; }

 private:
  float W() const { return s_.engine().winSize().width; }
  float H() const { return s_.engine().winSize().height; }

  eng::Sprite* find(const std::string& picture) const {
    std::function<eng::Sprite*(eng::Node*)> walk = [&](eng::Node* n) -> eng::Sprite* {
      if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->picture() == picture) return s;
      for (auto* c : n->sortedChildren())
        if (auto* f = walk(c)) return f;
      return nullptr;
    };
    auto* scene = s_.engine().runningScene();
    return scene ? walk(scene) : nullptr;
  }

  // A point of the running screen's layer in window coordinates (the layer
  // is squeezed on a wide screen).
  Vec2 toWindow(Vec2 p) const {
    auto* scene = s_.engine().runningScene();
    if (!scene || scene->children().empty()) return p;
    return scene->children().front()->toWorldSpace(p);
  }

  Vec2 centreOf(const eng::Node* n) const {
    eng::Size c = n->contentSize();
    return n->toWorldSpace({c.width / 2, c.height / 2});
  }

  // Taps the centre of the sprite showing `picture`; false (and one warning)
  // when the screen shows none.
  bool tapPicture(const std::string& picture) {
    auto* s = find(picture);
    if (!s) {
      eng::warn("tour: no " + eng::quote(picture) + " on " + d_.sceneName());
      return false;
    }
    d_.tap(centreOf(s));
    return true;
  }

  // Runs frames until the screen is no longer `from` (or a second and a
  // half passed), then lets the new one settle. Returns the screen shown.
  std::string leave(const std::string& from) {
    for (int i = 0; i < 90 && d_.sceneName() == from; ++i) d_.frame();
    if (d_.sceneName() != from) d_.wait(kSettle);
    return d_.sceneName();
  }

  std::string toTitle() {
    for (int i = 0; i < 4 && d_.sceneName() != "Main_Screen"; ++i) {
      std::string from = d_.sceneName();
      d_.key(eng::kKeyBack);
      leave(from);
    }
    return d_.sceneName();
  }

  // Back to the hub on the given page (0: whichever it opens on).
  std::string toHub(int page) {
    for (int i = 0; i < 4 && d_.sceneName() != "Main_Level"; ++i) {
      std::string from = d_.sceneName();
      if (from == "Main_Screen") tapPicture("Button_Play.png");
      else d_.key(eng::kKeyBack);
      leave(from);
    }
    if (d_.sceneName() != "Main_Level") {
      // A screen without a back key (the colour lesson ignores it): the
      // tour still has to go on.
      s_.engine().replaceScene(Main_Level::createScene());
      d_.frame();
      d_.wait(kSettle);
    }
    if (page == 1) showThumb(1);
    return d_.sceneName();
  }

  // Slides the hub to the page where thumbnail n is on screen.
  void showThumb(int n) {
    for (int tries = 0; tries < 2; ++tries) {
      auto* thumb = find("Level_Main_Thumb_" + std::to_string(n) + ".png");
      if (!thumb) return;
      float x = centreOf(thumb).x;
      if (x >= 0 && x <= W()) return;
      if (x > W()) tapPicture("Button_Next_y.png");
      else tapPicture("Button_Previous_y.png");
      d_.wait(0.8);
    }
  }

  // The screen that thumbnail n of the hub opens, or "" when it opens none.
  std::string openActivity(int n) {
    if (toHub(0) != "Main_Level") return "";
    showThumb(n);
    auto* thumb = find("Level_Main_Thumb_" + std::to_string(n) + ".png");
    if (!thumb) return "";
    d_.tap(centreOf(thumb));
    std::string name = leave("Main_Level");
    return name == "Main_Level" ? "" : name;
  }

  std::string openBranch(int n, const Branch& b) {
    if (openActivity(n) != b.parent) return "";
    if (!b.picture || !tapPicture(b.picture)) return "";
    std::string name = leave(b.parent);
    return name == b.parent ? "" : name;
  }

  // The screen shown, when it is a T.
  template <class T>
  T* shown() const {
    auto* scene = s_.engine().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get()) : nullptr;
  }

  // The running scene's sprites whose picture names start with prefix, in
  // drawing order.
  std::vector<eng::Sprite*> spritesStartingWith(const std::string& prefix) const {
    std::vector<eng::Sprite*> out;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
      if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->picture().starts_with(prefix)) out.push_back(s);
      for (auto* c : n->sortedChildren()) walk(c);
    };
    if (auto* scene = s_.engine().runningScene()) walk(scene);
    return out;
  }

  // The jigsaw board: the pieces waiting in the tray dragged onto their ghosts
  // (a piece and its ghost show the same picture; the ghost is faint).
  void placePieces(int count) {
    std::vector<eng::Sprite*> parts = spritesStartingWith("PUZZLE_");
    for (auto* piece : parts) {
      if (count == 0) return;
      if (piece->scaleX() <= 0 || piece->opacity() != 255 || piece->positionX() < 800) continue;
      for (auto* ghost : parts)
        if (ghost != piece && ghost->picture() == piece->picture()) {
          d_.drag(centreOf(piece), centreOf(ghost), 0.4);
          d_.wait(0.8);
          --count;
          break;
        }
    }
  }

  // Turns every road piece until it locks; then the car sets off.
  void solveRoad() {
    std::vector<eng::Sprite*> pieces = spritesStartingWith("Road_Object_");
    for (auto* p : pieces)
      for (int i = 0; i < 4 && !mark::isLocked(p); ++i) {
        d_.tap(centreOf(p));
        d_.wait(0.3);
      }
    d_.wait(1.2);
  }

  std::function<void()> touches(const std::string& name) {
    if (name == "ABC_Shadow")  // a picture in hand, on its way to its silhouette
      return [this] {
        auto* screen = shown<ABC_Shadow>();
        if (!screen) return;
        eng::Sprite* picture = screen->object(screen->order()[0]);
        Vec2 at = toWindow(picture->position());
        d_.down(at);
        d_.move(toWindow((picture->position() + screen->silhouette(picture->tag())->position()) * 0.5f));
      };
    if (name == "Puzzle") return [this] { placePieces(2); };
    if (name == "Math_puzzle")  // one tile placed, the next one on its way to its box
      return [this] {
        auto* screen = shown<Math_puzzle>();
        if (!screen) return;
        d_.drag(toWindow(screen->tile(0)->position()), toWindow(screen->box(0)->position()), 0.3);
        d_.down(toWindow(screen->tile(1)->position()));
        d_.move(toWindow((screen->tile(1)->position() + screen->box(1)->position()) * 0.5f));
      };
    if (name == "Car_Run")  // a double jump, caught in the air (see settleAfterTouches)
      return [this] {
        d_.tap({W() / 2, H() / 2});
        d_.wait(0.1);
        d_.tap({W() / 2, H() / 2});
      };
    if (name == "Drawing_View" || name == "Fruit_Cut")
      return [this] { d_.drag({W() * 0.35f, H() * 0.4f}, {W() * 0.6f, H() * 0.6f}, 0.5); };
    if (name == "Matching_obj")  // one card turned up
      return [this] { tapPicture("Memory_Top.png"); };
    if (name == "Maching_Pair")  // a line on its way from the first picture, the finger still down
      return [this] {
        auto* box = find("Maching_Box.png");
        if (!box) return;
        Vec2 from = centreOf(box);
        d_.down(from);
        d_.move(from + Vec2{110, -130});
        d_.move(from + Vec2{200, -250});
      };
    if (name == "Addition_Puzzel")  // an object of each group, whatever the counts
      return [this] {
        d_.tap(toWindow({140, 395}));
        d_.tap(toWindow({450, 380}));
      };
    if (name == "Quiz") return [this] { d_.drag(toWindow({320, 350}), toWindow({715, 560}), 0.5); };
    // The middle and the lower middle: where most screens keep what a child
    // touches first (the lesson's picture and its keyboard, the instrument).
    return [this] {
      d_.tap({W() / 2, H() / 2});
      d_.wait(1.0);
      d_.tap({W() / 2, H() * 0.27f});
    };
  }

  // Seconds from the touches to the screenshot: most screens settle; the
  // car run's jump lasts less than a second, so it is shot mid-air.
  static double settleAfterTouches(const std::string& name) { return name == "Car_Run" ? 0.3 : 0.8; }

  // Touches the screen; if a touch leads away, comes back fresh and shows
  // it untouched instead.
  void capture(const std::string& name, const std::string& caption, const std::function<std::string()>& reach,
               const std::function<void()>& touch) {
    if (d_.stopped() || (d_.sceneName() != name && reach() != name)) return;
    touch();
    d_.wait(settleAfterTouches(name));
    if (d_.sceneName() != name && reach() != name) return;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02zu-", pictures_.size() + 1);
    std::string file = prefix + name + ".png";
    bool shot = d_.shot((dir_ / file).string());
    // A finger left down for the picture (a line being drawn, a piece in
    // hand) lifts now, or it would hold every later touch off.
    if (auto& input = s_.engine().input(); input.touchActive()) d_.up(input.touchLocation());
    if (!shot) {
      ++failed_;
      return;
    }
    pictures_.push_back({file, caption});
    seen_.insert(name);
  }

  Session& s_;
  Driver d_;
  fs::path dir_;
  std::vector<TourPicture> pictures_;
  std::set<std::string> seen_;
  int failed_ = 0;
  bool indexWritten_ = false;
};

// Whether a file can be made in dir (the folder may exist and still refuse).
// The probe is a fresh file of a name nobody has (mkstemp), so nothing of
// the folder's is opened, followed or removed.
bool writable(const fs::path& dir) {
  std::string pattern = (dir / ".playdesk-tour-probe-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  bool ok = ::write(fd, "probe\n", 6) == 6;
  ::close(fd);
  ::unlink(name.data());
  return ok;
}

}  // namespace

int runTour(Session& session, const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec) || !writable(dir)) {
    std::fprintf(stderr, "playdesk: cannot write the tour into %s\n", eng::quote(dir).c_str());
    return 1;
  }
  fs::path abs = fs::absolute(dir, ec);
  Tour tour(session, abs);
  tour.run();
  if (stopRequested()) {
    std::fprintf(stderr, "playdesk: the tour stopped after %zu screens\n", tour.count());
    return 0;
  }
  if (tour.failed() > 0 || !tour.indexWritten() || tour.count() == 0) {
    std::fprintf(stderr, "playdesk: the tour in %s is incomplete: %d pictures could not be saved%s\n",
                 eng::quote(abs.string()).c_str(), tour.failed(), tour.indexWritten() ? "" : ", nor the index");
    return 1;
  }
  std::printf("playdesk: tour of %zu screens in %s (open %s)\n", tour.count(), abs.string().c_str(),
              (abs / "index.html").string().c_str());
  // What the language lacks falls back to English in play; the tour says so.
  const Language& lang = currentLanguage();
  Missing missing = missingIn(session.engine(), lang.code);
  if (!missing.files.empty() || !missing.words.empty()) {
    std::string list;
    // Names read from the resource folders' lists: shown, never raw.
    for (const std::string& f : missing.files) list += " " + eng::shown(f);
    for (const std::string& w : missing.words) list += " " + eng::shown(w);
    std::printf("playdesk: %s lacks %zu files and %zu words, shown in English:%s\n", lang.code,
                missing.files.size(), missing.words.size(), list.c_str());
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace host
