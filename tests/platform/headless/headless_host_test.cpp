/*
 * Runs a HeadlessHost on short play scripts and checks at which refresh shots, input and the
 * script's end take effect. Sleeps and waits move the host's time, Present hands it a frame, and
 * PollEvents then delivers the input due and takes the shots. HostRun collects the names of the
 * shots in the order they are taken.
 */
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/refresh_timer.h"
#include "platform/run_time_error.h"
#include "platform/video.h"

namespace platform::headless {
namespace {

// The shot callback holds this object's address, so a HostRun must stay where it was built, and
// shots is declared before the host that writes to it.
struct HostRun {
  std::vector<std::string> shots;
  HeadlessHost host;
  std::ostringstream console;
  Video video{console};

  explicit HostRun(const std::string& script)
      : host(ParsePlayScript(script),
             [this](const std::string& name, const Video&) { shots.push_back(name); }) {}

  // Takes the start time of an empty script, so the result fits the host only when its script has
  // no clock line.
  std::int64_t StartOf(std::int64_t refresh) const {
    return RefreshTimer(ParsePlayScript("").startMicros).StartOf(refresh);
  }
};

TEST(HeadlessHost, AShotSeesTheFrameOfItsRefreshBeforeThatRefreshsInput) {
  HostRun run("wait 2\nshot before\nkey a\n");
  std::vector<InputEvent> events;
  run.host.SleepUntilMicros(run.StartOf(2));
  run.host.Present(Frame{run.video, false, 0, 0});
  EXPECT_TRUE(run.shots.empty()) << "a shot is taken when the refresh's input is taken";
  run.host.PollEvents(events);
  EXPECT_EQ(run.shots, std::vector<std::string>{"before"});
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(std::get<KeyEvent>(events[0]).ascii, 'a');
}

TEST(HeadlessHost, TimeOnlyMovesForwardAndStopsTheRunPastTheScriptsEnd) {
  HostRun run("wait 3\nshot last\n");
  std::int64_t start = run.host.NowMicros();
  run.host.SleepUntilMicros(run.StartOf(2));
  run.host.SleepUntilMicros(start);
  EXPECT_EQ(run.host.Refresh(), 2) << "a sleep into the past leaves the time as it is";
  EXPECT_FALSE(run.host.RanOut());
  try {
    // The script holds a shot but no input, and there is no deadline either, so nothing can end
    // this wait before the script does.
    run.host.WaitForInputUntilMicros(Host::kNoDeadline);
    ADD_FAILURE() << "a wait with no input left runs past the script's end";
  } catch (const HostStopped& stopped) {
    EXPECT_EQ(stopped.exitStatus, 3);
  }
  EXPECT_TRUE(run.host.RanOut());
  run.host.Finish(run.video);
  EXPECT_EQ(run.shots, std::vector<std::string>{"last"}) << "the shots still due are of the last screen";
}

TEST(HeadlessHost, AWaitForInputJumpsToTheNextInputOrItsDeadlineWhicheverComesFirst) {
  HostRun run("wait 5\nshot idle\nwait 500\nkey a\nwait 2\n");
  run.host.WaitForInputUntilMicros(run.StartOf(100));
  EXPECT_EQ(run.host.Refresh(), 100) << "the deadline first; a shot is no input";
  run.host.WaitForInputUntilMicros(Host::kNoDeadline);
  // The waits add up to 5 + 500 = 505, counted from the script's start and not from the deadline
  // at 100 where the last wait ended.
  EXPECT_EQ(run.host.Refresh(), 505) << "then straight to the key's refresh";
  run.host.Present(Frame{run.video, false, 0, 0});
  std::vector<InputEvent> events;
  run.host.PollEvents(events);
  EXPECT_EQ(events.size(), 1U);
  EXPECT_EQ(run.shots, std::vector<std::string>{"idle"}) << "the shot passed over is of the unchanged screen";
}

}  // namespace
}  // namespace platform::headless
