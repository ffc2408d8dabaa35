// zoba diff: the cells that differ between two room files.
#include <gtest/gtest.h>

#include "data/room_image.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/room_file_fixture.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

using ZobaDiff = RoomFileFolder;

TEST_F(ZobaDiff, TellsTheChangedCellsWithOldAndNewCodes) {
  std::vector<std::uint8_t> backup = PatternRoomFile();
  folder.Write("ZOBAROO.BAK", backup);
  folder.Write("ZOBA.ROO", backup);
  auto same = RunZoba("diff" + Dir());
  EXPECT_EQ(same.exitStatus, 0) << same.err;
  EXPECT_EQ(same.out, "");

  std::vector<std::uint8_t> changed = backup;
  SetCell(changed, 3, 5, 2, 11);
  SetCell(changed, 25, 16, 12, -1);
  folder.Write("ZOBA.ROO", changed);
  auto different = RunZoba("diff" + Dir());
  EXPECT_EQ(different.exitStatus, 1);
  EXPECT_EQ(different.out,
            "cells of ZOBAROO.BAK -> ZOBA.ROO\n"
            "room 3 column 5 row 2: " +
                std::to_string(data::RoomFromBytes(backup, 3).At(5, 2)) +
                " -> 11\n"
                "room 25 column 16 row 12: " +
                std::to_string(data::RoomFromBytes(backup, 25).At(16, 12)) + " -> -1\n");
}

TEST_F(ZobaDiff, AShortOrMissingFileIsAnErrorThatNamesTheFile) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
  folder.Write("ZOBA.ROO", rooms);
  auto missing = RunZoba("diff" + Dir());
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "zoba diff: ZOBAROO.BAK: File not found\n");
  rooms.resize(1000);
  folder.Write("SHORT.ROO", rooms);
  auto shortFile = RunZoba("diff ZOBA.ROO SHORT.ROO" + Dir());
  EXPECT_EQ(shortFile.exitStatus, 2);
  EXPECT_EQ(shortFile.err, "zoba diff: SHORT.ROO: the file ends inside room 2 (1000 bytes)\n");
}

}  // namespace
}  // namespace zoba
