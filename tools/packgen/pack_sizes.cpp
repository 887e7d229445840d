/*
 * Draws each picture at 1x and at 2x, puts the 2x drawing through write_small_png() and compares
 * the pixels before and after it. One job handles one picture and writes only its own slot in a
 * shared vector plus an atomic byte count, so the jobs need no lock; the totals are read once
 * run_all() has returned. From the slots come a printed table of sizes, the worst errors and the
 * eight pictures with the least alike block. If a sheet is wanted, those few are drawn again,
 * because their pixels were dropped after measuring, and their crops are painted side by side.
 */
#include "pack_sizes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "jobs.h"
#include "png_out.h"

namespace pg {

namespace {

struct Measured {
  std::string name;
  // Place in the Pictures list. It finds the picture again for the contact sheet and settles ties
  // in the sorting.
  size_t index = 0;
  PngForms forms;
  Likeness like;
  double mean = 0, worst = 0;  // as decoded, over every channel
};

// A crop of `px` (straight RGBA) over a checker, so alpha shows, scaled up
// by `zoom` with hard pixel edges.
void paint_crop(cairo_t* cr, const std::vector<Rgba>& px, int w, int h, int cx, int cy, int side, int zoom, double ox,
                double oy) {
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int sx = cx + x, sy = cy + y;
      // Squares of 4 picture pixels, counted from the corner of the crop and not of the picture,
      // so crops shown side by side have the same pattern behind them.
      bool checker = ((x / 4) + (y / 4)) % 2;
      double bg = checker ? 0.8 : 1.0;
      double r = bg, g = bg, b = bg;
      // A crop may hang over the picture's edge, even with a negative corner; the places outside
      // show the bare checker.
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
        const Rgba& c = px[size_t(sy) * w + sx];
        double a = c[3] / 255.0;
        // The colours are not premultiplied, so they are weighted by alpha here. Black at alpha
        // 128 over the 0.8 square gives 0.8 * (1 - 0.502), about 0.40.
        r = c[0] / 255.0 * a + bg * (1 - a), g = c[1] / 255.0 * a + bg * (1 - a), b = c[2] / 255.0 * a + bg * (1 - a);
      }
      cairo_set_source_rgb(cr, r, g, b);
      cairo_rectangle(cr, ox + x * zoom, oy + y * zoom, zoom, zoom);
      cairo_fill(cr);
    }
}

// The places that changed most: each row a picture, its drawn crop, its
// written crop and their difference made 8 times as strong.
bool contact_sheet(const std::vector<Measured>& worst, const std::string& path) {
  // A cell is 48 * 4 = 192 wide, so the sheet is 3 * 192 + 4 * 12 = 624 wide and each row takes
  // 192 + 22 + 12 = 226 in height.
  constexpr int side = 48, zoom = 4, cell = side * zoom, gap = 12, label = 22;
  int rows = int(worst.size());
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3 * cell + 4 * gap, rows * (cell + label + gap) + gap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_paint(cr);
  for (int i = 0; i < rows; ++i) {
    const Measured& m = worst[i];
    const PngForms& f = m.forms;
    double oy = gap + i * (cell + label + gap);
    char text[200];
    std::snprintf(text, sizeof text, "%s  %zu colours  block likeness %.4f  worst %.0f", m.name.c_str(),
                  f.colours, m.like.lowest, m.worst);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, gap, oy + 15);
    cairo_show_text(cr, text);
    // Puts the least alike 8x8 block in the middle of the crop: with lowestX 100 the crop runs
    // from 80 to 127 and the block from 100 to 107, with 20 pixels on either side.
    int cx = m.like.lowestX + 4 - side / 2, cy = m.like.lowestY + 4 - side / 2;
    paint_crop(cr, f.before, f.w, f.h, cx, cy, side, zoom, gap, oy + label);
    paint_crop(cr, f.after, f.w, f.h, cx, cy, side, zoom, 2 * gap + cell, oy + label);
    std::vector<Rgba> diff(f.before.size());
    for (size_t p = 0; p < diff.size(); ++p) {
      int d = 0;
      // The channel that is furthest off decides, alpha included, so a change in transparency
      // alone shows up too.
      for (int k = 0; k < 4; ++k) d = std::max(d, int(channel_error(f.before[p], f.after[p], k)));
      // Eight times as strong, capped before the cast so that it cannot wrap: an error of 10 shows
      // as 80, and from 32 on the pixel is white.
      uint8_t v = uint8_t(std::min(255, d * 8));
      diff[p] = {v, v, v, 255};
    }
    paint_crop(cr, diff, f.w, f.h, cx, cy, side, zoom, 3 * gap + 2 * cell, oy + label);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace

// Returns false when a job fails, when one of the worst pictures cannot be written again, or when
// the sheet cannot be saved. The table is printed even after a failed job.
bool print_sizes(const Pictures& pics, const std::string& sheetDir) {
  std::atomic<size_t> at1{0};
  // Sized in full before the jobs run and never resized, so the slots they write to, and the
  // pointers taken for sorting later, stay valid.
  std::vector<Measured> all(pics.size());
  std::vector<Job> jobs;
  for (size_t i = 0; i < pics.size(); ++i)
    jobs.push_back({pics[i].name, [&, i] {
        const Picture& p = pics[i];
        bool drew = false;
        cairo_surface_t* s = draw_picture(p, 1, drew);
        at1 += drawn_bytes(s);
        cairo_surface_destroy(s);
        s = draw_picture(p, 2, drew);
        Measured& m = all[i];
        m.name = p.name, m.index = i;
        // Asks for the pixels before and after writing; the likeness and the error sums below are
        // worked out from them.
        m.forms.keepPixels = true;
        bool written = write_small_png(s, "", &m.forms);
        if (!written) {
          std::fprintf(stderr, "packgen: cannot write %s at 2x\n", p.name.c_str());
        } else {
          const PngForms& f = m.forms;
          m.like = likeness(f.before, f.after, f.w, f.h);
          double sum = 0;
          for (size_t q = 0; q < f.before.size(); ++q)
            for (int k = 0; k < 4; ++k) {
              double e = channel_error(f.before[q], f.after[q], k);
              sum += e, m.worst = std::max(m.worst, e);
            }
          // Averaged over four channels a pixel; a picture without pixels counts as 0 instead of
          // dividing by zero.
          m.mean = f.before.empty() ? 0 : sum / (4.0 * double(f.before.size()));
        }
        cairo_surface_destroy(s);
        // The sheet draws its few again: 1178 pictures' pixels would not fit.
        m.forms.before = {}, m.forms.after = {};
        return written;
      }});
  bool ok = run_all(jobs);
  size_t drawn = 0, deflated = 0, p256 = 0, fewest = 0, opaque = 0, smallest = 0, palettes = 0;
  size_t byDepth[4] = {};
  // The errors start at 0 and the likenesses at 1, the value for "same", so the first worse
  // picture replaces them.
  double worstMean = 0, worstErr = 0, lowestMean = 1, lowestBlock = 1;
  for (const Measured& m : all) {
    const PngForms& f = m.forms;
    drawn += f.drawn, deflated += f.deflated, p256 += f.palette256, fewest += f.fewest, opaque += f.opaque;
    smallest += f.smallest;
    if (f.palette) {
      ++palettes;
      // The slot is the smallest limit that holds the colours: 5 colours are more than 4 but at
      // most 16, so they count in slot 2.
      ++byDepth[f.colours <= 2 ? 0 : f.colours <= 4 ? 1 : f.colours <= 16 ? 2 : 3];
    }
    worstMean = std::max(worstMean, m.mean), worstErr = std::max(worstErr, m.worst);
    lowestMean = std::min(lowestMean, m.like.mean), lowestBlock = std::min(lowestBlock, m.like.lowest);
  }
  auto line = [](const char* what, size_t bytes, size_t before) {
    std::printf("%-52s %10zu bytes %7.2f MB", what, bytes, double(bytes) / 1e6);
    // `before` is the size to compare with, 0 for none. The min keeps the unsigned subtraction
    // from wrapping: a form that grew from 100 to 120 bytes saves 0.
    if (before) std::printf("  saves %9zu", before - std::min(before, bytes));
    std::printf("\n");
  };
  std::printf("pictures                                             %zu\n", pics.size());
  line("1x as written (cairo)", at1, 0);
  line("2x as cairo writes it", drawn, 0);
  // From here on each line is compared with the step just above it, so the savings are per step
  // and not against the first 2x size.
  line("2x true colour, deflate 9, a filter a row", deflated, drawn);
  line("2x, a palette of up to 256 colours where it passes", p256, deflated);
  line("2x, the fewest colours that pass, packed", fewest, p256);
  line("2x, opaque true colour without alpha", opaque, fewest);
  line("2x, every filter tried, strongest deflate", smallest, opaque);
  std::printf("palettes: %zu of %zu (of at most 2 colours %zu, 4 %zu, 16 %zu, 256 %zu)\n", palettes, pics.size(), byDepth[0],
              byDepth[1], byDepth[2], byDepth[3]);
  std::printf("as the game decodes the written 2x copies, against what was drawn:\n");
  std::printf("  mean error, worst picture        %.3f of 255 a channel\n", worstMean);
  std::printf("  worst error of any pixel         %.0f of 255\n", worstErr);
  std::printf("  likeness (SSIM-like, 1 = same)   worst picture's mean %.4f, worst 8x8 block %.4f\n", lowestMean,
              lowestBlock);
  std::vector<const Measured*> order;
  for (const Measured& m : all) order.push_back(&m);
  std::sort(order.begin(), order.end(), [](const Measured* a, const Measured* b) {
    // Least alike first. Equal values fall back on the place in the list, so the order is the same
    // on every run.
    return a->like.lowest != b->like.lowest ? a->like.lowest < b->like.lowest : a->index < b->index;
  });
  std::printf("  most changed 8x8 blocks:\n");
  std::vector<Measured> worst;
  for (size_t i = 0; i < std::min<size_t>(8, order.size()); ++i) {
    const Measured& m = *order[i];
    std::printf("    %-40s %3zu colours  block %.4f  picture %.5f  mean %.3f  worst %.0f\n", m.name.c_str(),
                m.forms.colours, m.like.lowest, m.like.mean, m.mean, m.worst);
    worst.push_back(m);
  }
  for (Measured& m : worst) {
    if (sheetDir.empty()) break;
    bool drew = false;
    cairo_surface_t* s = draw_picture(pics[m.index], 2, drew);
    // The copy still has keepPixels set from the first pass, so the pixels are filled in again
    // here, for at most eight pictures.
    if (!write_small_png(s, "", &m.forms)) ok = false;
    cairo_surface_destroy(s);
  }
  // No sheet after any failure, since a row could then lack its pixels.
  if (!sheetDir.empty() && ok && !worst.empty()) {
    std::string path = sheetDir + "/worst-2x.png";
    if (contact_sheet(worst, path)) std::printf("contact sheet (drawn, written, difference x8): %s\n", path.c_str());
    else ok = false;
  }
  return ok;
}

}  // namespace pg
