/*
 * Runs the diff, restore and rooms commands on room files in a temporary folder and checks exit
 * status, text and file bytes. The tests start from the bytes of RoomFile, and SetCell makes the
 * cells that must differ. The files have to be written before RunZoba is called, since the command
 * reads them from the folder that Dir passes on. Expected old codes are read from the same bytes
 * with data::RoomFromBytes, so no test spells out the fill pattern.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "data/room_file.h"
#include "data/room_image.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/zoba_runner.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

// 10045 bytes in all: 386 * 25 + 9 = 9659, then 384 for 16 x 12 cells of two bytes, then 2.
constexpr std::size_t kWholeFileBytes = 386 * 25 + 9 + 384 + 2;

std::vector<std::uint8_t> RoomFile() {
  std::vector<std::uint8_t> bytes(kWholeFileBytes);
  // Each seventh byte gets a value from 0 to 12: byte 7 holds 7, byte 14 holds 1. As 7 is odd and
  // a cell has two bytes, the values land in low and high bytes alike.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 7 == 0 ? i % 13 : 0);
  return bytes;
}

// Column is 1 to 16 and row 1 to 12. Column 16 row 12 lies 2 * (16 * 11 + 15) = 382 bytes after
// the room's first cell.
void SetCell(std::vector<std::uint8_t>& file, int room, int column, int row, std::int16_t code) {
  auto at = static_cast<std::size_t>(data::RoomCellsOffset(room) + 2 * (16 * (row - 1) + (column - 1)));
  // Low byte first, negative codes in two's complement: -1234 is 0xFB2E and is stored as 2E FB.
  file[at] = static_cast<std::uint8_t>(code & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>((code >> 8) & 0xFF);
}

class RoomTools : public ::testing::Test {
 protected:
  std::string Dir() const { return " --dir " + folder.Path(); }
  testing_support::TempDirectory folder;
};

TEST_F(RoomTools, DiffTellsTheChangedCellsWithOldAndNewCodes) {
  std::vector<std::uint8_t> backup = RoomFile();
  folder.Write("ZOBAROO.BAK", backup);
  folder.Write("ZOBA.ROO", backup);
  auto same = RunZoba("diff" + Dir());
  EXPECT_EQ(same.exitStatus, 0) << same.err;
  EXPECT_EQ(same.out, "");

  std::vector<std::uint8_t> changed = backup;
  SetCell(changed, 3, 5, 2, 11);
  // The last cell of the last room tests the far end of the comparison, and -1 tests that codes
  // are told as signed numbers.
  SetCell(changed, 25, 16, 12, -1);
  folder.Write("ZOBA.ROO", changed);
  auto different = RunZoba("diff" + Dir());
  EXPECT_EQ(different.exitStatus, 1);
  EXPECT_EQ(different.out, "cells of ZOBAROO.BAK -> ZOBA.ROO\n"
                           "room 3 column 5 row 2: " + std::to_string(data::RoomFromBytes(backup, 3).At(5, 2)) +
                               " -> 11\n"
                               "room 25 column 16 row 12: " +
                               std::to_string(data::RoomFromBytes(backup, 25).At(16, 12)) + " -> -1\n");
}

TEST_F(RoomTools, DiffOfAShortOrMissingFileIsAnErrorThatNamesTheFile) {
  std::vector<std::uint8_t> rooms = RoomFile();
  folder.Write("ZOBA.ROO", rooms);
  auto missing = RunZoba("diff" + Dir());
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "zoba diff: ZOBAROO.BAK: File not found\n");
  // The first 1000 bytes hold room 1 whole and room 2 in part, so the message has to name room 2.
  rooms.resize(1000);
  folder.Write("SHORT.ROO", rooms);
  auto shortFile = RunZoba("diff ZOBA.ROO SHORT.ROO" + Dir());
  EXPECT_EQ(shortFile.exitStatus, 2);
  EXPECT_EQ(shortFile.err, "zoba diff: SHORT.ROO: the file ends inside room 2 (1000 bytes)\n");
}

TEST_F(RoomTools, RestoreTakesBackOneRoomAndNothingElse) {
  std::vector<std::uint8_t> backup = RoomFile();
  std::vector<std::uint8_t> changed = backup;
  SetCell(changed, 4, 1, 1, 9);
  SetCell(changed, 4, 2, 1, 9);
  // A change outside room 4, which the restore must leave alone.
  SetCell(changed, 5, 1, 1, 9);
  changed.push_back(0x42);  // a longer file keeps its tail
  folder.Write("ZOBAROO.BAK", backup);
  folder.Write("ZOBA.ROO", changed);
  auto result = RunZoba("restore --room 4" + Dir());
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "room 4: 2 cells restored from ZOBAROO.BAK into ZOBA.ROO\n");
  // Starting from the changed bytes keeps room 5's 9 and the extra last byte in the expectation;
  // just the two cells of room 4 go back to the backup's codes.
  std::vector<std::uint8_t> expected = changed;
  SetCell(expected, 4, 1, 1, data::RoomFromBytes(backup, 4).At(1, 1));
  SetCell(expected, 4, 2, 1, data::RoomFromBytes(backup, 4).At(2, 1));
  std::string after = folder.Read("ZOBA.ROO");
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.end()), expected);
}

TEST_F(RoomTools, RestoreRefusesAndChangesNothingWhenAFileLacksTheRoom) {
  std::vector<std::uint8_t> rooms = RoomFile();
  std::vector<std::uint8_t> shortBackup(rooms.begin(), rooms.begin() + 2000);
  folder.Write("ZOBAROO.BAK", shortBackup);
  folder.Write("ZOBA.ROO", rooms);
  auto result = RunZoba("restore --room 9" + Dir());
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "zoba restore: ZOBAROO.BAK: the file ends inside room 9 (2000 bytes)\n");
  // The whole file is compared, so a partial write before the refusal would show.
  EXPECT_EQ(folder.Read("ZOBA.ROO"), std::string(rooms.begin(), rooms.end()));
  EXPECT_EQ(RunZoba("restore --room 26" + Dir()).exitStatus, 2);
}

TEST_F(RoomTools, RoomsTextReadsBackToTheSameCells) {
  std::vector<std::uint8_t> rooms = RoomFile();
  SetCell(rooms, 2, 3, 4, -1234);
  folder.Write("ZOBA.ROO", rooms);
  auto result = RunZoba("rooms" + Dir());
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  std::istringstream text(result.out);
  for (int room = 1; room <= 25; ++room) {
    std::string word;
    int number = 0;
    text >> word >> number;
    ASSERT_EQ(word, "room");
    ASSERT_EQ(number, room);
    // The four words between the room number and the cells are skipped, not checked. Reading by
    // word makes the test independent of line breaks and column widths.
    std::string style, gemsWord, gems;
    text >> word >> style >> gemsWord >> gems;
    data::RoomGrid expected = data::RoomFromBytes(rooms, room);
    for (data::TileCode cell : expected.Cells()) {
      int code = 0;
      text >> code;
      ASSERT_EQ(code, cell) << "room " << room;
    }
  }
  auto one = RunZoba("rooms --room 2 --json" + Dir());
  EXPECT_EQ(one.exitStatus, 0);
  EXPECT_NE(one.out.find("\"room\": 2"), std::string::npos);
  EXPECT_NE(one.out.find("-1234"), std::string::npos);
}

}  // namespace
}  // namespace zoba
