#include <gtest/gtest.h>

#include <sstream>

#include "platform/pc.h"
#include "tests/support/temp_directory.h"

namespace platform {
namespace {

// A host whose clock moves only when the program sleeps, with input queued by the test.
class FakeHost final : public Host {
 public:
  void PollEvents(std::vector<InputEvent>& events) override {
    events.insert(events.end(), queued.begin(), queued.end());
    queued.clear();
  }
  std::int64_t NowMicros() override { return now; }
  void SleepUntilMicros(std::int64_t micros) override {
    ++sleeps;
    now = std::max(now, micros);
  }
  void Present(const Frame&) override { ++presents; }

  std::int64_t now = 0;
  int sleeps = 0;
  int presents = 0;
  std::vector<InputEvent> queued;
};

class PcPacing : public ::testing::Test {
 protected:
  FakeHost host;
  testing_support::TempDirectory directory;
  std::unique_ptr<FileSystem> fileSystem = MakeDirectoryFileSystem(directory.Path());
  std::ostringstream console;
  Pc pc{host, *fileSystem, console, {}};
};

TEST_F(PcPacing, RetraceWaitLetsOnePassThroughEachRetraceInterval) {
  pc.WaitVerticalRetrace();  // at the very start the retrace is in progress
  EXPECT_EQ(host.sleeps, 0);
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.sleeps, 1);
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(1));
  EXPECT_EQ(host.presents, 1);
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(2));
}

TEST_F(PcPacing, AWaitOutsideTheRetraceSleepsToTheNextRefresh) {
  host.now = 5000;
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(1));
}

TEST_F(PcPacing, RepeatedEmptyKeyPollsSleepButNeverLoseAKey) {
  EXPECT_EQ(pc.PollKey(), "");
  EXPECT_EQ(host.sleeps, 0);
  host.queued.push_back(KeyEvent{'1', 2});
  EXPECT_EQ(pc.PollKey(), "1") << "the second poll sleeps to the refresh, which brings the key";
  EXPECT_EQ(host.sleeps, 1);
}

TEST_F(PcPacing, InputArrivesAtARefresh) {
  pc.Registers() = {};
  pc.MouseCall(mouse_function::kReset);
  host.queued = {PointerEvent{60, 10}, ButtonEvent{MouseButton::Left, true}, CloseEvent{}};
  pc.MouseCall(mouse_function::kReadState);
  EXPECT_EQ(pc.Registers().bx, 0) << "nothing has been presented yet";
  pc.MouseCall(mouse_function::kReadState);
  EXPECT_EQ(pc.Registers().bx, 1);
  EXPECT_EQ(pc.Registers().cx, 120);
  EXPECT_EQ(pc.Registers().dx, 10);
  EXPECT_TRUE(pc.CloseRequested());
  pc.TakeCloseRequest();
  EXPECT_FALSE(pc.CloseRequested());
}

TEST_F(PcPacing, MouseCallKeepsTheOtherRegistersAsTheLastCallLeftThem) {
  pc.Registers() = {0, 0, 0, 0, 11, 12, 13, 14};
  pc.MouseCall(mouse_function::kShowCursor);
  EXPECT_EQ(pc.Registers().ax, 1);
  EXPECT_EQ(pc.Registers().bp, 11);
  EXPECT_EQ(pc.Registers().flags, 14);
}

TEST_F(PcPacing, TheClockFollowsTheHost) {
  host.now = 3 * 1'000'000;
  EXPECT_NEAR(pc.SecondsSinceMidnight(), 3.0F, 0.06F);
}

}  // namespace
}  // namespace platform
