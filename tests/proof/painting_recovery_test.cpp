// No painting is lost: a program killed in the middle of painting, a save that fails,
// a journal that is damaged or cannot be written, and a power cut that takes what was
// not synced.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "data/recovery_journal.h"
#include "platform/state_folder.h"
#include "tests/proof/game_files.h"
#include "tests/proof/session_texts.h"
#include "tests/proof/watched_run.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/power_cut_folder.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

constexpr int kPaintedRoom = 3;
const std::string kToRoom3 = "key right\nwait 3\nkey right\nwait 3\n";

// The left button takes tile 5 from the palette, then one press paints from cell
// (4, 4) on, a cell every few refreshes, row by row; released at the end when asked.
std::string Painting(int cells, int refreshesEach, bool release) {
  std::string script = "click left 30 25\nwait 2\n";
  for (int cell = 0; cell < cells; ++cell) {
    int column = (3 + cell) % 16 + 1;
    int row = 4 + (3 + cell) / 16;
    script += "move " + std::to_string(51 + 16 * (column - 1) + 8) + " " +
              std::to_string(16 * (row - 1) + 8) + "\n";
    if (cell == 0) script += "press left\n";
    script += "wait " + std::to_string(refreshesEach) + "\n";
  }
  return script + (release ? "release left\nwait 2\n" : "");
}

data::RoomGrid DemoRoom(int room) { return CellsOf(DemoFile("ZOBA.ROO"), room); }

class PaintingRecovery : public ::testing::Test {
 protected:
  PaintingRecovery() : state_(platform::MakeDirectoryFileSystem(stateDirectory_.Path())) {
    WriteGame(game_, {{"ZOBAROO.BAK", DemoFile("ZOBA.ROO")}});
  }

  RunOutcome Run(platform::FileSystem& disk, const std::string& script) {
    return RunProgram(disk, script, state_.get());
  }
  RunOutcome Run(const std::string& script) {
    auto disk = platform::MakeDirectoryFileSystem(game_.Path());
    return Run(*disk, script);
  }
  std::string JournalName() const {
    return data::JournalNameFor(platform::RealPath(game_.PathOf("ZOBA.ROO")));
  }
  Bytes Journal() const { return ReadBytes(stateDirectory_, JournalName()); }

  // Room 3 as a painting left it on the screen when the program was killed.
  data::RoomGrid KilledWhilePainting() {
    RunOutcome killed = Run(ToEditor() + kToRoom3 + Painting(3, 3, false));
    EXPECT_TRUE(killed.ranOut);
    EXPECT_EQ(killed.editor.currentRoom, kPaintedRoom);
    EXPECT_NE(killed.editor.roomGrid.Cells(), DemoRoom(kPaintedRoom).Cells());
    EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), DemoFile("ZOBA.ROO")) << "nothing was saved";
    return killed.editor.roomGrid;
  }

  testing_support::TempDirectory game_;
  testing_support::TempDirectory stateDirectory_;
  std::unique_ptr<platform::FileSystem> state_;
};

const std::string kBackLine =
    "Room 3 was not saved; its painting is back. S saves it, n when leaving drops it.\n";

TEST_F(PaintingRecovery, AKilledProgramsPaintingComesBackUnsavedAndSSavesExactlyIt) {
  data::RoomGrid painted = KilledWhilePainting();

  RunOutcome back = Run(ToEditor());
  EXPECT_TRUE(back.console.starts_with(kBackLine)) << back.console;
  EXPECT_EQ(back.editor.currentRoom, kPaintedRoom);
  EXPECT_EQ(back.editor.roomGrid.Cells(), painted.Cells());
  EXPECT_TRUE(back.editor.dirtyFlag);

  RunOutcome saved = Run(ToEditor() + "key s\nwait 3\nkey space\nwait 3\nkey q\nwait 5\n");
  EXPECT_EQ(saved.exitStatus, 0) << saved.console;
  EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), WithRoom(DemoFile("ZOBA.ROO"), kPaintedRoom, painted));
  EXPECT_TRUE(Journal().empty()) << "the journal is emptied by the save";
  RunOutcome after = Run(ToEditor());
  EXPECT_EQ(after.console.find("Room 3"), std::string::npos) << after.console;
  EXPECT_EQ(after.editor.currentRoom, 1);
}

// Undoing the brought-back painting leaves nothing unsaved, and "n" drops it for good.
TEST_F(PaintingRecovery, TheBroughtBackPaintingIsOneUndoAndIsDroppedByNo) {
  KilledWhilePainting();
  RunOutcome undone = Run(ToEditor() + "key ctrl+z\nwait 2\n");
  EXPECT_FALSE(undone.editor.dirtyFlag);
  EXPECT_EQ(undone.editor.roomGrid.Cells(), DemoRoom(kPaintedRoom).Cells());
  EXPECT_TRUE(Journal().empty());

  KilledWhilePainting();
  RunOutcome dropped = Run(ToEditor() + "key q\nwait 3\nkey n\nwait 5\n");
  EXPECT_EQ(dropped.exitStatus, 0);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), DemoFile("ZOBA.ROO"));
}

TEST_F(PaintingRecovery, ARoomFileChangedSinceSetsThePaintingAsideAndChangesNothing) {
  KilledWhilePainting();
  Bytes journal = Journal();
  data::RoomGrid changed = DemoRoom(kPaintedRoom);
  changed.At(16, 12) = static_cast<data::TileCode>(changed.At(16, 12) + 1);
  Bytes roomFile = WithRoom(DemoFile("ZOBA.ROO"), kPaintedRoom, changed);
  game_.Write("ZOBA.ROO", roomFile);

  RunOutcome started = Run(ToEditor());
  std::string aside = JournalName().substr(0, JournalName().size() - 8) + ".changed-1.journal";
  EXPECT_TRUE(started.console.starts_with(
      "Room 3 was not saved, but the room file has changed since; its painting was set aside as " +
      stateDirectory_.PathOf(aside) + " (see zoba recover)\n"))
      << started.console;
  EXPECT_EQ(ReadBytes(stateDirectory_, aside), journal);
  EXPECT_FALSE(stateDirectory_.Exists(JournalName()));
  EXPECT_EQ(started.editor.currentRoom, 1);
  EXPECT_FALSE(started.editor.dirtyFlag);
  EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), roomFile);
}

// A journal that is not this folder's own or not whole is put beside it; nothing is
// applied and nothing is lost.
TEST_F(PaintingRecovery, DamagedAndHostileJournalsAreSetAsideWithOneLine) {
  std::string roomFile = platform::RealPath(game_.PathOf("ZOBA.ROO"));
  std::vector<data::CellChange> change{{0, 5}};
  Bytes ours = data::StartRecordBytes({roomFile, kPaintedRoom, DemoRoom(kPaintedRoom)}, change);
  std::mt19937 random(11);
  Bytes noise(500);
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
  struct Case {
    const char* what;
    Bytes bytes;
    std::string line;
    std::string end;
  } cases[] = {
      {"cut short", Bytes(ours.begin(), ours.begin() + 40),
       "A damaged recovery journal (cut short) was set aside as ", " (see zoba recover)"},
      {"random bytes", noise, "A damaged recovery journal (not a recovery journal) was set aside as ",
       " (see zoba recover)"},
      {"room 26", data::StartRecordBytes({roomFile, 26, DemoRoom(1)}, change),
       "A damaged recovery journal (room 26 does not exist) was set aside as ", " (see zoba recover)"},
      {"another folder's",
       data::StartRecordBytes({"/elsewhere/ZOBA.ROO", kPaintedRoom, DemoRoom(kPaintedRoom)}, change),
       "The recovery journal of /elsewhere/ZOBA.ROO was set aside as ", ""},
  };
  std::string aside = JournalName().substr(0, JournalName().size() - 8) + ".damaged-1.journal";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stateDirectory_.Write(JournalName(), c.bytes);
    RunOutcome started = Run(ToEditor());
    EXPECT_TRUE(started.console.starts_with(c.line + stateDirectory_.PathOf(aside) + c.end + "\n"))
        << started.console;
    EXPECT_EQ(ReadBytes(stateDirectory_, aside), c.bytes);
    EXPECT_EQ(started.editor.currentRoom, 1);
    EXPECT_FALSE(started.editor.dirtyFlag);
    EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), DemoFile("ZOBA.ROO"));
    std::remove(stateDirectory_.PathOf(aside).c_str());
  }
}

// The report stays as it is, one line more says the painting is kept, and it comes
// back: from a room file that refuses writing, and from a disk that fills up in the
// middle of the save (each cell then holds its old or its new value).
TEST_F(PaintingRecovery, ASaveThatFailsKeepsThePaintingForTheNextStart) {
  struct Case {
    const char* what;
    testing_support::Faults faults;
    int error;
    const char* cause;
  } cases[] = {
      {"a read-only room file",
       {std::nullopt, {"ZOBA.ROO"}, std::nullopt, std::nullopt, {}},
       75,
       "Path/File access error"},
      {"a disk that fills up",
       {std::uint64_t{5}, {}, std::nullopt, std::nullopt, {}},
       61,
       "no space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteGame(game_, {{"ZOBAROO.BAK", DemoFile("ZOBA.ROO")}});
    stateDirectory_.Write(JournalName(), Bytes{});
    testing_support::FaultyFileSystem disk(game_.Path());
    std::string painting = ToEditor() + kToRoom3 + Painting(3, 3, true);
    testing_support::Faults faults = c.faults;
    // The disk is healthy until the save: the faults come with its key.
    RunOutcome painted = RunProgram(disk, painting, state_.get());
    data::RoomGrid onScreen = painted.editor.roomGrid;
    disk.Injected() = faults;
    RunOutcome failed = Run(disk, ToEditor() + "key s\nwait 5\n");
    EXPECT_EQ(failed.exitStatus, c.error);
    EXPECT_EQ(failed.console, kBackLine + FailedSaveReport(c.error, c.cause) +
                                  "Room 3's painting is kept: it comes back at the next start.\n");
    disk.Injected() = {};
    RunOutcome back = Run(ToEditor());
    EXPECT_TRUE(back.console.starts_with(kBackLine)) << back.console;
    EXPECT_EQ(back.editor.currentRoom, kPaintedRoom);
    EXPECT_EQ(back.editor.roomGrid.Cells(), onScreen.Cells());
    EXPECT_TRUE(back.editor.dirtyFlag);
  }
}

TEST_F(PaintingRecovery, AJournalThatCannotBeWrittenIsToldOnceAndTheEditorGoesOn) {
  testing_support::FaultyFileSystem unwritable(stateDirectory_.Path());
  unwritable.Injected().createFailure = platform::ErrorCode::PathFileAccessError;
  auto disk = platform::MakeDirectoryFileSystem(game_.Path());
  RunOutcome run = RunProgram(*disk,
                              ToEditor() + kToRoom3 + Painting(4, 2, true) + Painting(2, 2, true) +
                                  "key s\nwait 3\nkey space\nwait 3\nkey q\nwait 5\n",
                              &unwritable);
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_EQ(run.terminal,
            "zuzareve: the recovery journal " + stateDirectory_.Path() + "/" + JournalName() +
                " cannot be written (Path/File access error); painting is not kept until it can be\n");
  EXPECT_EQ(CellsOf(ReadBytes(game_, "ZOBA.ROO"), kPaintedRoom).Cells(), run.editor.roomGrid.Cells());
  EXPECT_NE(run.editor.roomGrid.Cells(), DemoRoom(kPaintedRoom).Cells());
}

// A press held still after its first cell, with no input for three seconds: the
// editor waits idle, and wakes to put the change on the disk a second after it.
TEST_F(PaintingRecovery, AChangeWithNoInputAfterItIsOnTheDiskWithinASecond) {
  testing_support::PowerCutFolder state;
  auto disk = platform::MakeDirectoryFileSystem(game_.Path());
  RunOutcome killed = RunProgram(*disk, ToEditor() + kToRoom3 + Painting(1, 1, false) + "wait 210\n", &state);
  ASSERT_TRUE(killed.ranOut);
  EXPECT_EQ(state.Syncs(), 1);
  state.PowerCut();
  RunOutcome back = RunProgram(*disk, ToEditor(), &state);
  EXPECT_EQ(back.editor.currentRoom, kPaintedRoom);
  EXPECT_EQ(back.editor.roomGrid.Cells(), killed.editor.roomGrid.Cells());
}

// Records which room each refresh showed, for telling what a power cut may take.
class ScreenHistory final : public Watcher {
 public:
  void Refreshed(std::int64_t refresh) override {
    shown_[refresh] = {Program().editor.currentRoom, Program().editor.roomGrid};
  }
  struct Shown {
    int room;
    data::RoomGrid grid;
  };
  const std::map<std::int64_t, Shown>& Seen() const { return shown_; }

 private:
  std::map<std::int64_t, Shown> shown_;
};

// A drag of 5 seconds that paints a cell every 7 refreshes, killed at many moments
// and followed by a power cut: the painting comes back as the screen showed it at
// most a second before the kill; what no sync put on the disk is lost.
TEST_F(PaintingRecovery, APowerCutLosesAtMostTheLastSecondOfPainting) {
  constexpr std::int64_t kSecondRefreshes = 70;
  std::string start = ToEditor() + kToRoom3;
  int lostSome = 0;
  for (int kill = 14; kill <= 5 * kSecondRefreshes; kill += 23) {
    SCOPED_TRACE("killed " + std::to_string(kill) + " refreshes into the drag");
    WriteGame(game_, {{"ZOBAROO.BAK", DemoFile("ZOBA.ROO")}});
    testing_support::PowerCutFolder state;
    auto disk = platform::MakeDirectoryFileSystem(game_.Path());
    platform::headless::PlayScript script =
        platform::headless::ParsePlayScript(start + Painting(50, 7, false));
    std::int64_t dragStart =
        platform::headless::ParsePlayScript(start + "click left 30 25\nwait 2\n").lastRefresh;
    script.lastRefresh = dragStart + kill;
    ScreenHistory history;
    RunOutcome killed = RunWatched(*disk, script, history, &state);
    ASSERT_TRUE(killed.ranOut);
    state.PowerCut(static_cast<std::size_t>(kill % 5));

    RunOutcome back = RunProgram(*disk, ToEditor(), &state);
    data::RoomGrid recovered =
        back.editor.currentRoom == kPaintedRoom ? back.editor.roomGrid : DemoRoom(kPaintedRoom);
    bool shownInTheLastSecond = false;
    for (const auto& [refresh, shown] : history.Seen()) {
      if (refresh + kSecondRefreshes + 1 < killed.refreshes || shown.room != kPaintedRoom) continue;
      shownInTheLastSecond = shownInTheLastSecond || shown.grid.Cells() == recovered.Cells();
    }
    EXPECT_TRUE(shownInTheLastSecond || recovered.Cells() == killed.editor.roomGrid.Cells());
    lostSome += recovered.Cells() != killed.editor.roomGrid.Cells() ? 1 : 0;
  }
  EXPECT_GT(lostSome, 0) << "the power cut took nothing: the seam shows nothing";
}

const std::string kToRoom5 = kToRoom3 + "key right\nwait 3\nkey right\nwait 3\n";
const std::string kSaveAndQuit = "key s\nwait 3\nkey space\nwait 3\nkey q\nwait 5\n";

// An editor that runs holds its journal: a start beside it says so and leaves that
// painting alone, its own painting goes into a journal of its own, and once both are
// killed each painting comes back, one start each, in its own room.
TEST_F(PaintingRecovery, TwoEditorsOnOneFolderKeepTheirPaintingApartAndBothComeBack) {
  data::RoomGrid room3 = KilledWhilePainting();
  Bytes firstJournal = Journal();
  data::RoomGrid room5;
  {
    std::unique_ptr<platform::FileHold> stillRunning = state_->TryHold(JournalName());
    ASSERT_NE(stillRunning, nullptr);
    RunOutcome beside = Run(ToEditor() + kToRoom5 + Painting(3, 3, false));
    EXPECT_TRUE(beside.console.starts_with(
        "Another editor is running on this folder; its unsaved painting stays its own.\n"))
        << beside.console;
    EXPECT_EQ(beside.console.find("was not saved"), std::string::npos) << beside.console;
    EXPECT_EQ(beside.editor.currentRoom, 5);
    room5 = beside.editor.roomGrid;
    EXPECT_EQ(Journal(), firstJournal) << "the running editor's journal was touched";
  }
  RunOutcome first = Run(ToEditor() + kSaveAndQuit);
  EXPECT_TRUE(first.console.starts_with(
      kBackLine +
      "Room 5 of another editor was not saved either; its painting comes back at the next start.\n"))
      << first.console;
  EXPECT_EQ(CellsOf(ReadBytes(game_, "ZOBA.ROO"), kPaintedRoom).Cells(), room3.Cells());
  EXPECT_EQ(CellsOf(ReadBytes(game_, "ZOBA.ROO"), 5).Cells(), DemoRoom(5).Cells());
  RunOutcome second = Run(ToEditor());
  EXPECT_TRUE(second.console.starts_with("Room 5 was not saved; its painting is back.")) << second.console;
  EXPECT_EQ(second.editor.currentRoom, 5);
  EXPECT_EQ(second.editor.roomGrid.Cells(), room5.Cells());
}

// Five strokes with a flipped bit in the third: nothing after it may be dropped as a
// torn tail, so nothing is applied and the journal is set aside whole.
TEST_F(PaintingRecovery, ADamagedRecordBeforeWholeOnesSetsTheJournalAsideAndAppliesNothing) {
  std::string roomFile = platform::RealPath(game_.PathOf("ZOBA.ROO"));
  Bytes journal = data::StartRecordBytes({roomFile, kPaintedRoom, DemoRoom(kPaintedRoom)},
                                         std::vector<data::CellChange>{{0, 5}});
  std::size_t third = 0;
  for (std::uint8_t cell = 1; cell < 5; ++cell) {
    if (cell == 2) third = journal.size();
    Bytes record = data::ChangeRecordBytes(std::vector<data::CellChange>{{cell, 5}});
    journal.insert(journal.end(), record.begin(), record.end());
  }
  journal[third + 3] ^= 0x08;
  stateDirectory_.Write(JournalName(), journal);
  RunOutcome started = Run(ToEditor());
  std::string aside = JournalName().substr(0, JournalName().size() - 8) + ".damaged-1.journal";
  EXPECT_TRUE(started.console.starts_with(
      "A damaged recovery journal (a damaged record before whole ones) was set aside as " +
      stateDirectory_.PathOf(aside) + " (see zoba recover)\n"))
      << started.console;
  EXPECT_EQ(ReadBytes(stateDirectory_, aside), journal);
  EXPECT_EQ(started.editor.currentRoom, 1);
  EXPECT_FALSE(started.editor.dirtyFlag);
}

// Lets the state folder's disk take writes again from a refresh on.
class HealsAt final : public Watcher {
 public:
  HealsAt(std::int64_t refresh, testing_support::Faults& faults) : refresh_(refresh), faults_(faults) {}
  void Refreshed(std::int64_t refresh) override {
    if (refresh == refresh_) faults_ = {};
    notices_.insert(Program().pc.TitleNotice());
  }
  const std::set<std::string>& Notices() const { return notices_; }

 private:
  std::int64_t refresh_;
  testing_support::Faults& faults_;
  std::set<std::string> notices_;
};

// A full state folder: painting goes on, the title says it is not kept, and the end of
// the first stroke after the disk has room again writes all that the screen holds.
TEST_F(PaintingRecovery, AJournalThatCannotBeWrittenIsTriedAgainAtEachStrokesEnd) {
  testing_support::FaultyFileSystem state(stateDirectory_.Path());
  state.Injected().bytesBeforeFull = 0;
  auto disk = platform::MakeDirectoryFileSystem(game_.Path());
  std::string unkept = ToEditor() + kToRoom3 + Painting(3, 3, true);
  std::int64_t healed = platform::headless::ParsePlayScript(unkept).lastRefresh;
  HealsAt heals(healed, state.Injected());
  RunOutcome killed =
      RunWatched(*disk, platform::headless::ParsePlayScript(unkept + Painting(1, 3, true)), heals, &state);
  ASSERT_TRUE(killed.ranOut);
  std::string journal = stateDirectory_.Path() + "/" + JournalName();
  EXPECT_EQ(killed.terminal, "zuzareve: the recovery journal " + journal +
                                 " cannot be written (Disk full); painting is not kept until it can be\n"
                                 "zuzareve: the recovery journal " +
                                 journal + " is written again; painting is kept\n");
  EXPECT_TRUE(heals.Notices().contains("painting is not being kept"));
  EXPECT_EQ(killed.titleNotice, "");

  RunOutcome back = Run(ToEditor());
  EXPECT_TRUE(back.console.starts_with(kBackLine)) << back.console;
  EXPECT_EQ(back.editor.roomGrid.Cells(), killed.editor.roomGrid.Cells());
}

// A save that fails while the journal cannot be written: the report names the file
// and says the painting could not be kept, never that it comes back.
TEST_F(PaintingRecovery, ASaveThatFailsWhileTheJournalCannotBeWrittenSaysThePaintingIsNotKept) {
  testing_support::FaultyFileSystem state(stateDirectory_.Path());
  state.Injected().bytesBeforeFull = 0;
  testing_support::FaultyFileSystem disk(game_.Path());
  disk.Injected().readOnly = {"ZOBA.ROO"};
  RunOutcome failed =
      RunProgram(disk, ToEditor() + kToRoom3 + Painting(3, 3, true) + "key s\nwait 5\n", &state);
  EXPECT_EQ(failed.exitStatus, 75);
  EXPECT_EQ(failed.console,
            FailedSaveReport(75, "Path/File access error") +
                "Room 3's painting could not be kept: the recovery journal cannot be written.\n");
}

// The folder moved, or its room file was renamed: the painting kept for the old place
// is told at the start, since it began from this room file's cells, and left for
// zoba recover to apply.
TEST_F(PaintingRecovery, PaintingKeptForARoomFileThatMovedIsToldAndNotApplied) {
  std::string oldRoomFile = platform::RealPath(game_.PathOf("ZOBA.ROO"));
  std::string line = "Room 3 has unsaved painting kept for " + oldRoomFile +
                     ", which is no longer there; it fits this room file (see zoba recover)\n";
  std::filesystem::path folder = game_.Path();
  std::filesystem::path moved = folder.string() + "-moved";
  struct Case {
    const char* what;
    std::filesystem::path from, to, startIn;
  } cases[] = {{"a moved folder", folder, moved, moved},
               {"a renamed room file", folder / "ZOBA.ROO", folder / "zoba.roo", folder}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KilledWhilePainting();
    Bytes journal = Journal();
    std::filesystem::rename(c.from, c.to);
    auto disk = platform::MakeDirectoryFileSystem(c.startIn.string());
    RunOutcome started = Run(*disk, ToEditor());
    EXPECT_TRUE(started.console.starts_with(line)) << started.console;
    EXPECT_EQ(started.editor.currentRoom, 1);
    EXPECT_FALSE(started.editor.dirtyFlag);
    std::filesystem::rename(c.to, c.from);
    EXPECT_EQ(Journal(), journal) << "the painting stays where it is kept";
    stateDirectory_.Write(JournalName(), Bytes{});
  }
}

// An immutable journal: a room file changed since sets its painting aside once, and
// the journal that cannot be removed is said once and then left alone.
TEST_F(PaintingRecovery, AJournalThatCannotBeEmptiedIsSetAsideOnceAndSaidOnce) {
  KilledWhilePainting();
  data::RoomGrid changed = DemoRoom(kPaintedRoom);
  changed.At(16, 12) = static_cast<data::TileCode>(changed.At(16, 12) + 1);
  game_.Write("ZOBA.ROO", WithRoom(DemoFile("ZOBA.ROO"), kPaintedRoom, changed));
  testing_support::FaultyFileSystem immutable(stateDirectory_.Path());
  immutable.Injected().readOnly = {JournalName()};
  immutable.Injected().unremovable = {JournalName()};
  auto disk = platform::MakeDirectoryFileSystem(game_.Path());
  std::string stem = JournalName().substr(0, JournalName().size() - 8);
  RunOutcome first = RunProgram(*disk, ToEditor(), &immutable);
  EXPECT_TRUE(first.console.starts_with("The recovery journal " + stateDirectory_.PathOf(JournalName()) +
                                        " cannot be removed (operation not permitted); it is left "
                                        "alone\nRoom 3 was not saved, but the room file has "
                                        "changed since; its painting was set aside as " +
                                        stateDirectory_.PathOf(stem + ".changed-1.journal") +
                                        " (see zoba recover)\n"))
      << first.console;
  for (int start = 2; start <= 3; ++start) {
    RunOutcome again = RunProgram(*disk, ToEditor(), &immutable);
    EXPECT_EQ(again.console.find("journal"), std::string::npos) << again.console;
  }
  EXPECT_TRUE(stateDirectory_.Exists(stem + ".changed-1.journal"));
  EXPECT_FALSE(stateDirectory_.Exists(stem + ".changed-2.journal"));
}

// An immutable journal's painting comes back once and goes on in a journal the editor
// can write; dropped with "no", it does not come back again.
TEST_F(PaintingRecovery, PaintingDroppedFromAJournalThatCannotBeEmptiedDoesNotComeBack) {
  data::RoomGrid painted = KilledWhilePainting();
  testing_support::FaultyFileSystem immutable(stateDirectory_.Path());
  immutable.Injected().readOnly = {JournalName()};
  immutable.Injected().unremovable = {JournalName()};
  auto disk = platform::MakeDirectoryFileSystem(game_.Path());
  RunOutcome killed = RunProgram(*disk, ToEditor(), &immutable);
  EXPECT_TRUE(
      killed.console.starts_with(kBackLine + "The recovery journal " + stateDirectory_.PathOf(JournalName()) +
                                 " cannot be emptied (operation not permitted); its painting goes on in a "
                                 "journal of its own, and it is left alone\n"))
      << killed.console;
  EXPECT_EQ(killed.editor.roomGrid.Cells(), painted.Cells());
  RunOutcome back = RunProgram(*disk, ToEditor() + "key q\nwait 3\nkey n\nwait 5\n", &immutable);
  EXPECT_TRUE(back.console.starts_with(kBackLine)) << back.console;
  EXPECT_EQ(back.exitStatus, 0);
  RunOutcome after = RunProgram(*disk, ToEditor(), &immutable);
  EXPECT_EQ(after.console.find("Room 3"), std::string::npos) << after.console;
  EXPECT_FALSE(after.editor.dirtyFlag);
  EXPECT_EQ(ReadBytes(game_, "ZOBA.ROO"), DemoFile("ZOBA.ROO"));
}

}  // namespace
}  // namespace proof_testing
