// The colouring page picker and the colouring canvas.
//
// Canvas layout: tool buttons at x 60, y 590..170 (105 apart); the pencil list
// from (905, 105), 150 x 550; the page shows through the frame's window.
#include <cmath>

#include "items.h"
#include "objects.h"
#include "pictures.h"

namespace pg {

namespace {

// The frame's window (picture coordinates): the page's drawing stays inside it.
constexpr Rect kWindow{125, 28, 765, 710};      // design x 125..890, y 30..740
constexpr Rect kWideWindow{24, 28, 976, 710};   // wide screens: the tools sit outside the picture
constexpr double kPageSize = 600;               // the drawing's object box on the page

void paper(Art& a) {
  a.rrect(-kSide, 0, kWideW, 768, 0).fill_flat(kWhite);
}

void crayon(Art& a, double x, double y, double angle, Rgb c) {
  Art::Saved s(a);
  cairo_translate(a.cr, x, y);
  cairo_rotate(a.cr, angle * M_PI / 180);
  a.outline = 3;
  a.rrect(-60, -13, 100, 26, 6).fill(c);
  a.poly({{40, -13}, {62, 0}, {40, 13}}).fill(rgb(0xffe0b2));
  a.poly({{55, -4}, {62, 0}, {55, 4}}).fill(c);
  a.rrect(-40, -13, 8, 26, 0).shade(kBlack, 0.2);
  a.rrect(20, -13, 8, 26, 0).shade(kBlack, 0.2);
}

void picker_bg(Art& a) {
  gradient_rect(a.cr, kWideScreen, rgb(0xfce4ec), rgb(0xfff8e1));
  for (int i = 0; i < 40; ++i) {
    double x = (i * 211) % 1024, y = (i * 137) % 768;
    a.circle(x, y, 5 + i % 4).shade(rainbow(i), 0.18);
  }
  for (int i = 0; i < 16; ++i) {
    double x = i % 2 ? 1040 + (i * 37) % 140 : -160 + (i * 37) % 140, y = 30 + (i * 97) % 700;
    a.circle(x, y, 5 + i % 4).shade(rainbow(i + 3), 0.18);
  }
  const Rgb cs[] = {rgb(0xe53935), rgb(0xfdd835), rgb(0x43a047), rgb(0x1e88e5), rgb(0x8e24aa)};
  // Clear of the window's lower edge at every frame shape, and of the thumbnails' last row.
  for (int i = 0; i < 5; ++i) crayon(a, 160 + i * 180, 722, -8 + i * 4, cs[i]);
}

void frame(Art& a, Rect window) {
  cairo_t* cr = a.cr;
  gradient_rect(cr, kWideScreen, rgb(0x4fc3f7), rgb(0x0288d1));
  for (int i = 0; i < 30; ++i) a.star((i * 173) % 1024, (i * 89) % 768, 10, 4.5).shade(kWhite, 0.25);
  // Beyond the design area: only the wide frame shows these.
  for (int i = 0; i < 12; ++i)
    a.star(i % 2 ? 1045 + (i * 41) % 130 : -155 + (i * 41) % 130, 40 + (i * 131) % 700, 10, 4.5).shade(kWhite, 0.25);
  a.outline = 8;
  a.rrect(window.x - 10, window.y - 10, window.w + 20, window.h + 20, 34).fill(rgb(0xffca28));
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  a.rrect(window, 26);
  cairo_fill(cr);
  cairo_restore(cr);
  a.rrect(window, 26);
  a.stroke(kInk, 4);
}

void page(Art& a, const char* art) {
  line_drawing_at(a, art, kWindow.cx(), kWindow.cy(), kPageSize, 10);
}

void thumb(Art& a, const char* art, int k) {
  Rect f = tile(a, 230, 200, rainbow(k - 1), false, 26);
  a.rrect(f.x + 10, f.y + 10, f.w - 20, f.h - 20, 16).fill(kWhite);
  line_drawing_at(a, art, f.cx(), f.cy(), f.h - 26, 3.5);
}

// The pencil points left. Its back is a white silhouette of the parts that show
// the colour (body and lead); the front adds the wood, the metal band, the
// eraser and the outlines, and is transparent where the colour shows.
void pencil_back(Art& a) {
  a.rrect(26, 8, 50, 40, 6).fill_flat(kWhite);
  a.poly({{2, 28}, {16, 20}, {16, 36}}).fill_flat(kWhite);
}

void pencil_front(Art& a) {
  a.outline = 3;
  a.poly({{30, 8}, {4, 26}, {4, 30}, {30, 48}}).fill(rgb(0xffd7a0));  // wood
  cairo_save(a.cr);
  cairo_set_operator(a.cr, CAIRO_OPERATOR_CLEAR);  // the lead shows the colour
  a.poly({{2, 28}, {15, 20}, {15, 36}});
  cairo_fill(a.cr);
  cairo_restore(a.cr);
  a.poly({{2, 28}, {15, 20}, {15, 36}}).stroke(kInk, 2);
  a.rrect(70, 7, 9, 42, 2).fill(rgb(0xcfd8dc));  // metal band
  a.rrect(78, 8, 6, 40, 3).fill(rgb(0xf48fb1));  // eraser
  a.rrect(28, 8, 44, 40, 0).stroke(kInk, 3);
  a.line(30, 20, 70, 20, kBlack, 1.5);
  a.line(30, 36, 70, 36, kBlack, 1.5);
  a.rrect(34, 12, 34, 5, 2).shade(kWhite, 0.45);
}

// A bright rounded bar behind the chosen pencil: it sticks out on the tip's
// side, so the child sees which pencil paints.
void pencil_mark(Art& a) {
  a.outline = 3;
  a.rrect(2, 2, 106, 58, 22).fill(rgb(0xfff176));
  a.rrect(10, 7, 90, 12, 6).shade(kWhite, 0.6);
}

// Behind the eraser while it is on: the same bright yellow as the pencils'
// mark, a ring round the round button.
void tool_mark(Art& a) {
  a.outline = 3;
  a.circle(57, 57, 54).fill(rgb(0xfff176));
  a.circle(57, 57, 46).shade(kWhite, 0.35);
}

// "More this way": a chevron pointing down.
void more_arrow(Art& a) {
  a.outline = 3;
  a.poly({{4, 5}, {24, 19}, {44, 5}, {44, 13}, {24, 27}, {4, 13}}).fill(kWhite);
}

void tool_icon(Art& a, int n) {
  switch (n) {
    case 1:  // clear: a bin
      a.rrect(-26, -24, 52, 62, 6).fill(kWhite);
      a.rrect(-34, -36, 68, 10, 4).fill(kWhite);
      a.rrect(-10, -44, 20, 9, 3).fill(kWhite);
      for (int x : {-12, 0, 12}) a.line(x, -12, x, 28, rgb(0x90a4ae), 4);
      break;
    case 2: {  // eraser
      Art::Saved s(a);
      cairo_rotate(a.cr, -0.5);
      a.rrect(-40, -18, 80, 36, 8).fill(rgb(0xf48fb1));
      a.rrect(8, -18, 32, 36, 8).fill(rgb(0x64b5f6));
      break;
    }
    case 3:
      icon_share(a);
      break;
    case 4:  // save: an arrow down into a tray
      a.poly({{-12, -40}, {12, -40}, {12, -6}, {26, -6}, {0, 20}, {-26, -6}, {-12, -6}}).fill(kWhite);
      a.svg("M-38,10 L-38,36 L38,36 L38,10").stroke(kWhite, 9);
      break;
    case 5:
      icon_arrow(a, false);
      break;
  }
}

}  // namespace

Pictures drawing_pictures() {
  Pictures p = {
      wide_background("Draw_Level_Bg.png", picker_bg, "full screen"),
      wide_background("DrawBg_Back.png", paper, "full screen, the paper under the canvas"),
      {"Draw_Bg.png", 1024, 768, [](Art& a) { frame(a, kWindow); },
       "full screen; window x 125..890, y 30..740 between the tools (x 15..105) and the pencils (x 905..)"},
      wide_background("Draw_Bg_iphone.png", [](Art& a) { frame(a, kWideWindow); },
       "full screen on wide screens, where the tools and pencils sit outside the squeezed picture"),
      {"Draw_Pencil_Front.png", 86, 56, pencil_front,
       "pencils 65 apart in the list, 20 from its left edge (x 925..1011 on a 4:3 frame): 86 x 56"},
      {"Draw_Pencil_Back.png", 86, 56, pencil_back, "behind the front, tinted with the pencil's colour"},
      {"Draw_Pencil_Mark.png", 110, 62, pencil_mark,
       "behind the chosen pencil, 6 towards its tip: 18 past the tip, 6 past the end, inside the list"},
      {"Draw_Btn_Mark.png", 114, 114, tool_mark,
       "behind the eraser button (90 across) while erasing: 12 past its edge all round, clear of the "
       "neighbours 105 apart"},
      {"Draw_More.png", 48, 30, more_arrow,
       "below or above the pencil list (turned over) while more pencils lie that way"},
      {"Brush_1.png", 32, 32, [](Art& a) { soft_disc(a.cr, 32, 0.55); },
       "the brush stamp: a soft white disc about 30 across (the tint gives the colour)"},
  };
  const Rgb tool_faces[] = {rgb(0xe53935), rgb(0xec407a), rgb(0x1e88e5), rgb(0x43a047), rgb(0xfb8c00)};
  for (int n = 1; n <= 5; ++n)
    p.push_back(icon_disc(fmt("Draw_Btn_%d.png", n), 90, tool_faces[n - 1], [n](Art& a) { tool_icon(a, n); },
                          "tool buttons 105 apart at x 60: 90 x 90"));
  for (int k = 1; k <= 22; ++k) {
    const char* art = kColouringPages[k - 1];
    p.push_back({fmt("Colur_Page_%d.png", k), 1024, 768, [art](Art& a) { page(a, art); },
                 "full screen; the drawing stays inside the frame's window"});
    p.push_back({fmt("Color_Thumb_%d.png", k), 230, 200, [art, k](Art& a) { thumb(a, art, k); },
                 "picker grid 240 x 185 apart, shown at scale 0.8 (184 x 160; 230 wide after its tap)"});
  }
  return p;
}

}  // namespace pg
