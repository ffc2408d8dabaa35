// Two editors on one game folder and one state folder: seeded random sessions whose
// refreshes interleave at random, each killed at a random refresh. Every painting that
// either editor showed unsaved at its kill is kept, in its own room, in a journal of its
// own; the next start brings one of them back exactly and keeps the others, for a later
// start or, when the other editor saved that room since, set aside for zoba recover.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "data/recovery_journal.h"
#include "tests/proof/game_files.h"
#include "tests/proof/proof_seeds.h"
#include "tests/proof/random_session.h"
#include "tests/proof/session_texts.h"
#include "tests/proof/unsaved_painting.h"
#include "tests/proof/watched_run.h"

namespace proof_testing {
namespace {

constexpr std::uint64_t kFirstTwoEditorSeed = 3'000'001;

// Whose refresh comes next: one program runs at a time, and after each of its
// refreshes either one goes on, as the seed says, so that a seed gives one order.
class Turns {
 public:
  explicit Turns(std::uint64_t seed) : random_(seed) {}

  void Await(int who) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return turn_ == who; });
  }
  void Refreshed(int who) {
    {
      std::lock_guard lock(mutex_);
      int other = 1 - who;
      turn_ = !ended_[other] && random_() % 2 == 0 ? other : who;
    }
    changed_.notify_all();
    Await(who);
  }
  void Ended(int who) {
    {
      std::lock_guard lock(mutex_);
      ended_[who] = true;
      turn_ = 1 - who;
    }
    changed_.notify_all();
  }

 private:
  std::mt19937_64 random_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int turn_ = 0;
  std::array<bool, 2> ended_{};
};

class TakesTurns final : public Watcher {
 public:
  TakesTurns(Turns& turns, int who) : turns_(turns), who_(who) {}
  void Refreshed(std::int64_t /*refresh*/) override { turns_.Refreshed(who_); }

 private:
  Turns& turns_;
  int who_;
};

// The paintings the state folder keeps, each as the screen showed it.
std::vector<Unsaved> KeptPaintings(const testing_support::TempDirectory& state) {
  std::vector<Unsaved> kept;
  for (const std::string& name : NamesIn(state)) {
    auto read = data::ReadJournal(ReadBytes(state, name));
    if (const auto* content = std::get_if<data::JournalContent>(&read); content && content->changeRecords > 0)
      kept.push_back({content->start.room, content->cells});
  }
  return kept;
}

std::int64_t RunTwoEditors(std::uint64_t seed, int& kills) {
  SCOPED_TRACE("seed " + std::to_string(seed) +
               "; repeat it with ZUZAREVE_PROOF_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  testing_support::TempDirectory folder;
  testing_support::TempDirectory stateFolder;
  WriteGame(folder, {{"ZOBAROO.BAK", DemoFile("ZOBA.ROO")}});
  Turns turns(seed);
  std::array<RunOutcome, 2> outcomes;
  std::vector<std::thread> editors;
  for (int who = 0; who < 2; ++who) {
    platform::headless::PlayScript session = RandomSession(seed * 2 + static_cast<std::uint64_t>(who));
    session.lastRefresh =
        20 + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(session.lastRefresh));
    editors.emplace_back([&, who, session] {
      auto disk = platform::MakeDirectoryFileSystem(folder.Path());
      auto state = platform::MakeDirectoryFileSystem(stateFolder.Path());
      TakesTurns watcher(turns, who);
      turns.Await(who);
      outcomes[static_cast<std::size_t>(who)] = RunWatched(*disk, session, watcher, state.get());
      turns.Ended(who);
    });
  }
  for (std::thread& editor : editors) editor.join();

  Bytes roomFile = ReadBytes(folder, "ZOBA.ROO");
  std::vector<Unsaved> kept = KeptPaintings(stateFolder);
  std::vector<Unsaved> atKills;
  for (const RunOutcome& outcome : outcomes) {
    if (!outcome.ranOut) continue;
    ++kills;
    Unsaved atKill = UnsavedOfItsOwn(outcome.editor);
    if (atKill.room == 0) continue;
    atKills.push_back(atKill);
    EXPECT_NE(std::find(kept.begin(), kept.end(), atKill), kept.end())
        << "room " << atKill.room << " was left unsaved at a kill and is kept in no journal";
  }
  auto disk = platform::MakeDirectoryFileSystem(folder.Path());
  auto state = platform::MakeDirectoryFileSystem(stateFolder.Path());
  RunOutcome next = RunProgram(*disk, ToEditor() + "wait 2\n", state.get());
  EXPECT_EQ(ReadBytes(folder, "ZOBA.ROO"), roomFile) << "the start changed the room file";
  if (next.editor.dirtyFlag) {
    Unsaved back{next.editor.currentRoom, next.editor.roomGrid};
    EXPECT_NE(std::find(atKills.begin(), atKills.end(), back), atKills.end())
        << "room " << back.room << " came back, but no kill left it so\n"
        << next.console;
  }
  // Brought back, left for a later start, or set aside because the other editor saved
  // its room since: kept all the same.
  kept = KeptPaintings(stateFolder);
  for (const Unsaved& atKill : atKills) {
    EXPECT_NE(std::find(kept.begin(), kept.end(), atKill), kept.end())
        << "the start lost room " << atKill.room << "'s painting\n"
        << next.console;
  }
  return outcomes[0].refreshes + outcomes[1].refreshes;
}

TEST(RandomSessions, TwoEditorsOnOneFolderKeepEveryPaintingInItsOwnRoom) {
  int kills = 0;
  SeedsRun run = RunSeeds("two-editor random sessions", {kFirstTwoEditorSeed, 3'999'999, 0.125},
                          [&kills](std::uint64_t seed) { return RunTwoEditors(seed, kills); });
  if (OnlyOneSeed()) return;
  std::cout << "two-editor random sessions: " << run.sessions << " sessions, " << run.refreshes
            << " refreshes, " << kills << " kills\n";
  EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace proof_testing
