#include "draw/image_block.h"

#include <vector>

#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

class ImageBlockTest : public DrawTest {
 protected:
  // Byte i of a block, little-endian in its words.
  static int ByteOf(const std::vector<std::int16_t>& words, std::size_t i) {
    auto word = static_cast<std::uint16_t>(words[i / 2]);
    return i % 2 == 0 ? word & 0xFF : word >> 8;
  }

  static std::vector<std::int16_t> Block(std::vector<int> bytes) {
    std::vector<std::int16_t> words((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      words[i / 2] =
          static_cast<std::int16_t>(static_cast<std::uint16_t>(words[i / 2]) | (bytes[i] << (i % 2 * 8)));
    }
    return words;
  }

  std::vector<std::uint8_t> Snapshot() const { return {video.Pixels().begin(), video.Pixels().end()}; }
};

TEST_F(ImageBlockTest, SixteenColourBlockHoldsFourPlaneRowsPerPixelRow) {
  video.SetPixel(0, 0, 9);
  video.SetPixel(7, 0, 2);
  video.SetPixel(8, 1, 15);
  std::vector<std::int16_t> array(66, -1);
  GetImage(screen, 0, 0, 15, 15, array, 0);
  std::vector<int> bytes;
  for (std::size_t i = 0; i < 132; ++i) bytes.push_back(ByteOf(array, i));
  std::vector<int> expected(132, 0);
  expected[0] = 16;
  expected[2] = 16;
  expected[4] = 0x80;   // row 0, plane 0: the 1 of colour 9
  expected[6] = 0x01;   // row 0, plane 1: the 2 of pixel 7
  expected[10] = 0x80;  // row 0, plane 3: the 8 of colour 9
  for (std::size_t plane = 0; plane < 4; ++plane) expected[12 + 2 * plane + 1] = 0x80;  // row 1, pixel 8
  EXPECT_EQ(bytes, expected);
}

TEST_F(ImageBlockTest, FourColourBlockPacksFourPixelsABytePlusHighBitFirst) {
  UseColour4();
  video.SetPixel(0, 0, 2);
  video.SetPixel(3, 0, 3);
  video.SetPixel(5, 0, 1);
  video.SetPixel(15, 15, 3);
  std::vector<std::int16_t> array(34, -1);
  GetImage(screen, 15, 15, 0, 0, array, 0);
  EXPECT_EQ(ByteOf(array, 0), 32);
  EXPECT_EQ(ByteOf(array, 2), 16);
  EXPECT_EQ(ByteOf(array, 4), 0x83);
  EXPECT_EQ(ByteOf(array, 5), 0x10);
  EXPECT_EQ(ByteOf(array, 67), 0x03);
  EXPECT_EQ(Pen(), std::make_pair(0, 0)) << "the second corner as given";
}

TEST_F(ImageBlockTest, PlaneRowsEndWithZeroFillBits) {
  screen.FillBox(0, 0, 2, 0, 15);
  std::vector<std::int16_t> array(4, -1);
  GetImage(screen, 0, 0, 2, 0, array, 0);
  EXPECT_EQ(array, Block({3, 0, 1, 0, 0xE0, 0xE0, 0xE0, 0xE0}));

  UseColour4();
  screen.FillBox(0, 0, 4, 0, 3);
  std::vector<std::int16_t> narrow(5, -1);
  GetImage(screen, 0, 0, 4, 0, narrow, 1);
  EXPECT_EQ(narrow, (std::vector<std::int16_t>{-1, 10, 1, static_cast<std::int16_t>(0xC0FF), -1}));
}

TEST_F(ImageBlockTest, GetImageRefusesAnArrayTooSmallOrAFirstWordOutside) {
  std::vector<std::int16_t> array(66);
  EXPECT_EQ(ErrorOf([&] { GetImage(screen, 0, 0, 15, 15, array, 1); }), 5);
  EXPECT_EQ(ErrorOf([&] { GetImage(screen, 0, 0, 15, 15, array, 66); }), 9);
  EXPECT_EQ(ErrorOf([&] { GetImage(screen, 0, 0, 15, 15, array, 0); }), 0);
  EXPECT_EQ(ErrorOf([&] { GetImage(screen, 0, 0, 320, 15, array, 0); }), 5);
}

TEST_F(ImageBlockTest, PutImageRestoresACapturedPictureElsewhere) {
  for (platform::ScreenMode mode : {platform::ScreenMode::Colour16, platform::ScreenMode::Colour4}) {
    screen.SetGraphicsMode(mode);
    for (int i = 0; i < 5; ++i) screen.DrawLine(i, 0, 4 - i, 6, i + 1);
    std::vector<std::int16_t> array(ImageBlockWords(mode, 5, 7));
    GetImage(screen, 0, 0, 4, 6, array, 0);
    PutImage(screen, 101, 50, array, 0, PutAction::Pset);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 5; ++x) ASSERT_EQ(video.Pixel(101 + x, 50 + y), video.Pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(Pen(), std::make_pair(101, 50));
    screen.SetGraphicsMode(platform::ScreenMode::Text);
  }
}

struct ActionCase {
  platform::ScreenMode mode;
  int old;
  int image;
  PutAction action;
  int expected;
};

class PutActionTest : public ImageBlockTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PutActionTest, CombinesBitByBit) {
  const ActionCase& put = GetParam();
  screen.SetGraphicsMode(put.mode);
  screen.PlotPoint(0, 0, put.image);
  std::vector<std::int16_t> array(ImageBlockWords(put.mode, 1, 1));
  GetImage(screen, 0, 0, 0, 0, array, 0);
  screen.PlotPoint(10, 10, put.old);
  screen.PlotPoint(5, 5, 1);
  PutImage(screen, 10, 10, array, 0, put.action);
  EXPECT_EQ(video.Pixel(10, 10), put.expected);
  EXPECT_EQ(screen.State().drawingColour, 1) << "placing keeps the drawing colour";
}

constexpr auto k16 = platform::ScreenMode::Colour16;
constexpr auto k4 = platform::ScreenMode::Colour4;

INSTANTIATE_TEST_SUITE_P(
    Actions, PutActionTest,
    ::testing::Values(ActionCase{k16, 12, 10, PutAction::Or, 14}, ActionCase{k16, 12, 10, PutAction::And, 8},
                      ActionCase{k16, 12, 10, PutAction::Preset, 5},
                      ActionCase{k16, 12, 10, PutAction::Pset, 10},
                      ActionCase{k16, 12, 10, PutAction::Xor, 6}, ActionCase{k4, 3, 1, PutAction::Or, 3},
                      ActionCase{k4, 2, 1, PutAction::Or, 3}, ActionCase{k4, 3, 1, PutAction::And, 1},
                      ActionCase{k4, 3, 1, PutAction::Preset, 2}, ActionCase{k4, 3, 1, PutAction::Pset, 1},
                      ActionCase{k4, 3, 1, PutAction::Xor, 2}));

TEST_F(ImageBlockTest, XorTwiceRestoresAndOrOnBlackIsPset) {
  std::vector<std::int16_t> array(66);
  screen.DrawLine(0, 0, 15, 9, 12);
  GetImage(screen, 0, 0, 15, 15, array, 0);
  screen.FillBox(40, 40, 60, 60, 5);
  std::vector<std::uint8_t> before = Snapshot();
  PutImage(screen, 42, 42, array, 0, PutAction::Xor);
  EXPECT_NE(Snapshot(), before);
  PutImage(screen, 42, 42, array, 0, PutAction::Xor);
  EXPECT_EQ(Snapshot(), before);

  PutImage(screen, 100, 100, array, 0, PutAction::Or);
  PutImage(screen, 200, 100, array, 0, PutAction::Pset);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(video.Pixel(100 + x, 100 + y), video.Pixel(200 + x, 100 + y));
  }
}

TEST_F(ImageBlockTest, TheWholeBlockMustLieOnTheScreen) {
  std::vector<std::int16_t> array(66);
  screen.FillBox(0, 0, 15, 15, 7);
  GetImage(screen, 0, 0, 15, 15, array, 0);
  screen.ClearScreen();
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 304, 184, array, 0, PutAction::Pset); }), 0);
  screen.ClearScreen();
  for (std::pair<int, int> at : {std::pair{305, 184}, {304, 185}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(ErrorOf([&] { PutImage(screen, at.first, at.second, array, 0, PutAction::Pset); }), 5);
    EXPECT_TRUE(LitPixels().empty());
    EXPECT_EQ(Pen(), at) << "the pen moves before the check";
  }
}

TEST_F(ImageBlockTest, ABlockMustFitItsArray) {
  UseColour4();
  std::vector<std::int16_t> full = Block({32, 0, 16, 0});
  full.resize(34);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, full, 0, PutAction::Pset); }), 0);
  std::vector<std::int16_t> shortOne(full.begin(), full.end() - 1);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, shortOne, 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, full, 1, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, full, 33, PutAction::Pset); }), 5)
      << "no room for the header";
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, full, 34, PutAction::Pset); }), 9);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, Block({0, 0, 16, 0}), 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, Block({32, 0, 0, 0}), 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorOf([&] {
              PutImage(screen, 0, 0, Block({1, 0, 1, 0, 0xC0}), 0, PutAction::Pset);
            }),
            5)
      << "half a pixel is no pixel";
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, Block({0xFF, 0xFF, 1, 0}), 0, PutAction::Pset); }), 5);
}

TEST_F(ImageBlockTest, FourColourPlacementShiftsByWholePixelsAndKeepsNeighbours) {
  UseColour4();
  screen.FillBox(0, 0, 15, 0, 2);
  std::vector<std::int16_t> block = Block({4, 0, 1, 0, 0x70});  // pixels 1 and 3
  PutImage(screen, 5, 0, block, 0, PutAction::Pset);
  std::vector<int> row;
  for (int x = 0; x < 10; ++x) row.push_back(video.Pixel(x, 0));
  EXPECT_EQ(row, (std::vector<int>{2, 2, 2, 2, 2, 1, 3, 2, 2, 2}));
}

TEST_F(ImageBlockTest, NeedsAGraphicsScreen) {
  std::vector<std::int16_t> array(66);
  screen.SetGraphicsMode(platform::ScreenMode::Text);
  EXPECT_EQ(ErrorOf([&] { GetImage(screen, 0, 0, 1, 1, array, 0); }), 5);
  EXPECT_EQ(ErrorOf([&] { PutImage(screen, 0, 0, Block({1, 0, 1, 0, 0}), 0, PutAction::Pset); }), 5);
}

TEST(ImageBlockWordsTest, SizesOfTheTileBlocks) {
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour16, 16, 16), 66U);
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour4, 16, 16), 34U);
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour4, 5, 1), 3U);
}

}  // namespace
}  // namespace draw
