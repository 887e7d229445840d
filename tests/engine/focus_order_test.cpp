// The highlight's geometry on plain boxes and points: rows in reading order,
// and the nearest point an arrow's way.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/focus_order.h"

using namespace eng;

namespace {
struct Box {
  char name;
  Rect r;
};
std::string order(std::vector<Box> v) {
  focus::readingOrder(v, [](const Box& b) { return b.r; });
  std::string s;
  for (const Box& b : v) s += b.name;
  return s;
}
}  // namespace

TEST(FocusOrder, RowsTopToBottomEachLeftToRight) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    const char* want;
  };
  const Case cases[] = {
      {"two rows, hand-placed a little off", {{'c', {600, 580, 40, 40}}, {'a', {0, 600, 40, 40}},
                                              {'b', {300, 590, 40, 40}}, {'d', {30, 300, 40, 40}},
                                              {'e', {330, 310, 40, 40}}},
       "abcde"},
      // Within half the smaller height of the row's first: the same row.
      {"just inside the row", {{'b', {100, 0, 40, 40}}, {'a', {0, 19, 40, 40}}}, "ab"},
      {"just below it", {{'a', {100, 0, 40, 40}}, {'b', {0, 21, 40, 40}}}, "ba"},
      // A tall item takes no short one into its row from far down.
      {"the smaller height counts", {{'b', {0, 0, 40, 20}}, {'a', {100, 0, 40, 200}}}, "ab"},
      {"equal centres keep their order", {{'a', {0, 0, 10, 10}}, {'b', {0, 0, 10, 10}}}, "ab"},
      {"nothing", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(order(c.boxes), c.want) << c.what;
}

TEST(FocusOrder, NearestTowardWeighsASidewaysStepDouble) {
  const std::vector<Vec2> points = {{0, 0}, {100, 0}, {60, 50}, {-100, 10}, {0, -30}, {200, 150}};
  struct Case {
    Vec2 d;
    int want;
  } cases[] = {
      {{1, 0}, 1},   // 100 along beats 60 along and 50 across (160)
      {{-1, 0}, 3},
      {{0, 1}, 2},   // 50 up and 60 across still beats (200, 150), far up and far across
      {{0, -1}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(focus::nearestToward(points, {0, 0}, c.d, 0), c.want) << c.d.x << "," << c.d.y;
  EXPECT_EQ(focus::nearestToward({{0, 0}, {1, 0}}, {0, 0}, {1, 0}, 0), -1) << "a step of one unit is no step";
  EXPECT_EQ(focus::nearestToward({{0, 0}, {10, 30}}, {0, 0}, {1, 0}, 0), -1) << "more sideways than that way";
}
