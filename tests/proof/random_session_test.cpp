// Long seeded random sessions of the whole program: after each, the room file holds
// exactly what the saves wrote, and nothing outside the rooms' cells has changed.
#include "tests/proof/random_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "tests/proof/game_files.h"
#include "tests/proof/proof_seeds.h"
#include "tests/proof/save_model.h"
#include "tests/proof/session_texts.h"
#include "tests/proof/unsaved_painting.h"
#include "tests/proof/watched_run.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/power_cut_folder.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

constexpr std::string_view kQuitLine = "Feel free to send suggestions or report bugs to:";

// The demo rooms with codes that have no image sprinkled in, negative ones and ones
// with a high byte among them: they must come back from every save as they went in.
Bytes RoomFileFor(std::uint64_t seed) {
  constexpr std::array<data::TileCode, 6> kOddCodes{13, -1, 1000, -32768, 32767, 0x0101};
  std::mt19937_64 random(seed * 7919 + 17);
  Bytes file = DemoFile("ZOBA.ROO");
  for (int sprinkled = static_cast<int>(random() % 40); sprinkled > 0; --sprinkled) {
    int room = static_cast<int>(random() % data::kRoomCount) + 1;
    data::RoomGrid cells = CellsOf(file, room);
    cells.Cells()[random() % cells.Cells().size()] = kOddCodes[random() % kOddCodes.size()];
    file = WithRoom(std::move(file), room, cells);
  }
  return file;
}

// Rooms whose every cell holds a code that differs from each tile in both of its bytes,
// so that a cell written half-way over it shows.
Bytes RoomFileOfHighCodes() {
  constexpr std::array<data::TileCode, 4> kHighCodes{1000, -1, 0x7F7F, 0x1234};
  Bytes file = DemoFile("ZOBA.ROO");
  for (int room = 1; room <= data::kRoomCount; ++room) {
    data::RoomGrid cells;
    for (std::size_t cell = 0; cell < cells.Cells().size(); ++cell) {
      cells.Cells()[cell] = kHighCodes[(cell + static_cast<std::size_t>(room)) % kHighCodes.size()];
    }
    file = WithRoom(std::move(file), room, cells);
  }
  return file;
}

// The disk fills up in the middle of a changed cell of one of the first saves that
// change something, or not at all when the session makes fewer of them.
class FillsUpInAChangedCell {
 public:
  FillsUpInAChangedCell(std::uint64_t seed, testing_support::Faults& faults)
      : random_(seed), faults_(faults), savesToLetThrough_(static_cast<int>(random_() % 3)) {}

  void operator()(const data::RoomGrid& saved, const data::RoomGrid& grid) {
    std::vector<std::size_t> changed;
    for (std::size_t cell = 0; cell < grid.Cells().size(); ++cell) {
      if (grid.Cells()[cell] != saved.Cells()[cell]) changed.push_back(cell);
    }
    if (changed.empty() || faults_.bytesBeforeFull || savesToLetThrough_-- > 0) return;
    faults_.bytesBeforeFull = 2 * changed[random_() % changed.size()] + 1;
  }

 private:
  std::mt19937_64 random_;
  testing_support::Faults& faults_;
  int savesToLetThrough_;
};

std::vector<std::string> NamesAfterStartUp() {
  std::vector<std::string> names{"ZOBAROO.BAK"};
  for (const GameFile& file : DemoGame()) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

struct Totals {
  int sessions = 0;
  int endedOnQuit = 0;
  int endedOnFullDisk = 0;
  std::int64_t refreshes = 0;
  SessionCounts counts;
};

// Every room holds what was last saved for it; a save that the disk stopped left each
// cell of its room old or new.
void CheckRoomFile(const testing_support::TempDirectory& folder, const Bytes& before,
                   const SaveModel& model) {
  Bytes after = ReadBytes(folder, "ZOBA.ROO");
  EXPECT_EQ(DifferenceOutsideCells(before, after), "");
  Bytes expected = model.ExpectedRoomFile();
  ASSERT_EQ(after.size(), expected.size());
  std::optional<SaveModel::UnfinishedSave> unfinished = model.Unfinished();
  for (int room = 1; room <= data::kRoomCount; ++room) {
    if (unfinished && unfinished->room == room) {
      EXPECT_EQ(CellNeitherOldNorNew(after, room, CellsOf(expected, room), unfinished->grid), "");
    } else {
      EXPECT_EQ(CellsOf(after, room).Cells(), CellsOf(expected, room).Cells())
          << "room " << room << " is not what was last saved for it";
    }
  }
  EXPECT_EQ(ReadBytes(folder, "ZOBAROO.BAK"), before) << "the backup is the room file as it was";
  EXPECT_EQ(NamesIn(folder), NamesAfterStartUp());
}

// The sessions of a disk that fills up have seeds from here on, and those killed at a
// random refresh from the next, so that one seed names one session of one test.
constexpr std::uint64_t kFirstFillingSeed = 1'000'001;
constexpr std::uint64_t kFirstKillSeed = 2'000'001;
constexpr std::uint64_t kFirstTwoEditorSeed = 3'000'001;

std::int64_t RunSession(std::uint64_t seed, Totals& totals) {
  SCOPED_TRACE("seed " + std::to_string(seed) +
               "; repeat it with ZUZAREVE_PROOF_SEED=" + std::to_string(seed));
  bool fillsUp = seed >= kFirstFillingSeed;
  testing_support::TempDirectory folder;
  Bytes before = fillsUp ? RoomFileOfHighCodes() : RoomFileFor(seed);
  // Every third session on a healthy disk starts without a backup, so the start-up makes it.
  WriteGame(folder, {{"ZOBA.ROO", before}});
  if (fillsUp || seed % 3 != 0) folder.Write("ZOBAROO.BAK", before);

  testing_support::FaultyFileSystem disk(folder.Path());
  SaveModel model(before);
  if (fillsUp) model.OnSaveStart(FillsUpInAChangedCell(seed, disk.Injected()));
  RunOutcome outcome = RunWatched(disk, RandomSession(seed), model);

  for (const std::string& fault : model.Faults()) ADD_FAILURE() << fault;
  bool fullDisk = fillsUp && outcome.exitStatus == 61;
  if (outcome.ranOut) {
    EXPECT_EQ(outcome.exitStatus, 3) << outcome.console;
  } else if (fullDisk) {
    EXPECT_TRUE(outcome.console.ends_with(FailedSaveReport(61, "no space left on device")))
        << outcome.console;
  } else {
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.console;
    EXPECT_NE(outcome.console.find(kQuitLine), std::string::npos) << outcome.console;
  }
  if (!fullDisk) {
    EXPECT_EQ(model.UnsyncedWrites(), 0U) << "a save that was never put on the disk";
  }
  CheckRoomFile(folder, before, model);

  ++totals.sessions;
  totals.endedOnQuit += outcome.exitStatus == 0 ? 1 : 0;
  totals.endedOnFullDisk += fullDisk ? 1 : 0;
  totals.refreshes += outcome.refreshes;
  totals.counts += model.Counts();
  return outcome.refreshes;
}

// Runs the sessions of the range that the environment asks for (proof_seeds.h).
Totals RunSessions(const std::string& what, const SeedRange& range) {
  Totals totals;
  RunSeeds(what, range, [&totals](std::uint64_t seed) { return RunSession(seed, totals); });
  std::cout << what << ": " << totals.sessions << " sessions (" << totals.endedOnQuit
            << " ended on the quit screen, " << totals.endedOnFullDisk << " on a full disk), "
            << totals.refreshes << " refreshes, " << totals.counts.saves << " saves, "
            << totals.counts.roomChanges << " room changes, " << totals.counts.paints << " paints, "
            << totals.counts.prompts << " prompts, " << totals.counts.helpScreens << " help screens, "
            << totals.counts.takenBack << " undos and redos; " << totals.counts.inColour16
            << " sessions in 16 colours, " << totals.counts.inColour4 << " in 4\n";
  return totals;
}

TEST(RandomSessions, EveryRoomHoldsWhatWasLastSavedForItAndNothingElseChanges) {
  Totals totals = RunSessions("random sessions on a healthy disk", {1, kFirstFillingSeed - 1, 1.0});
  if (OnlyOneSeed()) return;
  // The sessions must have done what they are here to try.
  EXPECT_GT(totals.endedOnQuit, 0);
  EXPECT_LT(totals.endedOnQuit, totals.sessions);
  EXPECT_GT(totals.counts.saves, 0);
  EXPECT_GT(totals.counts.roomChanges, 0);
  EXPECT_GT(totals.counts.paints, 0);
  EXPECT_GT(totals.counts.prompts, 0);
  EXPECT_GT(totals.counts.helpScreens, 0);
  EXPECT_GT(totals.counts.takenBack, 0);
  EXPECT_GT(totals.counts.inColour16, 0);
  EXPECT_GT(totals.counts.inColour4, 0);
}

// A disk that fills up in the middle of a cell that a save changes: the session ends in
// the report of a full disk, or runs as on a healthy disk when it saves too little.
TEST(RandomSessions, OnADiskThatFillsUpEveryCellIsOldOrNew) {
  Totals totals =
      RunSessions("random sessions on a filling disk", {kFirstFillingSeed, kFirstKillSeed - 1, 0.25});
  if (OnlyOneSeed()) return;
  EXPECT_GT(totals.endedOnFullDisk, 0);
  EXPECT_GT(totals.counts.saves, 0);
}

// What the screen held at each refresh, for the power-cut rule.
class ScreenHistory final : public Watcher {
 public:
  void Refreshed(std::int64_t refresh) override { shown_.emplace_back(refresh, Program().editor); }
  const std::vector<std::pair<std::int64_t, editor::EditorState>>& Shown() const { return shown_; }

 private:
  std::vector<std::pair<std::int64_t, editor::EditorState>> shown_;
};

constexpr std::int64_t kSecondRefreshes = 70;

// A session killed at a random refresh, then a start that passes the title: on the
// screen is the room the kill left, unsaved, or the room file's room 1 when it left
// nothing unsaved. Every other session's journal loses what no sync put on the disk,
// and some bytes of what came after: the room that comes back was on the screen at
// most a second before the kill.
// True when the start brought back unsaved painting.
bool RunKilledSession(std::uint64_t seed, Totals& totals) {
  SCOPED_TRACE("seed " + std::to_string(seed) +
               "; repeat it with ZUZAREVE_PROOF_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  bool powerCut = seed % 2 == 0;
  testing_support::TempDirectory folder;
  Bytes before = RoomFileFor(seed);
  WriteGame(folder, {{"ZOBA.ROO", before}, {"ZOBAROO.BAK", before}});
  testing_support::PowerCutFolder state;
  auto disk = platform::MakeDirectoryFileSystem(folder.Path());
  platform::headless::PlayScript session = RandomSession(seed);
  session.lastRefresh =
      20 + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(session.lastRefresh));
  ScreenHistory history;
  RunOutcome killed = RunWatched(*disk, session, history, &state);
  if (powerCut) state.PowerCut(random() % 64);
  Bytes roomFile = ReadBytes(folder, "ZOBA.ROO");

  RunOutcome next = RunProgram(*disk, ToEditor() + "wait 2\n", &state);
  EXPECT_EQ(ReadBytes(folder, "ZOBA.ROO"), roomFile) << "the start changed the room file";
  Unsaved back = next.editor.dirtyFlag ? Unsaved{next.editor.currentRoom, next.editor.roomGrid} : Unsaved{};
  if (!back.room) {
    EXPECT_EQ(next.editor.currentRoom, 1);
  }
  Unsaved atKill = killed.ranOut ? UnsavedIn(killed.editor, roomFile) : Unsaved{};
  bool shown = back == atKill;
  for (const auto& [refresh, editor] : history.Shown()) {
    if (powerCut && refresh + kSecondRefreshes + 1 >= killed.refreshes)
      shown = shown || back == UnsavedIn(editor, roomFile);
  }
  EXPECT_TRUE(shown) << "room " << back.room << " came back, room " << atKill.room << " was left unsaved"
                     << (powerCut ? " (after a power cut)" : "") << "\n"
                     << next.console;
  ++totals.sessions;
  totals.refreshes += killed.refreshes;
  return back.room != 0;
}

TEST(RandomSessions, AfterAKillTheRoomOnTheScreenComesBack) {
  Totals totals;
  int broughtBack = 0;
  RunSeeds("killed random sessions", {kFirstKillSeed, kFirstTwoEditorSeed - 1, 0.25},
           [&](std::uint64_t seed) {
             std::int64_t before = totals.refreshes;
             broughtBack += RunKilledSession(seed, totals) ? 1 : 0;
             return totals.refreshes - before;
           });
  if (OnlyOneSeed()) return;
  std::cout << "killed random sessions: " << totals.sessions << " sessions, " << totals.refreshes
            << " refreshes, " << broughtBack << " brought back unsaved painting\n";
  EXPECT_GT(broughtBack, 0);
}

}  // namespace
}  // namespace proof_testing
