/*
 * Runs the recover command of the real binary on paintings that the tests write themselves with
 * the journal functions the editor uses. The fixture keeps two temporary folders, one with the
 * room file and one as state home, where each painting lies as a journal. Names tie the two
 * together: the stem is worked out from the full path of the room file, and the command must come
 * to the same one. The tests then list, apply and refuse paintings, comparing whole outputs and
 * the room file's bytes.
 */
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
  // The values run from 0 to 10 and start over, so neighbouring cells differ and a write one cell
  // off shows. Every call gives the same bytes, so the tests also use it as the file's state
  // before a run.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 11);
  return bytes;
}

// The code of a cell, counted from 0, of room 3 before any painting is applied.
data::TileCode CellNow(std::size_t cell) { return data::RoomFromBytes(RoomFile(), kRoom).Cells()[cell]; }

class Recover : public ::testing::Test {
 protected:
  Recover() {
    folder_.Write("ZOBA.ROO", RoomFile());
    // The state folder must be there before Keep writes into it.
    std::filesystem::create_directories(StateFolder());
    // The stem depends on the spelling of the path, and a temporary folder may be reached through
    // a link, so the resolved path is used, as it also stands in the command's output.
    roomFile_ = platform::RealPath(folder_.PathOf("ZOBA.ROO"));
    stem_ = data::JournalStem(roomFile_);
  }
  std::string StateFolder() const { return state_.PathOf("zuzareve"); }
  // Puts a journal where the command looks for it: under zuzareve in the state home that Zoba
  // passes on.
  void Keep(const std::string& name, const Bytes& bytes) const { state_.Write("zuzareve/" + name, bytes); }
  std::string Dir() const { return " --dir " + folder_.Path(); }
  testing_support::CommandResult Zoba(const std::string& arguments) const {
    // The state home is handed over, not left to the runner, whose own would be empty and removed
    // after each run. Several runs can therefore see the same paintings.
    return RunZoba("recover " + arguments + Dir(), state_.Path());
  }
  Bytes RoomFileNow() const {
    std::string after = folder_.Read("ZOBA.ROO");
    return Bytes(after.begin(), after.end());
  }

  // A painting of cells 0 and 5 of room 3, begun on the room as it is, or as it was
  // before the room file changed in cell 100.
  static Bytes Painting(const std::string& roomFile, bool changedSince, bool thirdRecord = false) {
    data::JournalStart start{roomFile, kRoom, data::RoomFromBytes(RoomFile(), kRoom)};
    // The journal holds the room as it was when painting began. A different code in a cell that
    // the painting does not touch makes that room differ from the file, though nothing in the file
    // has to be changed for it.
    if (changedSince) start.base.Cells()[100] = 77;
    // The start record already carries the first changes: cell 0 becomes 5 and cell 5 becomes -2.
    // Cells count from 0, columns from 1, so cell 5 is told as column 6.
    std::vector<data::CellChange> changes{{0, 5}, {5, -2}};
    Bytes bytes = data::StartRecordBytes(start, changes);
    if (thirdRecord) {
      Bytes third = data::ChangeRecordBytes(std::vector<data::CellChange>{{6, 9}});
      bytes.insert(bytes.end(), third.begin(), third.end());
    }
    return bytes;
  }
  static std::string CellLines() {
    return "room 3 column 1 row 1 (Tiled 0, 0): " + std::to_string(CellNow(0)) +
           " -> 5\nroom 3 column 6 row 1 (Tiled 5, 0): " + std::to_string(CellNow(5)) + " -> -2\n";
  }

  testing_support::TempDirectory folder_;
  testing_support::TempDirectory state_;
  std::string roomFile_;
  std::string stem_;
};

// Every painting kept for this room file is listed with its cells as zoba diff tells
// them: set aside, damaged (what can still be read), left by a killed editor, and kept
// for the place this folder was moved from. Another folder's painting is not.
TEST_F(Recover, ListsEveryPaintingKeptForThisRoomFileWithTheCellsItChanges) {
  Keep(stem_ + ".changed-1.journal", Painting(roomFile_, true));
  Bytes damaged = Painting(roomFile_, false, true);
  // One flipped bit near the end damages the added record and leaves the start record whole, so
  // cells 0 and 5 can still be told.
  damaged[damaged.size() - 5] ^= 1;
  // A whole record after the damaged one. It is the one counted as lost, and its cell 7 must not
  // show up in the listing.
  Bytes third = data::ChangeRecordBytes(std::vector<data::CellChange>{{7, 9}});
  damaged.insert(damaged.end(), third.begin(), third.end());
  Keep(stem_ + ".damaged-1.journal", damaged);
  Keep(stem_ + ".damaged-2.journal", Bytes{1, 2, 3});
  Keep(stem_ + ".journal", Painting(roomFile_, false));
  std::string moved = data::JournalNameFor("/gone/ZOBA.ROO");
  Keep(moved, Painting("/gone/ZOBA.ROO", false));
  // Kept in the same state folder but for another path, it must be missing from the list below.
  Keep(data::JournalNameFor("/elsewhere/ZOBA.ROO"), Painting("/elsewhere/ZOBA.ROO", true));

  auto listed = Zoba("");
  EXPECT_EQ(listed.exitStatus, 0) << listed.err;
  std::vector<std::pair<std::string, std::string>> expected{
      {stem_ + ".changed-1.journal",
       "room 3, 2 cells painted; set aside: the room file changed since\n" + CellLines()},
      {stem_ + ".damaged-1.journal",
       "room 3, 2 cells painted; set aside as damaged (a damaged record before whole ones); 1 record after "
       "the damage "
       "lost\n" +
           CellLines()},
      {stem_ + ".damaged-2.journal", "set aside as damaged (cut short); nothing of it can be read\n"},
      {stem_ + ".journal",
       "room 3, 2 cells painted; left by an editor that ended unsaved; it comes back at the next start\n" +
           CellLines()},
      {moved, "room 3, 2 cells painted; kept for /gone/ZOBA.ROO, which is no longer there\n" + CellLines()},
  };
  // The listing goes by name. The name made for /gone/ZOBA.ROO may fall before or after the
  // others, so the numbers are given only after sorting.
  std::sort(expected.begin(), expected.end());
  std::string out;
  for (std::size_t n = 0; n < expected.size(); ++n)
    out += std::to_string(n + 1) + ". " + expected[n].first + ": " + expected[n].second;
  EXPECT_EQ(listed.out, out);
}

// --apply takes a listed number or a name; --dry-run writes nothing; only the painted
// cells of the room change, and the painting is gone afterwards.
TEST_F(Recover, AppliesAPaintingByNumberOrNameAndADryRunWritesNothing) {
  Keep(stem_ + ".changed-1.journal", Painting(roomFile_, true));
  auto dry = Zoba("--apply 1 --dry-run");
  EXPECT_EQ(dry.exitStatus, 0) << dry.err;
  EXPECT_EQ(dry.out, "room 3: 2 painted cells of " + stem_ +
                         ".changed-1.journal would be written into ZOBA.ROO; nothing written\n" +
                         CellLines());
  // The dry run must leave the file byte for byte as it was.
  EXPECT_EQ(RoomFileNow(), RoomFile());

  for (const std::string& choice : {std::string("1"), stem_ + ".changed-1.journal"}) {
    SCOPED_TRACE(choice);
    // The round before has changed the room file and used up the painting, so both are laid down
    // again.
    folder_.Write("ZOBA.ROO", RoomFile());
    Keep(stem_ + ".changed-1.journal", Painting(roomFile_, true));
    auto applied = Zoba("--apply " + choice);
    EXPECT_EQ(applied.exitStatus, 0) << applied.err;
    EXPECT_EQ(applied.out,
              "room 3: 2 painted cells of " + stem_ + ".changed-1.journal written into ZOBA.ROO\n");
    // The expected room starts from the file, not from the painting's base: cell 100, which
    // differs there, has to keep the file's code.
    data::RoomGrid expected = data::RoomFromBytes(RoomFile(), kRoom);
    expected.Cells()[0] = 5;
    expected.Cells()[5] = -2;
    Bytes expectedFile = RoomFile();
    // Only the 384 cell bytes of room 3 are replaced, so the comparison also covers the other
    // rooms and the bytes between them.
    data::PutRoomBytes(expected,
                       std::span<std::uint8_t, 384>(expectedFile.data() + data::RoomCellsOffset(kRoom), 384));
    EXPECT_EQ(RoomFileNow(), expectedFile) << "only the painted cells of room 3 change";
    EXPECT_FALSE(std::filesystem::exists(StateFolder() + "/" + stem_ + ".changed-1.journal"));
  }
  EXPECT_EQ(Zoba("").out, "no painting of " + roomFile_ + " is kept\n");
}

// What cannot be applied is refused in one line, and the room file stays as it is.
TEST_F(Recover, RefusesWhatIsNotThisFoldersOrCannotBeReadOrIsHeldInOneLine) {
  Keep(data::JournalNameFor("/elsewhere/ZOBA.ROO"), Painting("/elsewhere/ZOBA.ROO", true));
  Keep(stem_ + ".damaged-1.journal", Bytes{1, 2, 3});
  Keep(stem_ + ".journal", Painting(roomFile_, false));
  // As an editor running on the folder holds its journal.
  auto state = platform::MakeDirectoryFileSystem(StateFolder());
  // The hold has to last while the commands run, so it stays in a variable until the test ends.
  std::unique_ptr<platform::FileHold> running = state->TryHold(stem_ + ".journal");
  ASSERT_NE(running, nullptr);
  struct Case {
    std::string choice;
    std::string err;
  } cases[] = {
      {data::JournalNameFor("/elsewhere/ZOBA.ROO"),
       "zoba recover: " + data::JournalNameFor("/elsewhere/ZOBA.ROO") +
           ": no painting of this folder's room file is kept under that name (see zoba recover)\n"},
      {"7",
       "zoba recover: 7: no painting of this folder's room file is kept under that number (see zoba "
       "recover)\n"},
      {"1", "zoba recover: " + stem_ +
                ".damaged-1.journal: set aside as damaged (cut short); nothing of it can be read\n"},
      {"2", "zoba recover: " + stem_ + ".journal: held by an editor running now\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    auto refused = Zoba("--apply " + c.choice);
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err, c.err);
  }
  // One look after all four refusals is enough, since a write by any of them would still show.
  EXPECT_EQ(RoomFileNow(), RoomFile());
}

}  // namespace
}  // namespace zoba
