#include <gtest/gtest.h>

#include <filesystem>

#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "data/room_image.h"
#include "platform/state_folder.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace zoba {
namespace {

using testing_support::RunZoba;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kWholeFileBytes = 386 * 25 + 9 + 384 + 2;
constexpr int kRoom = 3;

Bytes RoomFile() {
  Bytes bytes(kWholeFileBytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 11);
  return bytes;
}

class Recover : public ::testing::Test {
 protected:
  Recover() {
    folder_.Write("ZOBA.ROO", RoomFile());
    std::filesystem::create_directories(StateFolder());
    roomFile_ = platform::RealPath(folder_.PathOf("ZOBA.ROO"));
  }
  std::string StateFolder() const { return state_.PathOf("zuzareve"); }
  void SetAside(const std::string& name, const Bytes& bytes) const {
    state_.Write("zuzareve/" + name, bytes);
  }
  std::string Dir() const { return " --dir " + folder_.Path(); }

  // A painting of cells 0 and 5 of room 3, begun on the room as it was before the
  // room file changed in cell 100.
  Bytes Painting(const std::string& roomFile) const {
    data::JournalStart start{roomFile, kRoom, data::RoomFromBytes(RoomFile(), kRoom)};
    start.base.Cells()[100] = 77;
    std::vector<data::CellChange> changes{{0, 5}, {5, -2}};
    return data::StartRecordBytes(start, changes);
  }

  testing_support::TempDirectory folder_;
  testing_support::TempDirectory state_;
  std::string roomFile_;
};

TEST_F(Recover, ListsThisFoldersSetAsidePaintingsAndAppliesOnlyTheirPaintedCells) {
  SetAside("game-1.changed-1.journal", Painting(roomFile_));
  SetAside("other-2.changed-1.journal", Painting("/elsewhere/ZOBA.ROO"));
  SetAside("game-1.damaged-1.journal", Bytes{1, 2, 3});
  auto listed = RunZoba("recover" + Dir(), state_.Path());
  EXPECT_EQ(listed.exitStatus, 0) << listed.err;
  EXPECT_EQ(listed.out, "game-1.changed-1.journal: room 3, 2 cells painted\n");

  auto applied = RunZoba("recover --apply game-1.changed-1.journal" + Dir(), state_.Path());
  EXPECT_EQ(applied.exitStatus, 0) << applied.err;
  EXPECT_EQ(applied.out, "room 3: 2 painted cells of game-1.changed-1.journal written into ZOBA.ROO\n");
  data::RoomGrid expected = data::RoomFromBytes(RoomFile(), kRoom);
  expected.Cells()[0] = 5;
  expected.Cells()[5] = -2;
  Bytes expectedFile = RoomFile();
  data::PutRoomBytes(expected,
                     std::span<std::uint8_t, 384>(expectedFile.data() + data::RoomCellsOffset(kRoom), 384));
  std::string after = folder_.Read("ZOBA.ROO");
  EXPECT_EQ(Bytes(after.begin(), after.end()), expectedFile) << "only the painted cells of room 3 change";
  EXPECT_FALSE(std::filesystem::exists(StateFolder() + "/game-1.changed-1.journal"));

  auto none = RunZoba("recover" + Dir(), state_.Path());
  EXPECT_EQ(none.out, "no painting of " + roomFile_ + " is set aside\n");
}

TEST_F(Recover, RefusesAnotherFoldersPaintingAndADamagedJournalInOneLine) {
  SetAside("other-2.changed-1.journal", Painting("/elsewhere/ZOBA.ROO"));
  SetAside("game-1.changed-2.journal", Bytes{1, 2, 3});
  auto other = RunZoba("recover --apply other-2.changed-1.journal" + Dir(), state_.Path());
  EXPECT_EQ(other.exitStatus, 2);
  EXPECT_EQ(other.err,
            "zoba recover: other-2.changed-1.journal: the painting of /elsewhere/ZOBA.ROO, not of " +
                roomFile_ + "\n");
  auto damaged = RunZoba("recover --apply game-1.changed-2.journal" + Dir(), state_.Path());
  EXPECT_EQ(damaged.exitStatus, 2);
  EXPECT_EQ(damaged.err, "zoba recover: game-1.changed-2.journal: cut short\n");
  std::string after = folder_.Read("ZOBA.ROO");
  EXPECT_EQ(Bytes(after.begin(), after.end()), RoomFile());
}

}  // namespace
}  // namespace zoba
