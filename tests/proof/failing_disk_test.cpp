// Disks that fail under a save: the report names the number, and every cell of the room
// file holds its old or its new value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/room_file.h"
#include "data/room_tables.h"
#include "tests/proof/game_files.h"
#include "tests/proof/session_texts.h"
#include "tests/proof/watched_run.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

using platform::ErrorCode;

constexpr int kPaintedCells = 8;

// Room 1 of high codes with its first row's first cells painted with tile 1, saved by
// "s", then the confirmation closed and the program quit.
std::string PaintAndSave() {
  std::string script = ToEditor();
  for (int column = 1; column <= kPaintedCells; ++column) script += PaintCell(column, 1);
  return script + "key s\nwait 5\nkey space\nwait 5\nkey q\nwait 5\n";
}

// The same, saved by the prompt's yes on the way to the next room.
std::string PaintAndSaveOnLeaving() {
  std::string script = ToEditor();
  for (int column = 1; column <= kPaintedCells; ++column) script += PaintCell(column, 1);
  return script + "key right\nwait 5\nkey y\nwait 5\nkey space\nwait 5\nkey q\nwait 5\n";
}

data::RoomGrid Painted(data::RoomGrid grid) {
  for (int column = 1; column <= kPaintedCells; ++column) grid.At(column, 1) = 1;
  return grid;
}

class FailingDisk : public ::testing::Test {
 protected:
  // The game with room 1 of high codes and its backup, so that nothing but a save writes.
  void MakeGame(const Bytes& roomFile) {
    before = roomFile;
    WriteGame(folder, {{"ZOBA.ROO", before}});
    folder.Write("ZOBAROO.BAK", before);
    namesBefore = NamesIn(folder);
  }
  void MakeGame() { MakeGame(WithRoom(DemoFile("ZOBA.ROO"), 1, RoomOfHighCodes())); }

  void ExpectOldOrNewCells() {
    Bytes after = ReadBytes(folder, "ZOBA.ROO");
    EXPECT_EQ(DifferenceOutsideCells(before, after), "");
    EXPECT_EQ(CellNeitherOldNorNew(after, 1, CellsOf(before, 1), Painted(CellsOf(before, 1))), "");
    for (int room = 2; room <= data::kRoomCount; ++room) {
      EXPECT_EQ(CellsOf(after, room).Cells(), CellsOf(before, room).Cells()) << "room " << room;
    }
    EXPECT_EQ(NamesIn(folder), namesBefore);
  }

  testing_support::TempDirectory folder;
  testing_support::FaultyFileSystem disk{folder.Path()};
  Bytes before;
  std::vector<std::string> namesBefore;
};

TEST_F(FailingDisk, AHealthyDiskTakesTheSaveWhole) {
  MakeGame();
  RunOutcome outcome = RunProgram(disk, PaintAndSave());
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.console;
  EXPECT_EQ(ReadBytes(folder, "ZOBA.ROO"), WithRoom(before, 1, Painted(CellsOf(before, 1))));
}

enum class Game : std::uint8_t { WithBackup, ShortRoomFile, WithoutBackup };
enum class Files : std::uint8_t { OldOrNewCells, Unchanged };

struct DiskFault {
  std::string name;
  Game game;
  testing_support::Faults faults;
  std::string script;
  int errorNumber;
  Files files;
  // The cause the report gives for the room file it could not write; none when the
  // failure was not a write of it.
  std::string cause;
};

std::vector<DiskFault> DiskFaults() {
  std::vector<DiskFault> cases;
  auto fullAfter = [](std::uint64_t bytes) {
    testing_support::Faults faults;
    faults.bytesBeforeFull = bytes;
    return faults;
  };
  // The disk fills after so many bytes of the save: at a word's edge and inside one,
  // before the first painted cell, among them and after them.
  for (std::uint64_t bytes : {0, 1, 2, 3, 7, 15, 16, 17, 101, 383}) {
    cases.push_back({"full after " + std::to_string(bytes) + " bytes", Game::WithBackup, fullAfter(bytes),
                     PaintAndSave(), 61, Files::OldOrNewCells, "no space left on device"});
  }
  // A save that extends a file ending inside the fourth cell of room 1.
  for (std::uint64_t bytes : {5, 6, 7, 8, 9, 383}) {
    cases.push_back({"a short file, full after " + std::to_string(bytes) + " bytes", Game::ShortRoomFile,
                     fullAfter(bytes), PaintAndSave(), 61, Files::OldOrNewCells, "no space left on device"});
  }
  testing_support::Faults readOnly;
  readOnly.readOnly = {"ZOBA.ROO"};
  cases.push_back({"a read-only room file, saved by s", Game::WithBackup, readOnly, PaintAndSave(), 75,
                   Files::Unchanged, "Path/File access error"});
  cases.push_back({"a read-only room file, saved on leaving", Game::WithBackup, readOnly,
                   PaintAndSaveOnLeaving(), 75, Files::Unchanged, "Path/File access error"});
  testing_support::Faults syncFails;
  syncFails.syncFailure = ErrorCode::DiskMediaError;
  cases.push_back({"a failed sync", Game::WithBackup, syncFails, PaintAndSave(), 72, Files::OldOrNewCells,
                   "Disk-media error"});
  testing_support::Faults noNewFile;
  noNewFile.createFailure = ErrorCode::PathFileAccessError;
  cases.push_back({"a folder that takes no new file stops the start-up without a backup", Game::WithoutBackup,
                   noNewFile, PaintAndSave(), 75, Files::Unchanged, ""});
  return cases;
}

TEST_F(FailingDisk, EveryFaultOfTheDiskIsReportedByItsNumberAndLosesNoCell) {
  for (const DiskFault& fault : DiskFaults()) {
    SCOPED_TRACE(fault.name);
    // Each case in a folder of its own game only.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      std::filesystem::remove_all(entry);
    if (fault.game == Game::WithoutBackup) {
      WriteGame(folder);
      before = ReadBytes(folder, "ZOBA.ROO");
      namesBefore = NamesIn(folder);
    } else if (fault.game == Game::ShortRoomFile) {
      Bytes shortFile = WithRoom(DemoFile("ZOBA.ROO"), 1, RoomOfHighCodes());
      shortFile.resize(static_cast<std::size_t>(data::RoomCellsOffset(1)) + 7);
      MakeGame(shortFile);
    } else {
      MakeGame();
    }
    disk.Injected() = fault.faults;
    RunOutcome outcome = RunProgram(disk, fault.script);
    EXPECT_EQ(outcome.exitStatus, fault.errorNumber);
    EXPECT_EQ(outcome.console, fault.cause.empty() ? GeneralReport(fault.errorNumber)
                                                   : FailedSaveReport(fault.errorNumber, fault.cause));
    if (fault.files == Files::OldOrNewCells) {
      ExpectOldOrNewCells();
    } else {
      EXPECT_EQ(ReadBytes(folder, "ZOBA.ROO"), before);
      EXPECT_EQ(NamesIn(folder), namesBefore);
    }
    disk.Injected() = {};
  }
}

// Removes the room file from the folder as soon as the room has a change.
class RemovesRoomFile final : public Watcher {
 public:
  explicit RemovesRoomFile(std::string path) : path_(std::move(path)) {}
  void Refreshed(std::int64_t /*refresh*/) override {
    if (!removed_ && Program().editor.dirtyFlag) removed_ = std::remove(path_.c_str()) == 0;
  }

 private:
  std::string path_;
  bool removed_ = false;
};

TEST_F(FailingDisk, ARoomFileRemovedWhileTheEditorRunsFailsTheSaveAndIsNotMadeAgain) {
  for (const std::string& script : {PaintAndSave(), PaintAndSaveOnLeaving()}) {
    MakeGame();
    RemovesRoomFile remover(folder.PathOf("ZOBA.ROO"));
    RunOutcome outcome = RunWatched(disk, platform::headless::ParsePlayScript(script), remover);
    EXPECT_EQ(outcome.exitStatus, 57);
    EXPECT_EQ(outcome.console, FailedSaveReport(57, "the file is no longer in its folder"));
    std::vector<std::string> namesAfter = namesBefore;
    std::erase(namesAfter, "ZOBA.ROO");
    EXPECT_EQ(NamesIn(folder), namesAfter);
  }
}

TEST_F(FailingDisk, AnEmptyBackupThatCannotBeWrittenIsReportedByTheCopyAndTheEditorGoesOn) {
  MakeGame();
  folder.Write("ZOBAROO.BAK", "");
  disk.Injected().createFailure = ErrorCode::PathFileAccessError;
  RunOutcome outcome = RunProgram(disk, PaintAndSave());
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.console.rfind("Path/File access error - ZOBAROO.BAK\n        0 file(s) copied\n", 0), 0U)
      << outcome.console;
  EXPECT_EQ(ReadBytes(folder, "ZOBA.ROO"), WithRoom(before, 1, Painted(CellsOf(before, 1))));
  EXPECT_EQ(folder.Read("ZOBAROO.BAK"), "");
}

}  // namespace
}  // namespace proof_testing
