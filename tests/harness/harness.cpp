#include "harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace harness {
namespace {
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
  config.resourceDirs.push_back(PLAYDESK_PACK_DIR);
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  engine_->setDrawing(options.draw);
  engine_->events().setRecording(true);
}

Harness::~Harness() {
  engine_.reset();
  app_.reset();
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void Harness::launch(std::unique_ptr<eng::Application> app) {
  app_ = std::move(app);
  engine_->launch(*app_);
  frame();
}

void Harness::frame() { engine_->frame(1.0 / 60.0); }

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Harness::advance(double seconds) {
  int n = static_cast<int>(seconds * 60.0 + 0.5);
  frames(n);
}

void Harness::down(float x, float y) {
  engine_->input().queueTouch(eng::TouchPhase::Began, {x, y});
  frame();
}

void Harness::move(float x, float y) {
  engine_->input().queueTouch(eng::TouchPhase::Moved, {x, y});
  frame();
}

void Harness::up(float x, float y) {
  engine_->input().queueTouch(eng::TouchPhase::Ended, {x, y});
  frame();
}

void Harness::tap(float x, float y) {
  engine_->input().queueTouch(eng::TouchPhase::Began, {x, y});
  engine_->input().queueTouch(eng::TouchPhase::Ended, {x, y});
  frame();
}

eng::Vec2 Harness::windowCentre(const eng::Node* node) const {
  eng::Size s = node->contentSize();
  return node->toWorldSpace({s.width / 2, s.height / 2});
}

void Harness::tapNode(const eng::Node* node) {
  eng::Vec2 p = windowCentre(node);
  tap(p.x, p.y);
}

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
  engine_->input().queueTouch(eng::TouchPhase::Began, {x1, y1});
  frame();
  int n = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    engine_->input().queueTouch(eng::TouchPhase::Moved, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
    frame();
  }
  engine_->input().queueTouch(eng::TouchPhase::Ended, {x2, y2});
  frame();
}

void Harness::key(int code) {
  engine_->input().queueKey(code);
  frame();
}

void Harness::background() {
  if (app_) app_->onEnterBackground();
  frame();
}

void Harness::foreground() {
  if (app_) app_->onEnterForeground();
  frame();
}

eng::Scene* Harness::scene() const { return engine_->runningScene(); }

std::string Harness::sceneName() const { return scene() ? scene()->name() : ""; }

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
