/*
 * Reads the time of day once and adds the steady clock's elapsed time to it; sleeping turns that
 * sum back into a steady moment. The count does not wrap at midnight but runs on past
 * 86,400,000,000.
 */
#include "platform/sdl/host_clock.h"

#include <ctime>
#include <thread>

namespace platform::sdl {

namespace {

std::int64_t MicrosSinceLocalMidnight() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  std::int64_t micros = sinceEpoch % 1'000'000;
  // The remainder keeps its sign: a clock set before 1970 may give -300,000, which becomes
  // 700,000.
  if (micros < 0) micros += 1'000'000;
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1'000'000 + micros;
}

}  // namespace

HostClock::HostClock() : start_(std::chrono::steady_clock::now()), startMicros_(MicrosSinceLocalMidnight()) {}

std::int64_t HostClock::NowMicros() const {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return startMicros_ + std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

void HostClock::SleepUntilMicros(std::int64_t micros) const {
  std::this_thread::sleep_until(TimePointOf(micros));
}

}  // namespace platform::sdl
