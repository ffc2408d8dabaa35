/*
 * Drives a Pc with a host whose time is a plain number, and checks when it sleeps, waits for input
 * and presents. The tests make the calls a program's loop would make, Pc turns them into sleeps
 * and waits on the host, and FakeHost counts these and moves its time. Expected times come from a
 * RefreshTimer that starts at 0, like the host's clock. Much of it is about one distinction: a
 * loop that still changes something goes from refresh to refresh, a settled one waits for input, a
 * clock step or a wake-up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <utility>

#include "platform/pc.h"
#include "platform/tick_clock.h"
#include "tests/support/temp_directory.h"

namespace platform {
namespace {

// A host whose clock moves only when the program sleeps, with input queued by the test.
class FakeHost final : public Host {
 public:
  void Open() override {}
  // Empties the queue as it hands the events over, so each one is delivered once.
  void PollEvents(std::vector<InputEvent>& events) override {
    events.insert(events.end(), queued.begin(), queued.end());
    queued.clear();
  }
  std::int64_t NowMicros() override { return now; }
  void SleepUntilMicros(std::int64_t micros) override {
    ++sleeps;
    // A time already past leaves the clock alone, so it cannot run backwards here.
    now = std::max(now, micros);
  }
  // Input queued by the test is there at once; input coming ends the wait when it
  // comes first; else the wait lasts until the time.
  void WaitForInputUntilMicros(std::int64_t micros) override {
    ++waits;
    deadlines.push_back(micros);
    if (!queued.empty()) return;
    // Input due exactly at the deadline loses to it and stays in coming for a later wait.
    if (coming && coming->first < micros) {
      now = coming->first;
      queued.push_back(coming->second);
      coming.reset();
    } else if (micros != kNoDeadline) {
      // With no deadline and no input coming, the call returns at once and the time stays, so a
      // test can go on after such a wait.
      now = std::max(now, micros);
    }
  }
  void Present(const Frame&) override { ++presents; }

  std::int64_t now = 0;
  int sleeps = 0;
  int waits = 0;
  std::vector<std::int64_t> deadlines;
  int presents = 0;
  std::vector<InputEvent> queued;
  // Handed over by WaitForInputUntilMicros alone, so its time should lie beyond what the sleeps
  // before it reach. It holds one event; a test fills it again for the next.
  std::optional<std::pair<std::int64_t, InputEvent>> coming;
};

// The members are in order of need: the file system is made from the directory, and pc, which is
// given the host, file system and console, comes last and is destroyed first.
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
  EXPECT_EQ(host.presents, 2) << "the first frame as soon as the program waits, then the refresh's";
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(2));
}

TEST_F(PcPacing, AWaitOutsideTheRetraceSleepsToTheNextRefresh) {
  // This is past the retrace at refresh 0 but before refresh 1, so even the first wait has to
  // sleep.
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
  // The three queued events come in together at one refresh; the pointer's column 60 reads doubled
  // as 120.
  EXPECT_EQ(pc.Registers().cx, 120);
  EXPECT_EQ(pc.Registers().dx, 10);
  EXPECT_TRUE(pc.CloseRequested());
  pc.TakeCloseRequest();
  EXPECT_FALSE(pc.CloseRequested());
}

TEST_F(PcPacing, MouseCallKeepsTheOtherRegistersAsTheLastCallLeftThem) {
  pc.Registers() = {0, 0, 0, 0, 11, 12, 13, 14};
  pc.MouseCall(mouse_function::kShowCursor);
  // Showing the cursor gives no answer in ax, so the function number is still there.
  EXPECT_EQ(pc.Registers().ax, 1);
  EXPECT_EQ(pc.Registers().bp, 11);
  EXPECT_EQ(pc.Registers().flags, 14);
}

// A pass of a retrace-paced loop that draws the same pixels in the same colours again,
// as the editor's markers are drawn at every pass.
void DrawTheSameAgain(Pc& pc) {
  pc.Display().SetPixel(5, 5, pc.Display().ReduceColour(3));
  // The hide and the show cancel out, so once the first passes are over, a pass leaves the screen
  // and the cursor as it found them.
  pc.MouseCall(2);
  pc.MouseCall(1);
  pc.WaitVerticalRetrace();
}

TEST_F(PcPacing, ASettledLoopWaitsForInputAloneAndWakesAtTheRefreshItArrivesIn) {
  pc.SetGraphicsMode(ScreenMode::Colour16);
  // Set 5000 microseconds after a refresh, so that waking at the key's own time can be told from
  // waking at the next refresh.
  std::int64_t typedAt = RefreshTimer(0).StartOf(700) + 5000;
  host.coming = {typedAt, KeyEvent{'x', 45}};
  for (int pass = 0; pass < 4; ++pass) DrawTheSameAgain(pc);
  ASSERT_EQ(host.waits, 1) << "the first passes changed the screen and the mouse; the next one nothing";
  EXPECT_EQ(host.deadlines.back(), Host::kNoDeadline);
  EXPECT_EQ(host.now, typedAt) << "the key is taken at once";
  EXPECT_EQ(pc.PollKey(), "x");
}

TEST_F(PcPacing, TheNamedWaitsWaitForTheirInputAloneAndEndOnACloseToo) {
  host.now = RefreshTimer(0).StartOf(1);
  host.queued.push_back(ButtonEvent{MouseButton::Left, true});
  std::int64_t letGoAt = RefreshTimer(0).StartOf(700) + 5000;
  host.coming = {letGoAt, ButtonEvent{MouseButton::Left, false}};
  pc.WaitForButtonsUp();
  EXPECT_EQ(host.now, letGoAt);
  EXPECT_EQ(pc.Registers().bx, 0);
  EXPECT_LT(host.sleeps + host.waits, 10) << "700 refreshes of waiting are not 700 passes";

  std::int64_t typedAt = letGoAt + 1'000'000;
  host.coming = {typedAt, KeyEvent{'x', 45}};
  pc.WaitForKeyOrClose();
  EXPECT_EQ(host.now, typedAt);
  EXPECT_EQ(pc.PollKey(), "") << "the key that ended the wait is taken";

  host.coming = {typedAt + 1'000'000, CloseEvent{}};
  pc.WaitForKeyOrClose();
  // No release is coming for this button, so the close request still pending from the wait before
  // is what ends the next one. The last check shows that neither wait took the request.
  host.queued.push_back(ButtonEvent{MouseButton::Right, true});
  pc.WaitForButtonsUp();
  EXPECT_TRUE(pc.CloseRequested());
}

TEST_F(PcPacing, ALoopThatKeepsChangingWakesAtEveryRefresh) {
  pc.SetGraphicsMode(ScreenMode::Colour4);
  // A colour cycle drawn over itself: colours 4 to 15 all show as 3, and colour 0 over 0.
  for (int colour = 0; colour < 40; ++colour) {
    // From colour 3 to 15 the pixel stays at 3 for 13 passes, so the picture alone would look
    // settled. What still differs from pass to pass is the colour asked for.
    pc.Display().SetPixel(0, 0, pc.Display().ReduceColour(colour % 16));
    pc.WaitVerticalRetrace();
  }
  EXPECT_EQ(host.waits, 0);
  // The first of the 40 passes falls in the retrace at time 0 and costs nothing, which leaves 39
  // refreshes.
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(39));
}

TEST_F(PcPacing, ALoopThatReadsTheClockWaitsForItsNextStepAtARefresh) {
  host.now = 1000;
  float seen = pc.SecondsSinceMidnight();
  while (pc.PollKey().empty() && pc.SecondsSinceMidnight() == seen) {
  }
  ASSERT_GE(host.waits, 1);
  // The clock moves in steps that need not fall on a refresh, so the wait should end at the first
  // refresh at or after the next step.
  std::int64_t step = TickClock::NextStepMicros(1000);
  EXPECT_EQ(host.deadlines.front(), RefreshTimer(0).FirstStartFrom(step));
  EXPECT_EQ(host.now, RefreshTimer(0).FirstStartFrom(step)) << "the first refresh that sees the clock move";
}

TEST_F(PcPacing, ALoopThatAsksWhetherAStepIsDueWaitsForTheStepAtWhichItIs) {
  host.now = 1000;
  float last = pc.SecondsSinceMidnight();
  // Refers to last and does not copy it; last must outlive the predicate and stay unchanged while
  // the deadline is worked out from it.
  auto due = [&last](float seconds) { return seconds - last > 0.2F; };
  std::optional<float> step;
  while (pc.PollKey().empty() && !(step = pc.SecondsSinceMidnightOnceDue(due))) {
  }
  std::int64_t dueStep = TickClock::FirstStepWhereMicros(1000, due, 100);
  ASSERT_EQ(host.waits, 1) << "no wake-up at the steps before";
  EXPECT_EQ(host.deadlines.front(), RefreshTimer(0).FirstStartFrom(dueStep));
  EXPECT_EQ(host.now, RefreshTimer(0).FirstStartFrom(dueStep)) << "the first refresh at which it is due";
  // No key was queued, so the loop ended because the step was due, and step holds a value.
  EXPECT_EQ(*step, TickClock::SecondsSinceMidnight(host.now));
}

TEST_F(PcPacing, AWakeUpEndsTheWaitAtItsRefreshAndIsTakenOnce) {
  pc.RequestWakeUpWithinMicros(1'000'000);
  // A later request must not push back the one already made.
  pc.RequestWakeUpWithinMicros(2'000'000);
  EXPECT_FALSE(pc.TakeDueWakeUp());
  while (!pc.TakeDueWakeUp()) pc.WaitVerticalRetrace();
  EXPECT_EQ(host.now, RefreshTimer(0).FirstStartFrom(1'000'000)) << "the earlier request counts";
  EXPECT_LE(host.waits, 2);
  EXPECT_FALSE(pc.TakeDueWakeUp());
  // With the wake-up taken and nothing being drawn, these passes must settle into a wait without a
  // deadline; a request left over would show up as one.
  for (int pass = 0; pass < 3; ++pass) pc.WaitVerticalRetrace();
  EXPECT_EQ(host.deadlines.back(), Host::kNoDeadline);
}

TEST_F(PcPacing, WhatWasDrawnIsPresentedBeforeTheSleepAndOnlyThen) {
  pc.SetGraphicsMode(ScreenMode::Colour16);
  pc.WaitVerticalRetrace();
  pc.WaitVerticalRetrace();
  int presents = host.presents;
  pc.Display().SetPixel(1, 1, 4);
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.presents, presents + 2) << "the drawing before the sleep, then the refresh's frame";
  pc.WaitVerticalRetrace();
  EXPECT_EQ(host.presents, presents + 3) << "nothing new before the sleep";
}

TEST_F(PcPacing, WakingAtEveryRefreshNeverWaitsForInput) {
  // Shares the host with the fixture's pc, which is not called in this test, so the counts come
  // from this one alone.
  Pc plain{host, *fileSystem, console, {true, "", Pacing::EveryRefresh}};
  for (int pass = 0; pass < 10; ++pass) plain.WaitVerticalRetrace();
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(host.now, RefreshTimer(0).StartOf(9));
}

TEST_F(PcPacing, TheClockFollowsTheHost) {
  host.now = 3 * 1'000'000;
  // The clock's reading moves in steps and can lie a little off the host's exact time, hence the
  // tolerance.
  EXPECT_NEAR(pc.SecondsSinceMidnight(), 3.0F, 0.06F);
}

}  // namespace
}  // namespace platform
