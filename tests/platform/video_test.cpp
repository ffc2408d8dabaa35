/*
 * Exercises the display model without a window: text rows, graphics modes, colours, the byte view
 * of display memory, and the counters that tell what was written. Pixels and display memory are
 * two ways to the same picture, so a write through one is read back through the other. VideoLook
 * sits on top and reports whether a Video differs from what it saw at its last look.
 */
#include "platform/video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/video_look.h"

namespace platform {
namespace {

TEST(Video, TheTextScreenKeepsItsContentUntilAGraphicsModeLeavesIt) {
  std::ostringstream console;
  Video video(console);
  video.PrintLine("first");
  EXPECT_FALSE(video.SetTextScreen()) << "already the text screen: nothing is cleared";
  video.PrintLine("second");
  EXPECT_EQ(video.TextRow(1).substr(0, 5), "first");
  EXPECT_EQ(video.TextRow(2).substr(0, 6), "second");
  EXPECT_EQ(console.str(), "first\nsecond\n");
  // Both mode calls answer whether they changed the mode. It is the way through graphics that
  // blanks the text and puts the cursor back on row 1.
  EXPECT_TRUE(video.SetGraphicsMode(ScreenMode::Colour16));
  EXPECT_TRUE(video.SetTextScreen());
  EXPECT_EQ(video.TextRow(1), std::string(80, ' '));
  EXPECT_EQ(video.CursorRow(), 1);
}

TEST(Video, ALineOfExactlyEightyCharactersTakesOneRow) {
  std::ostringstream console;
  Video video(console);
  // The 80th character fills the row, and the end of the line must not then leave an empty row
  // before "next".
  video.PrintLine(std::string(80, 'x'));
  video.PrintLine("next");
  EXPECT_EQ(video.TextRow(2).substr(0, 4), "next");
}

TEST(Video, ColourNumbersAreReducedToTheModesRange) {
  std::ostringstream console;
  Video video(console);
  video.SetGraphicsMode(ScreenMode::Colour4);
  // The results fit a number cut to its low byte and then held to the mode's highest colour: 9
  // becomes 3, not 9 mod 4 = 1; 258 becomes 2; and 200 becomes 15.
  EXPECT_EQ(video.ReduceColour(9), 3);
  EXPECT_EQ(video.ReduceColour(256 + 2), 2);
  video.SetGraphicsMode(ScreenMode::Colour16);
  EXPECT_EQ(video.ReduceColour(200), 15);
}

TEST(Video, PaletteZeroShowsGreenRedAndBrown) {
  std::ostringstream console;
  Video video(console);
  video.SetGraphicsMode(ScreenMode::Colour4);
  video.SelectColour4Palette(0);
  EXPECT_EQ(video.ColourRgb(1), (Rgb{0x00, 0xAA, 0x00}));
  EXPECT_EQ(video.ColourRgb(2), (Rgb{0xAA, 0x00, 0x00}));
  EXPECT_EQ(video.ColourRgb(3), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_FALSE(video.SetGraphicsMode(ScreenMode::Colour4));
  EXPECT_EQ(video.Colour4Palette(), 0) << "asking for the mode already shown changes nothing";
}

TEST(Video, DisplayMemoryInterleavesEvenAndOddRows) {
  std::ostringstream console;
  Video video(console);
  video.SetGraphicsMode(ScreenMode::Colour4);
  // A byte holds four pixels of two bits each, the leftmost in the highest bits, so this one reads
  // 3, 2, 1, 0 from the left.
  video.WriteDisplayMemory(0, 0b11'10'01'00);
  EXPECT_EQ(video.Pixel(0, 0), 3);
  EXPECT_EQ(video.Pixel(1, 0), 2);
  EXPECT_EQ(video.Pixel(2, 0), 1);
  EXPECT_EQ(video.Pixel(3, 0), 0);
  // Odd rows start at 8192 and take 80 bytes each, so 80 further on is the second odd row, row 3;
  // byte 2 of it starts at column 2 * 4 = 8.
  video.WriteDisplayMemory(8192 + 80 + 2, 0b01'00'00'00);
  EXPECT_EQ(video.Pixel(8, 3), 1);
  // The 100 even rows end at 100 * 80 = 8000, so this byte lies in the gap before 8192. It is
  // still kept and read back.
  video.WriteDisplayMemory(8000, 0xAB);
  EXPECT_EQ(video.ReadDisplayMemory(8000), 0xAB) << "a byte that belongs to no pixel";
  EXPECT_EQ(video.ReadDisplayMemory(8192 + 82), 0b01'00'00'00);
}

// The watchers of the display compare only what was written since they last looked.
TEST(Video, EachWriteMarksTheRowsItWrote) {
  std::ostringstream console;
  Video video(console);
  video.SetGraphicsMode(ScreenMode::Colour16);
  std::uint64_t looked = video.WriteCount();
  video.SetPixel(3, 7, 5);
  // Filling the rows goes straight to memory, so PixelRows itself must mark the rows it hands out,
  // here 20 and 21.
  std::ranges::fill(video.PixelRows(20, 2), std::uint8_t{1});
  for (int y = 0; y < Video::kHeightPx; ++y) {
    bool written = y == 7 || y == 20 || y == 21;
    EXPECT_EQ(video.RowWriteCount(y) > looked, written) << "row " << y;
  }
  EXPECT_EQ(video.Pixel(0, 21), 1);
  EXPECT_EQ(video.Pixel(0, 22), 0);
  looked = video.WriteCount();
  video.SetCursor(2, 2);
  EXPECT_GT(video.WriteCount(), looked) << "the cursor is part of what the display holds";
  // Moving the cursor raises the total count but marks no pixel row, so row 7 stays older than the
  // second look.
  EXPECT_EQ(video.RowWriteCount(7) > looked, false);
}

TEST(VideoLook, SeesAChangeOnceAndNotAWriteOfTheSamePixels) {
  std::ostringstream console;
  Video video(console);
  VideoLook look;
  EXPECT_TRUE(look.Changed(video)) << "the first look";
  EXPECT_FALSE(look.Changed(video));
  video.SetGraphicsMode(ScreenMode::Colour4);
  EXPECT_TRUE(look.Changed(video));
  // The pixel is 0 already. The write still counts as one, so the look must compare the contents
  // and not just the counters.
  video.SetPixel(10, 10, 0);
  EXPECT_FALSE(look.Changed(video)) << "the same colour again";
  video.SetPixel(10, 10, 2);
  EXPECT_TRUE(look.Changed(video));
  video.WriteDisplayMemory(8000, 7);
  EXPECT_TRUE(look.Changed(video)) << "display memory that belongs to no pixel";
  video.PrintLine("x");
  EXPECT_TRUE(look.Changed(video));
}

}  // namespace
}  // namespace platform
