#include "platform/frame_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/video.h"

namespace platform {
namespace {

// An arrow of two rows: the tip in outline, the body below it.
const CursorImage kTinyArrow = ParseCursorImage("X.\nXO\n");

// The areas as "x 10..11 y 20..21", in order of position, joined by "; ".
std::string Describe(const PictureAreas& areas) {
  if (areas.empty()) return "nothing";
  std::vector<std::pair<std::pair<int, int>, std::string>> described;
  for (const PictureArea& area : areas) {
    described.push_back({{area.rows.first, area.columns.first},
                         "x " + std::to_string(area.columns.first) + ".." +
                             std::to_string(area.columns.last) + " y " + std::to_string(area.rows.first) +
                             ".." + std::to_string(area.rows.last)});
  }
  std::sort(described.begin(), described.end());
  std::string text;
  for (const auto& [place, line] : described) text += (text.empty() ? "" : "; ") + line;
  return text;
}

class FrameChangeTest : public ::testing::Test {
 protected:
  std::string Update(bool cursorShown, int xPx, int yPx) {
    return Describe(change.Update({video, cursorShown, xPx, yPx}));
  }

  std::ostringstream console;
  Video video{console};
  // The arrow of 2x2 pixels.
  FrameChange change{kTinyArrow};
};

TEST_F(FrameChangeTest, FindsTheChangedPixelsAndNothingOnAnIdleScreen) {
  video.SetGraphicsMode(ScreenMode::Colour4);
  EXPECT_EQ(Update(false, 0, 0), "x 0..320 y 0..200");
  EXPECT_EQ(Update(false, 0, 0), "nothing");
  video.SetPixel(10, 20, 1);
  video.SetPixel(14, 20, 1);  // near enough to go with the one before
  video.SetPixel(30, 25, 1);
  EXPECT_EQ(Update(false, 0, 0), "x 10..15 y 20..21; x 30..31 y 25..26");
  EXPECT_EQ(Update(false, 7, 7), "nothing");  // a hidden cursor moved
  video.SelectColour4Palette(0);
  EXPECT_EQ(Update(false, 7, 7), "x 0..320 y 0..200");
}

TEST_F(FrameChangeTest, AMovingCursorChangesWhereItWasAndWhereItIs) {
  video.SetGraphicsMode(ScreenMode::Colour16);
  Update(false, 0, 0);
  EXPECT_EQ(Update(true, 100, 50), "x 100..102 y 50..52");
  EXPECT_EQ(Update(true, 100, 50), "nothing");
  EXPECT_EQ(Update(true, 110, 40), "x 110..112 y 40..42; x 100..102 y 50..52");
  EXPECT_EQ(Update(true, 319, 199), "x 110..112 y 40..42; x 319..320 y 199..200");  // cut at the edge
  // A cursor that stays does not widen a change elsewhere.
  video.SetPixel(5, 5, 9);
  EXPECT_EQ(Update(true, 319, 199), "x 5..6 y 5..6");
  EXPECT_EQ(Update(false, 319, 199), "x 319..320 y 199..200");
}

TEST_F(FrameChangeTest, ABlinkingOutlineIsFourStrips) {
  video.SetGraphicsMode(ScreenMode::Colour16);
  Update(false, 0, 0);
  for (int x = 131; x <= 218; ++x) {
    video.SetPixel(x, 110, 3);
    video.SetPixel(x, 138, 3);
  }
  for (int y = 111; y < 138; ++y) {
    video.SetPixel(131, y, 3);
    video.SetPixel(218, y, 3);
  }
  EXPECT_EQ(Update(false, 0, 0),
            "x 131..219 y 110..111; x 131..132 y 111..138; x 218..219 y 111..138; x 131..219 y 138..139");
}

TEST_F(FrameChangeTest, OnTheTextScreenChangesAreWholeCells) {
  Update(false, 0, 0);
  video.SetCursor(3, 5);
  video.PrintLine("ab");
  EXPECT_EQ(Update(false, 0, 0), "x 32..48 y 16..24");
  // The pointer at screen pixel (10, 9) is over column 3 of row 2.
  EXPECT_EQ(Update(true, 10, 9), "x 16..24 y 8..16");
  video.SetGraphicsMode(ScreenMode::Colour16);
  EXPECT_EQ(Update(true, 10, 9), "x 0..320 y 0..200");
  video.SetTextScreen();
  EXPECT_EQ(Update(true, 10, 9), "x 0..640 y 0..200");
}

}  // namespace
}  // namespace platform
