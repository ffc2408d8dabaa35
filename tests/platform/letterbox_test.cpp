#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FitCase {
  int outputWidthPx;
  int outputHeightPx;
  Letterbox expected;
};

TEST(Letterbox, FitsTheLargestCentredFourThreeArea) {
  const FitCase cases[] = {
      {640, 480, {0, 0, 640, 480}},     // exactly 4:3
      {1280, 720, {160, 0, 960, 720}},  // wide: bars left and right
      {800, 800, {0, 100, 800, 600}},   // tall: bars above and below
      {1281, 720, {160, 0, 960, 720}},  // an odd pixel left over goes to the right
      {0, 0, {0, 0, 0, 0}},             // a minimised window
  };
  for (const FitCase& c : cases) {
    Letterbox box = FitLetterbox(c.outputWidthPx, c.outputHeightPx);
    SCOPED_TRACE(std::to_string(c.outputWidthPx) + "x" + std::to_string(c.outputHeightPx));
    EXPECT_EQ(box.xPx, c.expected.xPx);
    EXPECT_EQ(box.yPx, c.expected.yPx);
    EXPECT_EQ(box.widthPx, c.expected.widthPx);
    EXPECT_EQ(box.heightPx, c.expected.heightPx);
  }
}

struct PointerCase {
  double xOutputPx;
  double yOutputPx;
  int xPx;
  int yPx;
};

TEST(Letterbox, MapsThePointerToScreenPixelsAndClampsAtTheEdges) {
  // 960x720 shows each screen pixel 3 output pixels wide and 3.6 high.
  const Letterbox box{160, 0, 960, 720};
  const PointerCase cases[] = {
      {160, 0, 0, 0},
      {162.9, 3.5, 0, 0},
      {163, 3.6, 1, 1},
      {160 + 3 * 51, 360, 51, 100},
      {1119.9, 719.9, 319, 199},
      {1120, 720, 319, 199},
      {100, 360, 0, 100},
      {-40, -40, 0, 0},
      {5000, 5000, 319, 199},
  };
  for (const PointerCase& c : cases) {
    ScreenPoint point = PointerOnScreen(box, c.xOutputPx, c.yOutputPx);
    SCOPED_TRACE(std::to_string(c.xOutputPx) + "," + std::to_string(c.yOutputPx));
    EXPECT_EQ(point.xPx, c.xPx);
    EXPECT_EQ(point.yPx, c.yPx);
  }
  EXPECT_TRUE(Covers(box, 160, 0));
  EXPECT_FALSE(Covers(box, 159.5, 10));
  EXPECT_FALSE(Covers(box, 1120, 10));
}

TEST(Letterbox, HighDpiWindowPointsAreScaledToOutputPixels) {
  // A window of 800x600 points drawn with 1600x1200 pixels.
  Letterbox box = FitLetterbox(1600, 1200);
  ScreenPoint centre = PointerOnScreen(box, ToOutputPx(400, 800, 1600), ToOutputPx(300, 600, 1200));
  EXPECT_EQ(centre.xPx, 160);
  EXPECT_EQ(centre.yPx, 100);
  ScreenPoint corner = PointerOnScreen(box, ToOutputPx(799, 800, 1600), ToOutputPx(599, 600, 1200));
  EXPECT_EQ(corner.xPx, 319);
  EXPECT_EQ(corner.yPx, 199);
}

}  // namespace
}  // namespace platform
