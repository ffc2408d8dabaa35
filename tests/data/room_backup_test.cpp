/*
 * Checks, for four states of the backup file, whether MakeBackupWhenEmpty calls the function it is
 * given and leaves the file's bytes alone. OpenBackup has to run first, since it creates a missing
 * file and opens it for the check. The function passed here writes nothing, so a change in the
 * bytes could come only from the opening or the check.
 */
#include "data/room_backup.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/game_file_names.h"
#include "tests/support/temp_directory.h"

namespace data {
namespace {

struct BackupCase {
  // Also becomes part of the test's name, so it may hold letters, digits and underscores but no
  // blanks.
  const char* what;
  std::optional<std::string> before;  // none: no backup yet
  bool made;
};

class RoomBackup : public ::testing::TestWithParam<BackupCase> {};

// The backup is made only while it holds nothing; opening makes a missing one, empty.
TEST_P(RoomBackup, IsMadeOnlyWhenMissingOrEmpty) {
  testing_support::TempDirectory folder;
  if (GetParam().before) folder.Write("ZOBAROO.BAK", *GetParam().before);
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(folder.Path());
  platform::Files files(*disk);
  bool made = false;
  OpenBackup(files);
  MakeBackupWhenEmpty(files, [&] {
    EXPECT_FALSE(files.IsOpen(kBackupFileNumber)) << "closed before it is written";
    made = true;
  });
  EXPECT_EQ(made, GetParam().made);
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), GetParam().before.value_or("")) << "never changed by the check";
}

INSTANTIATE_TEST_SUITE_P(States, RoomBackup,
                         ::testing::Values(BackupCase{"Missing", std::nullopt, true},
                                           BackupCase{"Empty", "", true}, BackupCase{"OneByte", "x", false},
                                           BackupCase{"WholeRoomFile", std::string(9770, '\1'), false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace data
