// How far a one-switch player (a step every 1.5 s, as `--switch 1.5`) has
// to go: from the title into the letters lesson and back out to the hub. A
// step is a scan step waited for or a press of the switch; the seconds are
// game time. Printed as a table, for the README and the figures;
// the arguments a benchmark smoke run passes are ignored.
#include <cstdio>
#include <functional>
#include <memory>

#include "harness.h"
#include "shell/GameApplication.h"
#include "shell/Globals.h"

using namespace eng;

namespace {

constexpr double kStep = 1.5;

struct Player {
  std::unique_ptr<harness::Harness> h;
  int steps = 0;
  double seconds = 0;

  Player() {
    resetGlobals();
    h = std::make_unique<harness::Harness>();
    h->launch(std::make_unique<GameApplication>());
    focus().setSwitchAccess(kStep);
  }
  Focus& focus() { return h->engine().focus(); }
  Node* focused() { return focus().focused(h->scene()); }
  void frame() {
    h->frame();
    seconds += 1.0 / 60;
  }
  // Waits for what the screen shows first to be there (it grows in).
  void settle(double s) {
    for (int i = 0; i < int(s * 60); ++i) frame();
  }
  // Waits for the scan to bring the highlight to n; false when it never comes.
  bool reach(const std::function<Node*()>& target) {
    for (int i = 0; i < 200 * 60 * kStep; ++i) {
      Node* n = target();
      if (n && focused() == n && !h->engine().inTransition()) return true;
      // Only the scan's own steps count, not a new screen's first highlight.
      Node* before = focused();
      Scene* screen = h->scene();
      frame();
      if (focused() != before && h->scene() == screen && !h->engine().inTransition()) ++steps;
    }
    return false;
  }
  void press() {
    h->stroke(kKeySpace);
    seconds += 1.0 / 60;
    ++steps;
  }
  bool pressOn(const std::function<Node*()>& target) {
    if (!reach(target)) return false;
    press();
    return true;
  }
  // Scan stops in one round of the screen, from where the highlight is.
  int cycle() {
    Node* start = focused();
    for (int i = 1; i < 200; ++i) {
      focus().update(h->scene(), kStep, false);
      if (focused() == start) return i;
    }
    return -1;
  }
  std::function<Node*()> picture(const char* name) {
    return [this, name] { return static_cast<Node*>(h->findByPicture(name)); };
  }
  std::function<Node*()> tag(int t) {
    return [this, t] { return h->findByTag(t); };
  }
};

void row(const char* what, const Player& p, bool done) {
  if (done) std::printf("%-46s %3d steps %6.1f s\n", what, p.steps, p.seconds);
  else std::printf("%-46s %s\n", what, "not reached");
}

// Into the lesson: Play, then the letters' thumbnail.
bool intoLesson(Player& p) {
  p.settle(1.0);
  if (!p.pressOn(p.picture("Button_Play.png"))) return false;
  if (!p.pressOn(p.picture("Level_Main_Thumb_1.png"))) return false;
  for (int i = 0; i < 120 && (p.h->sceneName() != "Abc" || p.h->engine().inTransition()); ++i) p.frame();
  return p.h->sceneName() == "Abc";
}

// A child plays a letter first: the highlight is then on A, among the letters.
bool playA(Player& p) {
  if (!p.pressOn(p.picture("Alpha_Main_1.png"))) return false;
  p.settle(1.0);
  return true;
}

}  // namespace

int main() {
  std::printf("One switch, a step every %.1f s (a step: a scan step waited for, or a press)\n", kStep);
  {
    Player p;
    p.settle(1.0);
    int round = p.cycle();
    std::printf("%-46s %3d stops\n", "title: a missed Play comes round after", round);
  }
  {
    Player p;
    bool in = intoLesson(p);
    row("title -> letters lesson", p, in);
    if (in) {
      p.settle(1.0);
      std::printf("%-46s %3d stops\n", "letters lesson: one round of the scan", p.cycle());
    }
  }
  {
    Player p;
    if (intoLesson(p) && playA(p)) {
      p.steps = 0;
      p.seconds = 0;
      bool out = p.pressOn(p.tag(5001)) && (p.settle(0.6), p.pressOn(p.tag(5002)));
      for (int i = 0; i < 10 && p.h->sceneName() != "Main_Level"; ++i) p.frame();
      row("letters lesson, after A -> hub: gear, level", p, out && p.h->sceneName() == "Main_Level");
    }
  }
  {
    Player p;
    if (intoLesson(p) && playA(p)) {
      p.steps = 0;
      p.seconds = 0;
      p.h->keyDown(kKeySpace);
      p.settle(kStep);
      p.h->keyUp(kKeySpace);
      p.steps = 1;
      p.seconds += 2.0 / 60;
      for (int i = 0; i < 10 && p.h->sceneName() != "Main_Level"; ++i) p.frame();
      row("letters lesson, after A -> hub: switch held", p, p.h->sceneName() == "Main_Level");
    }
  }
  return 0;
}
