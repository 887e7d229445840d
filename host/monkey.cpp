/*
 * Plays the game at random through a Driver and watches the size of the scene tree. The run opens
 * the entries in turn and, until the share of game time is used up, makes one gesture and then
 * inspects the screen. The inspection clears the ok flag that the loops test, so one oversized
 * tree ends the run. The outcome gathers in one result, which is then turned into text and an exit
 * code. A separate guard object redirects the pictures folder through the environment while it
 * lives.
 */
#include "host/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "host/driver.h"
#include "host/session.h"
#include "shell/Globals.h"
#include "shell/Main_Level.h"

using eng::Vec2;

namespace host {
namespace {

constexpr int kEntries = 19;  // 20 is the host's page of other apps

class Monkey {
 public:
  Monkey(Session& s, const MonkeyOptions& o) : s_(s), d_(s), o_(o), rng_(o.seed) {}

  MonkeyResult run() {
    double start = now();
    std::vector<int> entries = o_.entries;
    if (entries.empty())
      for (int n = 1; n <= kEntries; ++n) entries.push_back(n);
    // The list cannot be empty here, so the division holds. The default 60 s over 19 entries gives
    // each about 3.16 s.
    double share = o_.seconds / static_cast<double>(entries.size());
    // The clock is the frame count, and a stop signal ends the frames: every
    // loop here asks for the stop as well as for the time.
    for (size_t i = 0; i < entries.size() && r_.ok && !d_.stopped(); ++i) {
      open(entries[i]);
      // The share starts once the entry is open, so the frames spent opening come on top and
      // r_.seconds can end above o_.seconds.
      double until = now() + share;
      while (r_.ok && !d_.stopped() && now() < until) {
        gesture();
        ++r_.gestures;
        look();
        if (o_.stayIn && (d_.sceneName() == "Main_Level" || d_.sceneName() == "Main_Screen"))
          open(entries[i]);
      }
    }
    // A finger left down would hold the next run's touches off.
    if (s_.engine().input().touchActive()) d_.up(s_.engine().input().touchLocation());
    r_.stopped = d_.stopped();
    r_.seconds = now() - start;
    return r_;
  }

 private:
  double now() const { return static_cast<double>(s_.engine().frameCount()) * eng::Driver::kFrame; }
  float W() const { return s_.engine().winSize().width; }
  float H() const { return s_.engine().winSize().height; }

  // Opens hub entry n the way the hub does, after its ad request.
  void open(int n) {
    // A finger still down is lifted, and a session that is not animating is brought to the
    // foreground, before the scene changes.
    if (auto& input = s_.engine().input(); input.touchActive()) d_.up(input.touchLocation());
    if (!s_.engine().animating()) d_.foreground();
    s_.engine().replaceScene(Main_Level::createScene());
    d_.frame();
    look();
    auto* scene = s_.engine().runningScene();
    auto* hub = scene && !scene->children().empty() ? dynamic_cast<Main_Level*>(scene->children().front().get()) : nullptr;
    if (!hub) return;
    // GoToPlay() takes no argument, so the entry number has to be in this global before the call.
    Currnat_Level = n;
    hub->GoToPlay();
    // Bounded at 120 frames, so an entry that never leaves the hub cannot hang the run.
    for (int i = 0; i < 120 && d_.sceneName() == "Main_Level"; ++i) d_.frame();
    look();
  }

  int roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  Vec2 anywhere() { return {between(0, W()), between(0, H())}; }

  // Most of what a child touches is a picture: the centre of a visible
  // sprite on screen, else anywhere.
  Vec2 somewhere() {
    std::vector<Vec2> spots;
    // A std::function, because the lambda calls itself. Returning at a hidden node skips its whole
    // subtree, even children whose own flag is set.
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
      if (!n->visible()) return;
      if (auto* sp = dynamic_cast<eng::Sprite*>(n)) {
        eng::Size c = sp->contentSize();
        Vec2 p = sp->toWorldSpace({c.width / 2, c.height / 2});
        if (c.width > 0 && c.height > 0 && p.x >= 0 && p.x <= W() && p.y >= 0 && p.y <= H()) spots.push_back(p);
      }
      for (auto& child : n->children()) walk(child.get());
    };
    if (auto* scene = s_.engine().runningScene()) walk(scene);
    // Even with pictures to aim at, one pick in four goes anywhere, so the space between them is
    // touched too.
    if (spots.empty() || roll(0, 3) == 0) return anywhere();
    Vec2 p = spots[static_cast<size_t>(roll(0, static_cast<int>(spots.size()) - 1))];
    return {p.x + between(-8, 8), p.y + between(-8, 8)};
  }

  void gesture() {
    // The bounds below are cumulative: a branch weighs its bound less the one before, so taps get
    // 45 of 100, drags 20 and the final wait 7. Moving one bound also changes the weight of the
    // next branch.
    int pick = roll(0, 99);
    if (pick < 45) {
      d_.tap(somewhere());
      d_.frames(roll(0, 20));
    } else if (pick < 65) {
      d_.drag(somewhere(), roll(0, 1) ? somewhere() : anywhere(), between(0.05f, 0.8f));
    } else if (pick < 73) {  // a burst of taps, a frame apart
      Vec2 p = somewhere();
      for (int i = roll(2, 5); i > 0; --i) d_.tap({p.x + between(-4, 4), p.y + between(-4, 4)});
    } else if (pick < 78) {  // a second finger while the first is down
      Vec2 a = somewhere(), b = somewhere();
      d_.down(a);
      d_.down(b);
      d_.move({(a.x + b.x) / 2, (a.y + b.y) / 2});
      d_.up(b);
      d_.up(a);
    } else if (pick < 83) {  // down, then whatever the screen makes of a finger left there
      d_.down(somewhere());
      d_.wait(between(0.1f, 1.0f));
      d_.up(anywhere());
    } else if (pick < 88) {
      d_.key(eng::kKeyBack);
      d_.frames(roll(0, 30));
    } else if (pick < 90) {  // a few focus keys, as a keyboard player; or any code at all
      static constexpr int kFocusKeys[] = {eng::kKeyLeft, eng::kKeyRight, eng::kKeyUp,    eng::kKeyDown,
                                           eng::kKeyTab,  eng::kKeyEnter, eng::kKeySpace, eng::keyDigit(2)};
      if (roll(0, 1)) {
        for (int i = roll(1, 6); i > 0; --i) d_.stroke(kFocusKeys[roll(0, 7)]);
      } else {
        d_.key(roll(0, 200));
      }
    } else if (pick < 93) {  // away and back, touched meanwhile now and then
      d_.background();
      d_.frames(roll(1, 30));
      if (roll(0, 2) == 0) d_.tap(somewhere());
      d_.foreground();
    } else {
      d_.wait(between(0.1f, 1.5f));
    }
  }

  static size_t count(const eng::Node* n) {
    // Counts n itself, and hidden nodes too, unlike the walk in somewhere().
    size_t total = 1;
    for (auto& c : n->children()) total += count(c.get());
    return total;
  }

  void look() {
    std::string name = d_.sceneName();
    if (std::find(r_.screens.begin(), r_.screens.end(), name) == r_.screens.end()) r_.screens.push_back(name);
    auto* scene = s_.engine().runningScene();
    size_t nodes = scene ? count(scene) : 0;
    if (nodes > r_.mostNodes) {
      r_.mostNodes = nodes;
      r_.mostNodesScreen = name;
    }
    // The bound itself still passes: with 1000, a tree of 1000 nodes is accepted and one of 1001
    // fails.
    if (nodes > o_.maxNodes) {
      r_.ok = false;
      char text[256];
      std::snprintf(text, sizeof text, "the screen %s grew to %zu nodes (at most %zu) after %.1f s of play",
                    name.c_str(), nodes, o_.maxNodes, now());
      r_.failure = text;
    }
  }

  Session& s_;
  Driver d_;
  MonkeyOptions o_;
  // The one source of all random choices here, so adding or reordering a draw changes everything
  // after it for a given seed.
  std::mt19937 rng_;
  MonkeyResult r_;
};

}  // namespace

MonkeyResult runMonkey(Session& session, const MonkeyOptions& options) { return Monkey(session, options).run(); }

int runMonkeyMain(Session& session, const MonkeyOptions& options) {
  MonkeyResult r = runMonkey(session, options);
  // A fault comes ahead of a stop: a run that has both returns 3.
  if (!r.ok) {
    std::fprintf(stderr, "playdesk: monkey: %s (seed %u)\n", r.failure.c_str(), options.seed);
    return 3;
  }
  if (r.stopped) {
    std::fprintf(stderr, "playdesk: the monkey stopped after %.0f of %.0f s of play\n", r.seconds, options.seconds);
    return 0;
  }
  std::string screens;
  for (auto& s : r.screens) screens += (screens.empty() ? "" : ", ") + s;
  std::printf("playdesk: monkey: %.0f s of play, %ld gestures, %zu screens (%s); at most %zu nodes, on %s\n",
              options.seconds, r.gestures, r.screens.size(), screens.c_str(), r.mostNodes,
              r.mostNodesScreen.c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace host

namespace host {

MonkeyFolder::MonkeyFolder() {
  if (folder_.path().empty()) {
    eng::warn("monkey: cannot make a temporary folder (" + folder_.error() + "); pictures go to the usual place");
    return;
  }
  // Copied, as setenv may invalidate the pointer from getenv. The optional stays empty when the
  // variable was unset, which the destructor must tell from one set to an empty text.
  if (const char* old = std::getenv("XDG_PICTURES_DIR")) oldPictures_ = old;
  setenv("XDG_PICTURES_DIR", (folder_.path() + "/pictures").c_str(), 1);
}

MonkeyFolder::~MonkeyFolder() {
  // Without a folder the constructor changed nothing, so there is nothing to restore. folder_ is
  // destroyed after this body, so the variable stops pointing into it first.
  if (folder_.path().empty()) return;
  if (oldPictures_) setenv("XDG_PICTURES_DIR", oldPictures_->c_str(), 1);
  else unsetenv("XDG_PICTURES_DIR");
}

}  // namespace host
