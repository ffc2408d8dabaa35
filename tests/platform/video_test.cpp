#include <gtest/gtest.h>

#include <sstream>

#include "platform/video.h"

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
  EXPECT_TRUE(video.SetGraphicsMode(ScreenMode::Colour16));
  EXPECT_TRUE(video.SetTextScreen());
  EXPECT_EQ(video.TextRow(1), std::string(80, ' '));
  EXPECT_EQ(video.CursorRow(), 1);
}

TEST(Video, ALineOfExactlyEightyCharactersTakesOneRow) {
  std::ostringstream console;
  Video video(console);
  video.PrintLine(std::string(80, 'x'));
  video.PrintLine("next");
  EXPECT_EQ(video.TextRow(2).substr(0, 4), "next");
}

TEST(Video, ColourNumbersAreReducedToTheModesRange) {
  std::ostringstream console;
  Video video(console);
  video.SetGraphicsMode(ScreenMode::Colour4);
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
  video.WriteDisplayMemory(0, 0b11'10'01'00);
  EXPECT_EQ(video.Pixel(0, 0), 3);
  EXPECT_EQ(video.Pixel(1, 0), 2);
  EXPECT_EQ(video.Pixel(2, 0), 1);
  EXPECT_EQ(video.Pixel(3, 0), 0);
  video.WriteDisplayMemory(8192 + 80 + 2, 0b01'00'00'00);
  EXPECT_EQ(video.Pixel(8, 3), 1);
  video.WriteDisplayMemory(8000, 0xAB);
  EXPECT_EQ(video.ReadDisplayMemory(8000), 0xAB) << "a byte that belongs to no pixel";
  EXPECT_EQ(video.ReadDisplayMemory(8192 + 82), 0b01'00'00'00);
}

}  // namespace
}  // namespace platform
