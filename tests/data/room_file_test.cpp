/*
 * Checks reading and writing single rooms in a file of 25, and two tables of facts about rooms. A
 * room is 192 cells of 16 bits, low byte first, and the tests compare them with the raw bytes of a
 * patterned file. The fixture opens that file on a plain directory; the test of saving changed
 * cells brings its own disk, because it has to run full in the middle of a cell.
 */
#include "data/room_file.h"

#include <gtest/gtest.h>

#include <numeric>

#include "data/room_tables.h"
#include "platform/run_time_error.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_directory.h"

namespace data {
namespace {

// Room cells start at 386 * room + 9, so room 1 lies at 395 and room 25 at 9659. The cells take
// 384 bytes and 2 more complete the step, which makes 10045 in all.
constexpr std::size_t kWholeFileBytes = 386 * 25 + 9 + 384 + 2;

// Starts 3, 10, 17 and repeats after 256 bytes. As 386 is no multiple of 256, neighbouring rooms
// begin with different bytes.
std::string Patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  return bytes;
}

class RoomFileTest : public ::testing::Test {
 protected:
  void Open(const std::string& bytes) {
    directory.Write("ZOBA.ROO", bytes);
    files.OpenForBytes("ZOBA.ROO", kRoomFileNumber);
  }

  testing_support::TempDirectory directory;
  // The file numbers work on this disk, so it is declared before them.
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(directory.Path());
  platform::Files files{*disk};
  RoomGrid grid;
};

TEST_F(RoomFileTest, RoomsLieAtTheirOffsets) {
  EXPECT_EQ(RoomCellsOffset(1), 395);
  EXPECT_EQ(RoomCellsOffset(25), 386 * 25 + 9);
  std::string bytes = Patterned(kWholeFileBytes);
  Open(bytes);
  for (int room : {1, 13, 25}) {
    ReadRoom(files, room, grid);
    auto offset = static_cast<std::size_t>(RoomCellsOffset(room));
    // char may be signed, so each byte is made unsigned before widening; otherwise values from
    // 0x80 up would fill the high bits.
    auto first =
        static_cast<std::uint8_t>(bytes[offset]) | (static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
    EXPECT_EQ(static_cast<std::uint16_t>(grid.At(1, 1)), first) << room;
    // The last cell, 191 counted from 0, begins 2 * 191 bytes into the room.
    std::size_t last = offset + 382;
    auto lastCell =
        static_cast<std::uint8_t>(bytes[last]) | (static_cast<std::uint8_t>(bytes[last + 1]) << 8);
    EXPECT_EQ(static_cast<std::uint16_t>(grid.At(16, 12)), lastCell) << room;
  }
}

TEST_F(RoomFileTest, WritingARoomChangesOnlyItsCellsAndReadsBack) {
  std::string bytes = Patterned(kWholeFileBytes);
  Open(bytes);
  // Gives -96 to 95 over the 192 cells.
  std::iota(grid.Cells().begin(), grid.Cells().end(), TileCode{-96});
  WriteRoom(files, 7, grid);
  WriteRoom(files, 7, grid);
  RoomGrid again;
  ReadRoom(files, 7, again);
  EXPECT_EQ(again.Cells(), grid.Cells()) << "values outside 0 to 12, negative ones too, come back unchanged";
  files.CloseFile(kRoomFileNumber);
  std::string after = directory.Read("ZOBA.ROO");
  ASSERT_EQ(after.size(), bytes.size());
  auto begin = static_cast<std::size_t>(RoomCellsOffset(7));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The 2 bytes behind the 384 are compared too, as a save must leave them alone.
    if (i < begin || i >= begin + 384) {
      ASSERT_EQ(after[i], bytes[i]) << "byte " << i;
    }
  }
}

TEST_F(RoomFileTest, AFileEndingInsideARoomReadsZerosAndASaveExtendsIt) {
  // Room 3 starts at 1167, so the file ends at 1172. Its last byte is 1171 * 7 + 3 = 8200, which
  // is 8 in one byte, so the third cell reads as 8.
  std::size_t end = static_cast<std::size_t>(RoomCellsOffset(3)) + 5;  // two cells and a half
  Open(Patterned(end));
  ReadRoom(files, 3, grid);
  std::string bytes = Patterned(end);
  EXPECT_EQ(static_cast<std::uint8_t>(grid.At(3, 1)), static_cast<std::uint8_t>(bytes[end - 1]))
      << "the half cell takes its one byte as the low byte";
  EXPECT_EQ(grid.At(3, 1) >> 8, 0);
  EXPECT_EQ(grid.At(4, 1), 0);
  EXPECT_EQ(grid.At(16, 12), 0);
  WriteRoom(files, 3, grid);
  EXPECT_EQ(files.FileLength(kRoomFileNumber), RoomCellsOffset(3) + 384);
}

// A cell's two bytes, as the file holds them.
std::string CellBytes(const std::string& file, int room, std::size_t cell) {
  return file.substr(static_cast<std::size_t>(RoomCellsOffset(room)) + 2 * cell, 2);
}

TEST(RoomFileChanges, OnlyTheChangedCellsAreWrittenAndAFullDiskLeavesEachOldOrNew) {
  testing_support::TempDirectory directory;
  std::string bytes = Patterned(kWholeFileBytes);
  directory.Write("ZOBA.ROO", bytes);
  testing_support::FaultyFileSystem disk(directory.Path());
  platform::Files files(disk);
  files.OpenForBytes("ZOBA.ROO", kRoomFileNumber);
  RoomGrid before;
  ReadRoom(files, 9, before);
  // Cell 50 is the same in both grids but not in the file: it is not written.
  before.Cells()[50] = 1234;
  RoomGrid after = before;
  after.Cells()[3] = 11;
  WriteChangedCells(files, 9, before, after);
  std::string once = directory.Read("ZOBA.ROO");
  EXPECT_EQ(CellBytes(once, 9, 3), std::string({11, 0}));
  EXPECT_EQ(CellBytes(once, 9, 50), CellBytes(bytes, 9, 50));

  RoomGrid later = after;
  later.Cells()[100] = -7;
  later.Cells()[191] = 2;
  // Cell 100 comes first and gets one byte before the disk is full; cell 191 would have been next.
  disk.Injected().bytesBeforeFull = 1;  // half a cell
  EXPECT_THROW(WriteChangedCells(files, 9, after, later), platform::RunTimeError);
  files.CloseAll();
  std::string written = directory.Read("ZOBA.ROO");
  EXPECT_EQ(written, once) << "the half-written cell is put back; the next is not begun";
}

// Counts are text of two digits, with a leading zero where needed.
TEST(RoomTables, StylesAndGemCountsAsTheyStand) {
  EXPECT_EQ(RoomStyle(1), '0');
  EXPECT_EQ(RoomStyle(6), '1');
  EXPECT_EQ(RoomStyle(25), '0');
  EXPECT_EQ(GemCountText(1), "17");
  EXPECT_EQ(GemCountText(7), "04");
  EXPECT_EQ(GemCountText(17), "00");
  EXPECT_EQ(GemCountText(25), "09");
}

}  // namespace
}  // namespace data
