#include "engine/scene/label.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/base/log.h"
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

void Label::render() {
  noteChange();
  texture_.reset();
  setContentSize({});
  SceneServices* e = SceneServices::current();
  if (!e || text_.empty()) return;
  // Laid out in design units, drawn at the frame's pixels: the glyphs are
  // rasterised at the size they cover on the frame.
  float scale = e->renderer().scale();
  rasterScale_ = scale;
  int px = std::max(1, static_cast<int>(std::lround(size_)));
  int spx = std::max(1, static_cast<int>(std::lround(size_ * scale)));
  int souter = outline_ > 0 ? std::max(1, static_cast<int>(std::lround(outline_ * scale))) : 0;
  TTF_Font* font = e->fonts().get(font_, spx);
  if (!font) return;
  SDL_Color fg{textColor_.r, textColor_.g, textColor_.b, textColor_.a};
  SDL_Surface* body = TTF_RenderUTF8_Blended(font, text_.c_str(), fg);
  if (!body) return;
  SDL_Surface* edge = nullptr;
  if (outline_ > 0) {
    if (TTF_Font* of = e->fonts().get(font_, spx, souter)) {
      SDL_Color oc{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a};
      edge = TTF_RenderUTF8_Blended(of, text_.c_str(), oc);
    }
  }
  auto tex = std::make_shared<Texture>();
  tex->width = edge ? edge->w : body->w;
  tex->height = edge ? edge->h : body->h;
  tex->density = scale;
  tex->pixels.assign(static_cast<size_t>(tex->width) * tex->height, 0);
  if (edge) blitOver(*tex, edge, 0, 0);
  blitOver(*tex, body, edge ? souter : 0, edge ? souter : 0);
  if (edge) SDL_FreeSurface(edge);
  SDL_FreeSurface(body);
  texture_ = std::move(tex);
  Size size(static_cast<float>(texture_->width), static_cast<float>(texture_->height));
  if (scale != 1) {
    // The content size is the one the text has at 1x, so layout, hit tests
    // and dumps are the same at every scale.
    TTF_Font* measure = outline_ > 0 ? e->fonts().get(font_, px, outline_) : e->fonts().get(font_, px);
    int w = 0, h = 0;
    if (measure && TTF_SizeUTF8(measure, text_.c_str(), &w, &h) == 0) {
      size = Size(static_cast<float>(w), static_cast<float>(h));
    } else {
      size = Size(texture_->shownWidth(), texture_->shownHeight());
    }
  }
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
  r.drawTexture(texture_, texture_->density == 1 ? world : at, style);
}

}  // namespace eng
