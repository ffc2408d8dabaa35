// Long seeded random sessions of the whole program: after each, the room file holds
// exactly what the saves wrote, and nothing outside the rooms' cells has changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "tests/proof/game_files.h"
#include "tests/proof/random_session.h"
#include "tests/proof/save_model.h"
#include "tests/proof/watched_run.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

constexpr std::int64_t kRefreshesByDefault = 100'000;
constexpr std::string_view kQuitLine = "Feel free to send suggestions or report bugs to:";

// ZUZAREVE_PROOF_REFRESHES sets how many refreshes the sessions run in all;
// ZUZAREVE_PROOF_SEED runs the one session of that seed.
std::int64_t RefreshesWanted() {
  const char* text = std::getenv("ZUZAREVE_PROOF_REFRESHES");
  return text ? std::stoll(text) : kRefreshesByDefault;
}

std::optional<std::uint64_t> OnlySeed() {
  const char* text = std::getenv("ZUZAREVE_PROOF_SEED");
  if (!text) return std::nullopt;
  return std::stoull(text);
}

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

std::vector<std::string> NamesAfterStartUp() {
  std::vector<std::string> names{"ZOBAROO.BAK"};
  for (const GameFile& file : DemoGame()) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

struct Totals {
  int sessions = 0;
  int endedOnQuit = 0;
  std::int64_t refreshes = 0;
  SessionCounts counts;
};

void CheckRoomFile(const testing_support::TempDirectory& folder, const Bytes& before, const SaveModel& model) {
  Bytes after = ReadBytes(folder, "ZOBA.ROO");
  EXPECT_EQ(DifferenceOutsideCells(before, after), "");
  Bytes expected = model.ExpectedRoomFile();
  ASSERT_EQ(after.size(), expected.size());
  for (int room = 1; room <= data::kRoomCount; ++room) {
    EXPECT_EQ(CellsOf(after, room).Cells(), CellsOf(expected, room).Cells())
        << "room " << room << " is not what was last saved for it";
  }
  EXPECT_EQ(ReadBytes(folder, "ZOBAROO.BAK"), before) << "the backup is the room file as it was";
  EXPECT_EQ(NamesIn(folder), NamesAfterStartUp());
}

void RunSession(std::uint64_t seed, Totals& totals) {
  SCOPED_TRACE("seed " + std::to_string(seed) + "; repeat it with ZUZAREVE_PROOF_SEED=" + std::to_string(seed));
  // A sanitizer ends the process at once: the last seed on this line is the one it ended.
  std::cerr << seed << ' ';
  testing_support::TempDirectory folder;
  Bytes before = RoomFileFor(seed);
  // Every third session starts without a backup, so the start-up makes it.
  WriteGame(folder, {{"ZOBA.ROO", before}});
  if (seed % 3 != 0) folder.Write("ZOBAROO.BAK", before);

  auto disk = platform::MakeDirectoryFileSystem(folder.Path());
  SaveModel model(before);
  RunOutcome outcome = RunWatched(*disk, RandomSession(seed), model);

  for (const std::string& fault : model.Faults()) ADD_FAILURE() << fault;
  EXPECT_EQ(model.UnsyncedWrites(), 0U) << "a save that was never put on the disk";
  if (outcome.ranOut) {
    EXPECT_EQ(outcome.exitStatus, 3) << outcome.console;
  } else {
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.console;
    EXPECT_NE(outcome.console.find(kQuitLine), std::string::npos) << outcome.console;
  }
  CheckRoomFile(folder, before, model);

  ++totals.sessions;
  totals.endedOnQuit += outcome.ranOut ? 0 : 1;
  totals.refreshes += outcome.refreshes;
  totals.counts += model.Counts();
}

TEST(RandomSessions, EveryRoomHoldsWhatWasLastSavedForItAndNothingElseChanges) {
  Totals totals;
  std::cerr << "random sessions of the seeds ";
  if (std::optional<std::uint64_t> seed = OnlySeed()) {
    RunSession(*seed, totals);
    std::cerr << "\n";
    return;
  }
  std::int64_t wanted = RefreshesWanted();
  for (std::uint64_t seed = 1; totals.refreshes < wanted && !HasFailure(); ++seed) RunSession(seed, totals);
  std::cerr << "\n";

  std::cout << totals.sessions << " sessions (" << totals.endedOnQuit << " ended on the quit screen), "
            << totals.refreshes << " refreshes, " << totals.counts.saves << " saves, " << totals.counts.roomChanges
            << " room changes, " << totals.counts.paints << " paints, " << totals.counts.prompts << " prompts, "
            << totals.counts.helpScreens << " help screens\n";
  // The sessions must have done what they are here to try.
  EXPECT_GT(totals.endedOnQuit, 0);
  EXPECT_LT(totals.endedOnQuit, totals.sessions);
  EXPECT_GT(totals.counts.saves, 0);
  EXPECT_GT(totals.counts.roomChanges, 0);
  EXPECT_GT(totals.counts.paints, 0);
  EXPECT_GT(totals.counts.prompts, 0);
  EXPECT_GT(totals.counts.helpScreens, 0);
}

}  // namespace
}  // namespace proof_testing
