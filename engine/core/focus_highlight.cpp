// The highlight: which box it frames, whether that changed, and its drawing.
#include "engine/core/focus.h"

#include <algorithm>
#include <vector>

#include "engine/core/focus_order.h"
#include "engine/core/focus_reach.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eng {
using namespace focus;

std::optional<Rect> Focus::highlightRect(Node* root, Color4& colour, std::optional<Vec2>& cursor) {
  cursor.reset();
  if (!root || !inUse()) return std::nullopt;
  resetFor(root);
  auto item = current(root);
  if (!item) return std::nullopt;
  colour = carry_ ? Color4{60, 220, 90, 255} : Color4{255, 200, 0, 255};
  if (item->use == FocusItem::Use::Pad) {
    Rect area = padArea(*item, root);
    cursor = cursor_ && area.contains(*cursor_) ? *cursor_ : centre(area);
    if (touching_) colour = {60, 220, 90, 255};
    return area;
  }
  if (auto piece = carry_ ? carry_->piece.lock() : nullptr; piece && piece->isRunning()) return worldBox(piece.get());
  return worldBox(item->node);
}

bool Focus::takeChange(Node* root) {
  Color4 colour;
  std::optional<Vec2> cursor;
  auto rect = highlightRect(root, colour, cursor);
  auto same = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->origin == b->origin && a->size == b->size);
  };
  bool changed = !same(rect, drawnRect_) || cursor != drawnCursor_ ||
                 (rect && (colour.r != drawnColour_.r || colour.g != drawnColour_.g));
  drawnRect_ = rect;
  drawnCursor_ = cursor;
  drawnColour_ = colour;
  return changed;
}

namespace {
// A frame of the given thickness just outside r.
void ring(Renderer& r, const Rect& box, float margin, float thick, Color4 colour) {
  float x0 = box.minX() - margin, y0 = box.minY() - margin;
  float x1 = box.maxX() + margin, y1 = box.maxY() + margin;
  auto quad = [](std::vector<Vec2>& t, float a, float b, float c, float d) {
    t.insert(t.end(), {{a, b}, {c, b}, {c, d}, {a, b}, {c, d}, {a, d}});
  };
  std::vector<Vec2> t;
  quad(t, x0 - thick, y0 - thick, x1 + thick, y0);  // bottom
  quad(t, x0 - thick, y1, x1 + thick, y1 + thick);  // top
  quad(t, x0 - thick, y0, x0, y1);                  // left
  quad(t, x1, y0, x1 + thick, y1);                  // right
  r.drawTriangles(t.data(), t.size(), Affine::identity(), colour);
}

// The box a frame reaching `out` past it is drawn round, pulled in where it
// would cross the window's edge: there the frame lies over the item instead.
Rect insideWindow(const Rect& box, float out, const Rect& window) {
  auto fit = [out](float lo, float hi, float wlo, float whi, float& a, float& b) {
    a = std::max(lo, wlo + out);
    b = std::min(hi, whi - out);
    if (b < a) a = lo, b = hi;  // an item smaller than the frame's reach: as it is
  };
  float x0, x1, y0, y1;
  fit(box.minX(), box.maxX(), window.minX(), window.maxX(), x0, x1);
  fit(box.minY(), box.maxY(), window.minY(), window.maxY(), y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Focus::draw(Renderer& r, Node* root) {
  Color4 colour;
  std::optional<Vec2> cursor;
  auto rect = highlightRect(root, colour, cursor);
  if (!rect) return;
  Rect window = windowOf(root);
  // A dark edge either side keeps the bright frame visible on any picture.
  Color4 dark{20, 20, 40, 220};
  if (cursor) {
    // The page gets a thin frame; the pencil's point a bold ring.
    Rect page = insideWindow(*rect, 6, window);
    ring(r, page, 0, 6, dark);
    ring(r, page, 2, 2, colour);
    if (aim_) {
      // The sweep lines, right across the page: the one moving, and the
      // one already stopped.
      Rect across{cursor->x - 2, page.minY(), 4, page.size.height};
      ring(r, across, 0, 2, dark);
      ring(r, {across.minX() + 1, across.minY(), 2, across.size.height}, 0, 1, colour);
      if (!aim_->across) {
        Rect down{page.minX(), cursor->y - 2, page.size.width, 4};
        ring(r, down, 0, 2, dark);
        ring(r, {down.minX(), down.minY() + 1, down.size.width, 2}, 0, 1, colour);
      }
    }
    Rect dot = insideWindow({cursor->x - 12, cursor->y - 12, 24, 24}, 10, window);
    ring(r, dot, 0, 10, dark);
    ring(r, dot, 3, 4, colour);
    return;
  }
  Rect box = insideWindow(*rect, 16, window);
  ring(r, box, 2, 14, dark);
  ring(r, box, 5, 8, colour);
}

}  // namespace eng
