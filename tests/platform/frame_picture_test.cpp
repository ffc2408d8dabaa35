/*
 * Paints small scenes from a Video into an ARGB picture and checks single pixels of the result. A
 * test draws through the fixture's video, has Paint repaint the whole picture from it, and reads
 * pixels back with At. The picture keeps its pixels from one paint to the next, which lets the
 * last test tell repainted pixels from kept ones.
 */
#include "platform/frame_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/console_font.h"
#include "platform/video.h"

namespace platform {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kLightGrey = 0xFFAAAAAA;

// An arrow of two rows: the tip in outline, the body below it.
const CursorImage kTinyArrow = ParseCursorImage("X.\nXO\n");

class FramePictureTest : public ::testing::Test {
 protected:
  // Needs a painted picture, since the row length is the picture's own width: at 320 wide, (10,
  // 20) is entry 20 * 320 + 10 = 6410.
  std::uint32_t At(int x, int y) const {
    return picture.argb[static_cast<std::size_t>(y * picture.widthPx + x)];
  }
  void Paint(bool cursorShown, int xPx, int yPx) {
    // The one area is the whole picture, so a paint without the cursor also wipes out a cursor
    // painted before.
    PaintFrame(Frame{video, cursorShown, xPx, yPx}, kTinyArrow, {WholePicture(video)}, picture);
  }

  std::ostringstream console;
  Video video{console};
  Picture picture;
};

TEST_F(FramePictureTest, GraphicsPixelsTakeTheModesColours) {
  video.SetGraphicsMode(ScreenMode::Colour16);
  video.SetPixel(10, 20, 4);
  video.SetPixel(319, 199, 15);
  Paint(false, 0, 0);
  ASSERT_EQ(picture.widthPx, 320);
  ASSERT_EQ(picture.heightPx, 200);
  EXPECT_EQ(At(10, 20), 0xFFAA0000u);
  EXPECT_EQ(At(319, 199), kWhite);
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(FramePictureTest, TheCursorIsDrawnAtThePointerOnlyWhileShown) {
  video.SetGraphicsMode(ScreenMode::Colour16);
  for (int x = 0; x < 320; ++x) video.SetPixel(x, 50, 2);
  Paint(true, 100, 49);
  EXPECT_EQ(At(100, 49), kBlack);       // outline
  EXPECT_EQ(At(101, 49), kBlack);       // clear: the picture's black shows
  EXPECT_EQ(At(101, 50), kWhite);       // body in the brightest colour
  EXPECT_EQ(At(102, 50), 0xFF00AA00u);  // beside the cursor, the picture
  Paint(false, 100, 49);
  EXPECT_EQ(At(101, 50), 0xFF00AA00u);
}

TEST_F(FramePictureTest, TheCursorIsCutAtTheScreensEdgeAndTakesTheFourColourPalette) {
  video.SetGraphicsMode(ScreenMode::Colour4);
  video.SelectColour4Palette(0);
  Paint(true, 318, 198);
  EXPECT_EQ(At(319, 199), 0xFFAA5500u);  // body in colour 3: brown
  EXPECT_EQ(At(318, 199), kBlack);
}

TEST_F(FramePictureTest, TheTextScreenIsDrawnInTheConsoleFontWithThePointersCellInverted) {
  video.PrintLine("AB");
  // Screen pixel x 4 to 7 is the second column of the 80, y 0 to 7 the first row.
  Paint(true, 5, 3);
  ASSERT_EQ(picture.widthPx, 640);
  ASSERT_EQ(picture.heightPx, 200);
  const auto& a = ConsoleGlyph('A');
  const auto& b = ConsoleGlyph('B');
  for (int v = 0; v < 8; ++v) {
    for (int u = 0; u < 8; ++u) {
      // A glyph row's highest bit is its leftmost pixel: column 0 shifts by 7, column 7 by 0.
      bool inkA = (a[static_cast<std::size_t>(v)] >> (7 - u)) & 1;
      bool inkB = (b[static_cast<std::size_t>(v)] >> (7 - u)) & 1;
      EXPECT_EQ(At(u, v), inkA ? kLightGrey : kBlack);
      // The pointer's x of 5 is picture column 10, inside the cell from 8 to 15, so B swaps ink
      // and ground while A keeps them.
      EXPECT_EQ(At(8 + u, v), inkB ? kBlack : kLightGrey);
    }
  }
  EXPECT_EQ(At(639, 199), kBlack);
}

TEST_F(FramePictureTest, PaintingAnAreaLeavesTheRestOfThePicture) {
  video.SetGraphicsMode(ScreenMode::Colour16);
  Paint(false, 0, 0);
  video.SetPixel(5, 5, 15);
  video.SetPixel(50, 50, 15);
  // Covers rows and columns 0 to 9, so the white pixel at (50, 50) is in the video but does not
  // reach the picture.
  PaintFrame(Frame{video, false, 0, 0}, kTinyArrow, {{{0, 10}, {0, 10}}}, picture);
  EXPECT_EQ(At(5, 5), kWhite);
  EXPECT_EQ(At(50, 50), kBlack);
}

}  // namespace
}  // namespace platform
