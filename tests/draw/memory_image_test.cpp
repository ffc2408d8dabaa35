/*
 * Checks the file format that EncodeMemoryImage builds and the two forms of LoadMemoryImage, one
 * filling an array of words and one filling the display. Each load test writes a file into a
 * temporary directory and reads it back through platform::Files. The array form ignores the
 * address stored in the header, while the display form uses it to decide where the bytes go. Bad
 * content ends in error 54, a missing file in error 53.
 */
#include "draw/memory_image.h"

#include <memory>
#include <vector>

#include "platform/file_system.h"
#include "platform/files.h"
#include "tests/draw/draw_fixture.h"
#include "tests/support/temp_directory.h"

namespace draw {
namespace {

class MemoryImageTest : public DrawTest {
 protected:
  void WriteImage(std::uint16_t segment, std::uint16_t offset, const std::vector<std::uint8_t>& data) {
    directory.Write("PIC.BIN", EncodeMemoryImage(segment, offset, data));
  }

  // The order of these three members matters: disk is built from the path of directory, and files
  // from disk.
  testing_support::TempDirectory directory;
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(directory.Path());
  platform::Files files{*disk};
};

TEST_F(MemoryImageTest, EncodesTheSevenByteHeader) {
  // After the mark 0xFD come segment, offset and data length, each low byte first.
  EXPECT_EQ(EncodeMemoryImage(0xB800, 0x0102, std::vector<std::uint8_t>{7, 8, 9}),
            (std::vector<std::uint8_t>{0xFD, 0x00, 0xB8, 0x02, 0x01, 3, 0, 7, 8, 9}));
}

TEST_F(MemoryImageTest, LoadsIntoABufferLittleEndianIgnoringTheAddressAndTrailingBytes) {
  std::vector<std::uint8_t> file =
      EncodeMemoryImage(0x1234, 0x5678, std::vector<std::uint8_t>{0x34, 0x12, 0xFF});
  file.push_back(0xAA);
  directory.Write("PIC.BIN", file);
  std::vector<std::int16_t> buffer(3, 0x5500);
  LoadMemoryImage(files, "PIC.BIN", buffer);
  // The third byte replaces only the low half of its word, turning 0x5500 into 0x55FF. The
  // appended 0xAA lies beyond the stored length of 3 and is not loaded.
  EXPECT_EQ(buffer, (std::vector<std::int16_t>{0x1234, 0x55FF, 0x5500}));
}

TEST_F(MemoryImageTest, RefusesDataLongerThanTheBufferBeforeStoringAnything) {
  WriteImage(0, 0, std::vector<std::uint8_t>(5, 1));
  std::vector<std::int16_t> buffer(2, 0);
  EXPECT_EQ(ErrorNumberOf([&] { LoadMemoryImage(files, "PIC.BIN", buffer); }), 54);
  EXPECT_EQ(buffer, (std::vector<std::int16_t>{0, 0}));
}

TEST_F(MemoryImageTest, RefusesFilesThatAreNoMemoryImages) {
  std::vector<std::int16_t> buffer(8);
  // A header one byte short, a wrong first byte and an empty file. The explicit lengths keep the
  // zero bytes, at which a plain literal would end.
  for (const std::string& bytes : {std::string("\xFD\x00\x00\x00\x00\x01", 6),
                                   std::string("\xFE\x00\x00\x00\x00\x00\x00", 7), std::string()}) {
    directory.Write("BAD.BIN", bytes);
    EXPECT_EQ(ErrorNumberOf([&] { LoadMemoryImage(files, "BAD.BIN", buffer); }), 54);
  }
  EXPECT_EQ(ErrorNumberOf([&] { LoadMemoryImage(files, "NONE.BIN", buffer); }), 53);
}

TEST_F(MemoryImageTest, AShortDataPartIsStoredAndThenRefused) {
  std::vector<std::uint8_t> file = EncodeMemoryImage(0, 0, std::vector<std::uint8_t>{1, 2, 3, 4});
  // The header still promises four bytes, but only three follow.
  file.resize(file.size() - 1);
  directory.Write("PIC.BIN", file);
  std::vector<std::int16_t> buffer(2, 0);
  EXPECT_EQ(ErrorNumberOf([&] { LoadMemoryImage(files, "PIC.BIN", buffer); }), 54);
  // Unlike data that is too long for the buffer, a short file leaves its bytes behind, so after
  // error 54 a caller cannot count on an unchanged buffer.
  EXPECT_EQ(buffer, (std::vector<std::int16_t>{0x0201, 0x0003}));
}

TEST_F(MemoryImageTest, DisplayMemoryMapsFourPixelsAByteInTwoHalves) {
  UseColour4();
  std::vector<std::uint8_t> memory(16384, 0);
  // A row takes 80 bytes, even rows starting at 0 and odd rows at 8192, so row y begins at y % 2 *
  // 8192 + y / 2 * 80. The leftmost pixel has the highest bits: 0xE4 is 11 10 01 00.
  memory[0] = 0xE4;                   // row 0, x 0 to 3: colours 3, 2, 1, 0
  memory[80 * 2 + 79] = 0x1B;         // row 4, x 316 to 319: colours 0, 1, 2, 3
  memory[8192 + 80 * 1 + 2] = 0x1B;   // row 3, x 8 to 11
  memory[8192 + 80 * 99 + 0] = 0xC0;  // row 199, x 0
  // The 100 rows of a half use 8000 of its 8192 bytes; the 192 left over must light nothing.
  for (std::size_t i = 8000; i < 8192; ++i) memory[i] = memory[8192 + i] = 0xFF;  // belong to no pixel
  WriteImage(0xB800, 0, memory);
  LoadMemoryImage(files, "PIC.BIN", video);
  Pixels expected{{0, 0}, {1, 0}, {2, 0}, {317, 4}, {318, 4}, {319, 4}, {9, 3}, {10, 3}, {11, 3}, {0, 199}};
  EXPECT_EQ(LitPixels(), expected);
  EXPECT_EQ(video.Pixel(0, 0), 3);
  EXPECT_EQ(video.Pixel(1, 0), 2);
  EXPECT_EQ(video.Pixel(2, 0), 1);
  EXPECT_EQ(video.Pixel(317, 4), 1);
  EXPECT_EQ(video.Pixel(319, 4), 3);
  EXPECT_EQ(video.Pixel(9, 3), 1);
  EXPECT_EQ(video.Pixel(11, 3), 3);
  EXPECT_EQ(video.Pixel(0, 199), 3);
}

TEST_F(MemoryImageTest, AWholeTitlePictureCoversEveryPixel) {
  UseColour4();
  // 0x55 is 01 01 01 01, four pixels of colour 1, so every pixel on the screen counts as lit.
  WriteImage(0xB800, 0, std::vector<std::uint8_t>(16384, 0x55));
  LoadMemoryImage(files, "PIC.BIN", video);
  EXPECT_EQ(LitPixels().size(), 320U * 200U);
}

TEST_F(MemoryImageTest, TheStoredAddressMustLieInTheDisplayMemory) {
  UseColour4();
  struct Case {
    std::uint16_t segment;
    std::uint16_t offset;
    std::size_t bytes;
    int error;
  };
  // 16000 + 384 = 16384 just reaches the end of the display memory, and one byte more is refused.
  // 0xB000:0x8000 names the same real-mode address as 0xB800:0 but is refused as well, so equal
  // addresses in another form do not count.
  for (const Case& load : {Case{0xB800, 16000, 384, 0}, Case{0xB800, 16000, 385, 54}, Case{0xA000, 0, 1, 54},
                           Case{0xB000, 0x8000, 1, 54}}) {
    WriteImage(load.segment, load.offset, std::vector<std::uint8_t>(load.bytes, 0xFF));
    EXPECT_EQ(ErrorNumberOf([&] { LoadMemoryImage(files, "PIC.BIN", video); }), load.error)
        << load.segment << ":" << load.offset;
  }
  // Offset 8192 is the start of the odd rows, so the byte appears at the left of row 1.
  WriteImage(0xB800, 8192, std::vector<std::uint8_t>{0xFF});
  LoadMemoryImage(files, "PIC.BIN", video);
  EXPECT_EQ(video.Pixel(0, 1), 3) << "an offset places the data";
}

}  // namespace
}  // namespace draw
