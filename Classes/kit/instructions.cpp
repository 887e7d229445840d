#include "kit/instructions.h"

#include <algorithm>
#include <random>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/sprite.h"
#include "kit/focus.h"
#include "shell/Globals.h"

using namespace eng;

namespace kit {

namespace {

Engine& engine() { return *Engine::current(); }
Audio& audio() { return engine().audio(); }

// The screen said last on opening: a new round of it (the scene made again)
// does not say it again. A praise a round left owed, because the next round
// came before it was quiet, is said when that round opens.
std::string gLastOpened;
bool gPraiseOwed = false;
int gLastPraise = 0;
// A new game (a new engine, its clock back at 0) starts afresh.
const Engine* gGame = nullptr;
double gLastSeen = 0;
void sameGame() {
  if (gGame != &engine() || engine().time() < gLastSeen) {
    gLastOpened.clear();
    gPraiseOwed = false;
  }
  gGame = &engine();
  gLastSeen = engine().time();
}

// Longest wait on opening for the screen's own sounds (its entry) to end.
constexpr double kOpeningWaitMax = 3;
constexpr double kPoll = 0.1;
// Longest wait for quiet after a celebration before the praise is owed.
constexpr double kPraiseWaitMax = 6;

unsigned sayFile(const std::string& file, const char* why) {
  engine().events().emit("say", {{"file", file}, {"why", std::string(why)}});
  return audio().playEffect(file);
}

unsigned sayPraise() {
  // 1 .. kPraises, never the one said last. A source of its own: drawing
  // from the engine's would change what a seed deals in the next round.
  static std::minstd_rand pick(38);
  int k = 1 + int(pick() % unsigned(gLastPraise ? kPraises - 1 : kPraises));
  if (gLastPraise && k >= gLastPraise) ++k;
  gLastPraise = k;
  return sayFile("Praise_" + std::to_string(k) + ".mp3", "praise");
}

// Only effects that end count as a screen's own sound still playing.
bool quiet() { return audio().effectsPlaying() == 0; }

// One screen's instruction and its say-again button: a child of the
// screen drawn over everything of it, so that it hears every touch first.
class Instructor : public Node {
 public:
  explicit Instructor(std::string key) : key_(std::move(key)) {}

  void start() {
    sameGame();
    button_ = addChild(Sprite::create(kSayButton));
    auto l = std::make_shared<TouchListener>();
    l->swallow = true;
    // Claims only the touches on the button; the others go on to the screen.
    l->onBegan = [this](const Touch& t) {
      touched();
      return onButton(t.location);
    };
    l->onEnded = [this](const Touch& t) {
      if (onButton(t.location)) say("button");
    };
    addTouchListener(l);
    focus(this, [this](Focusables& f) { f.tap(button_); });
    const bool newScreen = gLastOpened != key_;
    gLastOpened = key_;
    if (newScreen || gPraiseOwed) scheduleOnce("kit.say.open", [this](float) { open(0); }, float(kOpening));
    else armIdle();
  }

  void onEnter() override {
    Node::onEnter();
    place();
  }

  // Leaving the screen ends what it was saying: the next one speaks for itself.
  void onExit() override {
    if (sayId_) {
      audio().stopEffect(sayId_);
      audio().duckMusic(1);
    }
    Node::onExit();
  }

 private:
  bool onButton(Vec2 world) const { return button_->boundingBox().contains(toNodeSpace(world)); }

  // The window's bottom-left corner, and round: a wide window stretches
  // design units by 4/3, which the screen's own squeeze undoes, or ours.
  void place() {
    float sx = parent() ? parent()->scaleX() : 1;
    if (sx <= 0) sx = 1;
    float unstretch = isIphone5 ? 0.75f : 1.0f;
    float W = engine().winSize().width;
    Vec2 at{40 * unstretch, 40};
    setPosition(W / 2 + (at.x - W / 2) / sx, at.y);
    setScale(unstretch / sx, 1);
  }

  void open(double waited) {
    if (touched_ && !gPraiseOwed) return;
    if (!quiet() && waited < kOpeningWaitMax) {
      scheduleOnce("kit.say.open", [this, waited](float) { open(waited + kPoll); }, float(kPoll));
      return;
    }
    if (gPraiseOwed) {
      gPraiseOwed = false;
      sayPraise();
      if (!touched_) scheduleOnce("kit.say.open", [this](float) { open(0); }, float(kPoll));
      return;
    }
    say("open");
  }

  void say(const char* why) {
    if (sayId_) audio().stopEffect(sayId_);
    unschedule("kit.say.idle");
    sayId_ = sayFile(instructionFile(key_), why);
    audio().duckMusic(kMusicDuck);
    schedule("kit.say.watch", [this](float) { watch(); });
  }

  // Every frame while it plays: its end, or a touch's own sound.
  void watch() {
    Input& in = engine().input();
    bool cut = touchWatch_ && audio().lastEffectId() > std::max(sayId_, touchMark_);
    if (!in.touchActive()) touchWatch_ = false;
    if (cut) audio().stopEffect(sayId_);
    if (audio().effectPlaying(sayId_)) return;
    sayId_ = 0;
    audio().duckMusic(1);
    unschedule("kit.say.watch");
    armIdle();
  }

  void touched() {
    touched_ = true;
    touchWatch_ = true;
    touchMark_ = audio().lastEffectId();
    idleSpent_ = false;
    armIdle();
  }

  void armIdle() {
    if (idleSpent_) return;
    scheduleOnce("kit.say.idle", [this](float) { idle(); }, float(kIdle));
  }

  void idle() {
    if (engine().input().touchActive() || sayId_) return armIdle();
    idleSpent_ = true;
    say("idle");
  }

  std::string key_;
  Sprite* button_ = nullptr;
  unsigned sayId_ = 0;
  unsigned touchMark_ = 0;
  bool touched_ = false, touchWatch_ = false, idleSpent_ = false;
};

// Waits for the celebration's sound (and what the screen says after it),
// then praises; a round that moves on first leaves the praise owed.
class Praise : public Node {
 public:
  static constexpr const char* kName = "kit.praise";
  Praise(unsigned after, double notBefore) : after_(after), notBefore_(notBefore) { setName(kName); }
  void start() {
    sameGame();
    gPraiseOwed = true;
    schedule("kit.praise", [this](float dt) {
      waited_ += dt;
      if (said_) {
        if (!audio().effectPlaying(said_)) finish();
        return;
      }
      if (waited_ < notBefore_ || audio().effectPlaying(after_) ||
          (!quiet() && waited_ < notBefore_ + kPraiseWaitMax))
        return;
      if (!quiet()) return finish();
      gPraiseOwed = false;
      said_ = sayPraise();
    });
  }
  // Said and ended, or given up for a louder moment.
  bool done() const { return done_; }

 private:
  void finish() {
    done_ = true;
    unschedule("kit.praise");
  }
  unsigned after_;
  double notBefore_;
  unsigned said_ = 0;
  double waited_ = 0;
  bool done_ = false;
};

// Longest a round's next step waits for its praise.
constexpr double kNextWaitMax = 3;

void nextAfterPraise(Node* screen, const std::string& key, std::function<void()> next, double waited) {
  bool pending = false;
  for (const auto& c : screen->children())
    if (c->name() == Praise::kName && !static_cast<const Praise*>(c.get())->done()) pending = true;
  if (!pending || waited >= kNextWaitMax) return next();
  screen->scheduleOnce(
      key, [screen, key, next = std::move(next), waited](float) { nextAfterPraise(screen, key, next, waited + kPoll); },
      float(kPoll));
}

}  // namespace

std::string instructionFile(const std::string& key) { return "Say_" + key + ".mp3"; }

bool instructionsOn() { return engine().store().getBool(kInstructionsKey, true); }

void setInstructionsOn(bool on) { engine().store().setBool(kInstructionsKey, on); }

void instruct(Node* screen, const std::string& key) {
  if (!screen || !instructionsOn()) return;
  auto* i = screen->addChild(std::make_shared<Instructor>(key), 1000);
  i->start();
}

void afterPraise(Node* screen, const std::string& key, std::function<void()> next) {
  if (screen && next) nextAfterPraise(screen, key, std::move(next), 0);
}

void praise(Node* screen, unsigned afterEffect, double notBefore) {
  if (!screen || !instructionsOn()) return;
  screen->addChild(std::make_shared<Praise>(afterEffect, notBefore))->start();
}

}  // namespace kit
