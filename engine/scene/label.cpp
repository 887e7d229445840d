#include "engine/scene/label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_runs.h"
#include "engine/scene/services.h"
#include "engine/platform/files.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
// Blends `src` (straight alpha ARGB surface) over premultiplied pixels at an offset.
void blitOver(Texture& dst, SDL_Surface* src, int ox, int oy) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      int dx = x + ox, dy = y + oy;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0) continue;
      uint32_t r = (((p >> 16) & 255) * a + 127) / 255, g = (((p >> 8) & 255) * a + 127) / 255,
               b = ((p & 255) * a + 127) / 255;
      uint32_t& d = dst.pixels[static_cast<size_t>(dy) * dst.width + dx];
      uint32_t inv = 255 - a;
      auto ch = [&](int shift, uint32_t sv) { return sv + (((d >> shift) & 255) * inv + 127) / 255; };
      d = (ch(24, a) << 24) | (ch(16, r) << 16) | (ch(8, g) << 8) | ch(0, b);
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}
// Marks and joiners stay in the font of the letter they belong to; spaces
// too, so a fallback run is not cut at every word.
bool followsItsLetter(char32_t c) {
  std::string s = scriptOf(c);
  return s == "Zinh" || c == 0x200c || c == 0x200d || c == ' ';
}

struct FontPiece {
  std::u32string text;
  TTF_Font* font = nullptr;  // null: the label's own
  char32_t first = 0;        // the letter the fallback was found for
};

// The letters' size in pixels: `px` tall, with an outline of `outline`,
// widened by `across` (1 as the font shapes them).
struct Raster {
  int px = 0;
  int outline = 0;
  float across = 1;
};

// A run cut where the font that has its letters changes.
std::vector<FontPiece> byFont(FontCache& fonts, TTF_Font* own, const std::u32string& run, const Raster& at) {
  std::vector<FontPiece> out;
  std::u32string leading;  // spaces before the first letter go with it
  for (char32_t c : run) {
    if (out.empty() && followsItsLetter(c)) {
      leading += c;
      continue;
    }
    TTF_Font* f = nullptr;
    if (!out.empty() && followsItsLetter(c)) f = out.back().font;
    else if (!TTF_GlyphIsProvided32(own, c) && c > 0x7f) f = fonts.fallbackFor(c, at.px, 0, at.across);
    if (out.empty() || out.back().font != f) out.push_back({std::move(leading), f, c});
    leading.clear();
    out.back().text += c;
  }
  if (out.empty() && !leading.empty()) out.push_back({leading, nullptr, 0});
  return out;
}

void shapeAs(TTF_Font* f, bool rightToLeft, const std::string& script) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  TTF_SetFontDirection(f, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(f, script.c_str());
#endif
}

// The text laid out in runs at a pixel size: one texture, and where each
// piece of it starts.
TexturePtr layOut(FontCache& fonts, const std::string& font, const std::string& text, const Raster& at,
                  Color4 color, Color4 edgeColor, bool rightToLeft, std::vector<Label::Piece>& pieces) {
  const int outline = at.outline;
  TTF_Font* own = fonts.get(font, at.px, 0, at.across);
  if (!own) return nullptr;
  TTF_Font* ownEdge = outline > 0 ? fonts.get(font, at.px, outline, at.across) : nullptr;
  const SDL_Color fg{color.r, color.g, color.b, color.a};
  const SDL_Color oc{edgeColor.r, edgeColor.g, edgeColor.b, edgeColor.a};

  struct Drawn {
    SDL_Surface* body;
    SDL_Surface* edge;
    int ascent;
  };
  std::vector<Drawn> drawn;
  int x = 0;
  for (const TextRun& run : visualRuns(text, rightToLeft)) {
    std::vector<FontPiece> parts = byFont(fonts, own, decodeUtf8(run.text), at);
    // A right-to-left run's pieces stand right to left.
    if (run.rightToLeft) std::reverse(parts.begin(), parts.end());
    for (const FontPiece& part : parts) {
      TTF_Font* f = part.font ? part.font : own;
      TTF_Font* fe = !ownEdge ? nullptr : part.font ? fonts.fallbackFor(part.first, at.px, outline, at.across) : ownEdge;
      std::string piece = encodeUtf8(part.text);
      shapeAs(f, run.rightToLeft, run.script);
      SDL_Surface* body = TTF_RenderUTF8_Blended(f, piece.c_str(), fg);
      if (!body) continue;
      SDL_Surface* edge = nullptr;
      if (fe) {
        shapeAs(fe, run.rightToLeft, run.script);
        edge = TTF_RenderUTF8_Blended(fe, piece.c_str(), oc);
      }
      drawn.push_back({body, edge, TTF_FontAscent(f)});
      pieces.push_back({piece, run.rightToLeft, run.script, part.font != nullptr, x, body->w});
      x += body->w;
    }
  }
  if (drawn.empty()) return nullptr;
  // One baseline for every piece, whatever its font; an outline around each.
  int ascent = 0;
  for (const Drawn& d : drawn) ascent = std::max(ascent, d.ascent);
  const int in = outline > 0 && drawn.front().edge ? outline : 0;  // the body sits inside its outline
  int width = 0, height = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    int top = ascent - d.ascent;
    width = std::max(width, pieces[i].x + in + d.body->w);
    height = std::max(height, top + in + d.body->h);
    if (d.edge) {
      width = std::max(width, pieces[i].x + d.edge->w);
      height = std::max(height, top + d.edge->h);
    }
  }
  auto tex = std::make_shared<Texture>();
  tex->width = width;
  tex->height = height;
  tex->pixels.assign(static_cast<size_t>(tex->width) * tex->height, 0);
  for (size_t i = 0; i < drawn.size(); ++i) {
    int top = ascent - drawn[i].ascent;
    if (drawn[i].edge) blitOver(*tex, drawn[i].edge, pieces[i].x, top);
    blitOver(*tex, drawn[i].body, pieces[i].x + in, top + in);
  }
  for (Drawn& d : drawn) {
    if (d.edge) SDL_FreeSurface(d.edge);
    SDL_FreeSurface(d.body);
  }
  return tex;
}

}  // namespace

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float size) {
  auto l = std::make_shared<Label>();
  l->font_ = fontFile;
  l->size_ = size;
  l->setText(text);
  return l;
}

Label::Label() { setAnchor({0.5f, 0.5f}); }

void Label::setText(const std::string& text) {
  text_ = text;
  render();
}

void Label::setTextColor(Color4 c) {
  textColor_ = c;
  render();
}

void Label::enableOutline(Color4 color, int width) {
  outlineColor_ = color;
  outline_ = width;
  render();
}

void Label::setRightToLeft(std::optional<bool> rightToLeft) {
  rightToLeft_ = rightToLeft;
  render();
}

void Label::render() {
  noteChange();
  texture_.reset();
  pieces_.clear();
  setContentSize({});
  SceneServices* e = SceneServices::current();
  if (!e || text_.empty()) return;
  FontCache& fonts = e->fonts();
  // Laid out in design units, drawn at the frame's pixels: the glyphs are
  // rasterised at the size they cover on the frame, taller by its scale
  // down and wider by its scale across.
  const Vec2 scale = e->renderer().scale();
  const bool at1 = scale == Vec2{1, 1};
  rasterScale_ = scale;
  laidOutRightToLeft_ = rightToLeft_.value_or(fonts.rightToLeft());
  const Raster one{std::max(1, static_cast<int>(std::lround(size_))), outline_, 1};
  Raster sharp = one;
  if (!at1) {
    sharp.px = std::max(1, static_cast<int>(std::lround(size_ * scale.y)));
    if (outline_ > 0) sharp.outline = std::max(1, static_cast<int>(std::lround(outline_ * scale.y)));
    sharp.across = scale.x / scale.y;
  }
  std::vector<Piece> pieces;
  TexturePtr tex = layOut(fonts, font_, text_, sharp, textColor_, outlineColor_, laidOutRightToLeft_, pieces);
  if (!tex) return;
  tex->densityX = scale.x;
  tex->densityY = scale.y;
  Size size(static_cast<float>(tex->width), static_cast<float>(tex->height));
  if (!at1) {
    // The content size (and the pieces) are those the text has at 1x, so
    // layout, hit tests and dumps are the same at every scale.
    std::vector<Piece> at1x;
    if (TexturePtr t = layOut(fonts, font_, text_, one, textColor_, outlineColor_, laidOutRightToLeft_, at1x)) {
      size = Size(static_cast<float>(t->width), static_cast<float>(t->height));
      pieces = std::move(at1x);
    } else {
      size = Size(tex->shownWidth(), tex->shownHeight());
    }
  }
  pieces_ = std::move(pieces);
  texture_ = std::move(tex);
  setContentSize(size);
}

void Label::draw(Renderer& r, const Affine& world) {
  if (rasterScale_ != r.scale() && !text_.empty()) render();
  if (!texture_) return;
  DrawStyle style;
  style.opacity = opacity();
  style.tint = color();
  // The sharper text keeps the centre of the 1x text's box.
  Size c = contentSize();
  Affine at = world * Affine::translation((c.width - texture_->shownWidth()) / 2, (c.height - texture_->shownHeight()) / 2);
  r.drawTexture(texture_, texture_->atDensity1() ? world : at, style);
}

std::optional<Rect> Label::inkBox() const {
  const TexturePtr& tex = texture_;
  if (!tex || !tex->ready()) return std::nullopt;
  int x0 = tex->width, x1 = -1, y0 = tex->height, y1 = -1;
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x) {
      if ((tex->pixel(x, y) >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  if (x1 < 0) return std::nullopt;
  // Texture rows run top down; the sharper texture of a 2x frame is centred
  // on the 1x content box (as Label draws it).
  const float kx = tex->densityX > 0 ? 1 / tex->densityX : 1;
  const float ky = tex->densityY > 0 ? 1 / tex->densityY : 1;
  const Size c = contentSize();
  const float dx = (c.width - tex->shownWidth()) / 2, dy = (c.height - tex->shownHeight()) / 2;
  return Rect(dx + x0 * kx, dy + (tex->height - 1 - y1) * ky, (x1 - x0 + 1) * kx, (y1 - y0 + 1) * ky);
}

}  // namespace eng
