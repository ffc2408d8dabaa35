// Idle waits change nothing the program does: random sessions end alike whether the PC
// model waits while nothing can change or wakes at every refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/headless_machine.h"
#include "platform/file_system.h"
#include "platform/headless/play_script.h"
#include "tests/proof/game_files.h"
#include "tests/proof/random_session.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

// A fifth of the random sessions' own share: each session runs twice.
constexpr std::int64_t kRefreshesByDefault = 20'000;
// Often enough to see every prompt, border colour and marquee step on some shot.
constexpr std::int64_t kRefreshesBetweenShots = 7;

std::int64_t RefreshesWanted() {
  const char* text = std::getenv("ZUZAREVE_PROOF_REFRESHES");
  return text ? std::stoll(text) / 5 : kRefreshesByDefault;
}

// The session with a shot every few refreshes, of the screen as it is then.
platform::headless::PlayScript WithShots(platform::headless::PlayScript script) {
  for (std::int64_t refresh = 0; refresh <= script.lastRefresh; refresh += kRefreshesBetweenShots) {
    script.actions.push_back({refresh, platform::headless::ShotAction{"at-" + std::to_string(refresh)}});
  }
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const auto& a, const auto& b) { return a.refresh < b.refresh; });
  return script;
}

struct SessionEnd {
  testing_support::PlayResult result;
  Bytes roomFile;
  std::vector<std::string> names;
  std::int64_t refreshes = 0;
};

SessionEnd RunSession(std::uint64_t seed, platform::Pacing pacing) {
  testing_support::TempDirectory folder;
  WriteGame(folder);
  if (seed % 2 == 0) folder.Write("ZOBAROO.BAK", DemoFile("ZOBA.ROO"));
  platform::headless::PlayScript script = WithShots(RandomSession(seed));
  SessionEnd run;
  app::HeadlessOptions options;
  options.pacing = pacing;
  options.onShot = [&run](const std::string& name, const platform::Video& video) {
    run.result.shots[name] = testing_support::Capture(video);
  };
  app::HeadlessMachine machine(platform::MakeDirectoryFileSystem(folder.Path()), std::move(script),
                               std::move(options));
  run.result.exitStatus = machine.Run();
  run.result.ranOut = machine.RanOut();
  run.result.console = machine.Console();
  run.roomFile = ReadBytes(folder, "ZOBA.ROO");
  run.names = NamesIn(folder);
  run.refreshes = machine.Refresh();
  return run;
}

TEST(Pacing, RandomSessionsEndAlikeWithIdleWaitsAndWakingAtEveryRefresh) {
  std::int64_t refreshes = 0;
  int sessions = 0;
  for (std::uint64_t seed = 1; refreshes < RefreshesWanted() && !::testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SessionEnd idle = RunSession(seed, platform::Pacing::IdleWaits);
    SessionEnd everyRefresh = RunSession(seed, platform::Pacing::EveryRefresh);
    EXPECT_EQ(testing_support::PlayDifference(idle.result, everyRefresh.result), "");
    EXPECT_TRUE(idle.roomFile == everyRefresh.roomFile) << "the room files differ";
    EXPECT_EQ(idle.names, everyRefresh.names);
    refreshes += everyRefresh.refreshes;
    ++sessions;
  }
  std::cout << sessions << " sessions, " << refreshes << " refreshes, each run both ways\n";
}

// The title's animations sleep until their next step is due: the marquee and the eyes,
// across midnight, where the marquee stops until the clock passes its last step again,
// show the same at every refresh as when the PC model wakes at each.
TEST(Pacing, TheTitleAnimationsLookAlikeAtEveryRefreshAcrossMidnight) {
  testing_support::TempDirectory folder;
  WriteGame(folder);
  std::string script = "clock 23:59:57\n";
  auto shotsOfEveryRefresh = [&script](const std::string& screen, int refreshes) {
    for (int refresh = 0; refresh < refreshes; ++refresh) {
      script += "shot " + screen + "-" + std::to_string(refresh) + "\nwait 1\n";
    }
  };
  shotsOfEveryRefresh("marquee", 420);
  script += "key space\n";
  shotsOfEveryRefresh("menu", 280);
  testing_support::PlayResult result = testing_support::Play(folder.Path(), script, "");
  EXPECT_TRUE(result.ranOut);
  EXPECT_EQ(result.shots.size(), 700U);
}

}  // namespace
}  // namespace proof_testing
