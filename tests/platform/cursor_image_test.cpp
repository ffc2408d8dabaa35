/*
 * Parses small cursor pictures from text and then checks the built-in arrow pixel by pixel for a
 * closed outline.
 */
#include "platform/cursor_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(CursorImage, ReadsRowsOfPixelArtAndSkipsNotes) {
  // The note, the carriage return and the empty line add no pixels or rows, so two rows of two
  // remain: X is outline, O is body and a dot is clear.
  CursorImage image = ParseCursorImage("; a note\nX.\r\n\nOX\n");
  ASSERT_EQ(image.widthPx, 2);
  ASSERT_EQ(image.heightPx, 2);
  EXPECT_EQ(image.At(0, 0), CursorPixel::Outline);
  EXPECT_EQ(image.At(1, 0), CursorPixel::Clear);
  EXPECT_EQ(image.At(0, 1), CursorPixel::Body);
  EXPECT_EQ(image.At(1, 1), CursorPixel::Outline);
}

TEST(CursorImage, RefusesUnknownPixelsAndRaggedRows) {
  EXPECT_THROW(ParseCursorImage("X.\nX#\n"), std::invalid_argument);
  EXPECT_THROW(ParseCursorImage("X.\nX\n"), std::invalid_argument);
}

bool ClearAt(const CursorImage& image, int x, int y) {
  // Outside the image counts as clear, so a body pixel on the image's edge fails the outline check
  // as well.
  if (x < 0 || y < 0 || x >= image.widthPx || y >= image.heightPx) return true;
  return image.At(x, y) == CursorPixel::Clear;
}

TEST(CursorImage, TheArrowPointsWithItsTopLeftPixelAndIsOutlined) {
  const CursorImage& arrow = MouseCursor();
  ASSERT_GT(arrow.widthPx, 0);
  ASSERT_GT(arrow.heightPx, 0);
  EXPECT_EQ(arrow.At(0, 0), CursorPixel::Outline);
  int bodyPixels = 0;
  for (int y = 0; y < arrow.heightPx; ++y) {
    for (int x = 0; x < arrow.widthPx; ++x) {
      if (arrow.At(x, y) != CursorPixel::Body) continue;
      ++bodyPixels;
      // The body never touches the picture directly, so the arrow shows on any colour.
      EXPECT_FALSE(ClearAt(arrow, x - 1, y) || ClearAt(arrow, x + 1, y) || ClearAt(arrow, x, y - 1) ||
                   ClearAt(arrow, x, y + 1))
          << "body pixel at " << x << "," << y;
    }
  }
  // Without this, an arrow with no body would pass the loop unchecked.
  EXPECT_GT(bodyPixels, 20);
}

}  // namespace
}  // namespace platform
