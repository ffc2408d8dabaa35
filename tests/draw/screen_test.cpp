/*
 * Exercises the drawing primitives and checks three results of a call together: the lit pixels,
 * the pen position and the drawing colour. A test draws through `screen` and reads the display
 * back through `video` and `LitPixels()`, while `Pen()` and `State()` show what the call left for
 * the next one. Tests start in the sixteen-colour mode, so those about the four-colour limits call
 * `UseColour4()` before they draw.
 */
#include "draw/screen.h"

#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

using ScreenTest = DrawTest;

TEST_F(ScreenTest, ASwitchClearsAndResetsTheStateButTheSameModeChangesNothing) {
  // Pen (5, 6) and scale 8 differ from the reset values (160, 100) and 0, so an unwanted reset by
  // the next call would show.
  screen.PlotPoint(5, 6, 4);
  screen.State().commandScale = 8;
  EXPECT_FALSE(screen.SetGraphicsMode(platform::ScreenMode::Colour16));
  EXPECT_EQ(video.Pixel(5, 6), 4);
  EXPECT_EQ(Pen(), std::make_pair(5, 6));
  EXPECT_EQ(screen.State().commandScale, 8);

  EXPECT_TRUE(screen.SetGraphicsMode(platform::ScreenMode::Colour4));
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(Pen(), std::make_pair(160, 100));
  EXPECT_EQ(screen.State().drawingColour, 3);
  EXPECT_EQ(screen.State().commandScale, 0);
}

TEST_F(ScreenTest, ClearScreenResetsStateAndCursorAndKeepsThePalette) {
  UseColour4();
  screen.DrawLine(0, 0, 10, 10, 2);
  screen.State().c0 = 1.0F;
  video.SetCursor(5, 5);
  screen.ClearScreen();
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(Pen(), std::make_pair(160, 100));
  EXPECT_EQ(screen.State().penRemainderX, 128);
  EXPECT_EQ(screen.State().drawingColour, 3);
  EXPECT_FALSE(screen.State().IsRotated());
  EXPECT_EQ(video.CursorRow(), 1);
  EXPECT_EQ(video.CursorColumn(), 1);
  EXPECT_EQ(video.Colour4Palette(), 0);
}

TEST_F(ScreenTest, ColoursAboveTheHighestAreTheHighest) {
  UseColour4();
  // 9 and 15 are cut down to 3. 259 is 0x103, whose low byte is 3 already.
  for (int colour : {9, 15, 259}) {
    screen.PlotPoint(1, 1, colour);
    EXPECT_EQ(video.Pixel(1, 1), 3) << colour;
    EXPECT_EQ(screen.State().drawingColour, 3) << colour;
  }
  screen.SetGraphicsMode(platform::ScreenMode::Colour16);
  // 0x10B is 267 with low byte 11. The byte is taken before the limit is applied; the other order
  // would give 15.
  screen.PlotPoint(1, 1, 0x10B);
  EXPECT_EQ(video.Pixel(1, 1), 11) << "only the low 8 bits count";
  screen.PlotPoint(1, 1, 200);
  EXPECT_EQ(video.Pixel(1, 1), 15);
}

TEST_F(ScreenTest, APointOffTheScreenMovesThePenOnly) {
  screen.PlotPoint(400, 10, 1);
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(Pen(), std::make_pair(400, 10));
  EXPECT_EQ(screen.State().drawingColour, 1);
}

TEST_F(ScreenTest, LinesLeaveThePenOnTheSecondPointInTheMiddleOfItsPixel) {
  screen.State().penRemainderX = 3;
  screen.DrawLine(-10, 5, 10, 5, 2);
  EXPECT_EQ(Pen(), std::make_pair(10, 5));
  EXPECT_EQ(screen.State().penRemainderX, 128);
  EXPECT_EQ(LitPixels().size(), 11U) << "only (0, 5) to (10, 5)";
}

TEST_F(ScreenTest, DottedBoxLeavesOnlyTheFirstCornerDark) {
  screen.DrawBox(34, 0, 49, 15, 4, 0x5555);
  for (int i = 0; i < 16; ++i) {
    std::uint8_t expected = i % 2 == 1 ? 4 : 0;
    EXPECT_EQ(video.Pixel(34 + i, 0), expected) << "top " << i;
    EXPECT_EQ(video.Pixel(34 + i, 15), i == 0 ? 4 : expected)
        << "bottom " << i << ": the left edge set its corner";
    EXPECT_EQ(video.Pixel(34, i), expected) << "left " << i;
    EXPECT_EQ(video.Pixel(49, i), i == 0 ? 4 : expected) << "right " << i << ": the top edge set its corner";
  }
  // The four edges light 8 + 9 + 8 + 9 pixels; three lit corners belong to two edges, which leaves
  // 34 - 3 = 31.
  EXPECT_EQ(LitPixels().size(), 31U);
  EXPECT_EQ(Pen(), std::make_pair(49, 15));
}

TEST_F(ScreenTest, BoxStyleRunsOnFromEdgeToEdge) {
  // Bottom edge first: its first pixel takes the one set bit, no other edge gets one.
  screen.DrawBox(0, 0, 2, 2, 1, 0x8000);
  // The four edges use at most 4 * 3 = 12 of the 16 style bits, so the set bit does not come round
  // again. A style restarted on each edge would light several corners.
  EXPECT_EQ(LitPixels(), (Pixels{{0, 2}}));
}

TEST_F(ScreenTest, FillBoxTakesCornersInEitherOrderAndClips) {
  // The fill is clipped to x 0 to 3 and y 0 to 2, but the pen keeps the unclipped second corner.
  screen.FillBox(3, 2, -1, 0, 6);
  Pixels expected;
  for (int y = 0; y <= 2; ++y) {
    for (int x = 0; x <= 3; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(LitPixels(), expected);
  EXPECT_EQ(Pen(), std::make_pair(-1, 0));
  screen.FillBox(310, 190, 400, 300, 1);
  EXPECT_EQ(video.Pixel(319, 199), 1);
}

TEST_F(ScreenTest, PrimitivesNeedAGraphicsScreen) {
  screen.SetGraphicsMode(platform::ScreenMode::Text);
  EXPECT_EQ(ErrorNumberOf([&] { screen.PlotPoint(1, 1, 1); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { screen.DrawLine(1, 1, 2, 2, 1); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { screen.DrawBox(1, 1, 2, 2, 1); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { screen.FillBox(1, 1, 2, 2, 1); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { screen.ClearScreen(); }), 5);
}

TEST_F(ScreenTest, ConsoleTextDrawsCellsWithoutTouchingTheState) {
  UseColour4();
  screen.FillBox(100, 0, 120, 9, 1);
  // Column 14 starts at x = 8 * 13 = 104, so the cell covers 104 to 111, and 103 and 112 must keep
  // the fill.
  video.SetCursor(1, 14);
  video.PrintLine("I");
  for (int y = 0; y < 8; ++y) {
    for (int x = 104; x < 112; ++x) EXPECT_NE(video.Pixel(x, y), 1) << x << "," << y;
  }
  EXPECT_EQ(video.Pixel(103, 0), 1);
  EXPECT_EQ(video.Pixel(112, 0), 1);
  EXPECT_EQ(Pen(), std::make_pair(120, 9));
  EXPECT_EQ(screen.State().drawingColour, 1);
}

}  // namespace
}  // namespace draw
