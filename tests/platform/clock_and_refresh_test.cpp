/*
 * Checks the arithmetic that turns microseconds into timer ticks and screen refreshes. Times are
 * passed in as plain numbers, so no test waits, and the edges are probed one microsecond to either
 * side.
 */
#include <gtest/gtest.h>

#include "platform/refresh_timer.h"
#include "platform/tick_clock.h"

namespace platform {
namespace {

constexpr std::int64_t kSecond = 1'000'000;

TEST(TickClock, MovesInStepsOfTheTimerTick) {
  // One tick is 65536/1193182 s, about 54.9 ms.
  EXPECT_EQ(TickClock::SecondsSinceMidnight(0), 0.0F);
  EXPECT_EQ(TickClock::SecondsSinceMidnight(54'000), 0.0F);
  // One tick has passed by now, and its 0.0549 s reads as 0.05.
  EXPECT_NEAR(TickClock::SecondsSinceMidnight(55'000), 0.05F, 1e-6);
  // The clock may lag by up to one tick, hence a tolerance just above 0.055.
  EXPECT_NEAR(TickClock::SecondsSinceMidnight(12 * 3600 * kSecond), 43200.0F, 0.06F);
}

TEST(TickClock, FallsBackToZeroAtMidnight) {
  std::int64_t day = 86'400 * kSecond;
  EXPECT_GT(TickClock::SecondsSinceMidnight(day - 1'000'000), 86398.9F);
  EXPECT_LT(TickClock::SecondsSinceMidnight(day + 60'000), 0.1F);
  EXPECT_LT(TickClock::TicksSinceMidnight(day - 1), TickClock::kTicksPerDay);
}

TEST(TickClock, TheNextStepIsTheFirstMicrosecondOfTheNextTickOrMidnight) {
  std::int64_t day = 86'400 * kSecond;
  // 54,924 lies just below the first tick, and from day - 30,000 the next step is midnight itself,
  // before a full tick has passed.
  for (std::int64_t now :
       {std::int64_t{0}, std::int64_t{54'924}, 12 * 3600 * kSecond + 7, day - 30'000, 3 * day + 5}) {
    std::int64_t step = TickClock::NextStepMicros(now);
    EXPECT_GT(step, now);
    EXPECT_EQ(TickClock::TicksSinceMidnight(step - 1), TickClock::TicksSinceMidnight(now)) << now;
    // At midnight the count starts again from 0, so it cannot be one more than before.
    bool midnight = step % day == 0;
    EXPECT_TRUE(midnight || TickClock::TicksSinceMidnight(step) == TickClock::TicksSinceMidnight(now) + 1)
        << now;
  }
}

TEST(TickClock, TheFirstStepWhereAQuestionHoldsIsFoundWithinTheStepsLookedAt) {
  std::int64_t day = 86'400 * kSecond;
  auto after = [](float threshold) { return [threshold](float seconds) { return seconds > threshold; }; };
  std::int64_t step = TickClock::FirstStepWhereMicros(kSecond, after(1.2F), 20);
  EXPECT_GT(TickClock::SecondsSinceMidnight(step), 1.2F);
  EXPECT_LE(TickClock::SecondsSinceMidnight(step - 1), 1.2F) << "the first such step";
  // Past midnight the seconds start again from nothing; a question that never holds
  // ends at the last step looked at.
  EXPECT_EQ(TickClock::FirstStepWhereMicros(day - 30'000, after(-1.0F), 5), day);
  std::int64_t lastLooked = kSecond;
  for (int looked = 0; looked < 5; ++looked) lastLooked = TickClock::NextStepMicros(lastLooked);
  EXPECT_EQ(TickClock::FirstStepWhereMicros(kSecond, after(1e6F), 5), lastLooked);
}

TEST(RefreshTimer, SeventyRefreshesASecondEachStartingWithTheRetrace) {
  RefreshTimer timer(1000);
  EXPECT_EQ(timer.StartOf(0), 1000);
  // A refresh lasts 14,285.7 microseconds. Adding up a rounded 14,285 would give 999,950 after 70,
  // so starts must follow from the refresh number.
  EXPECT_EQ(timer.StartOf(70), 1000 + kSecond);
  EXPECT_EQ(timer.RefreshAt(1000 + kSecond - 1), 69);
  EXPECT_EQ(timer.RefreshAt(1000 + kSecond), 70);
  EXPECT_TRUE(timer.InRetrace(timer.StartOf(5)));
  EXPECT_TRUE(timer.InRetrace(timer.StartOf(5) + RefreshTimer::kRetraceMicros - 1));
  EXPECT_FALSE(timer.InRetrace(timer.StartOf(5) + RefreshTimer::kRetraceMicros));
  // A time exactly on a start counts as that start; one before the timer's origin gives refresh 0.
  EXPECT_EQ(timer.FirstStartFrom(timer.StartOf(5)), timer.StartOf(5));
  EXPECT_EQ(timer.FirstStartFrom(timer.StartOf(5) + 1), timer.StartOf(6));
  EXPECT_EQ(timer.FirstStartFrom(0), 1000);
}

}  // namespace
}  // namespace platform
