#include "engine/scene/render_target.h"

#include "engine/base/log.h"
#include "engine/scene/services.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<RenderTarget> RenderTarget::create(int widthPx, int heightPx) {
  return std::make_shared<RenderTarget>(widthPx, heightPx);
}

RenderTarget::RenderTarget(int widthPx, int heightPx) : texture_(std::make_shared<Texture>()) {
  // Far beyond any screen: refuse rather than ask for gigabytes.
  constexpr int kLargest = 8192;
  if (widthPx <= 0 || heightPx <= 0 || widthPx > kLargest || heightPx > kLargest) {
    warn("render target of " + std::to_string(widthPx) + " x " + std::to_string(heightPx) +
         " pixels: nothing will be drawn into it");
    widthPx = heightPx = 0;
  }
  texture_->width = widthPx;
  texture_->height = heightPx;
  texture_->pixels.assign(size_t(widthPx) * heightPx, 0);
  setAnchor({0.5f, 0.5f});
  setContentSize({float(widthPx), float(heightPx)});
}

void RenderTarget::setVirtualViewport(Vec2 start, Rect fullRect, Rect fullViewport) {
  start_ = start;
  fullRect_ = fullRect;
  fullViewport_ = fullViewport;
  viewport_ = !fullRect.empty() && !fullViewport.empty();
}

Affine RenderTarget::view() const {
  float h = float(texture_->height);
  if (!keepMatrix_) return {1, 0, 0, -1, 0, h};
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
  if (!e || depth_ == 0) return;
  --depth_;
  e->renderer().popTarget();
}

void RenderTarget::clear(Color4 color) {
  beginWithClear(color);
  end();
}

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
