#include "icon.h"

#include <filesystem>

#include "pictures.h"

namespace pg {

namespace {

// Drawn in the 100-unit object box (-50..50, y down). Big shapes and a thick
// outline, so the small sizes still read as a computer with a face.
void toy_computer(Art& a) {
  a.outline = 4;
  // Stand and keyboard.
  a.rrect(-14, 28, 28, 10, 3).fill(rgb(0x8e24aa));
  a.rrect(-40, 36, 80, 12, 5).fill(rgb(0xfdd835));
  for (int i = 0; i < 5; ++i) a.rrect(-33 + i * 13.5, 39.5, 9, 5, 1.5).fill_flat(rgb(0xf9a825));
  // Case and screen.
  a.rrect(-46, -46, 92, 76, 14).fill(rgb(0xe53935));
  a.rrect(-38, -38, 76, 58, 9).fill(rgb(0x29b6f6));
  a.ellipse(-20, -28, 12, 5, -20).shade(kWhite, 0.35);
  // The smile.
  a.circle(-13, -15, 5).ink();
  a.circle(13, -15, 5).ink();
  a.path([](cairo_t* cr) { cairo_arc(cr, 0, -6, 16, 0.2, 3.14159 - 0.2); }).stroke(kInk, 5);
  // Coloured buttons under the screen.
  a.circle(-24, 25, 3.5).fill_flat(rgb(0xfdd835));
  a.circle(-13, 25, 3.5).fill_flat(rgb(0x43a047));
}

}  // namespace

bool write_icons(const std::string& dir) {
  bool ok = true;
  for (int size : kIconSizes) {
    std::string apps = dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(apps, ec);
    Picture p{"playdesk.png", size, size, [size](Art& a) {
                Art::Saved s(a);
                a.place(size / 2.0, size / 2.0, size * 0.98);
                toy_computer(a);
              },
              "the menu's icon at " + std::to_string(size) + " px"};
    ok = render(p, apps) && ok;
  }
  return ok;
}

}  // namespace pg
