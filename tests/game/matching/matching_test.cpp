// Memory cards and letter pairs, on plain cards and boxes of known size.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "matching/Maching_Pair.h"
#include "matching/Matching_obj.h"
#include "screen_test.h"
#include "shell/ActivityTable.h"

using namespace eng;

namespace {

// One flat colour is enough for these pictures, since the tests read sizes, places and marks, not
// what a card looks like.
constexpr uint32_t kPaint = 0xff3080c0u;
// The memory game plays it for each matched pair, the letter game only when the third pair
// completes a set, so the two halves of the tests count it differently.
constexpr const char* kChime = "2_menu_toggle_click.mp3";

// ---- memory cards ----------------------------------------------------------

struct MemoryCards : harness::ScreenTest {
  // The stage on show. Winning a stage or opening a screen puts another in its place, so a test
  // has to fetch the pointer again before it goes on.
  Matching_obj* s = nullptr;

  // The card picture is registered before the launch, so the stage is laid out with cards of
  // exactly 100 x 120. The box, centre and overlap checks below all rest on that size.
  void SetUp() override {
    pictures.solid("Memory_Top.png", 100, 120, kPaint);
    launch({1024, 768}, 12);
    s = open<Matching_obj>();
    ASSERT_NE(s, nullptr);
  }
  // The other card with the same picture.
  int partner(int i) const {
    // Cards count from 1, which leaves 0 free to mean that no such card exists.
    for (int j = 1; j <= s->cards(); ++j)
      if (j != i && s->face(j)->tag() == s->face(i)->tag()) return j;
    return 0;
  }
  // The first card with another picture, so turning both is sure to be a mismatch.
  int stranger(int i) const {
    for (int j = 1; j <= s->cards(); ++j)
      if (s->face(j)->tag() != s->face(i)->tag()) return j;
    return 0;
  }
  // Only taps, without waiting. A caller that wants the next turn to be taken must first let the
  // 0.3 s lock run out.
  void turn(int i) { h->tapNode(s->cover(i)); }
  // Runs frames until the sound was played (at most a few frames more).
  void until(const std::string& sound, int times = 1) {
    // The check may fall a frame or more after the nominal time, hence up to five single frames.
    // The count is a total, not an increase, so callers pass the number expected since the record
    // began.
    for (int i = 0; i < 5 && played(sound) < times; ++i) h->frame();
    ASSERT_EQ(played(sound), times) << sound;
  }
  // Turns every pair of the stage; returns at the last pair's check.
  void winStage() {
    // Holds both cards of each pair already turned, so the loop skips the partner when it gets
    // there.
    std::set<int> done;
    // Chimes of earlier stages are still on record and have to be added to the expected total.
    const int before = played(kChime);
    for (int i = 1; i <= s->cards(); ++i) {
      if (done.count(i)) continue;
      int j = partner(i);
      done.insert({i, j});
      turn(i);
      // Longer than the 0.3 s lock after a turn; sooner, the second tap would be refused and the
      // pair never checked.
      h->advance(0.35);
      turn(j);
      h->advance(0.3);
      // Two cards go into the set per pair: after the second pair it holds 4, so the total must be
      // the earlier chimes plus 2.
      until(kChime, before + static_cast<int>(done.size()) / 2);
    }
  }
  // Later events overwrite earlier ones, so the last match wins. The result is -1 if nothing
  // matched, and an empty file name accepts every event of that kind.
  double lastTime(const std::string& ev, const std::string& file = "") const {
    double t = -1;
    for (auto& e : h->events(ev))
      if (file.empty() || e.text("file") == file) t = e.t;
    return t;
  }
};

}  // namespace

TEST_F(MemoryCards, StagesGrowFrom4To12AndTheSizeOutlivesAVisit) {
  // The second 12 shows that the size stops growing there instead of moving on to a larger stage.
  for (int n : {4, 6, 8, 12, 12}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(s->cards(), n);
    EXPECT_EQ(Memory_Count, n);
    EXPECT_FLOAT_EQ(s->cardScale(), n >= 8 ? 0.8f : 1.0f);
    std::multiset<int> tags;
    for (int i = 1; i <= n; ++i) tags.insert(s->face(i)->tag());
    for (int t : tags) {
      // Two cards per picture. Without this, partner() could miss a card or find the wrong one.
      EXPECT_EQ(tags.count(t), 2u) << "picture " << t;
      EXPECT_TRUE(t >= 1 && t <= 10) << t;
    }
    if (n == 8) {  // leave and come back: the stage size stays
      h->back();
      // The change of scene needs a frame after the back key before the new scene's name can be
      // read.
      h->frame();
      EXPECT_EQ(h->sceneName(), "Main_Level");
      s = open<Matching_obj>(createActivityScene(12));
      ASSERT_EQ(s->cards(), 8);
    }
    winStage();
    // winStage() returns at the last chime, and the next stage follows one second after it, so 1.1
    // s is just enough.
    h->advance(1.1);
    s = h->screen<Matching_obj>();
    ASSERT_NE(s, nullptr);
  }
}

TEST_F(MemoryCards, EveryStageSitsInTheMiddleWithTheCardsOnTheirSlots) {
  for (Size frame : {Size{1024, 768}, Size{1366, 768}}) {
    for (int n : {4, 6, 8, 12}) {
      SCOPED_TRACE(std::to_string(n) + " cards at " + std::to_string(int(frame.width)));
      // SetUp() has already launched the 1024 wide frame; only the wide one needs a launch of its
      // own.
      if (frame.width != 1024) launch(frame, 12);
      // The stage takes its size from this global when it opens, so the larger sizes are reached
      // here without winning the smaller ones.
      Memory_Count = n;
      s = open<Matching_obj>();
      auto slots = Matching_obj::slots(n);
      // Sets, because the cards may lie on the slots in shuffled order: what counts is that each
      // slot is used, not by which card.
      std::set<std::pair<float, float>> expected, placed;
      for (Vec2 p : slots) expected.insert({p.x, p.y});
      float k = s->cardScale();
      // Starting far outside on the wrong side lets the first card replace all four limits.
      Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
      for (int i = 1; i <= n; ++i) {
        placed.insert({s->cover(i)->positionX(), s->cover(i)->positionY()});
        Rect c = s->cover(i)->boundingBox();
        EXPECT_FLOAT_EQ(c.size.width, 100 * k);
        EXPECT_FLOAT_EQ(c.size.height, 120 * k);
        EXPECT_EQ(s->face(i)->boundingBox().origin, c.origin);
        // The face's picture sits in the middle of the card.
        auto& art = s->face(i)->children().front();
        // Half of 100 x 120. The child's place is in the card's own units, so it is the same at
        // scale 0.8.
        EXPECT_EQ(art->position(), Vec2(50, 60));
        // Comparing with earlier cards only is enough to test each pair of cards once.
        for (int j = 1; j < i; ++j) EXPECT_FALSE(c.intersects(s->cover(j)->boundingBox())) << i << " on " << j;
        low = {std::min(low.x, c.minX()), std::min(low.y, c.minY())};
        high = {std::max(high.x, c.maxX()), std::max(high.y, c.maxY())};
      }
      EXPECT_EQ(placed, expected);
      // As much room left as right, above as below, on the screen the child
      // sees (the squeezed layer of a wide frame included).
      Vec2 a = s->toWorldSpace(low), b = s->toWorldSpace(high);
      Size world = h->engine().winSize();
      // The left gap is a.x and the right gap is what remains beyond b.x; they may differ by one
      // unit.
      EXPECT_NEAR(a.x, world.width - b.x, 1.0f);
      EXPECT_NEAR(a.y, world.height - b.y, 1.0f);
    }
  }
}

// One stage in four keeps the pictures in order, and one in four keeps the
// slots in order (then each pair lies in consecutive slots).
TEST_F(MemoryCards, AboutOneStageInFourLeavesEachListUnshuffled) {
  // At a chance of one in four the spread is sqrt(400 x 0.25 x 0.75), about 8.7, so the margin of
  // 30 on either side is about 3.5 times the spread. Fewer stages would need wider limits relative
  // to the mean.
  constexpr int kStages = 400;
  Memory_Count = 12;
  int picturesInOrder = 0, slotsInOrder = 0;
  for (int stage = 0; stage < kStages; ++stage) {
    // No stage is won here, so the count stays at 12 and each opening deals the same size again.
    s = open<Matching_obj>();
    auto slots = Matching_obj::slots(12);
    bool pics = true, places = true;
    for (int i = 1; i <= 12; ++i) {
      // Integer division gives the unshuffled order: cards 1 and 2 have picture 1, cards 11 and 12
      // picture 6.
      pics = pics && s->face(i)->tag() == (i + 1) / 2;
      // Slots count from 0 while cards count from 1.
      places = places && s->cover(i)->position() == slots[i - 1];
    }
    picturesInOrder += pics;
    slotsInOrder += places;
  }
  // 100 expected of 400; 70..130 is more than three standard deviations.
  EXPECT_GT(picturesInOrder, 70);
  EXPECT_LT(picturesInOrder, 130);
  EXPECT_GT(slotsInOrder, 70);
  EXPECT_LT(slotsInOrder, 130);
}

TEST_F(MemoryCards, AMismatchClosesBothHalfASecondAfterTheFoldAMatchStaysOpen) {
  const int a = 1, b = partner(1), c = stranger(1);
  const Vec2 slot = s->cover(a)->position();
  // The upper edge must stay put while the height shrinks, which means the card's position moves
  // during the fold. That is why the slot is compared again once the card has closed.
  const float top = s->cover(a)->boundingBox().maxY();
  turn(a);
  EXPECT_EQ(played("tap_button.mp3"), 1);
  // Half of the 0.3 s fold; the limits of 0.2 and 0.8 leave room for any easing and for a frame
  // more or less.
  h->advance(0.15);
  EXPECT_GT(s->cover(a)->scaleY(), 0.2f);  // half folded
  EXPECT_LT(s->cover(a)->scaleY(), 0.8f);
  EXPECT_NEAR(s->cover(a)->boundingBox().maxY(), top, 0.01f) << "it folds up towards its top edge";
  h->advance(0.2);
  EXPECT_FLOAT_EQ(s->cover(a)->scaleY(), 0);  // folded up, the face shows
  turn(c);
  h->advance(0.3);
  until("Wrong.mp3");
  // The opacity carries the card's state: kDone while it is open or closing, kLive once it can be
  // turned again.
  for (int i : {a, c}) EXPECT_EQ(s->cover(i)->opacity(), mark::kDone);
  h->advance(0.45);
  for (int i : {a, c}) EXPECT_EQ(s->cover(i)->opacity(), mark::kDone) << "still closing";
  // 0.55 s after the wrong sound, past the half second; the look at 0.45 s came just before it.
  h->advance(0.1);
  for (int i : {a, c}) {
    EXPECT_EQ(s->cover(i)->opacity(), mark::kLive);
    EXPECT_FLOAT_EQ(s->cover(i)->scaleY(), 1);
  }
  EXPECT_EQ(s->cover(a)->position(), slot) << "closed, back on its slot exactly";

  turn(a);  // touchable again
  // Refused touches make no sound, so this counts accepted turns: a, c, and a again. The partner
  // makes it 4, and the two taps on open cards at the end must leave it there.
  EXPECT_EQ(played("tap_button.mp3"), 3);
  h->advance(0.35);
  turn(b);
  h->advance(0.3);
  until(kChime);
  EXPECT_EQ(s->pairsFound(), 1);
  h->advance(2);
  for (int i : {a, b}) {
    EXPECT_EQ(s->cover(i)->opacity(), mark::kDone);
    EXPECT_FLOAT_EQ(s->cover(i)->scaleY(), 0);
    turn(i);  // an open card does nothing
  }
  EXPECT_EQ(played("tap_button.mp3"), 4);
}

TEST_F(MemoryCards, LocksRefuseTouches) {
  // Cards a and c differ in picture, so their partners differ too and all four are separate cards.
  const int a = 1, c = stranger(1), d = partner(c), b = partner(a);
  turn(a);
  h->advance(0.2);  // the 0.3 s lock after a turn
  turn(c);
  EXPECT_EQ(played("tap_button.mp3"), 1);
  EXPECT_EQ(s->cover(c)->opacity(), mark::kLive);
  // 0.35 s after the first turn, so the same tap that was refused at 0.2 s is now taken.
  h->advance(0.15);
  turn(c);
  EXPECT_EQ(played("tap_button.mp3"), 2);
  h->advance(0.3);
  until("Wrong.mp3");
  h->advance(0.2);  // the 0.35 s lock after a mismatch
  turn(d);
  EXPECT_EQ(played("tap_button.mp3"), 2);
  // 0.4 s after the mismatch the lock is over, although the two wrong cards are still closing. A
  // new turn need not wait for them.
  h->advance(0.2);
  turn(b);
  EXPECT_EQ(played("tap_button.mp3"), 3);
}

TEST_F(MemoryCards, AWonStagePulsesAndTheNextStartsOneSecondLater) {
  winStage();
  // Taken from the recorded event, because until() may have run extra frames after the chime.
  const double won = lastTime("effect", kChime);
  const float k = s->cardScale();
  EXPECT_TRUE(mark::busy(s->background()));
  h->advance(0.2);
  // At 0.2 s the pulse is near its low point, 0.2 under the resting scale: 0.8 for the four cards
  // of this stage.
  for (int i = 1; i <= s->cards(); ++i) EXPECT_NEAR(s->face(i)->scaleX(), k - 0.2f, 0.03f);
  h->advance(0.6);
  EXPECT_EQ(h->screen<Matching_obj>(), s);
  EXPECT_TRUE(mark::busy(s->background()));
  h->advance(0.4);
  auto* next = h->screen<Matching_obj>();
  ASSERT_NE(next, s);
  EXPECT_EQ(next->cards(), 6);
  // The tolerance is two and a half frames at 60 a second, about 0.04 s.
  EXPECT_NEAR(lastTime("scene") - won, 1.0, 2.5 / 60);
}

// ---- letter pairs ------------------------------------------------------------

namespace {

struct LetterPairs : harness::ScreenTest {
  Maching_Pair* s = nullptr;

  void SetUp() override {
    pictures.solid("Maching_Box.png", 140, 140, kPaint);
    launch({1024, 768}, 17);
    s = open<Maching_Pair>();
    ASSERT_NE(s, nullptr);
  }
  // The rows are shuffled separately, so a partner is found by its tag and not by its index. Null
  // if no letter carries the tag.
  Sprite* letterOf(Sprite* top) const {
    for (int i = 1; i <= 3; ++i)
      if (s->bottom(i)->tag() == top->tag()) return s->bottom(i);
    return nullptr;
  }
  Sprite* pictureOf(Sprite* bottom) const {
    for (int i = 1; i <= 3; ++i)
      if (s->top(i)->tag() == bottom->tag()) return s->top(i);
    return nullptr;
  }
  void drag(Sprite* from, Vec2 to) { h->drag(from->positionX(), from->positionY(), to.x, to.y, 0.2); }
  // The caller passes a function from index to box, so one search serves both rows. Null once all
  // three are done.
  template <class Box>
  Sprite* firstLive(Box box) const {
    for (int i = 1; i <= 3; ++i)
      if (mark::isLive(box(i))) return box(i);
    return nullptr;
  }
  // Every line in the scene except the one that follows the finger, which stays in the scene even
  // when it has no segment.
  int permanentLines() const {
    int n = 0;
    for (auto* line : h->findType<LineNode>()) n += line != s->liveLine();
    return n;
  }
  std::string sound(const char* prefix, int letter) const { return prefix + std::to_string(letter) + ".mp3"; }
};

}  // namespace

TEST_F(LetterPairs, DealsThreeLettersPicturesAboveLettersBelow) {
  std::set<int> letters;
  std::set<float> topX, bottomX;
  for (int i = 1; i <= 3; ++i) {
    Sprite* t = s->top(i);
    Sprite* b = s->bottom(i);
    letters.insert(t->tag());
    EXPECT_EQ(b->tag(), t->tag());
    EXPECT_EQ(t->positionY(), 580);
    EXPECT_EQ(b->positionY(), 200);
    topX.insert(t->positionX());
    bottomX.insert(b->positionX());
    auto* picture = dynamic_cast<Sprite*>(t->children().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture(), "Alpha_Object_" + std::to_string(t->tag()) + ".png");
    auto* label = dynamic_cast<Label*>(b->children().front().get());
    ASSERT_NE(label, nullptr);
    // Tag 1 stands for A and tag 26 for Z.
    EXPECT_EQ(label->text(), std::string(1, char('A' + t->tag() - 1)));
  }
  EXPECT_EQ(letters.size(), 3u);
  EXPECT_TRUE(*letters.begin() >= 1 && *letters.rbegin() <= 26);
  // Compared as sets: each column is used once per row, whichever letter lies there.
  EXPECT_EQ(topX, (std::set<float>{200, 500, 800}));
  EXPECT_EQ(bottomX, (std::set<float>{200, 500, 800}));
}

TEST_F(LetterPairs, ADropNearThePartnersCentrePairsThemEitherWay) {
  struct Case {
    bool fromPicture;
    Vec2 offset;  // from the partner's centre; 28.3 units away, just within reach
    const char* praise;
  };
  // The praise depends on which end was dragged: one sound family for a picture, another for a
  // letter.
  const Case cases[] = {{true, {20, 20}, "Latter_Sound_"}, {false, {-20, -20}, "ABC_Sound_"}};
  int pairs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.praise);
    // The first case has used up one pair, so the second must look for a box that is still live.
    Sprite* from = firstLive([&](int i) { return c.fromPicture ? s->top(i) : s->bottom(i); });
    ASSERT_NE(from, nullptr);
    Sprite* to = c.fromPicture ? letterOf(from) : pictureOf(from);
    drag(from, to->position() + c.offset);
    ++pairs;
    EXPECT_EQ(s->matches(), pairs);
    EXPECT_EQ(from->opacity(), mark::kDone);
    EXPECT_EQ(to->opacity(), mark::kDone);
    EXPECT_EQ(played(sound(c.praise, from->tag())), 1);
    EXPECT_EQ(s->liveLine()->segmentCount(), 0u);
    EXPECT_EQ(permanentLines(), pairs);
  }
  // The lines lie under the boxes.
  for (auto* line : h->findType<LineNode>()) EXPECT_LT(line->zOrder(), s->top(1)->zOrder());
  // A done box starts no drag.
  h->clearEvents();
  // Two of the three pairs are done by now. If the first picture is the live one, the second must
  // be done.
  Sprite* done = mark::isLive(s->top(1)) ? s->top(2) : s->top(1);
  ASSERT_TRUE(mark::isDone(done));
  h->down(done->positionX(), done->positionY());
  h->move(done->positionX(), 400);
  EXPECT_EQ(s->liveLine()->segmentCount(), 0u);
  h->up(done->positionX(), 400);
  EXPECT_TRUE(h->effectsPlayed().empty());
}

TEST_F(LetterPairs, AMissLeavesNoTrace) {
  Sprite* from = s->top(1);
  Sprite* right = letterOf(from);
  // Any letter other than the partner will do.
  Sprite* wrong = right == s->bottom(1) ? s->bottom(2) : s->bottom(1);
  // The reach is 30 and the limit itself is outside. The box is 140 high, so 60 off the centre is
  // still on it, yet too far.
  const Vec2 drops[] = {
      right->position() + Vec2{30, 0},   // exactly at the reach: too far
      right->position() + Vec2{0, -60},  // on the box, off its centre
      wrong->position(),                 // the centre of a wrong letter
      {500, 400},                        // between the rows
  };
  // One picture serves for all the drops, which only works because each miss leaves it live and in
  // place.
  for (Vec2 at : drops) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    h->down(from->positionX(), from->positionY());
    h->move(at.x, at.y);
    EXPECT_EQ(s->liveLine()->segmentCount(), 1u);  // the live line follows the finger
    h->up(at.x, at.y);
    EXPECT_EQ(s->liveLine()->segmentCount(), 0u);
    EXPECT_EQ(s->matches(), 0);
    EXPECT_EQ(permanentLines(), 0);
    EXPECT_EQ(from->opacity(), mark::kLive);
  }
  EXPECT_TRUE(playedStartingWith("Latter_Sound_").empty());
  EXPECT_EQ(played(kChime), 0);
}

// A touch that never moves ends where it began: it cannot pair through the
// point where an earlier drag was dropped.
TEST_F(LetterPairs, ATapNeverPairsThroughTheEndOfAnEarlierDrag) {
  Sprite* picture = s->top(1);
  Sprite* letter = letterOf(picture);
  Sprite* other = letter == s->bottom(1) ? s->bottom(2) : s->bottom(1);
  // Leaves the end of a drag exactly on the picture's centre, so a tap judged by that old point
  // would pair at distance 0.
  drag(other, picture->position());  // a wrong letter dropped on the picture
  EXPECT_EQ(s->matches(), 0);
  h->tap(letter->positionX(), letter->positionY());  // its own letter, without moving
  EXPECT_EQ(s->matches(), 0);
  EXPECT_EQ(letter->opacity(), mark::kLive);
  EXPECT_EQ(picture->opacity(), mark::kLive);
  EXPECT_EQ(permanentLines(), 0);
}

TEST_F(LetterPairs, TheThirdPairDealsANewSetAfter1_3Seconds) {
  // In mixed order and from both sides.
  drag(s->bottom(2), pictureOf(s->bottom(2))->position());
  // The first drag may have used any of the pictures, so the next one is looked up and not taken
  // by number.
  Sprite* picture = firstLive([this](int i) { return s->top(i); });
  drag(picture, letterOf(picture)->position());
  EXPECT_EQ(played(kChime), 0);
  Sprite* letter = firstLive([this](int i) { return s->bottom(i); });
  drag(letter, pictureOf(letter)->position());
  EXPECT_EQ(s->matches(), 3);
  EXPECT_EQ(played(kChime), 1);
  EXPECT_EQ(permanentLines(), 3);
  h->advance(1.2);
  EXPECT_EQ(h->screen<Maching_Pair>(), s);
  // 1.35 s after the third pair; at 1.2 s the old set still had to be there.
  h->advance(0.15);
  auto* next = h->screen<Maching_Pair>();
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next, s);
  EXPECT_EQ(next->matches(), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(next->top(i)->opacity(), mark::kLive);
}
