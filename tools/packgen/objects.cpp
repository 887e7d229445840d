/*
 * Finds object drawings by name and paints them, in colour or as line art, at a chosen place and
 * size. Each kind's table is merged into one map on first use; object_at and line_drawing_at set
 * the transform and then go through draw_object. The small shared pieces draw straight into the
 * current transform.
 */
#include "objects.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "objects_common.h"

namespace pg {
namespace {

using namespace palette;

// Every object by name, gathered from the tables of each kind.
const std::map<std::string, void (*)(Art&), std::less<>>& registry() {
  // Built once, on the first lookup, and only read afterwards. std::less<> lets a string_view be
  // looked up without making a string.
  static const auto m = [] {
    std::map<std::string, void (*)(Art&), std::less<>> all;
    for (auto* table : {&fruit_objects(), &animal_objects(), &vehicle_objects(), &thing_objects(),
                        &shape_objects(), &body_part_objects(), &word_objects(), &letter_word_objects()})
      for (auto& [name, draw] : *table) all.emplace(name, draw);
    // emplace keeps the first entry, so a name repeated in a later table is silently ignored.
    return all;
  }();
  return m;
}

}  // namespace

void eye(Art& a, double x, double y, double r) {
  a.circle(x, y, r).fill(kWhite);
  a.circle(x + r * 0.12, y + r * 0.1, r * 0.55).ink();
  a.circle(x + r * 0.3, y - r * 0.15, r * 0.2).shade(kWhite);
}

void dot_eye(Art& a, double x, double y, double r) {
  a.circle(x, y, r).ink();
  a.circle(x + r * 0.3, y - r * 0.3, r * 0.35).shade(kWhite);
}

// With y down, these angles give the bottom of a circle. The corners land almost at y, since
// sin(0.2 pi) is about 0.59 and the centre is 0.6 r higher.
void smile(Art& a, double x, double y, double r, double width) {
  cairo_new_path(a.cr);
  cairo_arc(a.cr, x, y - r * 0.6, r, 0.2 * M_PI, 0.8 * M_PI);
  a.stroke(kInk, width);
}

void wheel(Art& a, double x, double y, double r) {
  a.circle(x, y, r).fill(rgb(0x333333));
  a.circle(x, y, r * 0.45).fill(rgb(0xbdbdbd));
}

// Only adds the path; the caller paints it. The knobs reach outside the square: at s = 100 the top
// one ends 25.6 above the edge.
void jigsaw_piece(Art& a, double cx, double cy, double s) {
  // A square piece with a knob on the top and the right and holes on the others.
  double h = s / 2, k = s * 0.16;
  cairo_t* cr = a.cr;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - h, cy - h);
  cairo_line_to(cr, cx - k, cy - h);
  cairo_arc(cr, cx, cy - h - k * 0.6, k, M_PI * 0.75, M_PI * 2.25);
  cairo_line_to(cr, cx + h, cy - h);
  cairo_line_to(cr, cx + h, cy - k);
  cairo_arc(cr, cx + h + k * 0.6, cy, k, M_PI * 1.25, M_PI * 2.75);
  cairo_line_to(cr, cx + h, cy + h);
  cairo_line_to(cr, cx + k, cy + h);
  // The negative direction takes the arc through the inside of the piece, cutting a hole.
  cairo_arc_negative(cr, cx, cy + h - k * 0.6, k, M_PI * 0.25, M_PI * 0.75);
  cairo_line_to(cr, cx - h, cy + h);
  cairo_line_to(cr, cx - h, cy + k);
  cairo_arc_negative(cr, cx - h + k * 0.6, cy, k, M_PI * 0.75, M_PI * 1.25);
  cairo_close_path(cr);
}

void draw_object(Art& a, std::string_view name) {
  auto it = registry().find(name);
  if (it == registry().end()) {
    std::fprintf(stderr, "packgen: no drawing for \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::exit(1);
  }
  it->second(a);
}

bool has_object(std::string_view name) { return registry().find(name) != registry().end(); }

void line_drawing_at(Art& a, std::string_view name, double cx, double cy, double size, double width) {
  // Drawn in a group: the line art clears the inside of its shapes, which must
  // not punch through what lies below.
  cairo_push_group(a.cr);
  {
    // Has to be undone before the group is popped, hence the inner braces: cairo needs saves and
    // restores to balance within a group.
    Art::Saved s(a);
    bool was = a.line_art;
    a.line_art = true;
    a.place(cx, cy, size);
    // Cancels the scaling: width 6 at size 300 gives 2 units, drawn three times as large.
    a.outline = width * 100 / size;
    draw_object(a, name);
    a.line_art = was;
  }
  cairo_pop_group_to_source(a.cr);
  cairo_paint(a.cr);
}

void object_at(Art& a, std::string_view name, double cx, double cy, double size) {
  Art::Saved s(a);
  a.place(cx, cy, size);
  draw_object(a, name);
}

}  // namespace pg
