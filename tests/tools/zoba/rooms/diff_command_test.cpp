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
  // With no files typed, the command compares ZOBAROO.BAK with ZOBA.ROO in the --dir folder. Equal
  // files give no output at all, not even the heading.
  std::vector<std::uint8_t> backup = PatternRoomFile();
  folder.Write("ZOBAROO.BAK", backup);
  folder.Write("ZOBA.ROO", backup);
  auto same = RunZoba("diff" + Dir());
  EXPECT_EQ(same.exitStatus, 0) << same.err;
  EXPECT_EQ(same.out, "");

  std::vector<std::uint8_t> changed = backup;
  SetCell(changed, 3, 5, 2, 11);
  // The last cell of the last room: missing it would show a scan that stops early.
  SetCell(changed, 25, 16, 12, -1);
  folder.Write("ZOBA.ROO", changed);
  auto different = RunZoba("diff" + Dir());
  EXPECT_EQ(different.exitStatus, 1);
  // The old codes come from the backup's own bytes, so the test holds for other patterns too. The
  // Tiled pair is one less than column and row: 16, 12 becomes 15, 11.
  EXPECT_EQ(different.out,
            "cells of ZOBAROO.BAK -> ZOBA.ROO\n"
            "room 3 column 5 row 2 (Tiled 4, 1): " +
                std::to_string(data::RoomFromBytes(backup, 3).At(5, 2)) +
                " -> 11\n"
                "room 25 column 16 row 12 (Tiled 15, 11): " +
                std::to_string(data::RoomFromBytes(backup, 25).At(16, 12)) + " -> -1\n");
}

// Files typed on the command line are taken from the current folder; --dir places the defaults.
TEST_F(ZobaDiff, TypedFilesAreTakenAsTypedAndAnErrorNamesThePathItTried) {
  std::vector<std::uint8_t> rooms = PatternRoomFile();
  folder.Write("ZOBA.ROO", rooms);
  auto missing = RunZoba("diff" + Dir());
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "zoba diff: " + folder.PathOf("ZOBAROO.BAK") + ": File not found\n");
  rooms.resize(1000);
  folder.Write("SHORT.ROO", rooms);
  auto shortFile = RunZoba("diff " + folder.PathOf("ZOBA.ROO") + " " + folder.PathOf("SHORT.ROO") + Dir());
  EXPECT_EQ(shortFile.exitStatus, 2);
  EXPECT_EQ(shortFile.err,
            "zoba diff: " + folder.PathOf("SHORT.ROO") + ": the file ends inside room 2 (1000 bytes)\n");
  // The folder does hold a ZOBA.ROO, yet the typed name is not looked up there. This needs a
  // current folder without such a file.
  auto notHere = RunZoba("diff ZOBA.ROO" + Dir());
  EXPECT_EQ(notHere.exitStatus, 2);
  EXPECT_EQ(notHere.err, "zoba diff: ZOBA.ROO: File not found\n");

  testing_support::TempDirectory elsewhere;
  elsewhere.Write("OLD.ROO", PatternRoomFile());
  folder.Write("ZOBAROO.BAK", PatternRoomFile());
  // One typed file is compared with a default from --dir. Both defaults hold the plain pattern at
  // this point, so no difference is expected.
  auto typed = RunZoba("diff " + elsewhere.PathOf("OLD.ROO") + Dir());
  EXPECT_EQ(typed.exitStatus, 0) << typed.err;
  std::vector<std::uint8_t> painted = PatternRoomFile();
  SetCell(painted, 2, 1, 1, 99);
  elsewhere.Write("NEW.ROO", painted);
  // The cd works in the command's own shell and leaves the test's current folder as it was.
  // ZOBA_BINARY must be a path that still works after it.
  auto changed = testing_support::RunCommand("cd " + elsewhere.Path() + " && " + ZOBA_BINARY +
                                             " diff NEW.ROO OLD.ROO" + Dir());
  EXPECT_EQ(changed.exitStatus, 1) << changed.err;
  // The first typed file is the new side and the second the old one, so the heading names them in
  // reverse.
  EXPECT_EQ(changed.out.substr(0, changed.out.find('\n')), "cells of OLD.ROO -> NEW.ROO");
}

}  // namespace
}  // namespace zoba
