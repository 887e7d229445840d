#include "engine/scene/render_target.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/services.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<RenderTarget> RenderTarget::create(int widthPx, int heightPx) {
  return std::make_shared<RenderTarget>(widthPx, heightPx);
}

std::shared_ptr<RenderTarget> RenderTarget::create(int width, int height, Vec2 density) {
  return std::make_shared<RenderTarget>(width, height, density);
}

namespace {
// Far beyond any screen: refuse rather than ask for gigabytes.
constexpr int kLargest = 8192;

bool usableDensity(Vec2 density) { return density.x >= 1 && density.x <= 4 && density.y >= 1 && density.y <= 4; }

std::string named(Vec2 density) {
  if (density.x == density.y) return std::to_string(density.x);
  return std::to_string(density.x) + " x " + std::to_string(density.y);
}

// An empty picture holding width x height units at `density` (which gives
// way at the largest side, as the frame buffer's does).
TexturePtr pictureFor(int width, int height, Vec2 density) {
  auto t = std::make_shared<Texture>();
  if (width > 0) density.x = std::min(density.x, float(kLargest) / float(width));
  if (height > 0) density.y = std::min(density.y, float(kLargest) / float(height));
  t->width = density.x == 1 ? width : int(std::lround(width * density.x));
  t->height = density.y == 1 ? height : int(std::lround(height * density.y));
  t->densityX = density.x;
  t->densityY = density.y;
  t->pixels.assign(size_t(t->width) * t->height, 0);
  return t;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height, Vec2 density) {
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) {
    warn("render target of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels: nothing will be drawn into it");
    width = height = 0;
  }
  if (!usableDensity(density)) {
    warn("render target density " + named(density) + ": drawn at 1 instead");
    density = {1, 1};
  }
  texture_ = pictureFor(width, height, density);
  setAnchor({0.5f, 0.5f});
  setContentSize({float(width), float(height)});
}

void RenderTarget::setDensity(Vec2 density) {
  if (!usableDensity(density)) {
    warn("render target density " + named(density) + ": kept at " + named(this->density()));
    return;
  }
  Size units = contentSize();
  SceneServices* e = SceneServices::current();
  // Refused at its making, it stays empty; with no renderer to carry the
  // picture over, it keeps the one it has.
  if (units.width <= 0 || units.height <= 0 || !e) return;
  TexturePtr grown = pictureFor(int(units.width), int(units.height), density);
  if (grown->densityX == texture_->densityX && grown->densityY == texture_->densityY) return;
  TexturePtr before = std::move(texture_);
  texture_ = std::move(grown);
  noteChange();
  // The old picture, stretched over the new one; the stream keeps it alive
  // until it has been drawn.
  Renderer& r = e->renderer();
  r.pushTarget(texture_, {texture_->densityX, 0, 0, -texture_->densityY, 0, float(texture_->height)});
  r.drawTexture(before, Affine::identity());
  r.popTarget();
}

void RenderTarget::setVirtualViewport(Vec2 start, Rect fullRect, Rect fullViewport) {
  start_ = start;
  fullRect_ = fullRect;
  fullViewport_ = fullViewport;
  // An empty rectangle turns the custom viewport off, which also keeps view() from dividing by a
  // zero size.
  viewport_ = !fullRect.empty() && !fullViewport.empty();
}

Affine RenderTarget::view() const {
  float h = float(texture_->height);
  if (!keepMatrix_) return {texture_->densityX, 0, 0, -texture_->densityY, 0, h};
  // The window's own mapping, shifted so that `start` lands on our corner.
  SceneServices* e = SceneServices::current();
  Size win = e ? e->winSize() : Size(1024, 768);
  Rect full = viewport_ ? fullRect_ : Rect(0, 0, win.width, win.height);
  Rect port = viewport_ ? fullViewport_ : Rect(0, 0, win.width, win.height);
  float sx = port.size.width / full.size.width, sy = port.size.height / full.size.height;
  float ox = port.minX() - (full.minX() + start_.x) * sx;
  float oy = port.minY() - (full.minY() + start_.y) * sy;
  // design -> window pixels (y up) -> our pixels (rows top first)
  return {sx, 0, 0, -sy, ox, h - oy};
}

void RenderTarget::begin() {
  SceneServices* e = SceneServices::current();
  if (!e) return;
  e->renderer().pushTarget(texture_, view());
  ++depth_;
  noteChange();  // whatever is drawn in here shows where the picture does
}

void RenderTarget::beginWithClear(Color4 color) {
  begin();
  if (SceneServices* e = SceneServices::current()) e->renderer().clear(color);
}

void RenderTarget::end() {
  SceneServices* e = SceneServices::current();
  // Without the depth test a stray end() would pop a target that someone else pushed.
  if (!e || depth_ == 0) return;
  --depth_;
  e->renderer().popTarget();
}

void RenderTarget::clear(Color4 color) {
  beginWithClear(color);
  end();
}

// Pushes no target itself, so call it between begin() and end(). visit() applies the node's own
// transform, hence only the parent's is passed.
void RenderTarget::drawNode(Node* node) {
  SceneServices* e = SceneServices::current();
  if (!e || !node) return;
  noteChange();
  Affine parentWorld = node->parent() ? node->parent()->nodeToWorld() : Affine::identity();
  node->visit(e->renderer(), parentWorld);
}

bool RenderTarget::saveToFile(const std::string& name) {
  SceneServices* e = SceneServices::current();
  if (!e || name.empty()) return false;
  // Runs in the stream, so the file shows everything drawn before it.
  TexturePtr tex = texture_;
  e->renderer().addCustom([tex, name] {
    SceneServices* engine = SceneServices::current();
    if (!engine) return;
    std::string error, bytes;
    if (!encodePng(*tex, bytes, &error)) {
      warn("could not save " + quote(name) + ": " + error);
      return;
    }
    engine->files().writeFile(name, std::move(bytes));
  });
  return true;
}

void RenderTarget::draw(Renderer& r, const Affine& world) {
  DrawStyle style;
  style.opacity = opacity();
  style.tint = color();
  r.drawTexture(texture_, world, style);
}

}  // namespace eng
