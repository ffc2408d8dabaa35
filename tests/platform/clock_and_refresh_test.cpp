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
  EXPECT_NEAR(TickClock::SecondsSinceMidnight(55'000), 0.05F, 1e-6);
  EXPECT_NEAR(TickClock::SecondsSinceMidnight(12 * 3600 * kSecond), 43200.0F, 0.06F);
}

TEST(TickClock, FallsBackToZeroAtMidnight) {
  std::int64_t day = 86'400 * kSecond;
  EXPECT_GT(TickClock::SecondsSinceMidnight(day - 1'000'000), 86398.9F);
  EXPECT_LT(TickClock::SecondsSinceMidnight(day + 60'000), 0.1F);
  EXPECT_LT(TickClock::TicksSinceMidnight(day - 1), TickClock::kTicksPerDay);
}

TEST(RefreshTimer, SeventyRefreshesASecondEachStartingWithTheRetrace) {
  RefreshTimer timer(1000);
  EXPECT_EQ(timer.StartOf(0), 1000);
  EXPECT_EQ(timer.StartOf(70), 1000 + kSecond);
  EXPECT_EQ(timer.RefreshAt(1000 + kSecond - 1), 69);
  EXPECT_EQ(timer.RefreshAt(1000 + kSecond), 70);
  EXPECT_TRUE(timer.InRetrace(timer.StartOf(5)));
  EXPECT_TRUE(timer.InRetrace(timer.StartOf(5) + RefreshTimer::kRetraceMicros - 1));
  EXPECT_FALSE(timer.InRetrace(timer.StartOf(5) + RefreshTimer::kRetraceMicros));
}

}  // namespace
}  // namespace platform
