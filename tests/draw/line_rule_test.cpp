/*
 * Fixes which pixels Screen::DrawLine sets, in which order it visits them and how a 16-bit style
 * is spent along the way. The table of cases compares sets of lit pixels, which say nothing about
 * order. The tests after it use styles with few set bits, so that the lit pixels reveal where
 * drawing began and which bits were used.
 */
#include "draw/line_rule.h"

#include <vector>

#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

// One line and the pixels it must light; what is printed when the case fails.
struct LineCase {
  const char* what;
  Point from;
  Point to;
  Pixels expected;
};

class LineRuleTest : public DrawTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRuleTest, SetsExactlyThePixelsOfTheLineRule) {
  const LineCase& line = GetParam();
  screen.DrawLine(line.from.x, line.from.y, line.to.x, line.to.y, 1);
  EXPECT_EQ(LitPixels(), line.expected) << line.what;
}

// In the sloping cases a fraction counts as a full step away from the end with the smaller x: from
// (0, 0) to (4, 1) the height at x = 1 is 0.25 and the pixel is at y = 1. Swapping the ends
// therefore changes nothing. Clipping keeps the slope: from (-1, 0) to (5, 4) the heights at x = 0
// to 2 are 2/3, 4/3 and 2, giving 1, 2 and 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRuleTest,
    ::testing::Values(
        LineCase{"shallow, left to right", {0, 0}, {4, 1}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"shallow, right to left", {4, 1}, {0, 0}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"steep, downwards", {0, 0}, {1, 4}, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        LineCase{"steep, upwards", {1, 4}, {0, 0}, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        LineCase{"rising to the right", {0, 4}, {4, 3}, {{0, 4}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        LineCase{"quarter-pixel steps",
                 {0, 0},
                 {8, 2},
                 {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}},
        LineCase{"diagonal", {2, 5}, {5, 2}, {{2, 5}, {3, 4}, {4, 3}, {5, 2}}},
        LineCase{"vertical", {3, 5}, {3, 2}, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
        LineCase{"one point", {7, 7}, {7, 7}, {{7, 7}}},
        LineCase{"clipped at the left", {-10, 5}, {2, 5}, {{0, 5}, {1, 5}, {2, 5}}},
        LineCase{"clipped at the right", {317, 5}, {330, 5}, {{317, 5}, {318, 5}, {319, 5}}},
        LineCase{"clipped at the top", {5, -10}, {5, 1}, {{5, 0}, {5, 1}}},
        LineCase{"clipped at the bottom", {5, 198}, {5, 250}, {{5, 198}, {5, 199}}},
        LineCase{"clipped at both ends", {-2, -2}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{
            "clipped, crossing rounded", {-1, 0}, {5, 4}, {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 4}}},
        LineCase{"both ends beyond the left", {-5, -5}, {-1, 300}, {}},
        LineCase{"both ends below", {0, 200}, {319, 260}, {}},
        LineCase{"passing outside a corner", {-10, 5}, {5, -10}, {}}));

TEST_F(LineRuleTest, VisitsFromTheSmallerXOrFromTheStartWhenUpright) {
  // A style of one set bit shows which pixel is visited first.
  struct Case {
    Point from;
    Point to;
    std::pair<int, int> first;
  };
  for (const Case& line :
       std::vector<Case>{{{4, 1}, {0, 0}, {0, 0}}, {{3, 5}, {3, 2}, {3, 5}}, {{3, 2}, {3, 5}, {3, 2}}}) {
    screen.ClearScreen();
    // The highest style bit belongs to the first pixel, so 0x8000 lights that one alone on lines
    // shorter than 17 pixels.
    screen.DrawLine(line.from.x, line.from.y, line.to.x, line.to.y, 1, 0x8000);
    EXPECT_EQ(LitPixels(), Pixels{line.first});
  }
}

TEST_F(LineRuleTest, StyleRepeatsEverySixteenPixels) {
  screen.DrawLine(0, 0, 33, 0, 2, 0xC000);
  EXPECT_EQ(LitPixels(), (Pixels{{0, 0}, {1, 0}, {16, 0}, {17, 0}, {32, 0}, {33, 0}}));
}

TEST_F(LineRuleTest, ClippedPixelsTakeNoStyleBits) {
  // If the three pixels left of the screen used up style bits, the single set bit would fall on x
  // = -3 and nothing would be lit.
  screen.DrawLine(-3, 0, 3, 0, 2, 0x8000);
  EXPECT_EQ(LitPixels(), (Pixels{{0, 0}}));
}

}  // namespace
}  // namespace draw
