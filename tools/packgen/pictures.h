// The picture tables: one per screen group. Each entry is a file name, its
// size in pixels (= design units at scale 1), how it is drawn, and what its
// size has to fit in the screen's layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "paint.h"

namespace pg {

struct Picture {
  std::string name;
  int w = 0, h = 0;
  std::function<void(Art&)> draw;  // draws into (0, 0, w, h), y down
  std::string fits;                // the layout constraint its size meets
  // The language rows it shows (languages.h): the other languages get their
  // own copy where one of them differs.
  std::vector<std::string> words = {};
};

// Marks a picture as showing these language rows.
inline Picture with_words(Picture p, std::vector<std::string> keys) {
  p.words = std::move(keys);
  return p;
}
using Pictures = std::vector<Picture>;

Pictures menu_pictures();      // title screen, hub, settings panel, particles
Pictures lesson_pictures();    // the seven lessons and body parts
Pictures music_pictures();     // piano, xylophone, drum kit
Pictures drawing_pictures();   // page picker and colouring canvas
Pictures shadow_pictures();    // shadow matching
Pictures jigsaw_pictures();    // jigsaw picker and board
Pictures matching_pictures();  // memory cards and letter pairs
Pictures math_count_pictures();  // addition puzzle
Pictures road_pictures();      // the road puzzle
Pictures arcade_pictures();    // balloon pop and fruit cut
Pictures math_pictures();      // math menu and the math games
Pictures car_pictures();       // the car run

Pictures all_pictures();
// A language's letters past Z (its own alphabet's 27th on), in its folder.
struct Language;
Pictures letter_pictures_beyond_z(const Language& l);

// Renders one picture to dir/name as PNG; returns false (with a message) on failure.
// The picture drawn at `density` pixels a unit into a new surface (the
// caller destroys it); `ok` says whether cairo drew it without an error.
cairo_surface_t* draw_picture(const Picture& p, int density, bool& ok);
bool render(const Picture& p, const std::string& dir);
// The same drawn at `density` pixels a unit (2: twice the pixels on a side)
// into its density's file (density_name), in the smallest form that looks
// the same (png_out.h); `forms` gets what each form would weigh.
struct PngForms;
bool render_dense(const Picture& p, const std::string& dir, int density, PngForms* forms = nullptr);
// "NAME" at 2x is "@2x/NAME", beside the 1x file in its own folder
// ("fr/NAME": "fr/@2x/NAME"), where the game looks for it.
std::string density_name(const std::string& name, int density);

// Full-screen backgrounds are drawn wider than the design area: a wide screen
// squeezes the layer to 0.75, and 1024 / 0.75 = 1366 units then reach both
// edges of the frame. Their draw functions keep design x: 0..1024 is the
// middle a 4:3 screen shows, the sides run out to -kSide and 1024 + kSide.
inline constexpr int kWideW = 1366;
inline constexpr double kSide = (kWideW - 1024) / 2.0;
inline constexpr Rect kWideScreen{-kSide, 0, kWideW, 768};
// `bleed` more rows above and below, for a background a screen shows off centre.
Picture wide_background(std::string name, std::function<void(Art&)> draw, std::string fits, int bleed = 0);
// Runs draw clipped to the two sides, so what it adds leaves the middle as it was.
void on_sides(Art& a, const std::function<void()>& draw);

// Design y (up, origin bottom left) to picture y (down) for a full-screen
// picture centred on the window, displaced vertically by `dy` design units.
inline double screen_y(double design_y, double dy = 0) { return 768 - (design_y - dy); }

// Shared picture kinds.
// A drawn object with nothing around it (transparent), fitted into w x h.
Picture object_picture(std::string name, int w, int h, std::string art, std::string fits);
// A tile button showing an object, normal or pressed.
Picture object_button(std::string name, int w, int h, Rgb face, std::string art, bool pressed,
                      std::string fits);
// A round icon button; the icon is drawn into a 100-unit box at its centre.
Picture icon_disc(std::string name, int size, Rgb face, std::function<void(Art&)> icon,
                  std::string fits);

// Icons shared by several screens (drawn into the 100-unit object box).
void icon_speaker(Art& a, bool on);
void icon_home(Art& a);
void icon_grid(Art& a);
void icon_info(Art& a);
void icon_globe(Art& a);  // the upper part of the box
void icon_share(Art& a);
void icon_gear(Art& a);
void icon_arrow(Art& a, bool right);
void icon_piano(Art& a);
void icon_drum(Art& a);
void icon_xylophone(Art& a);

}  // namespace pg
