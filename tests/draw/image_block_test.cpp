/*
 * Pins down the word layout that GetImage writes and PutImage reads, and how each PutAction
 * combines a block with the screen. A block starts with two words, the row width in bits and the
 * height in rows, followed by the pixel rows padded to whole bytes. The 16-colour mode stores four
 * plane rows per pixel row, the 4-colour mode one row with two bits per pixel. Most tests use
 * hand-worked bytes; the random test compares PutImage with ReferencePut, a slow pixel-by-pixel
 * model. Error number 0 stands for a call that succeeds.
 */
#include "draw/image_block.h"

#include <random>
#include <vector>

#include "tests/draw/draw_fixture.h"

namespace draw {
namespace {

class ImageBlockTest : public DrawTest {
 protected:
  // Byte i of a block, little-endian in its words.
  static int ByteOf(const std::vector<std::int16_t>& words, std::size_t i) {
    // The unsigned cast matters for words with the top bit set: 0xC0FF is negative as int16_t, and
    // shifting that right would smear the sign into the high byte.
    auto word = static_cast<std::uint16_t>(words[i / 2]);
    return i % 2 == 0 ? word & 0xFF : word >> 8;
  }

  // Packs bytes into words, low byte first, so {0xFF, 0xC0} gives 0xC0FF. An odd count is rounded
  // up to a whole word whose high byte stays 0.
  static std::vector<std::int16_t> Block(std::vector<int> bytes) {
    std::vector<std::int16_t> words((bytes.size() + 1) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      words[i / 2] =
          static_cast<std::int16_t>(static_cast<std::uint16_t>(words[i / 2]) | (bytes[i] << (i % 2 * 8)));
    }
    return words;
  }

  // Copies the pixels, so a later draw does not change a picture taken earlier.
  std::vector<std::uint8_t> Snapshot() const { return {video.Pixels().begin(), video.Pixels().end()}; }
};

TEST_F(ImageBlockTest, SixteenColourBlockHoldsFourPlaneRowsPerPixelRow) {
  video.SetPixel(0, 0, 9);
  video.SetPixel(7, 0, 2);
  video.SetPixel(8, 1, 15);
  // 66 words are 4 header bytes plus 16 rows of 4 planes of 2 bytes. Filling them with -1 shows
  // that GetImage writes the zero bits too and does not rely on a cleared array.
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
  // Row 1 starts at byte 4 + 4 * 2 = 12. Pixel 8 is the top bit of the second byte in each plane
  // row, and colour 15 sets it in all four planes.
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
  // The corners are given in reverse order; the block still starts at the top left pixel.
  GetImage(screen, 15, 15, 0, 0, array, 0);
  EXPECT_EQ(ByteOf(array, 0), 32);
  EXPECT_EQ(ByteOf(array, 2), 16);
  // Pixels 0 to 3 are 2, 0, 0, 3, in bits 10 00 00 11. In the next byte pixel 5 is the second
  // pair, 00 01 00 00.
  EXPECT_EQ(ByteOf(array, 4), 0x83);
  EXPECT_EQ(ByteOf(array, 5), 0x10);
  // The last of the 4 + 16 * 4 = 68 bytes; pixel 15 occupies its two lowest bits.
  EXPECT_EQ(ByteOf(array, 67), 0x03);
  EXPECT_EQ(Pen(), std::make_pair(0, 0)) << "the second corner as given";
}

TEST_F(ImageBlockTest, PlaneRowsEndWithZeroFillBits) {
  screen.FillBox(0, 0, 2, 0, 15);
  std::vector<std::int16_t> array(4, -1);
  GetImage(screen, 0, 0, 2, 0, array, 0);
  // Three pixels fill the top three bits of each plane byte, 11100000, and the five bits after
  // them are written as 0.
  EXPECT_EQ(array, Block({3, 0, 1, 0, 0xE0, 0xE0, 0xE0, 0xE0}));

  UseColour4();
  screen.FillBox(0, 0, 4, 0, 3);
  std::vector<std::int16_t> narrow(5, -1);
  GetImage(screen, 0, 0, 4, 0, narrow, 1);
  // Five pixels take 10 bits, so the row needs two bytes, 0xFF and 0xC0. The capture starts at
  // word 1, and the -1 at either end shows that it stays within its three words.
  EXPECT_EQ(narrow, (std::vector<std::int16_t>{-1, 10, 1, static_cast<std::int16_t>(0xC0FF), -1}));
}

TEST_F(ImageBlockTest, GetImageRefusesAnArrayTooSmallOrAFirstWordOutside) {
  std::vector<std::int16_t> array(66);
  // From word 1 only 65 of the 66 needed words remain, which is error 5. A first word equal to the
  // array size is outside the array and gives error 9 instead.
  EXPECT_EQ(ErrorNumberOf([&] { GetImage(screen, 0, 0, 15, 15, array, 1); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { GetImage(screen, 0, 0, 15, 15, array, 66); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { GetImage(screen, 0, 0, 15, 15, array, 0); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { GetImage(screen, 0, 0, 320, 15, array, 0); }), 5);
}

TEST_F(ImageBlockTest, PutImageRestoresACapturedPictureElsewhere) {
  for (platform::ScreenMode mode : {platform::ScreenMode::Colour16, platform::ScreenMode::Colour4}) {
    screen.SetGraphicsMode(mode);
    // The colours run up to 5, more than the 4-colour mode has, so the check below compares with
    // the pixels actually on the screen.
    for (int i = 0; i < 5; ++i) screen.DrawLine(i, 0, 4 - i, 6, i + 1);
    std::vector<std::int16_t> array(ImageBlockWords(mode, 5, 7));
    GetImage(screen, 0, 0, 4, 6, array, 0);
    // Column 101 is a multiple of neither 8 nor 4, so the picture lands away from a byte boundary
    // in both packings.
    PutImage(screen, 101, 50, array, 0, PutAction::Pset);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 5; ++x) ASSERT_EQ(video.Pixel(101 + x, 50 + y), video.Pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(Pen(), std::make_pair(101, 50));
    screen.SetGraphicsMode(platform::ScreenMode::Text);
  }
}

// One placement of a single pixel: old is the colour already on the screen, image the colour
// captured into the block.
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
  // Makes 1 the drawing colour just before the placement, so the last check can tell whether
  // PutImage changed it.
  screen.PlotPoint(5, 5, 1);
  PutImage(screen, 10, 10, array, 0, put.action);
  EXPECT_EQ(video.Pixel(10, 10), put.expected);
  EXPECT_EQ(screen.State().drawingColour, 1) << "placing keeps the drawing colour";
}

constexpr auto k16 = platform::ScreenMode::Colour16;
constexpr auto k4 = platform::ScreenMode::Colour4;

// 12 is 1100 and 10 is 1010, so Or gives 1110 (14), And 1000 (8) and Xor 0110 (6). Preset ignores
// the old colour and inverts the image within the colour bits of the mode: 10 becomes 0101 (5),
// and 1 becomes 2 with two bits.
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
  // The block covers 42 to 57 in both directions, wholly inside this box, so Xor works on a
  // background that is not 0.
  screen.FillBox(40, 40, 60, 60, 5);
  std::vector<std::uint8_t> before = Snapshot();
  PutImage(screen, 42, 42, array, 0, PutAction::Xor);
  EXPECT_NE(Snapshot(), before);
  PutImage(screen, 42, 42, array, 0, PutAction::Xor);
  EXPECT_EQ(Snapshot(), before);

  // Both places are still colour 0, where Or has nothing to add to the image.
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
  // 304 + 16 = 320 and 184 + 16 = 200, so this is the last position that fits; one step further
  // either way is refused.
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 304, 184, array, 0, PutAction::Pset); }), 0);
  screen.ClearScreen();
  for (std::pair<int, int> at : {std::pair{305, 184}, {304, 185}, {-1, 0}, {0, -1}}) {
    EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, at.first, at.second, array, 0, PutAction::Pset); }), 5);
    // A refused block leaves no pixel behind, not even the part that would have fitted.
    EXPECT_TRUE(LitPixels().empty());
    EXPECT_EQ(Pen(), at) << "the pen moves before the check";
  }
}

TEST_F(ImageBlockTest, ABlockMustFitItsArray) {
  UseColour4();
  // Only the header is given: 32 bits, or 16 pixels, by 16 rows. The resize to 34 words supplies
  // the 64 data bytes as zeros.
  std::vector<std::int16_t> full = Block({32, 0, 16, 0});
  full.resize(34);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, full, 0, PutAction::Pset); }), 0);
  std::vector<std::int16_t> shortOne(full.begin(), full.end() - 1);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, shortOne, 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, full, 1, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, full, 33, PutAction::Pset); }), 5)
      << "no room for the header";
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, full, 34, PutAction::Pset); }), 9);
  // A width or height of zero is an error and not an empty placement.
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, Block({0, 0, 16, 0}), 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, Block({32, 0, 0, 0}), 0, PutAction::Pset); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] {
              PutImage(screen, 0, 0, Block({1, 0, 1, 0, 0xC0}), 0, PutAction::Pset);
            }),
            5)
      << "half a pixel is no pixel";
  // The width word has all bits set, 65535 as an unsigned number, far more than the array or the
  // screen can hold.
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, Block({0xFF, 0xFF, 1, 0}), 0, PutAction::Pset); }), 5);
}

TEST_F(ImageBlockTest, FourColourPlacementShiftsByWholePixelsAndKeepsNeighbours) {
  UseColour4();
  screen.FillBox(0, 0, 15, 0, 2);
  // 0x70 is 01 11 00 00: colours 1 and 3, then fill that the width of 4 bits excludes.
  std::vector<std::int16_t> block = Block({4, 0, 1, 0, 0x70});  // pixels 1 and 3
  PutImage(screen, 5, 0, block, 0, PutAction::Pset);
  std::vector<int> row;
  for (int x = 0; x < 10; ++x) row.push_back(video.Pixel(x, 0));
  // The block starts at pixel 5, the second in its group of four. Pixels 4 and 7 of the same group
  // keep colour 2.
  EXPECT_EQ(row, (std::vector<int>{2, 2, 2, 2, 2, 1, 3, 2, 2, 2}));
}

// PutImage as the block format and the action table define it, one pixel at a time.
void ReferencePut(platform::ScreenMode mode, std::vector<std::uint8_t>& pixels, int x, int y,
                  const std::vector<std::uint8_t>& block, PutAction action) {
  // Nothing here checks ranges, so the caller must pass a block that is complete and lies wholly
  // on the screen.
  bool colour4 = mode == platform::ScreenMode::Colour4;
  int planes = colour4 ? 1 : 4;
  unsigned widthBits = block[0] | (block[1] << 8U);
  // The integer division drops an odd last bit, yet rowBytes below still counts it: 9 bits make 4
  // pixels but 2 bytes per row.
  int widthPx = static_cast<int>(colour4 ? widthBits / 2 : widthBits);
  int heightPx = block[2] | (block[3] << 8);
  std::size_t rowBytes = (widthBits + 7) / 8;
  for (int j = 0; j < heightPx; ++j) {
    std::size_t row = 4 + static_cast<std::size_t>(j * planes) * rowBytes;
    for (int i = 0; i < widthPx; ++i) {
      unsigned image = 0;
      if (colour4) {
        // The leftmost pixel sits in the highest bits: i = 5 reads byte 1 shifted right by 6 - 2 =
        // 4.
        image = (block[row + static_cast<std::size_t>(i / 4)] >> (6 - 2 * (i % 4))) & 3U;
      } else {
        for (int plane = 0; plane < 4; ++plane) {
          std::size_t at = row + static_cast<std::size_t>(plane) * rowBytes + static_cast<std::size_t>(i / 8);
          // Gathers one bit from each plane row, plane 0 giving the lowest bit of the colour.
          image |= ((block[at] >> (7 - i % 8)) & 1U) << plane;
        }
      }
      std::uint8_t& pixel = pixels[static_cast<std::size_t>((y + j) * platform::Video::kWidthPx + x + i)];
      unsigned notImage = (colour4 ? 3U : 15U) - image;
      // Indexed by the value of the action, so the order must match the enumerators of PutAction:
      // Or, And, Preset, Pset, Xor.
      const unsigned results[] = {pixel | image, pixel & image, notImage, image, pixel ^ image};
      pixel = static_cast<std::uint8_t>(results[static_cast<int>(action)]);
    }
  }
}

TEST_F(ImageBlockTest, PlacementMatchesPixelByPixelPlacementOnRandomBlocks) {
  // The fixed seed repeats the same trials on every run with the same library, so a reported trial
  // number can be reproduced.
  std::mt19937 random(20261222);
  auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  for (int trial = 0; trial < 400; ++trial) {
    platform::ScreenMode mode =
        trial % 2 == 0 ? platform::ScreenMode::Colour16 : platform::ScreenMode::Colour4;
    // The mode alternates and the action changes every second trial, so each run of ten trials
    // covers all ten pairs.
    auto action = static_cast<PutAction>(trial / 2 % 5);
    screen.SetGraphicsMode(mode);
    for (std::uint8_t& pixel : video.Pixels()) pixel = static_cast<std::uint8_t>(upTo(video.HighestColour()));
    // Every tenth block is 317 to 320 pixels wide, which needs the high byte of the width field
    // and leaves at most three columns to move in.
    int widthPx = trial % 10 == 9 ? 320 - upTo(3) : 1 + upTo(40);
    int heightPx = 1 + upTo(20);
    // A 4-colour width field may be odd: the half pixel is dropped.
    int widthBits = mode == platform::ScreenMode::Colour4 ? 2 * widthPx + upTo(1) : widthPx;
    std::size_t planes = mode == platform::ScreenMode::Colour4 ? 1 : 4;
    std::vector<std::uint8_t> bytes(4 + static_cast<std::size_t>(heightPx) * planes * ((widthBits + 7) / 8));
    // Random fill bits at the row ends are intended, since they must not reach the screen. The
    // header is written afterwards because this loop overwrites it.
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(upTo(255));
    bytes[0] = static_cast<std::uint8_t>(widthBits & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(widthBits >> 8);
    bytes[2] = static_cast<std::uint8_t>(heightPx);
    bytes[3] = 0;
    int x = upTo(320 - widthPx);
    int y = upTo(200 - heightPx);
    // Must be taken before PutImage runs, as both placements have to start from the same picture.
    std::vector<std::uint8_t> expected = Snapshot();
    ReferencePut(mode, expected, x, y, bytes, action);
    PutImage(screen, x, y, Block({bytes.begin(), bytes.end()}), 0, action);
    ASSERT_EQ(Snapshot(), expected) << "trial " << trial << ": " << widthPx << "x" << heightPx << " at " << x
                                    << "," << y << ", action " << static_cast<int>(action);
  }
}

TEST_F(ImageBlockTest, NeedsAGraphicsScreen) {
  std::vector<std::int16_t> array(66);
  screen.SetGraphicsMode(platform::ScreenMode::Text);
  EXPECT_EQ(ErrorNumberOf([&] { GetImage(screen, 0, 0, 1, 1, array, 0); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { PutImage(screen, 0, 0, Block({1, 0, 1, 0, 0}), 0, PutAction::Pset); }), 5);
}

TEST(ImageBlockWordsTest, SizesOfTheTileBlocks) {
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour16, 16, 16), 66U);
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour4, 16, 16), 34U);
  // Ten bits round up to 2 bytes, and with the 4 header bytes that makes 3 words.
  EXPECT_EQ(ImageBlockWords(platform::ScreenMode::Colour4, 5, 1), 3U);
}

}  // namespace
}  // namespace draw
