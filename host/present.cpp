#include "host/present.h"

#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/change_finder.h"
#include "engine/render/scaler.h"
#include "host/sdl_ptr.h"

namespace host {
namespace {

// An integer magnification keeps every pixel a sharp square.
bool integerScale(const PixelRect& fit, const eng::Texture& frame) {
  return fit.w >= frame.width && fit.h >= frame.height && fit.w % frame.width == 0 && fit.h % frame.height == 0;
}

// The four bars around the picture (some empty).
int barRects(const PixelRect& fit, int w, int h, pixman_rectangle16_t out[4]) {
  int n = 0;
  auto add = [&](int x, int y, int rw, int rh) {
    if (rw > 0 && rh > 0)
      out[n++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(rw), static_cast<uint16_t>(rh)};
  };
  add(0, 0, w, fit.y);
  add(0, fit.y + fit.h, w, h - fit.y - fit.h);
  add(0, fit.y, fit.x, fit.h);
  add(fit.x + fit.w, fit.y, w - fit.x - fit.w, fit.h);
  return n;
}

// Straight into the window's own pixels. Only what changed since the last
// present is drawn and handed to the window; a new surface, a new frame size
// or lost contents redraw it all.
class SurfacePresenter final : public Presenter {
 public:
  SurfacePresenter(SDL_Window* w, eng::Size launch) : win_(w), launch_(launch) {}

  static pixman_format_code_t formatOf(Uint32 sdl) {
    switch (sdl) {
      case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
      case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
      case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
      case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
      case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
      default: return static_cast<pixman_format_code_t>(0);
    }
  }

  bool ready(std::string& error) {
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    if (!s) error = SDL_GetError();
    return s != nullptr;
  }

  void present(const eng::Texture& frame, uint64_t) override {
    if (frame.width <= 0 || frame.height <= 0 || frame.pixels.size() < size_t(frame.width) * frame.height) return;
    // Asked again every time: a resize replaces the surface.
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    if (!s) {
      eng::warnOnce("window-surface", std::string("cannot show the frame: ") + SDL_GetError());
      return;
    }
    SDL_Surface* target = s;
    pixman_format_code_t format = formatOf(s->format->format);
    if (!format) {
      // A window format pixman does not write: draw into a copy of our own
      // and let SDL convert it.
      if (!staging_ || staging_->w != s->w || staging_->h != s->h) {
        staging_.reset(SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888));
        lost_ = true;
      }
      if (!staging_) {
        eng::warnOnce("window-surface", std::string("cannot show the frame: ") + SDL_GetError());
        return;
      }
      target = staging_.get();
      format = PIXMAN_a8r8g8b8;
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
      lost_ = true;  // nothing drawn: the next present draws it all
      return;
    }
    const PixelRect fit = fitRect(launch_, target->w, target->h);
    const Seen seen{s, s->pixels, s->w, s->h, frame.width, frame.height, fit};
    // What the window lost is said by contentsLost(): the frame number
    // changes at every frame, changed or not, and cannot tell.
    const bool whole = lost_ || !(seen == seen_);
    seen_ = seen;
    lost_ = false;

    std::vector<SDL_Rect> rects;
    if (fit.w > 0 && fit.h > 0) scaler_.setSizes(frame.width, frame.height, fit.w, fit.h);
    if (whole) {
      changes_.take(frame);
      drawBars(target, format, fit);
      draw(frame, target, format, fit, {0, 0, fit.w, fit.h});
      rects.push_back({0, 0, target->w, target->h});
    } else if (fit.w > 0 && fit.h > 0) {
      for (const eng::PixelBox& changed : changes_.changes(frame)) {
        eng::PixelBox part = scaler_.reach(changed);
        draw(frame, target, format, fit, part);
        rects.push_back({fit.x + part.x, fit.y + part.y, part.w, part.h});
      }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (rects.empty()) return;
    if (target != s)
      for (SDL_Rect r : rects) {
        SDL_Rect to = r;
        SDL_BlitSurface(target, &r, s, &to);
      }
    SDL_UpdateWindowSurfaceRects(win_, rects.data(), int(rects.size()));
  }

  void contentsLost() override { lost_ = true; }

  PresentPath path() const override { return PresentPath::Surface; }
  std::string name() const override { return "surface"; }
  void outputSize(int& w, int& h) const override {
    SDL_Surface* s = SDL_GetWindowSurface(win_);
    w = s ? s->w : 0;
    h = s ? s->h : 0;
  }

 private:
  // What the last present drew into: any change means drawing it all again.
  struct Seen {
    const SDL_Surface* surface = nullptr;
    const void* pixels = nullptr;
    int w = 0, h = 0, frameW = 0, frameH = 0;
    PixelRect fit;
    bool operator==(const Seen&) const = default;
  };

  static void drawBars(SDL_Surface* target, pixman_format_code_t format, const PixelRect& fit) {
    pixman_rectangle16_t bars[4];
    int n = barRects(fit, target->w, target->h, bars);
    if (!n) return;
    pixman_image_t* dst = pixman_image_create_bits(format, target->w, target->h,
                                                   static_cast<uint32_t*>(target->pixels), target->pitch);
    if (!dst) return;
    const pixman_color_t black{0, 0, 0, 0xffff};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, dst, &black, n, bars);
    pixman_image_unref(dst);
  }

  // The part `part` of the picture (in the picture's own pixels, which sit
  // at fit.x, fit.y in the window). A smooth scale into a window with the
  // frame's byte layout is ours; pixman copies, magnifies by whole pixels,
  // and writes other layouts.
  void draw(const eng::Texture& frame, SDL_Surface* target, pixman_format_code_t format, const PixelRect& fit,
            eng::PixelBox part) {
    if (fit.w <= 0 || fit.h <= 0 || part.empty()) return;
    const bool same = fit.w == frame.width && fit.h == frame.height;
    const bool smooth = !same && !integerScale(fit, frame);
    if (smooth && (format == PIXMAN_a8r8g8b8 || format == PIXMAN_x8r8g8b8) && target->pitch % 4 == 0) {
      auto* origin = static_cast<uint32_t*>(target->pixels) + size_t(fit.y) * (target->pitch / 4) + fit.x;
      scaler_.scale(frame.pixels.data(), frame.width, origin, target->pitch / 4, part);
      return;
    }
    pixman_image_t* dst = pixman_image_create_bits(format, target->w, target->h,
                                                   static_cast<uint32_t*>(target->pixels), target->pitch);
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width, frame.height,
                                                   const_cast<uint32_t*>(frame.pixels.data()), frame.width * 4);
    if (dst && src) {
      if (!same) {
        pixman_transform_t t;
        pixman_transform_init_scale(&t, pixman_double_to_fixed(double(frame.width) / fit.w),
                                    pixman_double_to_fixed(double(frame.height) / fit.h));
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        // The picture's edge pixels reach its border, never the transparent outside.
        pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
      }
      pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, part.x, part.y, 0, 0, fit.x + part.x,
                               fit.y + part.y, part.w, part.h);
    }
    if (dst) pixman_image_unref(dst);
    if (src) pixman_image_unref(src);
  }

  SDL_Window* win_;
  eng::Size launch_;
  SdlPtr<SDL_Surface> staging_;
  eng::BilinearScaler scaler_;
  eng::ChangeFinder changes_;
  bool lost_ = true;  // nothing shown yet, or the window lost it
  Seen seen_;
};

// Through SDL's renderer: the frame uploaded to a streaming texture and
// drawn into the fit rectangle by the graphics device.
class RendererPresenter final : public Presenter {
 public:
  RendererPresenter(SDL_Renderer* r, eng::Size launch) : ren_(r), launch_(launch) {}

  void present(const eng::Texture& frame, uint64_t frameNumber) override {
    if (frame.width <= 0 || frame.height <= 0 || frame.pixels.size() < size_t(frame.width) * frame.height) return;
    if (!tex_ || texW_ != frame.width || texH_ != frame.height) {
      tex_.reset(SDL_CreateTexture(ren_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                   frame.height));
      texW_ = frame.width;
      texH_ = frame.height;
      shown_.reset();
      if (!tex_) {
        eng::warnOnce("window-texture", std::string("cannot show the frame: ") + SDL_GetError());
        return;
      }
    }
    if (shown_ != frameNumber) {
      shown_ = frameNumber;
      SDL_UpdateTexture(tex_.get(), nullptr, frame.pixels.data(), frame.width * 4);
    }
    int w = 0, h = 0;
    outputSize(w, h);
    PixelRect fit = fitRect(launch_, w, h);
    SDL_SetTextureScaleMode(tex_.get(), integerScale(fit, frame) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(ren_.get(), 0, 0, 0, 255);
    SDL_RenderClear(ren_.get());
    SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
    SDL_RenderCopy(ren_.get(), tex_.get(), nullptr, &dst);
    SDL_RenderPresent(ren_.get());
  }

  // The whole window is drawn at every present; after a device reset the
  // texture is gone too, so it is made and filled again.
  void contentsLost() override {
    tex_.reset();
    shown_.reset();
  }

  PresentPath path() const override { return PresentPath::Renderer; }
  std::string name() const override {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(ren_.get(), &info);
    return std::string("renderer ") + (info.name ? info.name : "?");
  }
  void outputSize(int& w, int& h) const override {
    if (SDL_GetRendererOutputSize(ren_.get(), &w, &h) != 0) w = h = 0;
  }

 private:
  SdlPtr<SDL_Renderer> ren_;
  eng::Size launch_;
  SdlPtr<SDL_Texture> tex_;  // declared after the renderer: goes first
  int texW_ = 0, texH_ = 0;
  std::optional<uint64_t> shown_;
};

}  // namespace

void setPresentHints() {
  // The window surface is the window's own pixels, not another renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::unique_ptr<Presenter> Presenter::createPath(SDL_Window* window, eng::Size launchFrame, PresentPath path,
                                                 bool vsync, std::string& error) {
  if (path == PresentPath::Surface) {
    auto p = std::make_unique<SurfacePresenter>(window, launchFrame);
    if (!p->ready(error)) return nullptr;
    return p;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<RendererPresenter>(r, launchFrame);
}

}  // namespace host
