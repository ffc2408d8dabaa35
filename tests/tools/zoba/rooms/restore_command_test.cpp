// zoba restore: one room taken back from the backup.
#include <gtest/gtest.h>

#include "data/room_image.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/room_file_fixture.h"

namespace zoba {
namespace {

using testing_support::RunZoba;

using ZobaRestore = RoomFileFolder;

// Three cells differ from the backup, two in room 4 and one in room 5, so the count of 2 and the
// kept 9 in room 5 show that the restore stays inside its room.
TEST_F(ZobaRestore, TakesBackOneRoomAndNothingElse) {
  std::vector<std::uint8_t> backup = PatternRoomFile();
  std::vector<std::uint8_t> changed = backup;
  SetCell(changed, 4, 1, 1, 9);
  SetCell(changed, 4, 2, 1, 9);
  SetCell(changed, 5, 1, 1, 9);
  changed.push_back(0x42);  // a longer file keeps its tail
  folder.Write("ZOBAROO.BAK", backup);
  folder.Write("ZOBA.ROO", changed);
  auto result = RunZoba("restore --room 4" + Dir());
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, "room 4: 2 cells restored from ZOBAROO.BAK into ZOBA.ROO\n");
  // Starting from the changed file carries room 5's 9 and the extra byte 0x42 into the
  // expectation; room 4's two cells then go back to the backup's codes.
  std::vector<std::uint8_t> expected = changed;
  SetCell(expected, 4, 1, 1, data::RoomFromBytes(backup, 4).At(1, 1));
  SetCell(expected, 4, 2, 1, data::RoomFromBytes(backup, 4).At(2, 1));
  std::string after = folder.Read("ZOBA.ROO");
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.end()), expected);
}

// The backup is cut to 2000 bytes, too few for room 9, while the game file is whole; the refusal
// has to come before ZOBA.ROO is touched.
TEST_F(ZobaRestore, RefusesAndChangesNothingWhenAFileLacksTheRoom) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
  std::vector<std::uint8_t> shortBackup(rooms.begin(), rooms.begin() + 2000);
  folder.Write("ZOBAROO.BAK", shortBackup);
  folder.Write("ZOBA.ROO", rooms);
  auto result = RunZoba("restore --room 9" + Dir());
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "zoba restore: ZOBAROO.BAK: the file ends inside room 9 (2000 bytes)\n");
  EXPECT_EQ(folder.Read("ZOBA.ROO"), std::string(rooms.begin(), rooms.end()));
  // Rooms run from 1 to 25, so 26 is refused with the same status.
  EXPECT_EQ(RunZoba("restore --room 26" + Dir()).exitStatus, 2);
}

}  // namespace
}  // namespace zoba
