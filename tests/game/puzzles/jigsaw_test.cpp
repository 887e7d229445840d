// The jigsaw: the picker's flowing thumbnails and its choice, and the board's
// pick, drag and drop, the tray, the shuffled order and the completion.
// Parts and thumbnails are plain pictures of known sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/particle_system.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzle_level.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

std::string part(int k, int j) { return "PUZZLE_" + std::to_string(k) + "_" + std::to_string(j) + ".png"; }

// Each test starts on picture 1 with three pieces in the tray. The order is shuffled, so tests
// find a piece by its tray slot and then its ghost through the tag, instead of relying on a fixed
// part number.
struct JigsawBoard : harness::ScreenTest {
  Puzzle* b = nullptr;

  void SetUp() override {
    // Only pictures 1 and 10 get parts: 1 is the default board, and the completion test goes from
    // 10 on to 1.
    for (int k : {1, 10})
      for (int j = 1; j <= 12; ++j) pictures.solid(part(k, j), 100, 100, 0xff40a0c0u);
    start(1);
  }
  // Can be called again within a test for a fresh board; piece and ghost pointers must then be
  // fetched anew. Jig_No is set before the scene opens because it chooses the picture the board
  // shows.
  void start(int jigNo, uint32_t seed = 1) {
    launch({1024, 768}, 13, seed);
    Jig_No = jigNo;
    b = open<Puzzle>();
    ASSERT_NE(b, nullptr);
    h->advance(0.8);  // the first three have grown into the tray
  }
  // A piece's tag is its part number plus 100, so tag 107 belongs to ghost 7.
  Node* ghostOf(const Node* piece) const { return b->ghost(piece->tag() - 100); }
  // The piece waiting in tray slot n.
  Node* inTray(int n) const {
    // The position must match exactly, so a piece in hand or in flight is not found; the scale
    // test leaves out placed pieces, which stay at scale 0. An empty slot gives null.
    for (int i = 1; i <= Puzzle::kParts; ++i) {
      Node* p = b->piece(i);
      if (p->scaleX() > 0 && p->position() == Puzzle::traySlot(n)) return p;
    }
    return nullptr;
  }
  // Picks the piece up, carries it to `at` and lets go there.
  void drop(const Node* piece, Vec2 at) {
    Vec2 from = h->windowCentre(piece);
    h->down(from.x, from.y);
    h->move(at.x, at.y);
    h->up(at.x, at.y);
  }
};

}  // namespace

TEST_F(JigsawBoard, ADropPlacesThePieceOnlyCloserThanTwentyToItsGhost) {
  // The offset is purely horizontal, so dx is the whole distance: 19.9 places the piece, exactly
  // 20 does not.
  struct Row { float dx; bool placed; };
  for (Row r : {Row{19.9f, true}, Row{20, false}}) {
    SCOPED_TRACE(r.dx);
    start(1);
    Node* piece = inTray(1);
    Node* ghost = ghostOf(piece);
    drop(piece, ghost->position() + Vec2{r.dx, 0});
    // The drop came while the piece was still growing: a placed piece stays gone.
    h->advance(0.8);
    EXPECT_EQ(b->placed(), r.placed ? 1 : 0);
    EXPECT_EQ(ghost->opacity(), r.placed ? 255 : 100);
    // One tap sound comes from picking the piece up, the second only from placing it.
    EXPECT_EQ(played("btn_tap.mp3"), r.placed ? 2 : 1);
    if (r.placed) {
      EXPECT_EQ(piece->scaleX(), 0);
      Node* next = inTray(1);  // the fourth of the order takes the freed slot
      ASSERT_NE(next, nullptr);
      // piece() counts in dealing order while ghost() goes by part number, so piece 4 is the first
      // one not dealt at the start, whatever part it shows.
      EXPECT_EQ(next, b->piece(4));
      EXPECT_FLOAT_EQ(next->scaleX(), 0.7f);
      EXPECT_EQ(b->offered(), 4);
    } else {
      EXPECT_EQ(piece->position(), Puzzle::traySlot(1));
    }
  }
}

TEST_F(JigsawBoard, ADropOnAnotherPartsGhostFliesBackAndCannotBeTakenOnTheWay) {
  Node* piece = inTray(2);
  int own = piece->tag() - 100;
  // Part 1's ghost, or part 2's when the piece is part 1 itself, so the target is never its own.
  Node* other = b->ghost(own == 1 ? 2 : 1);
  drop(piece, other->position());
  EXPECT_EQ(b->placed(), 0);
  EXPECT_EQ(other->opacity(), 100);

  h->advance(0.1);
  Vec2 on = h->windowCentre(piece);
  h->down(on.x, on.y);  // still flying: not taken
  h->move(100, 100);
  h->up(100, 100);
  // Still the one sound of the first pick-up; taking the piece in flight would have made it two.
  EXPECT_EQ(played("btn_tap.mp3"), 1);
  EXPECT_NE(piece->position(), Vec2(100, 100));

  h->advance(0.7);
  EXPECT_EQ(piece->position(), Puzzle::traySlot(2));
  EXPECT_FLOAT_EQ(piece->scaleX(), 0.7f);
  EXPECT_EQ(piece->zOrder(), 1);  // back below a piece in hand
  drop(piece, ghostOf(piece)->position());
  EXPECT_EQ(b->placed(), 1);
}

TEST_F(JigsawBoard, ATapGrowsThePieceToItsGhostsSizeAndSendsItBack) {
  Node* piece = inTray(3);
  Vec2 at = h->windowCentre(piece);
  h->down(at.x, at.y);
  h->advance(0.3);
  EXPECT_FLOAT_EQ(piece->scaleX(), 1.0f);
  EXPECT_EQ(piece->zOrder(), 10);
  h->up(at.x, at.y);
  h->advance(0.8);
  EXPECT_FLOAT_EQ(piece->scaleX(), 0.7f);
  EXPECT_EQ(piece->position(), Puzzle::traySlot(3));
  EXPECT_EQ(b->placed(), 0);
}

TEST_F(JigsawBoard, TwelvePlacedShowThePictureAndOpenTheNextOneASecondLater) {
  start(10);
  // Four rounds of three slots are enough; the limit of 12 ends the loop if drops stop placing,
  // and the assertion below then reports it.
  for (int round = 0; round < 12 && b->placed() < 12; ++round)
    for (int n = 1; n <= 3; ++n)
      if (Node* piece = inTray(n)) {
        drop(piece, ghostOf(piece)->position());
        // Gives the next piece time to grow into the freed slot. Skipped after the twelfth, so
        // that the one-second delay is measured from the last drop.
        if (b->placed() < 12) h->advance(0.8);
      }
  ASSERT_EQ(b->placed(), 12);
  EXPECT_EQ(played("dianti2.mp3"), 1);
  EXPECT_FALSE(b->wireframe()->visible());
  EXPECT_TRUE(b->fullPicture()->visible());
  EXPECT_EQ(h->findType<ParticleSystem>().size(), 2u);
  for (int j = 1; j <= 12; ++j) EXPECT_EQ(b->ghost(j)->opacity(), 255);

  h->clearEvents();
  // 0.95 s and then 0.1 s more bracket the one-second mark.
  h->advance(0.95);
  EXPECT_EQ(Jig_No, 10);
  h->advance(0.1);
  EXPECT_EQ(Jig_No, 1);  // after 10 comes 1
  EXPECT_EQ(h->scenesShown(), std::vector<std::string>{"Puzzle"});
  h->advance(0.5);
  EXPECT_NE(h->findByPicture("Puzzle_Main_Img_1.png"), nullptr);
}

TEST_F(JigsawBoard, EveryBoardDealsItsOwnOrder) {
  std::set<int> firsts;
  for (int round = 0; round < 6; ++round) {
    // Opened without start(), which would launch again with the same seed each time and so could
    // not show that the orders differ.
    b = open<Puzzle>();
    std::vector<int> order;
    for (int i = 1; i <= Puzzle::kParts; ++i) {
      order.push_back(b->order(i));
      EXPECT_EQ(b->piece(i)->tag(), b->order(i) + 100);
      EXPECT_EQ(static_cast<Sprite*>(b->piece(i))->picture(), part(1, b->order(i)));
    }
    std::sort(order.begin(), order.end());
    // Sorted, the order must read 1 to 12: every part dealt exactly once.
    for (int i = 0; i < Puzzle::kParts; ++i) EXPECT_EQ(order[i], i + 1);
    firsts.insert(b->order(1));
  }
  EXPECT_GT(firsts.size(), 1u);
}

TEST_F(JigsawBoard, BackKeyAndLevelButtonLeadToThePicker) {
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Puzzle_level");
  EXPECT_FALSE(h->events("music_stop").empty());

  EXPECT_EQ(createLevelMenuScene(13)->name(), "Puzzle_level");
  EXPECT_EQ(createActivityScene(13)->name(), "Puzzle_level");
}

namespace {

struct JigsawPicker : harness::ScreenTest {
  Puzzle_level* s = nullptr;

  void SetUp() override {
    // Each thumbnail's own size spaces the next: 2 is narrower, 4 taller.
    for (int k = 1; k <= 10; ++k)
      pictures.solid("Puzzle_Thumb_" + std::to_string(k) + ".png", k == 2 ? 180 : 200, k == 4 ? 240 : 220,
                     0xffc08040u);
    launch({1024, 768}, 13);
    s = open<Puzzle_level>();
    ASSERT_NE(s, nullptr);
  }
};

}  // namespace

TEST_F(JigsawPicker, ThumbnailsFlowInRowsFromTheirSizesAndPopInRowByRow) {
  // Each x is the previous one plus that thumbnail's width: 195 + 200 = 395, then 395 + 180 = 575.
  // The second row lies 220 lower, so the extra height of thumbnail 4 does not move it.
  const Vec2 at[10] = {{195, 594}, {395, 594}, {575, 594}, {775, 594}, {195, 374},
                       {395, 374}, {595, 374}, {795, 374}, {370, 174}, {570, 174}};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s->thumb(k)->position(), at[k - 1]) << k;

  h->tap(370, 174);  // thumbnail 9 has not begun to grow
  h->advance(0.25);
  EXPECT_GT(s->thumb(1)->scaleX(), 0);
  EXPECT_EQ(s->thumb(9)->scaleX(), 0);
  h->advance(0.3);
  EXPECT_FLOAT_EQ(s->thumb(1)->scaleX(), 0.85f);
  EXPECT_FLOAT_EQ(s->thumb(9)->scaleX(), 0.85f);

  // At scale 0.85 thumbnail 1 ends at 195 + 85 = 280 and thumbnail 2 begins at 318.5. At full size
  // thumbnail 1 would reach 295 and catch this tap.
  h->tap(290, 594);  // in the gap between 1 and 2
  // Covers the early tap on thumbnail 9 as well, since no events were cleared in between.
  EXPECT_TRUE(h->effectsPlayed().empty());
  EXPECT_TRUE(h->hostCalls().empty());
  EXPECT_EQ(h->sceneName(), "Puzzle_level");
}

TEST_F(JigsawPicker, AChoiceSetsTheBoardsPictureOnceAndAsksForTheAd) {
  h->advance(0.6);
  h->tapNode(s->thumb(7));
  h->tapNode(s->thumb(3));  // within 0.4 s: ignored
  EXPECT_EQ(Jig_No, 7);
  EXPECT_EQ(h->hostCalls(), std::vector<std::string>{"showFullAd"});
  EXPECT_EQ(played("btn_tap.mp3"), 1);
  h->advance(0.5);
  EXPECT_EQ(h->sceneName(), "Puzzle");
  EXPECT_NE(h->findByPicture(part(7, 1)), nullptr);
}

TEST_F(JigsawPicker, TheButtonKeepsTheMusicTheBackKeyStopsIt) {
  h->tapNode(s->backButton());
  h->advance(0.5);
  EXPECT_EQ(h->sceneName(), "Main_Level");
  EXPECT_TRUE(h->events("music_stop").empty());

  // The button has left the picker, so it is opened again for the back key. No music_stop was
  // recorded up to the check above, so one found below comes from after it.
  s = open<Puzzle_level>();
  h->back();
  h->frame();
  EXPECT_EQ(h->sceneName(), "Main_Level");
  EXPECT_FALSE(h->events("music_stop").empty());
}
