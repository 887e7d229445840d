/*
 * Runs a whole game inside the test process: an engine with a private writable folder, a driver
 * that feeds it input and time, and the application under test. Input and time calls are passed on
 * to the driver, look-ups walk the tree of the running scene, and the observed sounds, host calls
 * and scenes are filtered from the engine's event recording. launch() has to come before anything
 * that needs the application's screens, although a test may also run a scene directly on the
 * engine.
 */
#include "harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace harness {
namespace {
// mkdtemp replaces the X characters in place and creates the folder, so it needs a writable,
// null-terminated copy of the pattern.
std::string makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "playdesk-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // Never fall back to a shared folder: the harness deletes its folder at the end.
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary data folder");
  return std::string(buf.data());
}
}  // namespace

Harness::Harness(Options options) : dataDir_(makeTempDir()) {
  eng::EngineConfig config;
  config.frameSize = options.frame;
  config.seed = options.seed;
  config.writableDir = dataDir_;
  config.resourceDirs = options.resourceDirs;
  // The pack goes last in the search order, so a file of the same name in a test's own folder
  // wins.
  if (options.pack) config.resourceDirs.push_back(PLAYDESK_PACK_DIR);
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  engine_->setDrawing(options.draw);
  // Recording is on before launch, so events from the application's start-up are kept too.
  engine_->events().setRecording(true);
  driver_ = std::make_unique<eng::Driver>(*engine_);
}

Harness::~Harness() {
  // The driver works on the engine and the engine was given the application by reference, so they
  // go in that order, each user before what it uses. The folder is deleted last, when nothing can
  // write to it any more.
  driver_.reset();
  engine_.reset();
  app_.reset();
  // With an error code the removal does not throw for a file system error, which inside a
  // destructor would end the test program.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void Harness::launch(std::unique_ptr<eng::Application> app) {
  // The harness takes ownership first because the engine receives only a reference. The one frame
  // afterwards gets the first scene running, so tests can look at it at once.
  app_ = std::move(app);
  engine_->launch(*app_);
  frame();
}

void Harness::frame() { driver_->frame(); }
void Harness::frames(int n) { driver_->frames(n); }
void Harness::advance(double seconds) { driver_->wait(seconds); }

void Harness::down(float x, float y) { driver_->down({x, y}); }
void Harness::move(float x, float y) { driver_->move({x, y}); }
void Harness::up(float x, float y) { driver_->up({x, y}); }
void Harness::tap(float x, float y) { driver_->tap({x, y}); }

// The centre is taken in the node's own space and then carried through its parents' positions and
// scales: a box of 200 by 100 starts from (100, 50).
eng::Vec2 Harness::windowCentre(const eng::Node* node) const {
  eng::Size s = node->contentSize();
  return node->toWorldSpace({s.width / 2, s.height / 2});
}

void Harness::tapNode(const eng::Node* node) { driver_->tap(windowCentre(node)); }

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
  driver_->drag({x1, y1}, {x2, y2}, seconds);
}

void Harness::key(int code) { driver_->key(code); }
void Harness::stroke(int code) { driver_->stroke(code); }
void Harness::keyDown(int code) { driver_->keyDown(code); }
void Harness::keyUp(int code) { driver_->keyUp(code); }
void Harness::background() { driver_->background(); }
void Harness::foreground() { driver_->foreground(); }

eng::Scene* Harness::scene() const { return engine_->runningScene(); }

std::string Harness::sceneName() const { return scene() ? scene()->name() : ""; }

// A node is tested before its children, so the first match is the outermost one on its branch. The
// pointers are borrowed from the scene and must not be kept beyond the nodes' life. Without a
// running scene the list is empty.
std::vector<eng::Node*> Harness::findAll(const std::function<bool(eng::Node*)>& pred) const {
  std::vector<eng::Node*> out;
  std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
    if (pred(n)) out.push_back(n);
    for (auto* c : n->sortedChildren()) walk(c);
  };
  if (scene()) walk(scene());
  return out;
}

eng::Node* Harness::findByTag(int tag) const {
  auto all = findAll([&](eng::Node* n) { return n->tag() == tag; });
  return all.empty() ? nullptr : all.front();
}

std::vector<eng::Sprite*> Harness::spritesWithPicture(const std::string& picture) const {
  std::vector<eng::Sprite*> out;
  // The predicate lets only sprites through, which is what makes the static_cast below valid.
  for (auto* n : findAll([&](eng::Node* n) {
         auto* s = dynamic_cast<eng::Sprite*>(n);
         return s && s->picture() == picture;
       }))
    out.push_back(static_cast<eng::Sprite*>(n));
  return out;
}

eng::Sprite* Harness::findByPicture(const std::string& picture) const {
  auto all = spritesWithPicture(picture);
  return all.empty() ? nullptr : all.front();
}

std::vector<eng::Event> Harness::events(const std::string& ev) const {
  // An empty name means no filter and gives the events of all kinds in one list.
  return ev.empty() ? engine_->events().recorded() : engine_->events().recorded(ev);
}

std::vector<std::string> Harness::effectsPlayed() const {
  std::vector<std::string> out;
  for (auto& e : events("effect")) out.push_back(e.text("file"));
  return out;
}

std::vector<std::string> Harness::hostCalls() const {
  std::vector<std::string> out;
  for (auto& e : events("host")) out.push_back(e.text("method"));
  return out;
}

std::vector<std::string> Harness::scenesShown() const {
  std::vector<std::string> out;
  for (auto& e : events("scene")) out.push_back(e.text("name"));
  return out;
}

void Harness::clearEvents() { engine_->events().clearRecorded(); }

}  // namespace harness
