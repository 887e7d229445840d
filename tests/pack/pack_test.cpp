// The generated resource pack: every file decodes, the particle descriptions
// name textures that exist, and the names the screens load are all there.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "sound_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPack = PLAYDESK_PACK_DIR;

std::vector<fs::path> files_with(const std::string& ext) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(kPack))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  return out;
}

struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  unsigned char alpha(int x, int y) const { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
  unsigned char channel(int x, int y, int c) const { return px[(static_cast<size_t>(y) * w + x) * 4 + c]; }
};

bool read_png(const fs::path& path, Rgba& out) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  out.w = static_cast<int>(img.width);
  out.h = static_cast<int>(img.height);
  out.px.resize(PNG_IMAGE_SIZE(img));
  return png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr) != 0;
}

TEST(Pack, EveryPictureDecodes) {
  auto pngs = files_with(".png");
  ASSERT_GT(pngs.size(), 400u);
  for (const auto& p : pngs) {
    Rgba img;
    ASSERT_TRUE(read_png(p, img)) << p;
    EXPECT_GT(img.w, 0) << p;
    EXPECT_GT(img.h, 0) << p;
  }
}

TEST(Pack, EverySoundDecodes) {
  auto mp3s = files_with(".mp3");
  ASSERT_GT(mp3s.size(), 150u);
  for (const auto& p : mp3s) EXPECT_GT(decode(p).size(), 1000u) << p;
}

// Looped music joins without a click: the jump from the last sample back to the
// first is of the size of an average step within the tune (a cut would jump by
// many times that; the encoder blurs the edges a little).
TEST(Pack, LoopsJoinWithoutAJump) {
  std::vector<std::string> loops = {"BG.mp3", "bg_dark cartoon.mp3"};
  for (int k = 1; k <= 7; ++k) loops.push_back("gitar_Rhm_" + std::to_string(k) + ".mp3");
  for (const auto& name : loops) {
    std::vector<short> s = decode(kPack / name);
    ASSERT_GT(s.size(), 22050u) << name;
    double mean_step = 0;
    for (size_t i = 1; i < s.size(); ++i) mean_step += std::abs(s[i] - s[i - 1]);
    mean_step /= static_cast<double>(s.size() - 1);
    EXPECT_LE(std::abs(s.back() - s.front()), 2 * mean_step) << name;
  }
}

TEST(Pack, EveryParticleDescriptionParsesAndNamesItsTexture) {
  auto plists = files_with(".plist");
  ASSERT_GE(plists.size(), 2u);
  for (const auto& p : plists) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.c_str())) << p;
    pugi::xml_node dict = doc.child("plist").child("dict");
    ASSERT_TRUE(dict) << p;
    std::string texture;
    double duration = -1;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
      std::string k = key.text().get();
      pugi::xml_node value = key.next_sibling();
      if (k == "textureFileName") texture = value.text().get();
      if (k == "duration") duration = value.text().as_double();
    }
    EXPECT_TRUE(fs::exists(kPack / texture)) << p << " names " << texture;
    EXPECT_GT(duration, 0) << p << ": a burst ends by itself";
    EXPECT_LT(duration, 1) << p;
  }
}

TEST(Pack, FontAndItsLicenceAreThere) {
  EXPECT_GT(fs::file_size(kPack / "ARLRDBD.TTF"), 10000u);
  EXPECT_GT(fs::file_size(kPack / "ARLRDBD-LICENSE.txt"), 100u);
}

// The names the title screen, hub, settings panel, lessons, body parts,
// instruments and colouring screens load.
TEST(Pack, EveryNameTheScreensLoadExists) {
  struct Names {
    const char* pattern;  // with %d, or a plain name when last is 0
    int first, last;
  };
  const Names names[] = {
      {"Main_Bg.png", 0, 0}, {"Learning_Title.png", 0, 0}, {"Button_Play.png", 0, 0},
      {"Button_More.png", 0, 0}, {"Button_Sound_ON.png", 0, 0}, {"Button_Sound_OFF.png", 0, 0},
      {"Charater_%d.png", 1, 2}, {"TitleSound.mp3", 0, 0}, {"btn_tap.mp3", 0, 0},
      {"Wood_Bg.png", 0, 0}, {"Button_Home.png", 0, 0}, {"Button_Next_y.png", 0, 0},
      {"Button_Previous_y.png", 0, 0}, {"Level_Main_Thumb_%d.png", 1, 20}, {"BG.mp3", 0, 0},
      {"setting.png", 0, 0}, {"level.png", 0, 0}, {"sound_on.png", 0, 0}, {"sound_off.png", 0, 0},
      {"share.png", 0, 0}, {"bg_dark cartoon.mp3", 0, 0}, {"2_menu_toggle_click.mp3", 0, 0},
      {"ToolCompleteParticle.plist", 0, 0}, {"ARLRDBD.TTF", 0, 0},
      // lessons
      {"Computer_Bg.png", 0, 0}, {"Computer_Main.png", 0, 0},
      {"Alpha_Object_%d.png", 1, 26}, {"Alpha_Main_%d.png", 1, 26}, {"Alpha_Press_%d.png", 1, 26},
      {"Alpha_sound_%d.mp3", 1, 26}, {"Alphabet_%d.mp3", 1, 26},
      {"Number_%d.png", 1, 26}, {"Number_Main_%d.png", 1, 26}, {"Number_Press_%d.png", 1, 26},
      {"Number_%d.mp3", 1, 26},
      {"shape_main_%d.png", 1, 12}, {"Shape_Main_Btn_%d.png", 1, 12}, {"Shape_Press_Btn_%d.png", 1, 12},
      {"Shape%d.mp3", 1, 12},
      {"Color_Main_%d.png", 1, 12}, {"Color_Main_Btn_%d.png", 1, 12}, {"Color_Press_Btn_%d.png", 1, 12},
      {"Color_%d.mp3", 1, 12},
      {"Vehicles_Main_%d.png", 1, 10}, {"Vehicle_Main_Btn_%d.png", 1, 10},
      {"Vehicle_Press_Btn_%d.png", 1, 10}, {"Vehicle%d.mp3", 1, 10},
      {"Fruite_img_%d.png", 1, 10}, {"Fruits_Main_Btn_%d.png", 1, 10}, {"Fruits_Press_Btn_%d.png", 1, 10},
      {"Fruit_%d.mp3", 1, 10},
      {"Main_Animal_%d.png", 1, 10}, {"Animal_Main_Btn_%d.png", 1, 10}, {"Animal_Press_Btn_%d.png", 1, 10},
      {"Animal_%d.mp3", 1, 10},
      // body parts
      {"Bg.png", 0, 0}, {"Body.png", 0, 0}, {"Body_eye_On.png", 0, 0}, {"Body_eye_Off.png", 0, 0},
      {"bodypart_%d.png", 1, 12}, {"BodyParts_%d.mp3", 1, 12},
      // instruments
      {"Piano_Bg.png", 0, 0}, {"Drum_Btn.png", 0, 0}, {"Xylo_Btn.png", 0, 0}, {"Piano_Btn.png", 0, 0},
      {"Main_Piano.png", 0, 0}, {"Piano_Btn_%d.png", 1, 8}, {"Black_Main_Btn.png", 0, 0},
      {"Piano_Top.png", 0, 0}, {"Music_Btn_%d.png", 1, 4}, {"Music_Nota%d.png", 1, 8},
      {"Piano_Key_%d.mp3", 1, 8}, {"Piono_Key_%d.mp3", 1, 4}, {"gitar_Rhm_%d.mp3", 1, 7},
      {"Entersnd.mp3", 0, 0}, {"Xylo_Bg.png", 0, 0}, {"Xylo_Stand.png", 0, 0},
      {"Xylo_Btn_%d.png", 1, 7}, {"Xilofon_Key_%d.mp3", 1, 7}, {"Tap_particle.plist", 0, 0},
      {"Drum_Bg.png", 0, 0}, {"Drum_Btn_%d.png", 1, 10}, {"Drum_Key_%d.mp3", 1, 10},
      // colouring
      {"Draw_Level_Bg.png", 0, 0}, {"Color_Thumb_%d.png", 1, 22}, {"DrawBg_Back.png", 0, 0},
      {"Colur_Page_%d.png", 1, 22}, {"Draw_Bg.png", 0, 0}, {"Draw_Bg_iphone.png", 0, 0},
      {"Draw_Pencil_Front.png", 0, 0}, {"Draw_Pencil_Back.png", 0, 0}, {"Draw_Btn_%d.png", 1, 5},
      {"Draw_Btn_Mark.png", 0, 0}, {"Brush_1.png", 0, 0},
      // jigsaw
      {"Puzzle_BG_level.png", 0, 0}, {"Puzzle_Thumb_%d.png", 1, 10}, {"Puzzle_BG.png", 0, 0},
      {"Puzzle_Main_Wireframe.png", 0, 0}, {"Puzzle_Main_Img_%d.png", 1, 10}, {"dianti2.mp3", 0, 0},
      // memory cards and letter pairs
      {"Memory_Bg.png", 0, 0}, {"Memory_Top.png", 0, 0}, {"Memory_%d.png", 1, 10}, {"tap_button.mp3", 0, 0},
      {"Wrong.mp3", 0, 0}, {"Matching_Bg.png", 0, 0}, {"Maching_Box.png", 0, 0},
      {"Latter_Sound_%d.mp3", 1, 26}, {"ABC_Sound_%d.mp3", 1, 26},
      // road puzzle
      {"pipe_bg.png", 0, 0}, {"Road_Object_%d.png", 1, 6}, {"Car.png", 0, 0}, {"Pipe.mp3", 0, 0},
      {"FullScreen.plist", 0, 0},
      // balloon pop, fruit cut (their pieces, halves and splashes too)
      {"Bg_1.png", 0, 0}, {"Bg_2.png", 0, 0}, {"Balloon_Main_%d.png", 1, 8}, {"Balloon_Pieces_%d_1.png", 1, 8},
      {"Balloon_Pieces_%d_2.png", 1, 8}, {"Balloon_Pieces_%d_3.png", 1, 8}, {"BalloonPop.mp3", 0, 0},
      {"Fruit_bg.png", 0, 0}, {"Fruit_cutter.png", 0, 0}, {"Fruit_%d_1.png", 1, 11}, {"Fruit_%d_2.png", 1, 10},
      {"Fruit_%d_3.png", 1, 10}, {"Fruit_Blast_%d.png", 1, 10}, {"Fruit_Slice.mp3", 0, 0},
      {"effect_boom.mp3", 0, 0}, {"Blast_plist.plist", 0, 0},
      // math games
      {"Math_Level_Bg.png", 0, 0}, {"Math_Thumb_%d.png", 1, 6}, {"Math_Bg_2.png", 0, 0},
      {"Adding_Fun_Number_%d.png", 1, 9}, {"Compar_Ans_box.png", 0, 0}, {"Addition_Sign.png", 0, 0},
      {"Minas_Sign.png", 0, 0}, {"Equeal_Sign.png", 0, 0}, {"tapbutton.mp3", 0, 0},
      {"Number_%d.mp3", 101, 103},
      // car run
      {"CarSky.png", 0, 0}, {"Car_road.png", 0, 0}, {"Car_Mountain_%d.png", 1, 3},
      {"Car_Garden_1_%d.png", 1, 3}, {"Car_Garden_2_%d.png", 1, 3}, {"Car_on.png", 0, 0},
      {"Car_off.png", 0, 0}, {"Car_Tyar.png", 0, 0}, {"Car_Fruit_%d.png", 1, 10}, {"carObj_%d.png", 1, 3},
      {"Car_snd.mp3", 0, 0}, {"Get_fruit.mp3", 0, 0}, {"Car_Crash.mp3", 0, 0}, {"jump2.mp3", 0, 0},
  };
  for (const Names& n : names)
    for (int k = n.first; k <= n.last; ++k) {
      char name[128];
      std::snprintf(name, sizeof name, n.pattern, k);
      EXPECT_TRUE(fs::exists(kPack / name)) << name;
    }
}

// The drum pieces overlap, so the pixel test must decide: each piece's
// bounding-box corners are transparent and its centre is drawn. A colouring
// page and the canvas frame let the paint show through their middle.
TEST(Pack, TransparencyWhereTheScreensNeedIt) {
  for (int k = 1; k <= 10; ++k) {
    Rgba img;
    std::string name = "Drum_Btn_" + std::to_string(k) + ".png";
    ASSERT_TRUE(read_png(kPack / name, img)) << name;
    for (auto [x, y] : {std::pair{0, 0}, {img.w - 1, 0}, {0, img.h - 1}, {img.w - 1, img.h - 1}})
      EXPECT_EQ(img.alpha(x, y), 0) << name << " corner " << x << "," << y;
    EXPECT_EQ(img.alpha(img.w / 2, img.h / 2), 255) << name << " centre";
  }
  for (const char* name : {"Draw_Bg.png", "Draw_Bg_iphone.png"}) {
    Rgba img;
    ASSERT_TRUE(read_png(kPack / name, img)) << name;
    EXPECT_EQ(img.alpha(img.w / 2, img.h / 2), 0) << name;
    EXPECT_GT(img.alpha(2, 2), 0) << name;
  }
  Rgba front;  // drawn over the balloons
  ASSERT_TRUE(read_png(kPack / "Bg_2.png", front));
  EXPECT_EQ(front.alpha(front.w / 2, front.h / 2), 0);
  EXPECT_EQ(front.alpha(front.w / 2, front.h - 2), 255);
  Rgba page;
  ASSERT_TRUE(read_png(kPack / "Colur_Page_1.png", page));
  EXPECT_EQ(page.alpha(4, 4), 0);
}

// Each road tile opens on the sides its kind names (at rotation 0) and on no
// other, with the road centred on the side, so two tiles whose openings face
// each other join into one road. The car fits between the road's edges.
TEST(Pack, RoadTilesOpenWhereTheirKindSays) {
  enum { Left, Top, Right, Bottom };
  const std::vector<int> opens[] = {{Left, Right}, {Top, Bottom}, {Top, Right},
                                    {Left, Top},   {Left, Bottom}, {Right, Bottom}};
  for (int k = 1; k <= 6; ++k) {
    std::string name = "Road_Object_" + std::to_string(k) + ".png";
    Rgba img;
    ASSERT_TRUE(read_png(kPack / name, img)) << name;
    ASSERT_EQ(img.w, 169) << name;
    ASSERT_EQ(img.h, 169) << name;
    // Asphalt: an opaque mid gray.
    auto road = [&](int x, int y) {
      int r = img.channel(x, y, 0), g = img.channel(x, y, 1), b = img.channel(x, y, 2);
      return img.alpha(x, y) == 255 && std::max({r, g, b}) - std::min({r, g, b}) < 20 && g > 60 && g < 140;
    };
    for (int side : {Left, Top, Right, Bottom}) {
      bool open = std::find(opens[k - 1].begin(), opens[k - 1].end(), side) != opens[k - 1].end();
      // Points 6 in from the side, at offsets along it from its middle.
      auto at = [&](int along) {
        int m = 84 + along, in = side == Left || side == Top ? 6 : 162;
        return side == Left || side == Right ? std::pair{in, m} : std::pair{m, in};
      };
      for (int along : {-20, 20}) {
        auto [x, y] = at(along);
        EXPECT_EQ(road(x, y), open) << name << " side " << side << " at " << along;
      }
      for (int along : {-52, 52}) {
        auto [x, y] = at(along);
        EXPECT_FALSE(road(x, y)) << name << " side " << side << " at " << along << ": the road is too wide";
      }
    }
  }
  Rgba car;
  ASSERT_TRUE(read_png(kPack / "Car.png", car));
  EXPECT_GT(car.w, car.h) << "seen from above, facing right";
  EXPECT_LT(car.h, 68) << "narrower than the road";
}

// The car run's scrolling strips go round in any order, so every copy's
// right edge must meet every copy's left edge: same width, same pixels.
TEST(Pack, StripCopiesJoinEdgeToEdge) {
  for (const char* pattern : {"Car_Mountain_%d.png", "Car_Garden_1_%d.png", "Car_Garden_2_%d.png"}) {
    Rgba copies[3];
    for (int k = 0; k < 3; ++k) {
      char name[64];
      std::snprintf(name, sizeof name, pattern, k + 1);
      ASSERT_TRUE(read_png(kPack / name, copies[k])) << name;
      EXPECT_EQ(copies[k].w, 1024) << name;
    }
    for (const Rgba& a : copies)
      for (const Rgba& b : copies) {
        int worst = 0;
        for (int y = 0; y < a.h; ++y)
          for (int c = 0; c < 4; ++c) {
            int right = a.px[(static_cast<size_t>(y) * a.w + a.w - 1) * 4 + c];
            int left = b.px[static_cast<size_t>(y) * b.w * 4 + c];
            worst = std::max(worst, std::abs(right - left));
          }
        EXPECT_LE(worst, 24) << pattern;
      }
  }
}

}  // namespace

// Each jigsaw part, centred on its ghost slot, shows the full picture's own
// colours in the middle of its cell and ends at its cell's edges away from
// the knobs, so the twelve join into the picture on the board.
TEST(Pack, JigsawPartsJoinIntoTheirPicture) {
  const double slots[12][2] = {{235, 594.5}, {361, 560.5}, {515.5, 594.5}, {668, 560.5},
                               {209, 401},   {361, 403.5}, {515.5, 400},   {641, 401.5},
                               {236, 207.5}, {361, 243},   {515.5, 208.5}, {668, 243}};
  const double centreX = 439.12, centreY = 398.98;  // the full picture's place
  for (int k = 1; k <= 10; ++k) {
    Rgba full;
    ASSERT_TRUE(read_png(kPack / ("Puzzle_Main_Img_" + std::to_string(k) + ".png"), full));
    double cellW = full.w / 4.0, cellH = full.h / 3.0, left = centreX - full.w / 2.0, top = centreY + full.h / 2.0;
    for (int j = 1; j <= 12; ++j) {
      std::string name = "PUZZLE_" + std::to_string(k) + "_" + std::to_string(j) + ".png";
      SCOPED_TRACE(name);
      Rgba part;
      ASSERT_TRUE(read_png(kPack / name, part));
      // design units to the part's pixels (-1 when outside it)
      auto alphaAt = [&](double x, double y) {
        int px = int(x - (slots[j - 1][0] - part.w / 2.0)), py = int((slots[j - 1][1] + part.h / 2.0) - y);
        return px >= 0 && py >= 0 && px < part.w && py < part.h ? int(part.alpha(px, py)) : -1;
      };
      int row = (j - 1) / 4, col = (j - 1) % 4;
      double x = left + (col + 0.5) * cellW, y = top - (row + 0.5) * cellH;  // the cell's middle
      int px = int(x - (slots[j - 1][0] - part.w / 2.0)), py = int((slots[j - 1][1] + part.h / 2.0) - y);
      int fx = int(x - left), fy = int(top - y);
      ASSERT_EQ(alphaAt(x, y), 255);
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(part.px[(size_t(py) * part.w + px) * 4 + ch], full.px[(size_t(fy) * full.w + fx) * 4 + ch], 40)
            << "channel " << ch;
      // Beside each inner edge, off its knob: inside the part on one side, clear on the other.
      const double off = 12;
      struct Edge { bool inner; double ex, ey, ax, ay, nx, ny; };  // a point of the edge, along, outward
      const Edge edges[] = {{row > 0, x, y + cellH / 2, cellW * 0.3, 0, 0, 1},
                            {row < 2, x, y - cellH / 2, cellW * 0.3, 0, 0, -1},
                            {col > 0, x - cellW / 2, y, 0, cellH * 0.3, -1, 0},
                            {col < 3, x + cellW / 2, y, 0, cellH * 0.3, 1, 0}};
      for (const Edge& e : edges) {
        if (!e.inner) continue;
        for (double s : {-1.0, 1.0}) {
          double ex = e.ex + s * e.ax, ey = e.ey + s * e.ay;
          EXPECT_EQ(alphaAt(ex - off * e.nx, ey - off * e.ny), 255) << "inside near " << ex << "," << ey;
          int outside = alphaAt(ex + off * e.nx, ey + off * e.ny);
          EXPECT_TRUE(outside <= 0) << "clear beyond " << ex << "," << ey;
        }
      }
    }
  }
}

// Full-screen backgrounds are 1366 wide, so a wide screen's squeezed layer
// (0.75) still reaches the frame's edges; the design area is their middle
// 1024 columns. The sides are drawn (opaque where the picture is) and run on
// from the middle without a visible edge where a 4:3 screen's picture ends.
// Pictures that only make sense at the design size stay 1024 wide.
TEST(Pack, BackgroundsReachTheEdgesOfAWideScreen) {
  struct Wide {
    const char* name;
    int h = 768;
    bool front = false;  // drawn over the game: only its bottom is ground
    double seam = 4;     // the mean step across each edge of the middle
  };
  const Wide wide[] = {
      {"Main_Bg.png"}, {"Wood_Bg.png", 768, false, 30},  // planks meet there, as they do every 128
      {"Computer_Bg.png"}, {"Bg.png"}, {"Piano_Bg.png"}, {"Xylo_Bg.png"}, {"Drum_Bg.png"},
      {"Draw_Level_Bg.png"}, {"DrawBg_Back.png"}, {"Draw_Bg_iphone.png"}, {"Sadow_Bg.png"},
      {"Puzzle_BG_level.png"}, {"Puzzle_BG.png"}, {"Memory_Bg.png"}, {"Matching_Bg.png"}, {"pipe_bg.png"},
      {"Math_Level_Bg.png"}, {"Math_Bg_1.png"}, {"Math_Bg_2.png", 868},  // the quiz shows it 50 higher
      {"Bg_1.png"}, {"Bg_2.png", 768, true}, {"Fruit_bg.png"}, {"CarSky.png"},
  };
  for (const Wide& b : wide) {
    SCOPED_TRACE(b.name);
    Rgba img;
    ASSERT_TRUE(read_png(kPack / b.name, img));
    ASSERT_EQ(img.w, 1366);
    ASSERT_EQ(img.h, b.h);
    for (int x : {0, 1365}) {
      int y0 = b.front ? img.h - 40 : 0;
      for (int y = y0; y < img.h; ++y)
        if (img.alpha(x, y) != 255) {
          ADD_FAILURE() << "clear at " << x << "," << y;
          break;
        }
    }
    for (int x : {170, 1194}) {
      double step = 0;
      for (int y = 0; y < img.h; ++y)
        for (int c = 0; c < 4; ++c) step += std::abs(img.channel(x, y, c) - img.channel(x + 1, y, c));
      EXPECT_LE(step / (img.h * 4.0), b.seam) << "an edge shows at column " << x;
    }
  }
  for (const char* name : {"Colur_Page_1.png", "Draw_Bg.png", "Computer_Main.png", "Body.png", "Body_eye_On.png"}) {
    Rgba img;
    ASSERT_TRUE(read_png(kPack / name, img)) << name;
    EXPECT_EQ(img.w, 1024) << name;
  }
  // The wide canvas frame's window stays where the paint is (design x 24..1000):
  // clear just inside it, the frame just outside and out to the edges.
  Rgba frame;
  ASSERT_TRUE(read_png(kPack / "Draw_Bg_iphone.png", frame));
  const int y = 384, side = 171;
  EXPECT_EQ(frame.alpha(side + 30, y), 0);
  EXPECT_EQ(frame.alpha(side + 994, y), 0);
  for (int x : {side + 8, side + 1016, 0, 1365}) EXPECT_EQ(frame.alpha(x, y), 255) << x;
}

namespace {

// The box of the pixels a picture draws (alpha above a trace).
struct Drawn {
  int x0, y0, x1, y1;
  int size() const { return std::max(x1 - x0, y1 - y0); }
};
Drawn drawn(const Rgba& img) {
  Drawn d{img.w, img.h, 0, 0};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.alpha(x, y) > 8) d = {std::min(d.x0, x), std::min(d.y0, y), std::max(d.x1, x + 1), std::max(d.y1, y + 1)};
  return d;
}

Rgba picture(const std::string& name) {
  Rgba img;
  EXPECT_TRUE(read_png(kPack / name, img)) << name;
  return img;
}

}  // namespace

TEST(Pack, LessonPicturesAreBigAndClearOfTheirNames) {
  // The animals, drawn beside their names, are as big as the vehicles drawn
  // above theirs, and end left of where the widest name ("Elephant", centred
  // at x 627) begins.
  double animals = 0, vehicles = 0;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    Rgba animal = picture("Main_Animal_" + std::to_string(k) + ".png");
    Rgba vehicle = picture("Vehicles_Main_" + std::to_string(k) + ".png");
    if (animal.w == 0 || vehicle.w == 0) continue;
    Drawn a = drawn(animal);
    animals += a.size();
    vehicles += drawn(vehicle).size();
    float right = 425 - animal.w / 2.0f + a.x1;  // the picture is centred at x 425
    EXPECT_LT(right, 480);
  }
  EXPECT_GE(animals, vehicles * 0.9);
}

TEST(Pack, LetterObjectsShowTheThingAlone) {
  // No badge, no letter: the drawing is one piece. A mark beside or above
  // it would leave a clear row or column inside the drawn extent.
  for (int k = 1; k <= 26; ++k) {
    SCOPED_TRACE(k);
    Rgba img = picture("Alpha_Object_" + std::to_string(k) + ".png");
    if (img.w == 0) continue;
    Drawn d = drawn(img);
    auto rowClear = [&](int y) {
      for (int x = 0; x < img.w; ++x)
        if (img.alpha(x, y) > 8) return false;
      return true;
    };
    auto columnClear = [&](int x) {
      for (int y = 0; y < img.h; ++y)
        if (img.alpha(x, y) > 8) return false;
      return true;
    };
    for (int y = d.y0; y < d.y1; ++y) EXPECT_FALSE(rowClear(y)) << "a gap at row " << y;
    for (int x = d.x0; x < d.x1; ++x) EXPECT_FALSE(columnClear(x)) << "a gap at column " << x;
    EXPECT_GE(d.size(), img.w * 0.8) << "as big as its picture allows";
  }
}

TEST(Pack, TheMathBoardHoldsWhatBothGamesPutOnIt) {
  // Everything the building game and the quiz place on the board, before and
  // after their rows slide down, lies on the white writing area: no part on
  // the frame, the ledge or the desk. The quiz shows the picture 50 higher.
  Rgba img = picture("Math_Bg_2.png");
  if (img.w == 0) return;
  const int side = (img.w - 1024) / 2, bleed = (img.h - 768) / 2;
  auto onBoard = [&](float x, float y, float raised) {
    int px = static_cast<int>(x) + side, py = 768 - static_cast<int>(y - raised) + bleed;
    if (px < 0 || py < 0 || px >= img.w || py >= img.h) return false;
    return img.channel(px, py, 0) > 240 && img.channel(px, py, 1) > 240 && img.channel(px, py, 2) > 230;
  };
  struct Thing { const char* what; float x, y, halfW, halfH, raised; };
  std::vector<Thing> things;
  for (int i = 0; i < 5; ++i) {
    things.push_back({"a box of the building game", 256.0f + 128 * i, 580, 59, 70, 0});
    things.push_back({"a box of the building game, slid down", 256.0f + 128 * i, 400, 59, 70, 0});
  }
  const float slots[5][2] = {{275, 250}, {505, 250}, {735, 250}, {312, 450}, {542, 450}};
  for (auto& t : slots) things.push_back({"a tile of the building game", t[0], t[1], 55, 55, 0});
  for (float dy : {0.0f, -100.0f}) {
    things.push_back({"the quiz's answer box", 715, 560 + dy, 59, 70, 50});
    for (float x : {285.0f, 385.0f, 485.0f}) things.push_back({"a number or sign of the quiz", x, 560 + dy, 45, 50, 50});
    things.push_back({"the quiz's equals sign", 585, 580 + dy, 45, 30, 50});
  }
  for (float x : {320.0f, 500.0f, 680.0f}) things.push_back({"a tile of the quiz", x, 350, 55, 55, 50});
  for (const Thing& t : things) {
    SCOPED_TRACE(std::string(t.what) + " at " + std::to_string(int(t.x)) + ", " + std::to_string(int(t.y)));
    for (float fx : {-1.0f, 0.0f, 1.0f})
      for (float fy : {-1.0f, 0.0f, 1.0f})
        EXPECT_TRUE(onBoard(t.x + fx * t.halfW, t.y + fy * t.halfH, t.raised)) << fx << ", " << fy;
  }
  // The quiz's board is whole: along the top of the screen runs the wall,
  // above the frame, not the frame cut off.
  int px = 512 + side, py = 768 - (766 - 50) + bleed;
  EXPECT_GT(img.channel(px, py, 0), 200);
  EXPECT_GT(img.channel(px, py, 2), 240);
  EXPECT_FALSE(onBoard(512, 766, 50));
}

TEST(Pack, PencilsFitTheListInsideTheFrame) {
  // The list starts at x 905 and places each pencil 20 from its left edge;
  // the frame ends at x 1024.
  Rgba front = picture("Draw_Pencil_Front.png"), back = picture("Draw_Pencil_Back.png");
  Rgba mark = picture("Draw_Pencil_Mark.png");
  EXPECT_LE(905 + 20 + front.w, 1024 - 6);
  EXPECT_EQ(back.w, front.w);
  EXPECT_EQ(back.h, front.h);
  // The mark behind the chosen pencil stays inside the list (150 wide) and
  // between its neighbours, 65 apart.
  EXPECT_LE(mark.w, 150 - 20);
  EXPECT_LT(mark.h, 65);
}
