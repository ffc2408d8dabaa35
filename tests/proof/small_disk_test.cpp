// One real run on a small disk and on a read-only one, made by small_disk_test.sh: the
// tests skip themselves when the script has not set them up.
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <fstream>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "tests/proof/game_files.h"
#include "tests/proof/session_texts.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

constexpr std::uint64_t kSmallDiskBytes = 1024 * 1024;
constexpr int kRoom = 10;

std::uint64_t FreeBytes(const std::string& path) {
  struct statvfs disk {};
  if (::statvfs(path.c_str(), &disk) != 0) return 0;
  return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

// Takes every byte the disk has left.
void FillDisk(const std::string& path) {
  std::ofstream filler(path, std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

// To room 10, whose cells the short file ends inside; paints a cell the file holds, the
// cell the file ends in the middle of, and two past its end; then saves.
std::string PaintRoom10AndSave() {
  std::string script = ToEditor('1');
  for (int room = 2; room <= kRoom; ++room) script += "key right\nwait 3\n";
  script += PaintCell(1, 1) + PaintCell(16, 1) + PaintCell(2, 8) + PaintCell(16, 12);
  return script + "key s\nwait 5\nkey space\nwait 5\nkey q\nwait 5\n";
}

data::RoomGrid Painted(data::RoomGrid grid) {
  grid.At(1, 1) = grid.At(16, 1) = grid.At(2, 8) = grid.At(16, 12) = 1;
  return grid;
}

TEST(SmallDisk, ASaveThatFillsTheDiskEndsInItsReportWithEveryCellOldOrNew) {
  testing_support::TempDirectory folder;
  if (FreeBytes(folder.Path()) > kSmallDiskBytes)
    GTEST_SKIP() << "not on a small disk: see small_disk_test.sh";
  // The file ends inside room 10, a little before the end of the disk's block that holds
  // the end of the file: the save can extend it to that block's end and no further.
  Bytes before = DemoFile("ZOBA.ROO");
  before.resize(static_cast<std::size_t>(data::RoomCellsOffset(kRoom)) + 31);
  WriteGame(folder, {{"ZOBA.ROO", before}});
  folder.Write("ZOBAROO.BAK", before);
  testing_support::TempDirectory filler;
  FillDisk(filler.PathOf("FILLER"));
  ASSERT_EQ(FreeBytes(folder.Path()), 0U);

  testing_support::PlayResult result = testing_support::PlayOnce(folder.Path(), PaintRoom10AndSave());
  EXPECT_EQ(result.exitStatus, 61);
  EXPECT_EQ(result.console, FailedSaveReport(61, "no space left on device"));
  Bytes after = ReadBytes(folder, "ZOBA.ROO");
  EXPECT_GT(after.size(), before.size()) << "the save extended the file as far as the disk let it";
  EXPECT_LT(after.size(), static_cast<std::size_t>(data::RoomCellsOffset(kRoom)) + 384);
  EXPECT_EQ(DifferenceOutsideCells(before, after), "");
  for (int room = 1; room <= data::kRoomCount; ++room) {
    data::RoomGrid old = CellsOf(before, room);
    EXPECT_EQ(CellNeitherOldNorNew(after, room, old, room == kRoom ? Painted(old) : old), "");
  }
}

// The script's game folders on a disk it made read-only: one with a backup, one without.
struct ReadOnlyGame {
  const char* variable;
  int errorNumber;
  // The room file's write, refused with the system's cause; none when the backup was.
  const char* cause;
};

TEST(ReadOnlyDisk, TheSaveOrTheBackupIsRefusedWithItsNumberAndNothingChanges) {
  for (ReadOnlyGame game : {ReadOnlyGame{"ZUZAREVE_READ_ONLY_GAME", 75, "read-only file system"},
                            {"ZUZAREVE_READ_ONLY_GAME_WITHOUT_BACKUP", 70, nullptr}}) {
    SCOPED_TRACE(game.variable);
    const char* path = std::getenv(game.variable);
    if (path == nullptr) GTEST_SKIP() << "no read-only disk: see small_disk_test.sh";
    testing_support::PlayResult result = testing_support::PlayOnce(path, PaintRoom10AndSave());
    EXPECT_EQ(result.exitStatus, game.errorNumber);
    EXPECT_EQ(result.console,
              game.cause ? FailedSaveReport(game.errorNumber, game.cause) : GeneralReport(game.errorNumber));
    std::ifstream file(std::string(path) + "/ZOBA.ROO", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(file), {}), DemoFile("ZOBA.ROO"));
  }
}

}  // namespace
}  // namespace proof_testing
