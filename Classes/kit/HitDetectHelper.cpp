#include "kit/HitDetectHelper.h"

using namespace eng;

std::shared_ptr<RenderTarget> HitDetectHelper::_sharedRenderTexture;
std::shared_ptr<HitDetectHelperNode> HitDetectHelper::_helperNode;

// --- the pixel-reading node ---------------------------------------------------

std::shared_ptr<HitDetectHelperNode> HitDetectHelperNode::create(Vec2 pixelPoint) {
  return std::make_shared<HitDetectHelperNode>(pixelPoint);
}

void HitDetectHelperNode::reset() {
  mPixelRead = false;
  mBuffer.fill(0);
}

uint8_t HitDetectHelperNode::getPixelValue(int i) const {
  if (!mPixelRead) {
    warn("Pixel not read yet.");
    return 0;
  }
  if (i < 0 || i > 3) {
    warn("Out of bounds.");
    return 0;
  }
  return mBuffer[static_cast<size_t>(i)];
}

void HitDetectHelperNode::draw(Renderer& r, const Affine&) {
  // The stream has no global z: commands run in the order queued, which is
  // the drawing order, so the read comes after the sprite.
  r.addCustom([this] { readPixel(); });
}

void HitDetectHelperNode::readPixel() {
  mPixelRead = true;
  Engine* e = Engine::current();
  if (!e) return;
  Color4 c = e->renderer().readPixel(static_cast<int>(mPixelPoint.x), static_cast<int>(mPixelPoint.y));
  mBuffer = {c.r, c.g, c.b, c.a};
}

// --- the test -------------------------------------------------------------

namespace {
// The window in design units and in pixels, for the virtual viewport.
struct Window {
  Size units, pixels;
  bool operator==(const Window&) const = default;
};

Window currentWindow() {
  Engine& e = *Engine::current();
  Size units = e.winSize();
  // The design area's own pixels, whatever the frame is composed at: a hit
  // test asks about design units, and a 1x read is the same at every scale.
  Size pixels(static_cast<float>(e.renderer().designWidth()), static_cast<float>(e.renderer().designHeight()));
  if (pixels.width <= 0 || pixels.height <= 0) pixels = units;
  return {units, pixels};
}

Window gWindow;  // the window the shared target was set up for
}  // namespace

void HitDetectHelper::prepare() {
  Window now = currentWindow();
  if (!_sharedRenderTexture) {
    _sharedRenderTexture = RenderTarget::create(1, 1);
    _sharedRenderTexture->setKeepMatrix(true);
    _helperNode = HitDetectHelperNode::create({0, 0});
  } else {
    _helperNode->reset();
    if (now == gWindow) return;
  }
  // Taken at the first call; a process that runs several engines one after
  // another (the tests) may meet another window size later.
  gWindow = now;
  _sharedRenderTexture->setVirtualViewport({0, 0}, Rect(0, 0, now.units.width, now.units.height),
                                           Rect(0, 0, now.pixels.width, now.pixels.height));
}

bool HitDetectHelper::hitTest(Sprite* sprite, Vec2 point) {
  Engine* e = Engine::current();
  if (!e || !sprite) return false;
  Renderer& r = e->renderer();
  if (r.flushing()) {
    // Our own flush would do nothing from inside the stream.
    warn("hit test skipped: the renderer is drawing a frame");
    return false;
  }
  prepare();

  _sharedRenderTexture->beginWithClear({0, 0, 0, 0});

  // Our engine has no sprite batches, so every sprite can be drawn directly.
  const Vec2 position = sprite->position();
  const Vec2 anchor = sprite->anchor();
  const float rotationX = sprite->rotationX(), rotationY = sprite->rotationY();
  const float skewX = sprite->skewX(), skewY = sprite->skewY();
  sprite->setAnchor({0, 0});
  sprite->setPosition(-point.x, -point.y);
  sprite->setRotation(0);
  sprite->setSkew(0, 0);

  // The sprite alone, at window level (not under its parents), then the read.
  sprite->visit(r, Affine::identity());
  _helperNode->visit(r, Affine::identity());

  sprite->setPosition(position);
  sprite->setAnchor(anchor);
  sprite->setRotationX(rotationX);
  sprite->setRotationY(rotationY);
  sprite->setSkew(skewX, skewY);

  _sharedRenderTexture->end();
  r.flush();

  // Any non-zero byte is a hit, so a dark but opaque pixel counts too. When
  // nothing was read, the first look logs it and the answer is no hit.
  for (int i = 0; i < 4; ++i) {
    if (_helperNode->getPixelValue(i) != 0) return true;
    if (!_helperNode->getPixelRead()) return false;
  }
  return false;
}
