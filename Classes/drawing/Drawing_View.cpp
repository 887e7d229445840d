#include "drawing/Drawing_View.h"

#include <algorithm>
#include <cmath>

#include "kit/focus.h"
#include "drawing/Draw_Level.h"
#include "engine/scene/scroll_view.h"
#include "kit/names.h"
#include "kit/snapshot.h"
#include "shell/mHelper.h"

using namespace eng;

namespace {
constexpr float kBrushReach = 32;  // farther than the brush stamp's half size
constexpr Color3 kPalette[20] = {
    {186, 0, 120},  {22, 45, 153},  {252, 8, 157},  {227, 5, 34},   {34, 156, 48},
    {69, 80, 179},  {253, 151, 27}, {157, 30, 173}, {253, 236, 76}, {120, 225, 3},
    {255, 35, 12},  {219, 15, 255}, {20, 167, 255}, {68, 68, 68},   {250, 250, 250},
    {254, 216, 9},  {0, 94, 232},   {248, 143, 2},  {242, 254, 207}, {7, 132, 110},
};
constexpr int kMarkTag = 501;
constexpr float kMarkShift = 6;  // the mark reaches further past the tip than past the end
constexpr int kClear = 1, kEraser = 2, kShare = 3, kSave = 4, kBack = 5;
constexpr float kListTop = 105 + 550;  // the pencil list's visible part, y 105..655
constexpr float kPageScroll = 550 - 65;  // an arrow shows the next page, the last pencil seen still in sight

// The window of the frame, where the page shows: the frame pictures' own
// layout (1024 x 768 about the window's centre). On wide screens the tools
// and pencils sit outside the picture and the window is wider.
Rect sheetOf(float w, float h, float fx, float fy) {
  Rect picture = isIphone5 ? Rect{24, 30, 976, 710} : Rect{125, 30, 765, 710};
  return {w / 2 + (picture.minX() - 512) * fx, h / 2 + (picture.minY() - 384) * fy, picture.size.width * fx,
          picture.size.height * fy};
}
}  // namespace

std::shared_ptr<Scene> Drawing_View::createScene() { return makeScene<Drawing_View>("Drawing_View"); }

void Drawing_View::build() {
  addBackground("DrawBg_Back.png");
  // Added before the page and the frame, so paint shows under their lines.
  // Held at the frame's pixels, so the brush's edge is as fine as the lines.
  mCanvas = addChild(RenderTarget::create(static_cast<int>(W()), static_cast<int>(H()), engine().renderer().scale()));
  mCanvas->setPosition(W() / 2, H() / 2);
  mCanvas->clear({0, 0, 0, 0});
  // The frame rate may have lowered the scale when the page opened, or the
  // window grows: once the scale rises the canvas follows, the paint so far
  // enlarged into it. It never goes down, so nothing painted loses its
  // pixels, and it grows a quarter at least, so a window dragged larger
  // does not enlarge the paint again at every step.
  schedule("canvas scale", [this](float) {
    Vec2 s = engine().renderer().scale(), d = mCanvas->density();
    auto grown = [](float now, float had) { return now > had ? std::min(4.0f, std::max(now, had + 0.25f)) : had; };
    if (s.x > d.x || s.y > d.y) mCanvas->setDensity(Vec2{grown(s.x, d.x), grown(s.y, d.y)});
  });
  addBackground(numbered("Colur_Page_%d.png", PageNo));
  addBackground(isIphone5 ? "Draw_Bg_iphone.png" : "Draw_Bg.png");
  buildPencils();
  for (int n = 1; n <= 5; ++n)
    mTools[n - 1] = addSprite(numbered("Draw_Btn_%d.png", n), {60.0f - isphonePos, 590.0f - 105 * (n - 1)});
  // The eraser, while it is on, sits on a bright ring as the chosen pencil
  // does on its bar: a child sees why the colour stopped.
  Sprite* eraser = mTools[kEraser - 1];
  auto ring = Sprite::create("Draw_Btn_Mark.png");
  ring->setPosition(eraser->contentSize().width / 2, eraser->contentSize().height / 2);
  ring->setVisible(false);
  eraser->addChild(ring, -1, kMarkTag);
  markChosen();
  // Tab goes down the tools, onto the page, then down the pencils; the
  // pencil reaches every point of the page's window. The canvas covers the
  // layer, so its own space is the layer's.
  Rect sheet = sheetOf(W(), H(), factorX(), factorY());
  kit::instruct(this, "drawing");
  kit::focus(this, [this, sheet](kit::Focusables& f) {
    f.tap(mTools).then().pad(mCanvas, sheet).then().tap({mMoreUp, mMoreDown}).tap(mPencilButtons);
  });
}

void Drawing_View::buildPencils() {
  auto list = ScrollView::create({150, 550});
  list->setInnerSize({130, 1440});
  list->setClipping(true);
  // A drag on the list scrolls it and paints under it as well.
  list->setSwallowTouches(false);
  list->setPosition(905.0f + isphonePos, 105);
  for (int k = 1; k <= 20; ++k) {
    auto pencil = Button::create("Draw_Pencil_Front.png", "Draw_Pencil_Front.png");
    pencil->setPressZoom(false);
    pencil->setEnabled(true);
    pencil->setTag(100 + k);
    pencil->setPosition(pencil->contentSize().width / 2 + 20, 1400.0f - 65 * (k - 1));
    pencil->setCallback([this](Node* sender, ButtonEvent type) { Select(sender, type); });
    auto colour = Sprite::create("Draw_Pencil_Back.png");
    Size s = pencil->contentSize();
    colour->setPosition(s.width / 2, s.height / 2);
    colour->setColor(kPalette[k - 1]);
    pencil->addChild(colour, -1, 500);
    // The chosen pencil sits on a bright bar that sticks out at its tip.
    auto mark = Sprite::create("Draw_Pencil_Mark.png");
    mark->setPosition(s.width / 2 - kMarkShift, s.height / 2);
    mark->setVisible(false);
    pencil->addChild(mark, -2, kMarkTag);
    mPencilButtons[k - 1] = list->addContent(pencil);
  }
  auto* shown = addChild(list, 20, 1001);
  mPencils = shown;
  // Arrows above and below the list tell that it scrolls and which way more
  // pencils lie; each shows only while there is more to see that way.
  float x = 905.0f + isphonePos + 20 + mPencilButtons[0]->contentSize().width / 2;  // over the pencils
  mMoreDown = addSprite("Draw_More.png", {x, 105 - 20}, 20);
  mMoreUp = addSprite("Draw_More.png", {x, kListTop + 20}, 20);
  mMoreUp->setScaleY(-1);
  auto hints = [this, shown](float) {
    auto* view = static_cast<ScrollView*>(shown);
    float most = std::max(0.0f, view->innerSize().height - view->contentSize().height);
    float top = view->scrolled();
    mMoreUp->setVisible(top > 1);
    mMoreDown->setVisible(top < most - 1);
  };
  hints(0);
  schedule("pencil hints", hints);
  markChosen();
}

void Drawing_View::markChosen() {
  for (int k = 1; k <= 20; ++k)
    if (Node* mark = mPencilButtons[k - 1]->childByTag(kMarkTag)) mark->setVisible(k == mColour && !mEraser);
  if (Node* tool = mTools[kEraser - 1])
    if (Node* mark = tool->childByTag(kMarkTag)) mark->setVisible(mEraser);
}

void Drawing_View::Select(Node* sender, ButtonEvent type) {
  if (type != ButtonEvent::Ended || !sender) return;
  mEraser = false;
  playTap();
  mColour = sender->tag() - 100;
  sender->runAction(sequence(eng::fadeTo(0.2, 150), eng::fadeTo(0.2, 255)));
  // The chosen pencil's colour stays a little translucent.
  if (Node* colour = sender->childByTag(500)) colour->runAction(sequence(eng::fadeTo(0.2, 150), eng::fadeTo(0.2, 210)));
  markChosen();
}

void Drawing_View::onTouchMoved(Vec2 p, Vec2 from) {
  if (mColour < 1 || mColour > 20) return;
  // Canvas pixels are the canvas's own units, so paint lands under the
  // finger also while the layer is squeezed.
  stroke(mCanvas->toNodeSpace(toWorldSpace(p)), mCanvas->toNodeSpace(toWorldSpace(from)));
}

// The part [t0, t1] of the segment a + t (b - a), 0 <= t <= 1, inside r;
// false when none of it is.
static bool clipSegment(Vec2 a, Vec2 b, const Rect& r, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.x) - r.minX(), double(r.maxX()) - a.x, double(a.y) - r.minY(), double(r.maxY()) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

void Drawing_View::stroke(Vec2 c, Vec2 p) {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  Vec2 along = p - c;
  float d = std::hypot(along.x, along.y);
  if (!(d > 0)) return;
  // Only the stamps that can touch the canvas are drawn: the stroke's part
  // inside it, widened by the brush. A move far off the canvas costs no
  // more than one across it.
  Size canvas = mCanvas->contentSize();
  float reach = kBrushReach;
  double t0, t1;
  if (!clipSegment(c, p, {-reach, -reach, canvas.width + 2 * reach, canvas.height + 2 * reach}, t0, t1)) return;
  Renderer& renderer = engine().renderer();
  mCanvas->begin();
  // One throw-away stamp per unit, from the finger back to where it was;
  // none of them joins the scene, so a long painting costs nothing later.
  for (long i = long(std::ceil(t0 * d)), last = long(std::floor(t1 * d)); i <= last; ++i) {
    auto brush = Sprite::create("Brush_1.png");
    brush->setPosition(c + along * (i / d));
    brush->setColor(kPalette[mColour - 1]);
    if (mEraser) brush->setBlend(Blend::Erase);
    brush->visit(renderer, Affine::identity());
  }
  mCanvas->end();
  renderer.flush();  // the stroke shows in this very frame
}

void Drawing_View::onTouchEnded(Vec2 p) {
  if (scrollByArrow(p)) return;
  for (int n = 1; n <= 5; ++n) {
    if (!hit(mTools[n - 1], p)) continue;
    useTool(n);
    return;
  }
}

// A shown arrow turns the list a page that way.
bool Drawing_View::scrollByArrow(Vec2 p) {
  // A small arrow: a finger beside it counts (not on the list, just past it).
  auto near = [p](Node* arrow) {
    Rect b = arrow->boundingBox();
    return arrow->visible() && Rect{b.minX() - 14, b.minY() - 4, b.size.width + 28, b.size.height + 8}.contains(p);
  };
  int way = near(mMoreDown) ? 1 : near(mMoreUp) ? -1 : 0;
  if (way == 0) return false;
  auto* list = static_cast<ScrollView*>(mPencils);
  float most = std::max(0.0f, list->innerSize().height - list->contentSize().height);
  list->scrollTo(std::clamp(list->scrolled() + way * kPageScroll, 0.0f, most));
  playTap();
  return true;
}

void Drawing_View::useTool(int n) {
  playTap();
  mTools[n - 1]->runAction(sequence(scaleTo(0.2, 0.8f), scaleTo(0.2, 1.0f)));
  switch (n) {
    case kClear:
      // A fresh page with the pencil still in hand: a child who clears
      // goes on drawing, and the mark says with what.
      mEraser = false;
      mCanvas->clear({0, 0, 0, 0});
      markChosen();
      break;
    case kEraser:
      mEraser = true;
      markChosen();
      break;
    case kShare:
      capture();
      mHelper::shareImage();
      break;
    case kSave:
      capture();
      mHelper::saveImageToCameraRoll();
      break;
    case kBack:
      fadeToScene(Draw_Level::createScene(), 0.7);
      break;
  }
}

void Drawing_View::capture() {
  // Written before the host is asked to pick it up.
  kit::savePagePicture(this, {mPencils, mMoreUp, mMoreDown});
}

std::shared_ptr<Scene> Drawing_View::parentScene() { return Draw_Level::createScene(); }
